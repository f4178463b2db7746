#pragma once

#include "engine/Text/FontMetrics.h"

#include <SDL_ttf.h>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace engine {
class Engine;
class Resources;
} // namespace engine

namespace sdl {

// The packed fonts through SDL_ttf: the engine lays texts out with these metrics and the renderer
// draws with the same faces. A font that is missing measures like the headless stand-in and draws
// as nothing.
class TtfFonts : public engine::FontMetrics {
public:
    explicit TtfFonts(engine::Resources& resources);
    ~TtfFonts() override;
    TtfFonts(const TtfFonts&) = delete;
    TtfFonts& operator=(const TtfFonts&) = delete;

    float Advance(const std::string& font, int size, bool bold, std::u16string_view run) override;
    float LineHeight(const std::string& font, int size) override;

    // The face of `font` ("Fonts/DejaVuSans") at a pixel size; none when the font is missing. Valid
    // until the frame ends.
    TTF_Font* Get(const std::string& font, int size, bool bold);

    // Ends a drawn frame: closes the faces that neither drawing nor layout has asked for in the last
    // `keepFrames` frames (sizes a best fit tried, texts long gone), so the faces of a long session
    // do not pile up. Reopening one costs a fraction of a millisecond, so they are kept a while.
    void EndFrame();
    size_t FaceCount() const { return faces.size(); }
    static constexpr uint64_t keepFrames = 600;

private:
    // A font file's bytes, kept so every size opens from memory.
    struct File {
        std::vector<char> bytes;
        bool syntheticBold = false; // no bold file: the regular face is emboldened
    };
    const File* Load(const std::string& font, bool bold);

    engine::Resources& resources;
    engine::ApproximateFontMetrics fallback;
    std::map<std::pair<std::string, bool>, std::unique_ptr<File>> files;
    struct Face {
        TTF_Font* font; // none: could not be opened (logged once)
        uint64_t lastUsed;
    };
    std::map<std::tuple<std::string, int, bool>, Face> faces;
    uint64_t frame = 0;
    bool initialised = false;
};

// The engine's fonts as TtfFonts: installs them (and lays the scene out again) unless they are
// installed already.
TtfFonts& InstallFonts(engine::Engine& engine);

} // namespace sdl
