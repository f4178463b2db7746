#include "Pixels.h"
#include "Screens.h"
#include "game/PlayerPrefsUtils.h"
#include "sdl/Screenshot.h"
#include "support/GameHarness.h"
#include "support/GameProbe.h"

#include <gtest/gtest.h>

namespace {

constexpr int width = 1920, height = 1080;

// The colour at a point of an object's rect given in fractions of it (0, 0 bottom-left).
engine::Color At(SDL_Surface* surface, const engine::GameObject& object, float fx, float fy) {
    engine::Rect rect = object.GetWorldRect();
    return sdltest::PixelAt(surface, static_cast<int>(rect.x + rect.width * fx),
                            static_cast<int>(height - (rect.y + rect.height * fy)));
}

std::string Show(engine::Color c) {
    return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
}

// The play area in the middle of a game: three points won, two lives used, the kangaroo standing.
TEST(PlayArea, MidGameAt1920x1080) {
    testsupport::GameHarness h(width, height);
    PlayerPrefsUtils::IncrementTermsPlayedCount();
    testsupport::GameProbe& game = h.Launch();
    h.Advance(3000);
    game.pointsCount = 3;
    game.RefreshPointsUI();
    game.errorsCount = 2;
    game.RefreshErrorsUI();
    game.RefreshCategoryUI();
    h.Frame();

    ASSERT_TRUE(sdl::RenderToPng(h.Engine(), sdltest::ShotFile("play-area-1920x1080")));
    auto surface = sdl::RenderToSurface(h.Engine());
    ASSERT_TRUE(surface);
    SDL_Surface* s = surface.get();

    // Used lives are dim, the others bright red hearts.
    engine::GameObject* grid = &h.Get("BackgroundGO/Errors/Grid");
    ASSERT_EQ(grid->ChildCount(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        engine::Color heart = At(s, *grid->Child(i), 0.5f, 0.5f);
        bool red = heart.r > 180 && heart.g < 110 && heart.b < 120;
        EXPECT_EQ(red, i >= 2) << "marker " << i << ": " << Show(heart);
    }
    // Won points are golden stars, the rest empty sockets.
    for (int i = 1; i <= 10; ++i) {
        engine::Color point = At(s, h.Get("BackgroundGO/Points/Grid/Point" + std::to_string(i)), 0.5f, 0.55f);
        bool gold = point.r > 200 && point.g > 140 && point.b < 120;
        EXPECT_EQ(gold, i <= 3) << "point " << i << ": " << Show(point);
    }
    // The category label's text stands on its dark tab.
    engine::GameObject& label = h.Get("BackgroundGO/Category");
    auto letters = sdltest::Bounds(s, {static_cast<int>(label.GetWorldRect().x), 0, 576, 100},
                                   [](engine::Color c) { return c.r > 180 && c.g > 160; });
    ASSERT_TRUE(letters.has_value());
    EXPECT_GT(letters->w, 60);
    // The rope runs down from the top edge; the kangaroo's light muzzle and belly show in warm colours.
    engine::Color rope = sdltest::PixelAt(s, 233, 40);
    EXPECT_TRUE(rope.r > 120 && rope.r > rope.b + 40) << "rope " << Show(rope);
    engine::Color muzzle = At(s, h.Get("BackgroundGO/Hangman/Head"), 0.38f, 0.22f);
    EXPECT_TRUE(muzzle.r > 220 && muzzle.g > 180) << "muzzle " << Show(muzzle);
    engine::Color fur = At(s, h.Get("BackgroundGO/Hangman/Body"), 0.54f, 0.5f);
    EXPECT_TRUE(fur.r > 170 && fur.g > 80 && fur.b < 110) << "fur " << Show(fur);
}

} // namespace
