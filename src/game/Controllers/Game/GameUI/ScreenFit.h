#pragma once

// Layouts computed from the screen's width reach past its edges, or one button over another, on
// screens wider than the phone shape (2340 x 1080); there they are held back by this much. u: the
// panel unit.
namespace screen_fit {

inline float Margin(float u) {
    return u / 20;
}

} // namespace screen_fit
