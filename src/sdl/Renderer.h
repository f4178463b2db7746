#pragma once

#include "engine/Core/Math.h"
#include "sdl/TextureCache.h"

#include <SDL.h>
#include <optional>
#include <set>
#include <string>

namespace engine {
class Engine;
class GameObject;
class Image;
class Text;
struct Sprite;
} // namespace engine

namespace sdl {

class TtfFonts;

// Draws the engine's scene onto an SDL renderer in hierarchy order: parents first, later siblings
// on top, inactive subtrees skipped, scroll views clipping what lies inside them. One pixel per
// unit; the engine's y-up screen is flipped to SDL's y-down here and nowhere else.
class Renderer {
public:
    // Installs the TTF fonts into the engine when they are not there yet.
    Renderer(SDL_Renderer* target, engine::Engine& engine);

    // Clears to the background colour and draws the scene; the caller presents.
    void Draw();

    // Behind everything, where the scene leaves the window uncovered.
    static constexpr SDL_Color background{24, 38, 52, 255};

    // Text textures are white and tinted when drawn, so they are keyed by font, size and string.
    const TextureCache& TextTextures() const { return texts; }
    void DropTextTextures() { texts.Clear(); }
    // Pictures by file and size drawn.
    const TextureCache& SpriteTextures() const { return sprites; }

private:
    void DrawObject(const engine::GameObject& object, std::optional<SDL_Rect> clip);
    void DrawImage(const engine::GameObject& object, const engine::Image& image);
    void DrawText(const engine::GameObject& object, const engine::Text& text, std::optional<SDL_Rect> clip);
    const TextureCache::Entry& SpriteTexture(const engine::Sprite& sprite, int width, int height);
    SDL_FRect ToScreen(const engine::Rect& rect) const;

    SDL_Renderer* target;
    engine::Engine& engine;
    TtfFonts& fonts;
    TextureCache texts;
    TextureCache sprites;
    std::set<std::string> unreadable; // pictures whose failure was logged
    float screenWidth = 0, screenHeight = 0;
};

} // namespace sdl
