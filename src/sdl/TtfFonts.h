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

    // The face of `font` ("Fonts/DejaVuSans") at a pixel size; none when the font is missing.
    TTF_Font* Get(const std::string& font, int size, bool bold);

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
    std::map<std::tuple<std::string, int, bool>, TTF_Font*> faces;
    bool initialised = false;
};

// The engine's fonts as TtfFonts: installs them (and lays the scene out again) unless they are
// installed already.
TtfFonts& InstallFonts(engine::Engine& engine);

} // namespace sdl
