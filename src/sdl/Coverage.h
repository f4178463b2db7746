#pragma once

#include <SDL.h>
#include <optional>
#include <vector>

namespace sdl {

// What of a large picture needs drawing, and how: the frame draws the stars over the sky only where
// they are, and a panel's opaque face as a copy that hides what lies beneath it. Small pictures have
// none of either and are drawn whole.
struct Coverage {
    // Where a picture that is mostly empty has pixels, as rectangles of whole tiles; none: it is
    // drawn whole.
    std::vector<SDL_Rect> painted;
    // A rectangle of opaque pixels that is most of the picture; empty when there is none.
    SDL_Rect solid{};
    // Every pixel opaque; worked out with the rest for a large picture, none for a small one.
    std::optional<bool> opaque;
};
Coverage CoverageOf(const SDL_Surface& surface);
// Every pixel of `surface` of full alpha (a 32-bit one; one of another depth is taken as not).
bool Opaque(const SDL_Surface& surface);

} // namespace sdl
