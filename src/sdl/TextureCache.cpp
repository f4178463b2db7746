#include "sdl/TextureCache.h"

#include "engine/Log.h"

#include <algorithm>
#include <atomic>
#include <iterator>
#include <vector>

namespace sdl {

namespace {

size_t EntryBytes(const TextureCache::Entry& entry) {
    return entry.texture ? entry.bytes : 0;
}

// Where each of `areas` lies packed side by side in rows, the tallest first; and the size of it all.
std::vector<SDL_Rect> Packed(const std::vector<SDL_Rect>& areas, int& width, int& height) {
    std::vector<size_t> order(areas.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return areas[a].h > areas[b].h; });
    width = 1024;
    for (const SDL_Rect& area : areas)
        width = std::max(width, area.w);
    std::vector<SDL_Rect> at(areas.size());
    int x = 0, y = 0, rowHeight = 0, used = 0;
    for (size_t i : order) {
        if (x + areas[i].w > width) {
            x = 0;
            y += rowHeight;
            rowHeight = 0;
        }
        at[i] = {x, y, areas[i].w, areas[i].h};
        x += areas[i].w;
        used = std::max(used, x);
        rowHeight = std::max(rowHeight, areas[i].h);
    }
    width = std::max(used, 1);
    height = std::max(y + rowHeight, 1);
    return at;
}

TextureCache::Entry EntryOf(TexturePtr texture, int width, int height, bool opaque, Coverage coverage) {
    TextureCache::Entry entry;
    int textureWidth = 0, textureHeight = 0;
    SDL_QueryTexture(texture.get(), nullptr, nullptr, &textureWidth, &textureHeight);
    entry.bytes = static_cast<size_t>(textureWidth) * static_cast<size_t>(textureHeight) * 4;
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
    if (!coverage.painted.empty() && !SDL_MUSTLOCK(surface.get()) && surface->format->BytesPerPixel == 4) {
        // Only where it is painted: the texture is a small part of the picture's bytes.
        int width = 0, height = 0;
        std::vector<SDL_Rect> packed = Packed(coverage.painted, width, height);
        TexturePtr texture(
            SDL_CreateTexture(renderer, surface->format->format, SDL_TEXTUREACCESS_STATIC, width, height));
        bool filled = texture != nullptr;
        for (size_t i = 0; filled && i < packed.size(); ++i) {
            const SDL_Rect& area = coverage.painted[i];
            const auto* pixels = static_cast<const uint8_t*>(surface->pixels) +
                                 static_cast<ptrdiff_t>(area.y) * surface->pitch + area.x * 4;
            filled = SDL_UpdateTexture(texture.get(), &packed[i], pixels, surface->pitch) == 0;
        }
        if (filled) {
            TextureCache::Entry entry =
                EntryOf(std::move(texture), surface->w, surface->h, false, std::move(coverage));
            entry.packed = std::move(packed);
            return entry;
        }
    }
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
    if (!coverage.painted.empty())
        return MakeEntry(renderer, runs.Surface(), std::move(coverage));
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
