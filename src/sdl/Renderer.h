#pragma once

#include "engine/Core/Math.h"
#include "sdl/AheadRasteriser.h"
#include "sdl/DrawList.h"
#include "sdl/TextureCache.h"

#include <SDL.h>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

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
    // Installs the TTF fonts into the engine when they are not there yet. `keptPictures`: a folder of
    // the game's own where large pictures rasterised ahead are kept for the next start (none: not kept).
    Renderer(SDL_Renderer* target, engine::Engine& engine, std::filesystem::path keptPictures = {});
    ~Renderer();

    // Starts rasterising, on worker threads, the vector pictures the scene would draw now that the
    // cache does not hold; the next frame takes them up instead of rasterising them itself. The
    // window calls this before its first frame, whose tick then hides the work, and the first frame
    // calls it for what its tick brought on screen, which then rasterises side by side.
    void RasteriseAhead();
    // Starts rasterising, on a worker, the pictures of what is hidden now (panels and dialogs that
    // open later) at the sizes they would draw at; they are held until drawn. The second frame
    // calls this, so that the first is shown without waiting for it.
    void RasteriseLater();

    // Clears to the background colour and draws the scene; the caller presents.
    void Draw();
    // Shows what Draw drew.
    void Present();
    // The target keeps its pixels from one frame to the next (SDL's software renderer drawing into
    // the window): each frame then draws only where it differs from the last, which gives the
    // same pixels for a fraction of the work.
    void DrawOnlyWhatChanges() { keepsLastFrame = true; }
    // The next frame draws everything (the target may have lost its pixels).
    void RedrawAll() { redrawAll = true; }

    // Behind everything, where the scene leaves the window uncovered.
    static constexpr SDL_Color background{24, 38, 52, 255};

    // Text textures are white and tinted when drawn, so they are keyed by font, size and string.
    const TextureCache& TextTextures() const { return texts; }
    void DropTextTextures() { texts.Clear(); }
    // Pictures by file and the size they are drawn at rest.
    const TextureCache& SpriteTextures() const { return sprites; }
    // The vector pictures a frame had to rasterise itself, none being made ahead; by key.
    const std::set<std::string>& RasterisedByFrames() const { return rasterisedByFrames; }
    // True while workers are still rasterising pictures ahead.
    bool RasterisingAhead() const;
    // The last frame's commands, and where it drew (the whole screen, or where it differed).
    const DrawList& Commands() const { return commands; }
    const std::vector<SDL_Rect>& DrawnAreas() const { return drawnAreas; }
    // Where the last frame drew from the background up: all it drew, but where a new layer came over
    // what the window showed.
    const std::vector<SDL_Rect>& RepaintedAreas() const { return repaintedAreas; }

private:
    void DrawObject(const engine::GameObject& object, std::optional<SDL_Rect> clip);
    void DrawImage(const engine::GameObject& object, const engine::Image& image,
                   std::optional<SDL_Rect> clip);
    // Draws the frame's commands: all of them, or, when the target keeps the last frame, those
    // that reach where it differs from the last, cut to there.
    void Execute();
    // The last command that copies an opaque picture over much of `area`, and the part of the area
    // it covers; none when there is none, or drawing the area in parts would change its pixels.
    struct Hidden {
        std::optional<size_t> by;
        SDL_Rect face{};
    };
    Hidden HiddenIn(const SDL_Rect& area, int width, int height) const;
    // A layer laid over the last frame's screen (a dialog's backdrop, and all that follows it): the
    // commands from `first` on. `under` is where the commands before it differ from the last frame's
    // and are drawn again; `over`, the rest of the screen, where the window still shows them and only
    // the layer is drawn over it.
    struct Layer {
        size_t first = 0;
        std::vector<SDL_Rect> under, over;
    };
    std::optional<Layer> NewLayer(int width, int height) const;
    void Issue(const DrawCommand& command, const SDL_Rect* clip);
    void DrawText(const engine::GameObject& object, const engine::Text& text, std::optional<SDL_Rect> clip);
    const TextureCache::Entry& SpriteTexture(const engine::Sprite& sprite, const PictureSize& size);
    std::optional<Rasterised> TakeAhead(const std::string& key, bool& madeHere);
    // The vector pictures neither cached nor being rasterised, of what shows (and of what is hidden).
    std::vector<AheadRasteriser::Picture> NotYetRasterised(bool hiddenToo) const;
    SDL_FRect ToScreen(const engine::Rect& rect) const;

    SDL_Renderer* target;
    engine::Engine& engine;
    TtfFonts& fonts;
    TextureCache texts;
    TextureCache sprites;
    std::set<std::string> unreadable; // pictures whose failure was logged
    std::set<std::string> rasterisedByFrames;
    std::filesystem::path keptPictures;
    struct Batch {
        std::unique_ptr<AheadRasteriser> pictures;
        bool hidden = false;     // of what was hidden when it was asked for
        uint64_t framesDone = 0; // frames drawn since it finished
    };
    std::vector<Batch> ahead;
    DrawList commands;
    std::vector<SDL_Rect> drawnAreas, repaintedAreas;
    bool keepsLastFrame = false, redrawAll = true, drewWhole = true;
    bool drawn = false, laterAsked = false;
    float screenWidth = 0, screenHeight = 0;
};

} // namespace sdl
