#include "sdl/KeptPictures.h"

#include <cstring>
#include <fstream>
#include <sstream>
#include <string_view>

namespace sdl {

namespace {

constexpr const char* magic = "zobrinel picture 1";

// What the kept pixels were rasterised from, as the header says it.
std::string Header(const std::string& file, int width, int height, int pitch, uint32_t format) {
    std::error_code error;
    auto modified = std::filesystem::last_write_time(file, error).time_since_epoch().count();
    auto bytes = std::filesystem::file_size(file, error);
    if (error)
        return {};
    std::ostringstream header;
    header << magic << "\nsource " << file << "\nstamp " << modified << ' ' << bytes << "\nsize " << width
           << ' ' << height << ' ' << pitch << ' ' << format << "\n\n";
    return header.str();
}

// "640x480.pixels"
bool IsSize(std::string_view rest) {
    constexpr std::string_view suffix = ".pixels";
    if (!rest.ends_with(suffix))
        return false;
    rest.remove_suffix(suffix.size());
    size_t x = rest.find('x');
    auto digits = [](std::string_view part) {
        return !part.empty() && part.find_first_not_of("0123456789") == std::string_view::npos;
    };
    return x != std::string_view::npos && digits(rest.substr(0, x)) && digits(rest.substr(x + 1));
}

SurfacePtr ReadKept(const std::filesystem::path& kept, const std::string& file, int width, int height) {
    std::ifstream in(kept, std::ios::binary);
    if (!in)
        return nullptr;
    // The format and pitch are the rasteriser's; the header says which they were.
    std::string line, header;
    for (int lines = 0; lines < 5 && std::getline(in, line); ++lines)
        header += line + '\n';
    int pitch = 0;
    uint32_t format = 0;
    if (size_t at = header.find("\nsize "); at != std::string::npos) {
        std::istringstream size(header.substr(at + 6));
        int w = 0, h = 0;
        size >> w >> h >> pitch >> format;
        if (w != width || h != height)
            return nullptr;
    }
    bool fourBytes = SDL_BITSPERPIXEL(format) == 32 && SDL_ISPIXELFORMAT_ALPHA(format);
    if (!fourBytes || pitch < width * 4 || header != Header(file, width, height, pitch, format))
        return nullptr;
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format));
    if (!surface || surface->pitch != pitch)
        return nullptr;
    auto* pixels = static_cast<char*>(surface->pixels);
    std::streamsize bytes = static_cast<std::streamsize>(pitch) * height;
    if (!in.read(pixels, bytes) || in.peek() != std::char_traits<char>::eof())
        return nullptr;
    return surface;
}

void Keep(const std::filesystem::path& kept, const std::string& file, const SDL_Surface& surface) {
    std::string header = Header(file, surface.w, surface.h, surface.pitch, surface.format->format);
    if (header.empty())
        return;
    std::error_code error;
    std::filesystem::create_directories(kept.parent_path(), error);
    std::filesystem::path fresh = kept;
    fresh += ".new";
    {
        std::ofstream out(fresh, std::ios::binary | std::ios::trunc);
        out << header;
        out.write(static_cast<const char*>(surface.pixels),
                  static_cast<std::streamsize>(surface.pitch) * surface.h);
        if (!out.flush())
            return std::filesystem::remove(fresh, error), void();
    }
    // Other sizes of the picture go: a window keeps its size, and a new one is a new start.
    std::string prefix = kept.filename().string();
    prefix = prefix.substr(0, prefix.rfind('-') + 1);
    for (const auto& entry : std::filesystem::directory_iterator(kept.parent_path(), error)) {
        std::string name = entry.path().filename().string();
        if (name != kept.filename().string() && name.starts_with(prefix) &&
            IsSize(name.substr(prefix.size())))
            std::filesystem::remove(entry.path(), error);
    }
    std::filesystem::rename(fresh, kept, error);
    if (error)
        std::filesystem::remove(fresh, error);
}

} // namespace

std::filesystem::path KeptPictureFile(const std::filesystem::path& folder, const std::string& file, int width,
                                      int height) {
    return folder / (std::filesystem::path(file).stem().string() + "-" + std::to_string(width) + "x" +
                     std::to_string(height) + ".pixels");
}

Rasterised RasteriseKept(const std::filesystem::path& folder, const std::string& file, int width,
                         int height) {
    if (static_cast<long>(width) * height < keptFromPixels)
        return RasteriseSvg(file, width, height);
    std::filesystem::path kept = KeptPictureFile(folder, file, width, height);
    if (SurfacePtr surface = ReadKept(kept, file, width, height))
        return {std::move(surface), {}};
    Rasterised picture = RasteriseSvg(file, width, height);
    if (picture.surface && picture.surface->w == width && picture.surface->h == height)
        Keep(kept, file, *picture.surface);
    return picture;
}

} // namespace sdl
