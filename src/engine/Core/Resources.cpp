#include "engine/Core/Resources.h"

#include "engine/Log.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <vector>

namespace engine {

Resources::Resources(std::filesystem::path root) : root(std::move(root)) {}

std::filesystem::path Resources::Resolve(std::string_view path,
                                         std::initializer_list<const char*> extensions) {
    // Paths come from the game's own code and scene; still, nothing may leave the assets folder.
    if (path.empty() || path.front() == '/' || path.find("..") != std::string_view::npos)
        return {};
    for (const char* extension : extensions) {
        std::filesystem::path file = root / (std::string(path) + extension);
        std::error_code ignored;
        if (std::filesystem::is_regular_file(file, ignored))
            return file;
    }
    Log("Resources: missing " + std::string(path));
    return {};
}

std::shared_ptr<const Sprite> Resources::LoadSprite(std::string_view path) {
    if (auto it = sprites.find(path); it != sprites.end())
        return it->second;
    auto sprite = std::make_shared<Sprite>(Sprite{std::string(path), Resolve(path, {".svg", ".png"})});
    sprites.emplace(std::string(path), sprite);
    return sprite;
}

std::shared_ptr<const AudioClip> Resources::LoadAudio(std::string_view path) {
    if (auto it = clips.find(path); it != clips.end())
        return it->second;
    auto clip = std::make_shared<AudioClip>();
    clip->path = path;
    clip->file = Resolve(path, {".ogg", ".wav"});
    if (!clip->Empty())
        clip->lengthSeconds = ReadAudioLength(clip->file);
    clips.emplace(std::string(path), clip);
    return clip;
}

std::filesystem::path Resources::FindFont(std::string_view path) {
    if (auto it = fonts.find(path); it != fonts.end())
        return it->second;
    auto file = Resolve(path, {".ttf", ".otf"});
    fonts.emplace(std::string(path), file);
    return file;
}

// ---- Clip lengths -----------------------------------------------------------------------------

namespace {

uint32_t Le32(const unsigned char* p) {
    return p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24;
}

uint64_t Le64(const unsigned char* p) {
    return Le32(p) | uint64_t(Le32(p + 4)) << 32;
}

double OggLength(const std::vector<unsigned char>& data) {
    // The identification header (first page) holds the sample rate; the last page's granule
    // position is the number of samples.
    static const unsigned char vorbis[] = {0x01, 'v', 'o', 'r', 'b', 'i', 's'};
    auto header = std::search(data.begin(), data.end(), std::begin(vorbis), std::end(vorbis));
    if (header == data.end() || data.end() - header < 16)
        return 0;
    uint32_t rate = Le32(&*header + 12);
    if (rate == 0)
        return 0;
    for (size_t i = data.size() >= 27 ? data.size() - 27 : 0; i-- > 0;) {
        if (std::memcmp(&data[i], "OggS", 4) == 0 && i + 14 <= data.size())
            return static_cast<double>(Le64(&data[i + 6])) / rate;
    }
    return 0;
}

double WavLength(const std::vector<unsigned char>& data) {
    uint32_t byteRate = 0;
    for (size_t at = 12; at + 8 <= data.size();) {
        uint32_t size = Le32(&data[at + 4]);
        if (std::memcmp(&data[at], "fmt ", 4) == 0 && at + 20 <= data.size())
            byteRate = Le32(&data[at + 16]);
        if (std::memcmp(&data[at], "data", 4) == 0)
            return byteRate ? static_cast<double>(size) / byteRate : 0;
        at += 8 + size + (size & 1);
    }
    return 0;
}

} // namespace

double ReadAudioLength(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<unsigned char> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (data.size() >= 12 && std::memcmp(data.data(), "RIFF", 4) == 0)
        return WavLength(data);
    if (data.size() >= 4 && std::memcmp(data.data(), "OggS", 4) == 0)
        return OggLength(data);
    return 0;
}

} // namespace engine
