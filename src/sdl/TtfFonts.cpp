#include "sdl/TtfFonts.h"

#include "engine/Core/Engine.h"
#include "engine/Log.h"
#include "engine/Text/Unicode.h"

#include <fstream>
#include <iterator>

namespace sdl {

namespace {

std::vector<char> ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

TtfFonts::TtfFonts(engine::Resources& resources) : resources(resources) {
    initialised = TTF_Init() == 0;
    if (!initialised)
        engine::Log(std::string("Fonts: ") + TTF_GetError());
}

TtfFonts::~TtfFonts() {
    for (auto& [key, face] : faces)
        if (face.font)
            TTF_CloseFont(face.font);
    if (initialised)
        TTF_Quit();
}

const TtfFonts::File* TtfFonts::Load(const std::string& font, bool bold) {
    auto key = std::make_pair(font, bold);
    if (auto it = files.find(key); it != files.end())
        return it->second.get();
    auto file = std::make_unique<File>();
    std::filesystem::path regular = resources.FindFont(font);
    if (!regular.empty()) {
        std::filesystem::path chosen = regular;
        if (bold) {
            auto boldFile =
                regular.parent_path() / (regular.stem().string() + "-Bold" + regular.extension().string());
            if (std::filesystem::exists(boldFile))
                chosen = boldFile;
            else
                file->syntheticBold = true;
        }
        file->bytes = ReadFile(chosen);
    }
    const File* loaded = file->bytes.empty() ? nullptr : file.get();
    files.emplace(key, std::move(file));
    return loaded;
}

TTF_Font* TtfFonts::Get(const std::string& font, int size, bool bold) {
    if (!initialised || size <= 0)
        return nullptr;
    auto key = std::make_tuple(font, size, bold);
    if (auto it = faces.find(key); it != faces.end()) {
        it->second.lastUsed = frame;
        return it->second.font;
    }
    TTF_Font* face = nullptr;
    if (const File* file = Load(font, bold)) {
        SDL_RWops* memory = SDL_RWFromConstMem(file->bytes.data(), static_cast<int>(file->bytes.size()));
        face = TTF_OpenFontRW(memory, 1, size);
        if (!face)
            engine::Log("Fonts: " + font + ": " + TTF_GetError());
        else if (file->syntheticBold)
            TTF_SetFontStyle(face, TTF_STYLE_BOLD);
    }
    faces.emplace(key, Face{face, frame});
    return face;
}

void TtfFonts::EndFrame() {
    // A face that could not be opened stays, so its failure is not logged again.
    std::erase_if(faces, [this](auto& item) {
        const Face& face = item.second;
        if (!face.font || frame - face.lastUsed <= keepFrames)
            return false;
        TTF_CloseFont(face.font);
        return true;
    });
    ++frame;
}

float TtfFonts::Advance(const std::string& font, int size, bool bold, std::u16string_view run) {
    if (run.empty())
        return 0;
    TTF_Font* face = Get(font, size, bold);
    int width = 0, height = 0;
    if (!face || TTF_SizeUTF8(face, engine::ToUtf8(run).c_str(), &width, &height) != 0)
        return fallback.Advance(font, size, bold, run);
    return static_cast<float>(width);
}

float TtfFonts::LineHeight(const std::string& font, int size) {
    TTF_Font* face = Get(font, size, false);
    return face ? static_cast<float>(TTF_FontLineSkip(face)) : fallback.LineHeight(font, size);
}

TtfFonts& InstallFonts(engine::Engine& engine) {
    if (auto* fonts = dynamic_cast<TtfFonts*>(&engine.GetFontMetrics()))
        return *fonts;
    auto fonts = std::make_unique<TtfFonts>(engine.GetResources());
    TtfFonts& installed = *fonts;
    engine.SetFontMetrics(std::move(fonts));
    engine.Layout();
    return installed;
}

} // namespace sdl
