#pragma once

#include "sdl/Coverage.h"
#include "sdl/Handles.h"
#include "sdl/RunPixels.h"

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace sdl {

// Textures by key, made on first use and freed once no frame has drawn them for a while, so texts
// that change and pictures drawn at passing sizes do not pile up. Of the entries of one group (one
// picture at its sizes) the one drawn last stays however long it goes undrawn: a large picture
// costs many milliseconds to rasterise, and a panel that opens again finds it ready. Above its
// budget of bytes the cache frees what was drawn longest ago, kept or not, until it is within it
// again; what the frame itself drew stays whatever it costs.
class TextureCache {
public:
    struct Entry {
        TexturePtr texture;        // none: could not be made (the failure was logged once)
        int width = 0, height = 0; // the picture's
        bool opaque = false;       // every pixel fully covers what lies beneath
        Coverage coverage;         // what of a large picture needs drawing, and how
        // A mostly empty picture's texture holds only its painted areas, each (in the order of
        // `coverage.painted`) here; empty: the texture is the whole picture.
        std::vector<SDL_Rect> packed;
        size_t bytes = 0;    // the texture's
        uint64_t serial = 0; // tells this texture from any made before or after it
        uint64_t lastUsed = 0;
        std::string group;
    };

    // The entry for `key`, made by `make` when absent; `group` empty: in no group.
    const Entry& Get(const std::string& key, const std::function<Entry()>& make,
                     const std::string& group = {});
    // Ends a frame: frees what the last `keepFrames` frames did not use, then what is over budget.
    void EndFrame();
    void Clear() {
        entries.clear();
        latest.clear();
        bytes = 0;
    }
    void SetBudget(size_t budgetBytes) { budget = budgetBytes; }

    size_t Size() const { return entries.size(); }
    // Four bytes a pixel, as the software renderer keeps them.
    size_t Bytes() const { return bytes; }
    bool Contains(const std::string& key) const { return entries.count(key) != 0; }
    // How many textures were made, for telling a cache hit from a new rasterisation.
    uint64_t Made() const { return made; }

    static constexpr uint64_t keepFrames = 120;

private:
    std::unordered_map<std::string, Entry> entries;
    std::unordered_map<std::string, std::string> latest; // group -> key of its entry drawn last
    void Erase(std::unordered_map<std::string, Entry>::iterator entry);

    uint64_t frame = 0;
    uint64_t made = 0;
    size_t bytes = 0;
    size_t budget = SIZE_MAX;
};

// A texture of a surface, with its size and coverage; none when the surface is none. Of a picture
// painted only in parts, the texture holds those parts alone.
TextureCache::Entry MakeEntry(SDL_Renderer* renderer, SurfacePtr surface, Coverage coverage = {});
// A texture of pixels held as runs.
TextureCache::Entry MakeEntry(SDL_Renderer* renderer, const RunPixels& runs, Coverage coverage = {});

} // namespace sdl
