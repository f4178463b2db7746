#include "sdl/DrawList.h"

#include <algorithm>
#include <cmath>

namespace sdl {

namespace {

bool Same(const SDL_FRect& a, const SDL_FRect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

bool Same(const std::optional<SDL_Rect>& a, const std::optional<SDL_Rect>& b) {
    if (!a || !b)
        return !a && !b;
    return a->x == b->x && a->y == b->y && a->w == b->w && a->h == b->h;
}

bool Contains(const SDL_Rect& outer, const SDL_Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

} // namespace

bool operator==(const DrawCommand& a, const DrawCommand& b) {
    return (a.texture != nullptr) == (b.texture != nullptr) && a.serial == b.serial && Same(a.dst, b.dst) &&
           a.color.r == b.color.r && a.color.g == b.color.g && a.color.b == b.color.b &&
           a.color.a == b.color.a && a.blend == b.blend && a.scaled == b.scaled && Same(a.clip, b.clip);
}

SDL_Rect Reach(const DrawCommand& command, int screenWidth, int screenHeight) {
    // A pixel more on every side than the rectangle rounded out: SDL cuts floats to whole pixels.
    const SDL_FRect& dst = command.dst;
    int left = static_cast<int>(std::floor(dst.x)) - 1, top = static_cast<int>(std::floor(dst.y)) - 1;
    int right = static_cast<int>(std::ceil(dst.x + dst.w)) + 1,
        bottom = static_cast<int>(std::ceil(dst.y + dst.h)) + 1;
    SDL_Rect reach{left, top, right - left, bottom - top}, screen{0, 0, screenWidth, screenHeight}, cut{};
    if (!SDL_IntersectRect(&reach, &screen, &cut))
        return {};
    if (command.clip && !SDL_IntersectRect(&cut, &*command.clip, &cut))
        return {};
    return cut;
}

std::vector<SDL_Rect> Damage(const std::vector<DrawCommand>& last, const std::vector<DrawCommand>& next,
                             int screenWidth, int screenHeight) {
    std::vector<SDL_Rect> rects;
    auto add = [&](const DrawCommand& command) {
        SDL_Rect reach = Reach(command, screenWidth, screenHeight);
        if (!SDL_RectEmpty(&reach))
            rects.push_back(reach);
    };
    if (last.size() == next.size()) {
        // What the rest draw over a pixel, in order, is the same in both frames where no changed one
        // reaches.
        for (size_t i = 0; i < next.size(); ++i)
            if (!(last[i] == next[i])) {
                add(last[i]);
                add(next[i]);
            }
    } else {
        // Commands came or went: all between the common start and the common end may differ.
        size_t common = std::min(last.size(), next.size()), head = 0, tail = 0;
        while (head < common && last[head] == next[head])
            ++head;
        while (tail < common - head && last[last.size() - 1 - tail] == next[next.size() - 1 - tail])
            ++tail;
        for (size_t i = head; i < last.size() - tail; ++i)
            add(last[i]);
        for (size_t i = head; i < next.size() - tail; ++i)
            add(next[i]);
    }
    // Many small changes cost more passes than one rectangle round them all.
    constexpr size_t most = 16;
    for (bool changed = !rects.empty(); changed;) {
        changed = false;
        if (rects.size() > most) {
            for (size_t i = 1; i < rects.size(); ++i)
                SDL_UnionRect(&rects[0], &rects[i], &rects[0]);
            rects.resize(1);
        }
        for (const DrawCommand& command : next) {
            if (!command.scaled)
                continue;
            SDL_Rect reach = Reach(command, screenWidth, screenHeight);
            for (SDL_Rect& rect : rects)
                if (!SDL_RectEmpty(&reach) && SDL_HasIntersection(&reach, &rect) && !Contains(rect, reach)) {
                    SDL_UnionRect(&rect, &reach, &rect);
                    changed = true;
                }
        }
        for (size_t i = 0; i < rects.size(); ++i)
            for (size_t j = i + 1; j < rects.size(); ++j)
                if (SDL_HasIntersection(&rects[i], &rects[j])) {
                    SDL_UnionRect(&rects[i], &rects[j], &rects[i]);
                    rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
                    j = i;
                    changed = true;
                }
    }
    return rects;
}

} // namespace sdl
