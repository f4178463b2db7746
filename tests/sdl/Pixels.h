#pragma once

#include "engine/Core/Math.h"

#include <SDL.h>
#include <algorithm>
#include <functional>
#include <optional>

namespace sdltest {

// Reading back what was drawn, in window pixels (origin top-left, y down).
inline engine::Color PixelAt(SDL_Surface* surface, int x, int y) {
    SDL_LockSurface(surface);
    auto* row = static_cast<uint8_t*>(surface->pixels) + y * surface->pitch;
    uint32_t pixel = 0;
    SDL_memcpy(&pixel, row + x * surface->format->BytesPerPixel, surface->format->BytesPerPixel);
    SDL_UnlockSurface(surface);
    engine::Color color;
    SDL_GetRGBA(pixel, surface->format, &color.r, &color.g, &color.b, &color.a);
    return color;
}

// The smallest rectangle holding every pixel of `area` that `match` accepts; none when none does.
inline std::optional<SDL_Rect> Bounds(SDL_Surface* surface, SDL_Rect area,
                                      const std::function<bool(engine::Color)>& match) {
    int left = area.x + area.w, top = area.y + area.h, right = -1, bottom = -1;
    for (int y = std::max(0, area.y); y < std::min(surface->h, area.y + area.h); ++y)
        for (int x = std::max(0, area.x); x < std::min(surface->w, area.x + area.w); ++x)
            if (match(PixelAt(surface, x, y))) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    if (right < 0)
        return std::nullopt;
    return SDL_Rect{left, top, right - left + 1, bottom - top + 1};
}

inline bool Near(engine::Color a, engine::Color b, int tolerance = 24) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

// The pixels of `area` whose colour differs between two pictures of the same size.
inline int Differing(SDL_Surface* a, SDL_Surface* b, SDL_Rect area) {
    int count = 0;
    for (int y = std::max(0, area.y); y < std::min(a->h, area.y + area.h); ++y)
        for (int x = std::max(0, area.x); x < std::min(a->w, area.x + area.w); ++x) {
            engine::Color p = PixelAt(a, x, y), q = PixelAt(b, x, y);
            count += p.r != q.r || p.g != q.g || p.b != q.b;
        }
    return count;
}

} // namespace sdltest
