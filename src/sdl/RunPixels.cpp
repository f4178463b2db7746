#include "sdl/RunPixels.h"

#include <algorithm>
#include <cstddef>

namespace sdl {

RunPixels::RunPixels(const SDL_Surface& surface)
    : width(surface.w), height(surface.h), format(surface.format->format) {
    rows.reserve(static_cast<size_t>(height));
    for (int y = 0; y < height; ++y) {
        rows.push_back(static_cast<uint32_t>(runs.size()));
        auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface.pixels) +
                                                      static_cast<ptrdiff_t>(y) * surface.pitch);
        for (int x = 0; x < width;) {
            int end = x + 1;
            while (end < width && row[end] == row[x])
                ++end;
            runs.push_back(static_cast<uint32_t>(end - x));
            runs.push_back(row[x]);
            x = end;
        }
    }
}

bool RunPixels::Opaque() const {
    uint32_t alpha = 0, red = 0, green = 0, blue = 0;
    int bits = 0;
    if (!SDL_PixelFormatEnumToMasks(format, &bits, &red, &green, &blue, &alpha))
        return false;
    for (size_t run = 0; run < runs.size(); run += 2)
        if ((runs[run + 1] & alpha) != alpha)
            return false;
    return true;
}

void RunPixels::Fill(void* pixels, int pitch) const {
    for (int y = 0; y < height; ++y) {
        auto* out =
            reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(pixels) + static_cast<ptrdiff_t>(y) * pitch);
        size_t end = y + 1 < height ? rows[static_cast<size_t>(y) + 1] : runs.size();
        for (size_t run = rows[static_cast<size_t>(y)]; run < end; run += 2)
            out = std::fill_n(out, runs[run], runs[run + 1]);
    }
}

SurfacePtr RunPixels::Surface() const {
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format));
    if (surface)
        Fill(surface->pixels, surface->pitch);
    return surface;
}

} // namespace sdl
