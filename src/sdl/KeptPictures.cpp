#include "sdl/KeptPictures.h"

#include "engine/Store/KeptFiles.h"

#include <charconv>
#include <climits>
#include <cstdio>
#include <string_view>

namespace sdl {

namespace {

// 3: a side the rasteriser rounds a pixel over is stretched in, no longer cut (pictures kept so are
// rasterised again).
constexpr const char* magic = "zobrinel picture 3";
constexpr std::string_view suffix = ".pixels";

// The picture's file, in a name: stems repeat across folders.
std::string FileHash(const std::string& file) {
    uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : file)
        hash = (hash ^ c) * 1099511628211ull;
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
    return hex;
}

// The picture's file as it is now (modification time and length); empty when it cannot be read.
std::string Stamp(const std::string& file) {
    std::error_code error;
    auto modified = std::filesystem::last_write_time(file, error).time_since_epoch().count();
    if (error)
        return {};
    auto bytes = std::filesystem::file_size(file, error);
    if (error)
        return {};
    return std::to_string(modified) + ' ' + std::to_string(bytes);
}

// What the kept pixels were rasterised from, then how they lie (the rasteriser's pitch and format).
std::string Origin(const std::string& key, const std::string& stamp) {
    return std::string(magic) + "\npicture " + key + "\nstamp " + stamp + "\npixels ";
}
std::string Header(const std::string& key, const std::string& stamp, int pitch, uint32_t format) {
    return Origin(key, stamp) + std::to_string(pitch) + ' ' + std::to_string(format) + "\n\n";
}

bool RealFolder(const std::filesystem::path& folder) {
    std::error_code error;
    return std::filesystem::symlink_status(folder, error).type() == std::filesystem::file_type::directory;
}

// "640x480.pixels"
bool IsSize(std::string_view rest) {
    if (!rest.ends_with(suffix))
        return false;
    rest.remove_suffix(suffix.size());
    size_t x = rest.find('x');
    auto digits = [](std::string_view part) {
        return !part.empty() && part.find_first_not_of("0123456789") == std::string_view::npos;
    };
    return x != std::string_view::npos && digits(rest.substr(0, x)) && digits(rest.substr(x + 1));
}

SurfacePtr ReadKept(const std::filesystem::path& kept, const std::string& key, const std::string& stamp,
                    int width, int height) {
    // Nothing is read past the longest header before the header is checked, nor past its pixels,
    // four bytes each (SDL's 32-bit rows have no padding).
    size_t headerLimit = Header(key, stamp, INT_MAX, UINT32_MAX).size();
    auto in = engine::OpenKeptFile(kept, headerLimit + static_cast<uint64_t>(width) * 4 * height);
    if (!in)
        return nullptr;
    std::string head(static_cast<size_t>(std::min<uint64_t>(in->Size(), headerLimit)), '\0');
    if (!in->ReadAt(0, head.data(), head.size()))
        return nullptr;
    // The format and pitch are the rasteriser's; the header says which they were.
    std::string origin = Origin(key, stamp);
    if (!head.starts_with(origin))
        return nullptr;
    int pitch = 0;
    uint32_t format = 0;
    const char *at = head.data() + origin.size(), *end = head.data() + head.size();
    auto [afterPitch, pitchError] = std::from_chars(at, end, pitch);
    if (pitchError != std::errc{} || afterPitch == end)
        return nullptr;
    std::from_chars(afterPitch + 1, end, format);
    std::string header = Header(key, stamp, pitch, format);
    bool fourBytes = SDL_BITSPERPIXEL(format) == 32 && SDL_ISPIXELFORMAT_ALPHA(format);
    uint64_t bytes = static_cast<uint64_t>(pitch) * static_cast<uint64_t>(height);
    if (!head.starts_with(header) || !fourBytes || pitch < width * 4 || in->Size() != header.size() + bytes)
        return nullptr;
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format));
    if (!surface || surface->pitch != pitch || !in->ReadAt(header.size(), surface->pixels, bytes))
        return nullptr;
    return surface;
}

void Keep(const std::filesystem::path& folder, const std::string& file, const std::string& stamp,
          const SDL_Surface& surface) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!RealFolder(folder))
        return;
    std::filesystem::path kept = KeptPictureFile(folder, file, surface.w, surface.h);
    std::string header =
        Header(PictureKey(file, surface.w, surface.h), stamp, surface.pitch, surface.format->format);
    std::string_view pixels(static_cast<const char*>(surface.pixels),
                            static_cast<size_t>(surface.pitch) * static_cast<size_t>(surface.h));
    if (!engine::WriteKeptFile(kept, {header, pixels}))
        return;
    // Other sizes of the picture go: a window keeps its size, and a new one is a new start. So does
    // what was kept of it when kept files were named by their stem alone.
    std::string stem = std::filesystem::path(file).stem().string() + "-";
    std::string own = stem + FileHash(file) + "-";
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        std::string name = entry.path().filename().string();
        bool other = name != kept.filename().string() &&
                     ((name.starts_with(own) && IsSize(name.substr(own.size()))) ||
                      (name.starts_with(stem) && IsSize(name.substr(stem.size()))));
        if (other && entry.symlink_status(error).type() == std::filesystem::file_type::regular)
            std::filesystem::remove(entry.path(), error);
    }
}

} // namespace

std::string PictureKey(const std::string& file, int width, int height) {
    return file + "@" + std::to_string(width) + "x" + std::to_string(height);
}

std::filesystem::path KeptPictureFile(const std::filesystem::path& folder, const std::string& file, int width,
                                      int height) {
    return folder / (std::filesystem::path(file).stem().string() + "-" + FileHash(file) + "-" +
                     std::to_string(width) + "x" + std::to_string(height) + std::string(suffix));
}

void RemoveUnfinishedPictures(const std::filesystem::path& folder) {
    if (RealFolder(folder))
        engine::RemoveKeptLeftovers(folder);
}

Rasterised RasteriseKept(const std::filesystem::path& folder, const std::string& file, int width,
                         int height) {
    if (static_cast<long>(width) * height < keptFromPixels)
        return RasteriseSvg(file, width, height);
    std::string stamp = Stamp(file);
    if (stamp.empty())
        return RasteriseSvg(file, width, height);
    if (RealFolder(folder))
        if (SurfacePtr surface = ReadKept(KeptPictureFile(folder, file, width, height),
                                          PictureKey(file, width, height), stamp, width, height)) {
            Coverage coverage = CoverageOf(*surface);
            return {std::move(surface), {}, std::move(coverage)};
        }
    Rasterised picture = RasteriseSvg(file, width, height);
    if (picture.surface && picture.surface->w == width && picture.surface->h == height)
        Keep(folder, file, stamp, *picture.surface);
    return picture;
}

} // namespace sdl
