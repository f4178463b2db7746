#pragma once

#include <SDL.h>
#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace sdl {

// One drawing call of a frame, with all that decides its pixels.
struct DrawCommand {
    SDL_Texture* texture = nullptr; // none: a filled rectangle
    uint64_t serial = 0;            // the texture's, which tells it from a later one at its address
    SDL_FRect dst{};
    SDL_Color color{}; // the fill, or the texture's tint
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    bool scaled = false; // the texture stretched to other than its own size
    std::optional<SDL_Rect> clip;
    SDL_Rect src{}; // the part of the texture drawn; empty: the whole

    friend bool operator==(const DrawCommand& a, const DrawCommand& b);
};

// The pixels a command can touch, within the screen; empty when none.
SDL_Rect Reach(const DrawCommand& command, int screenWidth, int screenHeight);

bool Contains(const SDL_Rect& outer, const SDL_Rect& inner);
// What of `outer` lies round `inner` (which lies inside it): the band above, the two beside and the
// band below; a side with nothing there is empty.
std::array<SDL_Rect, 4> Around(const SDL_Rect& outer, const SDL_Rect& inner);
// What of `whole` lies outside every one of `holes`, as rectangles that do not overlap.
std::vector<SDL_Rect> Outside(const SDL_Rect& whole, std::span<const SDL_Rect> holes);

// Where the screen can differ when `next` is drawn over what `last` drew, as a few rectangles that do
// not overlap; none when nowhere. Changes near each other share one rectangle, changes far apart
// keep their own. A stretched texture that reaches into one lies inside it whole: SDL stretches a
// texture cut by a clip otherwise than a whole one, so it is redrawn whole or not at all.
std::vector<SDL_Rect> Damage(std::span<const DrawCommand> last, std::span<const DrawCommand> next,
                             int screenWidth, int screenHeight);

// The commands of the frame being drawn and of the one drawn before it.
class DrawList {
public:
    // A new frame: the one drawn becomes the last.
    void Begin() {
        std::swap(frame, last);
        frame.clear();
    }
    void Add(const DrawCommand& command) { frame.push_back(command); }
    const std::vector<DrawCommand>& Frame() const { return frame; }
    // Where this frame can differ from the last.
    std::vector<SDL_Rect> Damage(int screenWidth, int screenHeight) const {
        return sdl::Damage(last, frame, screenWidth, screenHeight);
    }
    // Where this frame's commands before `first` differ from the last frame's.
    std::vector<SDL_Rect> DamageBefore(size_t first, int screenWidth, int screenHeight) const {
        return sdl::Damage(last, std::span(frame).first(first), screenWidth, screenHeight);
    }
    // Whether the last frame had a command equal to `command`.
    bool LastHad(const DrawCommand& command) const {
        return std::find(last.begin(), last.end(), command) != last.end();
    }

private:
    std::vector<DrawCommand> frame, last;
};

} // namespace sdl
