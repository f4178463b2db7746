#pragma once

#include "engine/Core/Math.h"
#include "engine/Core/Resources.h"
#include "engine/Scene/Component.h"

#include <memory>

namespace engine {

// A rectangle of colour, or a picture tinted by the colour.
class Image : public ComponentOf<Image> {
public:
    Color color{255, 255, 255, 255};
    std::shared_ptr<const Sprite> sprite; // none: a plain rectangle of `color`
    bool raycastTarget = true;            // takes taps
};

} // namespace engine
