#pragma once

#include "engine/Scene/Component.h"

namespace engine {

// Keeps its object's width at its height times `ratio`, the height coming from its anchors and size,
// so that a picture drawn on it keeps its shape on screens of any proportion.
class AspectRatioFitter : public ComponentOf<AspectRatioFitter> {
public:
    float ratio = 1;
};

} // namespace engine
