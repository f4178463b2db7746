#include "sdl/TextureCache.h"

#include <gtest/gtest.h>

namespace {

// Textures of a software renderer, which needs no display.
class TextureCacheTest : public ::testing::Test {
protected:
    sdl::SurfacePtr Surface(int width, int height, uint8_t alpha) {
        sdl::SurfacePtr surface(
            SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ABGR8888));
        SDL_FillRect(surface.get(), nullptr, SDL_MapRGBA(surface->format, 10, 20, 30, alpha));
        return surface;
    }

    sdl::SurfacePtr target{SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGB888)};
    sdl::RendererPtr renderer{SDL_CreateSoftwareRenderer(target.get())};
};

TEST_F(TextureCacheTest, APictureIsOpaqueOnlyWhenEveryPixelIs) {
    EXPECT_TRUE(sdl::MakeEntry(renderer.get(), Surface(8, 8, 255)).opaque);
    sdl::SurfacePtr almost = Surface(8, 8, 255);
    static_cast<uint32_t*>(almost->pixels)[63] = SDL_MapRGBA(almost->format, 10, 20, 30, 254);
    EXPECT_FALSE(sdl::MakeEntry(renderer.get(), std::move(almost)).opaque);
    EXPECT_FALSE(sdl::MakeEntry(renderer.get(), Surface(8, 8, 0)).opaque);
    sdl::SurfacePtr solid(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGB888));
    EXPECT_TRUE(sdl::MakeEntry(renderer.get(), std::move(solid)).opaque);
}

TEST_F(TextureCacheTest, OverBudgetWhatWasDrawnLongestAgoGoesButNeverWhatTheFrameDrew) {
    sdl::TextureCache cache;
    const size_t tile = 16 * 16 * 4;
    cache.SetBudget(2 * tile);
    auto draw = [&](const std::string& key, const std::string& group = {}) {
        cache.Get(
            key, [&] { return sdl::MakeEntry(renderer.get(), Surface(16, 16, 255)); }, group);
    };
    auto frame = [&](std::initializer_list<const char*> keys) {
        for (const char* key : keys)
            draw(key);
        cache.EndFrame();
    };
    draw("panel@16", "panel"); // a picture's last size, kept however long it goes undrawn...
    cache.EndFrame();
    frame({"a"});
    frame({"b"}); // ...but not over budget, being the oldest
    EXPECT_EQ(cache.Size(), 2u);
    EXPECT_EQ(cache.Bytes(), 2 * tile);

    frame({"a", "b", "c"}); // all drawn: all stay
    EXPECT_EQ(cache.Size(), 3u);
    EXPECT_EQ(cache.Bytes(), 3 * tile);
    frame({"b", "c"});
    frame({"c", "d"});
    EXPECT_EQ(cache.Bytes(), 2 * tile);
    uint64_t made = cache.Made();
    frame({"c", "d"});
    EXPECT_EQ(cache.Made(), made);
    frame({"b"});
    frame({"panel@16"});
    EXPECT_EQ(cache.Made(), made + 2);
}

TEST_F(TextureCacheTest, AgedEntriesGiveBackTheirBytes) {
    sdl::TextureCache cache;
    cache.Get("word", [&] { return sdl::MakeEntry(renderer.get(), Surface(10, 4, 255)); });
    cache.Get("broken", [] { return sdl::TextureCache::Entry{}; });
    EXPECT_EQ(cache.Bytes(), 10u * 4 * 4);
    for (uint64_t i = 0; i <= sdl::TextureCache::keepFrames + 1; ++i)
        cache.EndFrame();
    EXPECT_EQ(cache.Size(), 0u);
    EXPECT_EQ(cache.Bytes(), 0u);
}

} // namespace
