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

} // namespace
