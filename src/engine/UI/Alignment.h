#pragma once

#include "engine/Core/Math.h"

namespace engine {

enum class Alignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// Where in the free space a block sits: x from the left, y from the top, each 0, 0.5 or 1.
inline Vec2 AlignmentFactors(Alignment alignment) {
    int index = static_cast<int>(alignment);
    return {(index % 3) * 0.5f, (index / 3) * 0.5f};
}

struct Padding {
    int left = 0, right = 0, top = 0, bottom = 0;
};

} // namespace engine
