#include "sdl/TextureCache.h"

#include "engine/Log.h"

#include <algorithm>
#include <atomic>
#include <iterator>
#include <vector>

namespace sdl {

namespace {

size_t EntryBytes(const TextureCache::Entry& entry) {
    return entry.texture ? static_cast<size_t>(entry.width) * static_cast<size_t>(entry.height) * 4 : 0;
}

bool Opaque(const SDL_Surface& surface) {
    const SDL_PixelFormat& format = *surface.format;
    if (!format.Amask)
        return true;
    if (format.BytesPerPixel != 4 || SDL_MUSTLOCK(&surface))
        return false;
    for (int y = 0; y < surface.h; ++y) {
        auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface.pixels) +
                                                      y * surface.pitch);
        for (int x = 0; x < surface.w; ++x)
            if ((row[x] & format.Amask) != format.Amask)
                return false;
    }
    return true;
}

TextureCache::Entry EntryOf(TexturePtr texture, int width, int height, bool opaque, Coverage coverage) {
    TextureCache::Entry entry;
    entry.texture = std::move(texture);
    SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(entry.texture.get(), SDL_ScaleModeLinear);
    entry.width = width;
    entry.height = height;
    entry.opaque = opaque;
    entry.coverage = std::move(coverage);
    static std::atomic<uint64_t> serials{0};
    entry.serial = ++serials;
    return entry;
}

} // namespace

const TextureCache::Entry& TextureCache::Get(const std::string& key, const std::function<Entry()>& make,
                                             const std::string& group) {
    auto it = entries.find(key);
    if (it == entries.end()) {
        it = entries.emplace(key, make()).first;
        it->second.group = group;
        bytes += EntryBytes(it->second);
        ++made;
    }
    it->second.lastUsed = frame;
    if (!group.empty())
        latest[group] = key;
    return it->second;
}

void TextureCache::EndFrame() {
    for (auto it = entries.begin(); it != entries.end();) {
        bool stale = frame - it->second.lastUsed > keepFrames;
        bool kept = !it->second.group.empty() && latest[it->second.group] == it->first;
        auto next = std::next(it);
        if (stale && !kept)
            Erase(it);
        it = next;
    }
    if (bytes > budget) {
        std::vector<decltype(entries)::iterator> idle;
        for (auto it = entries.begin(); it != entries.end(); ++it)
            if (it->second.lastUsed < frame)
                idle.push_back(it);
        std::sort(idle.begin(), idle.end(),
                  [](auto a, auto b) { return a->second.lastUsed < b->second.lastUsed; });
        for (size_t i = 0; i < idle.size() && bytes > budget; ++i)
            Erase(idle[i]);
    }
    ++frame;
}

void TextureCache::Erase(std::unordered_map<std::string, Entry>::iterator entry) {
    bytes -= EntryBytes(entry->second);
    if (auto group = latest.find(entry->second.group); group != latest.end() && group->second == entry->first)
        latest.erase(group);
    entries.erase(entry);
}

TextureCache::Entry MakeEntry(SDL_Renderer* renderer, SurfacePtr surface, Coverage coverage) {
    if (!surface)
        return {};
    TexturePtr texture(SDL_CreateTextureFromSurface(renderer, surface.get()));
    if (!texture) {
        engine::Log(std::string("Renderer: ") + SDL_GetError());
        return {};
    }
    // A large picture's was worked out where it was rasterised.
    bool opaque = coverage.opaque ? *coverage.opaque : Opaque(*surface);
    return EntryOf(std::move(texture), surface->w, surface->h, opaque, std::move(coverage));
}

TextureCache::Entry MakeEntry(SDL_Renderer* renderer, const RunPixels& runs, Coverage coverage) {
    // Written straight into the texture's pixels, with no surface between.
    TexturePtr texture(
        SDL_CreateTexture(renderer, runs.Format(), SDL_TEXTUREACCESS_STREAMING, runs.Width(), runs.Height()));
    void* pixels = nullptr;
    int pitch = 0;
    if (!texture || SDL_LockTexture(texture.get(), nullptr, &pixels, &pitch) != 0)
        return MakeEntry(renderer, runs.Surface(), std::move(coverage));
    runs.Fill(pixels, pitch);
    SDL_UnlockTexture(texture.get());
    bool opaque = coverage.opaque ? *coverage.opaque : runs.Opaque();
    return EntryOf(std::move(texture), runs.Width(), runs.Height(), opaque, std::move(coverage));
}

} // namespace sdl
