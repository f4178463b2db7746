#pragma once

#include "sdl/Handles.h"

#include <SDL.h>
#include <cstdint>
#include <vector>

namespace sdl {

// A 32-bit surface's pixels as runs of one value along each row: a picture of flat colours, or of a
// gradient down it, in a small part of its bytes. Held so until drawn.
class RunPixels {
public:
    explicit RunPixels(const SDL_Surface& surface);
    size_t Bytes() const { return (runs.size() + rows.size()) * sizeof(uint32_t); }
    int Width() const { return width; }
    int Height() const { return height; }
    uint32_t Format() const { return format; }
    // Every pixel of full alpha.
    bool Opaque() const;
    // The pixels into rows `pitch` bytes apart.
    void Fill(void* pixels, int pitch) const;
    SurfacePtr Surface() const;

private:
    int width, height;
    uint32_t format;
    std::vector<uint32_t> runs; // length, pixel, length, pixel...
    std::vector<uint32_t> rows; // where each row's runs begin
};

} // namespace sdl
