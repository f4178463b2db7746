#include "sdl/AheadRasteriser.h"

#include "sdl/KeptPictures.h"

#include <SDL_image.h>
#include <algorithm>

namespace sdl {

Rasterised RasteriseSvg(const std::string& file, int width, int height) {
    Rasterised result;
    if (SDL_RWops* source = SDL_RWFromFile(file.c_str(), "rb")) {
        result.surface.reset(IMG_LoadSizedSVG_RW(source, width, height));
        SDL_RWclose(source);
    }
    if (!result.surface)
        result.error = IMG_GetError();
    return result;
}

AheadRasteriser::AheadRasteriser(std::vector<Picture> toRasterise, std::filesystem::path keptFolder)
    : pictures(std::move(toRasterise)), keptIn(std::move(keptFolder)),
      workersFormat(SDL_AllocFormat(SDL_PIXELFORMAT_RGBA32)) {
    std::stable_sort(pictures.begin(), pictures.end(), [](const Picture& a, const Picture& b) {
        return static_cast<long>(a.width) * a.height > static_cast<long>(b.width) * b.height;
    });
    promises.resize(pictures.size());
    for (auto& promise : promises)
        results.push_back(promise.get_future());
    // A few threads: the largest picture alone sets how long this takes.
    size_t count = std::min<size_t>({pictures.size(), 4, std::max(1u, std::thread::hardware_concurrency())});
    for (size_t i = 0; i < count; ++i)
        workers.emplace_back([this] {
            for (size_t item; (item = next.fetch_add(1)) < pictures.size();) {
                const Picture& picture = pictures[item];
                promises[item].set_value(
                    keptIn.empty() ? RasteriseSvg(picture.file, picture.width, picture.height)
                                   : RasteriseKept(keptIn, picture.file, picture.width, picture.height));
            }
            // SDL frees its per-thread state (the error text) only on threads it made itself.
            SDL_TLSCleanup();
            finishedWorkers.fetch_add(1);
        });
}

AheadRasteriser::~AheadRasteriser() {
    for (std::thread& worker : workers)
        worker.join();
}

bool AheadRasteriser::Has(const std::string& key) const {
    return std::any_of(pictures.begin(), pictures.end(),
                       [&](const Picture& picture) { return picture.key == key; });
}

std::optional<Rasterised> AheadRasteriser::Take(const std::string& key) {
    for (size_t i = 0; i < pictures.size(); ++i)
        if (pictures[i].key == key && results[i].valid())
            return results[i].get();
    return std::nullopt;
}

} // namespace sdl
