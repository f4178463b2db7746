#include "sdl/Coverage.h"

#include <algorithm>
#include <cstdint>

namespace sdl {

namespace {

// Pictures smaller than this are drawn whole: what splitting them spares is less than it costs.
constexpr long fromPixels = 256 * 256;

// Along a row, the bits every pixel has and the bits any has: loops without a branch, which the
// compiler runs several pixels at a time.
uint32_t EveryPixelHas(const uint32_t* row, int from, int to) {
    uint32_t bits = ~0u;
    for (int x = from; x < to; ++x)
        bits &= row[x];
    return bits;
}

uint32_t SomePixelHas(const uint32_t* row, int from, int to) {
    uint32_t bits = 0;
    for (int x = from; x < to; ++x)
        bits |= row[x];
    return bits;
}

const uint32_t* Row(const SDL_Surface& surface, int y) {
    return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface.pixels) +
                                             static_cast<ptrdiff_t>(y) * surface.pitch);
}

bool Opaque(const SDL_Surface& surface, int x, int y) {
    return (Row(surface, y)[x] & surface.format->Amask) == surface.format->Amask;
}

bool AllOpaque(const SDL_Surface& surface, const SDL_Rect& rect) {
    for (int y = rect.y; y < rect.y + rect.h; ++y)
        if ((EveryPixelHas(Row(surface, y), rect.x, rect.x + rect.w) & surface.format->Amask) !=
            surface.format->Amask)
            return false;
    return true;
}

bool EdgesOpaque(const SDL_Surface& surface, const SDL_Rect& rect) {
    int right = rect.x + rect.w - 1, bottom = rect.y + rect.h - 1;
    for (int x = rect.x; x <= right; ++x)
        if (!Opaque(surface, x, rect.y) || !Opaque(surface, x, bottom))
            return false;
    for (int y = rect.y; y <= bottom; ++y)
        if (!Opaque(surface, rect.x, y) || !Opaque(surface, right, y))
            return false;
    return true;
}

// Where a picture has pixels, as rectangles of whole tiles; none when that is most of it.
std::vector<SDL_Rect> PaintedAreas(const SDL_Surface& surface) {
    constexpr int tile = 64;
    const SDL_PixelFormat& format = *surface.format;
    auto painted = [&](int left, int top, int width, int height) {
        for (int y = top; y < top + height; ++y)
            if (SomePixelHas(Row(surface, y), left, left + width) & format.Amask)
                return true;
        return false;
    };
    // Along each row of tiles, the runs of painted tiles; a run under one of the row above that is
    // just as wide makes it taller instead.
    std::vector<SDL_Rect> areas;
    long area = 0;
    for (int top = 0; top < surface.h; top += tile) {
        int height = std::min(tile, surface.h - top);
        auto paintedAt = [&](int left) {
            return painted(left, top, std::min(tile, surface.w - left), height);
        };
        size_t rowFrom = areas.size();
        for (int left = 0; left < surface.w; left += tile) {
            if (!paintedAt(left))
                continue;
            int right = left + tile;
            while (right < surface.w && paintedAt(right))
                right += tile;
            SDL_Rect run{left, top, std::min(right, surface.w) - left, height};
            auto end = areas.begin() + static_cast<std::ptrdiff_t>(rowFrom);
            auto above = std::find_if(areas.begin(), end, [&](const SDL_Rect& r) {
                return r.x == run.x && r.w == run.w && r.y + r.h == run.y;
            });
            if (above != end)
                above->h += run.h;
            else
                areas.push_back(run);
            area += static_cast<long>(run.w) * run.h;
            left = right; // and past it: the tile there is empty
        }
    }
    if (area * 2 > static_cast<long>(surface.w) * surface.h)
        return {};
    return areas;
}

// The rectangle inset alike from every side, as little as it can be, whose pixels are all opaque:
// the face of a panel inside its rim and rounded corners. None unless it is most of the picture.
SDL_Rect SolidArea(const SDL_Surface& surface) {
    for (int inset = 0; inset * 4 < std::min(surface.w, surface.h); inset += 2) {
        SDL_Rect rect{inset, inset, surface.w - 2 * inset, surface.h - 2 * inset};
        if (!EdgesOpaque(surface, rect))
            continue;
        // The first rectangle whose edges are opaque: a hole inside it means no face at all.
        if (static_cast<long>(rect.w) * rect.h * 2 < static_cast<long>(surface.w) * surface.h ||
            !AllOpaque(surface, rect))
            return {};
        return rect;
    }
    return {};
}

} // namespace

bool Opaque(const SDL_Surface& surface) {
    if (!surface.format->Amask)
        return true;
    if (surface.format->BytesPerPixel != 4 || SDL_MUSTLOCK(&surface))
        return false;
    return AllOpaque(surface, {0, 0, surface.w, surface.h});
}

Coverage CoverageOf(const SDL_Surface& surface) {
    const SDL_PixelFormat& format = *surface.format;
    if (static_cast<long>(surface.w) * surface.h < fromPixels || !format.Amask || format.BytesPerPixel != 4 ||
        SDL_MUSTLOCK(&surface))
        return {};
    Coverage coverage;
    coverage.painted = PaintedAreas(surface);
    coverage.opaque = false;
    // An opaque picture is copied whole as it is.
    if (coverage.painted.empty()) {
        SDL_Rect solid = SolidArea(surface);
        coverage.opaque = solid.w == surface.w && solid.h == surface.h;
        if (!*coverage.opaque)
            coverage.solid = solid;
    }
    return coverage;
}

} // namespace sdl
