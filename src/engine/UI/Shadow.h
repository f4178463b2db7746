#pragma once

#include "engine/Core/Math.h"
#include "engine/Scene/Component.h"

namespace engine {

// An offset copy of the object's text drawn beneath it. The distance is in screen axes (y up).
class Shadow : public ComponentOf<Shadow> {
public:
    Vec2 effectDistance{1, -1};
    Color effectColor{0, 0, 0, 128};
};

} // namespace engine
