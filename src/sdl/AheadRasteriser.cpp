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

Rasterised RasteriseSvg(const std::string& file, const PictureSize& size) {
    Rasterised result;
    if (SDL_RWops* source = SDL_RWFromFile(file.c_str(), "rb")) {
        // The rasteriser keeps the picture's own proportions and rounds its sides up.
        SurfacePtr own(IMG_LoadSizedSVG_RW(source, size.width, size.height));
        result.surface = StretchedTo(std::move(own), size.drawnWidth, size.drawnHeight);
        SDL_RWclose(source);
    }
    if (!result.surface)
        result.error = IMG_GetError();
    else
        result.coverage = CoverageOf(*result.surface);
    return result;
}

Rasterised RasteriseSvg(const std::string& file, int width, int height) {
    return RasteriseSvg(file, {width, height, width, height});
}

AheadRasteriser::AheadRasteriser(std::vector<Picture> toRasterise, AheadOptions chosen)
    : pictures(std::move(toRasterise)), options(std::move(chosen)),
      states(std::make_unique<std::atomic<int>[]>(pictures.size())),
      workersFormat(SDL_AllocFormat(SDL_PIXELFORMAT_RGBA32)) {
    std::stable_sort(pictures.begin(), pictures.end(), [](const Picture& a, const Picture& b) {
        return static_cast<long>(a.size.width) * a.size.height >
               static_cast<long>(b.size.width) * b.size.height;
    });
    promises.resize(pictures.size());
    for (auto& promise : promises)
        results.push_back(promise.get_future());
    // A few threads: the largest picture alone sets how long this takes.
    size_t count = std::min<size_t>({pictures.size(), options.threads,
                                     static_cast<size_t>(std::max(1u, std::thread::hardware_concurrency()))});
    for (size_t i = 0; i < count; ++i)
        workers.emplace_back([this] {
            for (size_t item; (item = next.fetch_add(1)) < pictures.size();) {
                int expected = waiting;
                if (!states[item].compare_exchange_strong(expected, started))
                    continue;
                Rasterised made = Make(pictures[item]);
                if (const SDL_Surface* surface = made.surface.get();
                    options.asRuns && surface && surface->format->BytesPerPixel == 4) {
                    auto runs = std::make_shared<const RunPixels>(*surface);
                    if (runs->Bytes() <
                        static_cast<size_t>(surface->pitch) * static_cast<size_t>(surface->h) / 2) {
                        made.runs = std::move(runs);
                        made.surface.reset();
                    }
                }
                promises[item].set_value(std::move(made));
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
    const PictureSize& size = picture.size;
    // Kept as rasterised, at the size asked: one drawn at another is made anew.
    bool keeps = !options.keptIn.empty() && size.drawnWidth == size.width && size.drawnHeight == size.height;
    return keeps ? RasteriseKept(options.keptIn, picture.file, size.width, size.height)
                 : RasteriseSvg(picture.file, size);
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
