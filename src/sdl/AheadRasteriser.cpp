#include "sdl/AheadRasteriser.h"

#include "sdl/KeptPictures.h"

#include <SDL_image.h>
#include <algorithm>

namespace sdl {

SurfacePtr StretchedTo(SurfacePtr surface, int width, int height) {
    if (!surface || (surface->w == width && surface->h == height))
        return surface;
    // SDL stretches a texture drawn at another size with this very filter; done once here, the
    // picture is then drawn unscaled and shows the same pixels.
    SurfacePtr stretched(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, surface->format->format));
    if (!stretched || SDL_SoftStretchLinear(surface.get(), nullptr, stretched.get(), nullptr) != 0)
        return nullptr;
    return stretched;
}

Rasterised RasteriseSvg(const std::string& file, int width, int height) {
    Rasterised result;
    if (SDL_RWops* source = SDL_RWFromFile(file.c_str(), "rb")) {
        // The rasteriser keeps the picture's own proportions, and rounds its side to a pixel more or less.
        result.surface = StretchedTo(SurfacePtr(IMG_LoadSizedSVG_RW(source, width, height)), width, height);
        SDL_RWclose(source);
    }
    if (!result.surface)
        result.error = IMG_GetError();
    return result;
}

AheadRasteriser::AheadRasteriser(std::vector<Picture> toRasterise, std::filesystem::path keptFolder,
                                 size_t threads)
    : pictures(std::move(toRasterise)), keptIn(std::move(keptFolder)),
      states(std::make_unique<std::atomic<int>[]>(pictures.size())),
      workersFormat(SDL_AllocFormat(SDL_PIXELFORMAT_RGBA32)) {
    std::stable_sort(pictures.begin(), pictures.end(), [](const Picture& a, const Picture& b) {
        return static_cast<long>(a.width) * a.height > static_cast<long>(b.width) * b.height;
    });
    promises.resize(pictures.size());
    for (auto& promise : promises)
        results.push_back(promise.get_future());
    // A few threads: the largest picture alone sets how long this takes.
    size_t count = std::min<size_t>(
        {pictures.size(), threads, static_cast<size_t>(std::max(1u, std::thread::hardware_concurrency()))});
    for (size_t i = 0; i < count; ++i)
        workers.emplace_back([this] {
            for (size_t item; (item = next.fetch_add(1)) < pictures.size();) {
                int expected = waiting;
                if (states[item].compare_exchange_strong(expected, started))
                    promises[item].set_value(Make(pictures[item]));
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

Rasterised AheadRasteriser::Make(const Picture& picture) const {
    return keptIn.empty() ? RasteriseSvg(picture.file, picture.width, picture.height)
                          : RasteriseKept(keptIn, picture.file, picture.width, picture.height);
}

bool AheadRasteriser::Has(const std::string& key) const {
    return std::any_of(pictures.begin(), pictures.end(),
                       [&](const Picture& picture) { return picture.key == key; });
}

std::optional<Rasterised> AheadRasteriser::Take(const std::string& key, bool* madeHere) {
    for (size_t i = 0; i < pictures.size(); ++i) {
        if (pictures[i].key != key || !results[i].valid())
            continue;
        ++taken;
        int expected = waiting;
        bool mine = states[i].compare_exchange_strong(expected, claimed);
        if (madeHere)
            *madeHere = mine;
        if (mine) {
            results[i] = {};
            return Make(pictures[i]);
        }
        return results[i].get();
    }
    return std::nullopt;
}

} // namespace sdl
