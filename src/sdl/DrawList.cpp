#include "sdl/DrawList.h"

#include <algorithm>
#include <climits>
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

} // namespace

bool Contains(const SDL_Rect& outer, const SDL_Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

std::array<SDL_Rect, 4> Around(const SDL_Rect& outer, const SDL_Rect& inner) {
    int right = inner.x + inner.w, bottom = inner.y + inner.h;
    return {SDL_Rect{outer.x, outer.y, outer.w, inner.y - outer.y},
            SDL_Rect{outer.x, inner.y, inner.x - outer.x, inner.h},
            SDL_Rect{right, inner.y, outer.x + outer.w - right, inner.h},
            SDL_Rect{outer.x, bottom, outer.w, outer.y + outer.h - bottom}};
}

std::vector<SDL_Rect> Outside(const SDL_Rect& whole, std::span<const SDL_Rect> holes) {
    std::vector<SDL_Rect> parts{whole}, next;
    for (const SDL_Rect& hole : holes) {
        next.clear();
        for (const SDL_Rect& part : parts) {
            SDL_Rect cut;
            if (!SDL_IntersectRect(&part, &hole, &cut)) {
                next.push_back(part);
                continue;
            }
            for (const SDL_Rect& side : Around(part, cut))
                if (!SDL_RectEmpty(&side))
                    next.push_back(side);
        }
        std::swap(parts, next);
    }
    return parts;
}

bool operator==(const DrawCommand& a, const DrawCommand& b) {
    return (a.texture != nullptr) == (b.texture != nullptr) && a.serial == b.serial && Same(a.dst, b.dst) &&
           a.color.r == b.color.r && a.color.g == b.color.g && a.color.b == b.color.b &&
           a.color.a == b.color.a && a.blend == b.blend && a.scaled == b.scaled && Same(a.clip, b.clip) &&
           SDL_RectEquals(&a.src, &b.src);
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

std::vector<SDL_Rect> Damage(std::span<const DrawCommand> last, std::span<const DrawCommand> next,
                             int screenWidth, int screenHeight) {
    std::vector<SDL_Rect> rects;
    auto add = [&](const DrawCommand& command) {
        SDL_Rect reach = Reach(command, screenWidth, screenHeight);
        // A command changed in place (a colour) reaches where it reached.
        if (!SDL_RectEmpty(&reach) && (rects.empty() || !SDL_RectEquals(&rects.back(), &reach)))
            rects.push_back(reach);
    };
    // The commands both frames draw, in the same order, are matched: a pixel that no other command
    // reaches sees the same commands in the same order in both, so only those reach where they can
    // differ. Where the two part, the nearest way back: one command changed in place, or a few came
    // (a panel opened, a cell grew from nothing) or went.
    constexpr size_t window = 32;
    size_t i = 0, j = 0;
    while (i < last.size() && j < next.size()) {
        if (last[i] == next[j]) {
            ++i;
            ++j;
            continue;
        }
        size_t came = 0, went = 0;
        if (!(i + 1 < last.size() && j + 1 < next.size() && last[i + 1] == next[j + 1])) {
            for (size_t d = 1; d <= window && j + d < next.size() && !came; ++d)
                came = next[j + d] == last[i] ? d : 0;
            for (size_t d = 1; d <= window && i + d < last.size() && !went; ++d)
                went = last[i + d] == next[j] ? d : 0;
        }
        if (came && (!went || came <= went)) {
            for (size_t end = j + came; j < end; ++j)
                add(next[j]);
        } else if (went) {
            for (size_t end = i + went; i < end; ++i)
                add(last[i]);
        } else {
            add(last[i++]);
            add(next[j++]);
        }
    }
    for (; i < last.size(); ++i)
        add(last[i]);
    for (; j < next.size(); ++j)
        add(next[j]);
    // Each rectangle costs a pass over the frame's commands: two close ones cost less as one, and
    // beyond a few the passes cost more than the pixels they spare.
    constexpr size_t most = 8;
    constexpr long passPixels = 64 * 64;
    auto area = [](const SDL_Rect& rect) { return static_cast<long>(rect.w) * rect.h; };
    // So many that choosing the pairs would cost more than drawing: one rectangle round them all.
    if (rects.size() > 64) {
        for (size_t i = 1; i < rects.size(); ++i)
            SDL_UnionRect(&rects[0], &rects[i], &rects[0]);
        rects.resize(1);
    }
    for (bool changed = !rects.empty(); changed;) {
        changed = false;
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
        if (changed || rects.size() < 2)
            continue;
        // The two that cost the fewest pixels more as one: joined while that is under a pass, or
        // while there are too many.
        size_t bestI = 0, bestJ = 1;
        long best = LONG_MAX;
        for (size_t i = 0; i < rects.size(); ++i)
            for (size_t j = i + 1; j < rects.size(); ++j) {
                SDL_Rect both;
                SDL_UnionRect(&rects[i], &rects[j], &both);
                if (long extra = area(both) - area(rects[i]) - area(rects[j]); extra < best) {
                    best = extra;
                    bestI = i;
                    bestJ = j;
                }
            }
        if (best <= passPixels || rects.size() > most) {
            SDL_UnionRect(&rects[bestI], &rects[bestJ], &rects[bestI]);
            rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(bestJ));
            changed = true;
        }
    }
    return rects;
}

} // namespace sdl
