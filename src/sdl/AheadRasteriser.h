#pragma once

#include "sdl/Coverage.h"
#include "sdl/Handles.h"
#include "sdl/RunPixels.h"

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace sdl {

// A vector picture rasterised at a size drawn, exactly that size; no surface (and the reason) when it
// cannot be read. One held as runs until drawn comes as its runs instead of a surface.
struct Rasterised {
    SurfacePtr surface;
    std::string error;
    Coverage coverage;
    std::shared_ptr<const RunPixels> runs;
};
Rasterised RasteriseSvg(const std::string& file, int width, int height);

// The size a picture is rasterised at, and the whole pixels it is drawn into at rest (SDL cuts a
// fractional size down where the rasteriser is asked for it rounded).
struct PictureSize {
    int width = 0, height = 0;
    int drawnWidth = 0, drawnHeight = 0;
};
// Rasterised at `size`, then made the size it is drawn at with one stretch, as SDL stretched it when
// drawn: the same pixels.
Rasterised RasteriseSvg(const std::string& file, const PictureSize& size);

// `surface` at `width` x `height`, stretched with the filter SDL draws stretched textures with.
SurfacePtr StretchedTo(SurfacePtr surface, int width, int height);

struct AheadOptions {
    std::filesystem::path keptIn; // large pictures kept as rasterised (none: all are rasterised)
    size_t threads = 4;           // at most this many workers
    bool asRuns = false;          // each picture held as runs until taken, when that is smaller
};

// Vector pictures rasterised (or read back as kept) on worker threads, the largest first, ahead of
// the frame that draws them; the frame takes each by its key. One no worker has started yet the
// frame rasterises itself; one under way it waits for.
class AheadRasteriser {
public:
    struct Picture {
        std::string key, file;
        PictureSize size;
    };

    explicit AheadRasteriser(std::vector<Picture> pictures, AheadOptions options = {});
    // Waits for the pictures still being rasterised.
    ~AheadRasteriser();
    AheadRasteriser(const AheadRasteriser&) = delete;
    AheadRasteriser& operator=(const AheadRasteriser&) = delete;

    bool Has(const std::string& key) const;
    // The picture of `key`; none when it was not asked for or was taken already. `madeHere`: set
    // when no worker had come to it, and it was rasterised here.
    std::optional<Rasterised> Take(const std::string& key, bool* madeHere = nullptr);
    // True when every worker has finished.
    bool Finished() const { return finishedWorkers.load() == workers.size(); }
    // True when every picture has been taken.
    bool AllTaken() const { return taken == pictures.size(); }

private:
    enum State : int { waiting, started, claimed };
    Rasterised Make(const Picture& picture) const;

    std::vector<Picture> pictures;
    AheadOptions options;
    std::vector<std::promise<Rasterised>> promises;
    std::vector<std::future<Rasterised>> results;
    // Who makes each picture: a worker, or the frame that wanted it before any worker came to it.
    std::unique_ptr<std::atomic<int>[]> states;
    std::atomic<size_t> next{0};
    std::atomic<size_t> finishedWorkers{0};
    size_t taken = 0; // the frame's own
    // SDL keeps one counted pixel format per kind for all surfaces, made and freed under a lock of
    // its own that ThreadSanitizer cannot see. The workers' kind is held from before they start to
    // after they end, so it is never freed or made again under them.
    FormatPtr workersFormat;
    std::vector<std::thread> workers; // last: they start once the rest is made
};

} // namespace sdl
