#pragma once

#include "sdl/Handles.h"

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>

namespace sdl {

// Textures by key, made on first use and freed once no frame has drawn them for a while, so texts
// that change and pictures drawn at passing sizes do not pile up.
class TextureCache {
public:
    struct Entry {
        TexturePtr texture; // none: could not be made (the failure was logged once)
        int width = 0, height = 0;
        uint64_t lastUsed = 0;
    };

    // The entry for `key`, made by `make` when absent.
    const Entry& Get(const std::string& key, const std::function<Entry()>& make);
    // Ends a frame: frees what the last `keepFrames` frames did not use.
    void EndFrame();
    void Clear() { entries.clear(); }

    size_t Size() const { return entries.size(); }
    // How many textures were made, for telling a cache hit from a new rasterisation.
    uint64_t Made() const { return made; }

    static constexpr uint64_t keepFrames = 120;

private:
    std::unordered_map<std::string, Entry> entries;
    uint64_t frame = 0;
    uint64_t made = 0;
};

// A texture of a surface, with its size; none when the surface is none.
TextureCache::Entry MakeEntry(SDL_Renderer* renderer, SurfacePtr surface);

} // namespace sdl
