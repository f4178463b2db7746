#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// A picture packed with the game, by its path without extension ("Images/EN"). Decoding is the
// back end's; an empty file means the picture is missing and draws as nothing.
struct Sprite {
    std::string path;
    std::filesystem::path file;
    bool Empty() const { return file.empty(); }
    bool IsVector() const { return file.extension() == ".svg"; }
};

// A sound clip packed with the game ("Audio/guess"). An empty file plays silently.
struct AudioClip {
    std::string path;
    std::filesystem::path file;
    double lengthSeconds = 0;
    bool Empty() const { return file.empty(); }
};

// Finds packed resources under the assets folder by path, trying the known extensions in order.
// One object per path: a clip or picture asked for again is the same one. A missing resource is
// logged once and comes back empty.
class Resources {
public:
    explicit Resources(std::filesystem::path root);

    const std::filesystem::path& Root() const { return root; }
    std::shared_ptr<const Sprite> LoadSprite(std::string_view path);
    std::shared_ptr<const AudioClip> LoadAudio(std::string_view path);
    // A font file ("Fonts/DejaVuSans"), or empty when missing.
    std::filesystem::path FindFont(std::string_view path);

private:
    std::filesystem::path Resolve(std::string_view path, std::initializer_list<const char*> extensions);

    std::filesystem::path root;
    std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> sprites;
    std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> clips;
    std::map<std::string, std::filesystem::path, std::less<>> fonts;
};

// The playing time of an OGG Vorbis or WAV file, 0 when it cannot be read.
double ReadAudioLength(const std::filesystem::path& file);

} // namespace engine
