#include "Pixels.h"
#include "Screens.h"
#include "game/PlayerPrefsUtils.h"
#include "sdl/Screenshot.h"
#include "support/GameHarness.h"
#include "support/GameProbe.h"

#include <gtest/gtest.h>

namespace {

// What a player sees when the game opens on a store that already played: the play area with its
// background, the options column and the tokens counter.
TEST(GameScreen, ThePlayAreaAt1280x720) {
    testsupport::GameHarness h(1280, 720);
    PlayerPrefsUtils::IncrementTermsPlayedCount();
    h.Launch();
    h.Advance(3000);
    auto file = sdltest::ShotFile("game-1280x720");
    ASSERT_TRUE(sdl::RenderToPng(h.Engine(), file));
    auto surface = sdl::RenderToSurface(h.Engine());
    ASSERT_TRUE(surface);
    // The night sky of the background picture, darker at the top than at the bottom.
    engine::Color top = sdltest::PixelAt(surface.get(), 20, 5),
                  low = sdltest::PixelAt(surface.get(), 20, 500);
    EXPECT_LT(top.r + top.g + top.b, low.r + low.g + low.b);
    EXPECT_GT(top.b, top.g);
    // The option buttons stand in a column on the right, with their key-coloured faces.
    engine::Rect menu = h.Get("OptionsGridGO/MenuButtonGO").GetWorldRect();
    engine::Color face = sdltest::PixelAt(surface.get(), static_cast<int>(menu.x + 6),
                                          static_cast<int>(720 - menu.Center().y));
    EXPECT_GT(menu.x, 1000);
    EXPECT_TRUE(sdltest::Near(face, top, 60))
        << "face " << int(face.r) << "," << int(face.g) << "," << int(face.b);
}

} // namespace
