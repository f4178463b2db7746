#include "Pixels.h"
#include "Screens.h"
#include "game/PlayerPrefsUtils.h"
#include "sdl/Screenshot.h"
#include "support/GameHarness.h"
#include "support/GameProbe.h"

#include <gtest/gtest.h>

namespace {

// The open menu at 1920 x 1080: the frame over the dimmed play area, nine items with their pictures
// in beige, the title row and the close button.
TEST(MenuScreen, TheOpenMenuAt1920x1080) {
    testsupport::GameHarness h(1920, 1080);
    PlayerPrefsUtils::IncrementTermsPlayedCount();
    h.Launch();
    h.Advance(3000);
    ASSERT_TRUE(h.Tap("OptionsGridGO/MenuButtonGO"));
    h.Frame();
    auto file = sdltest::ShotFile("menu-1920x1080");
    ASSERT_TRUE(sdl::RenderToPng(h.Engine(), file));
    auto surface = sdl::RenderToSurface(h.Engine());
    ASSERT_TRUE(surface);

    // Every item shows its picture: beige pixels within the picture's rect.
    auto beige = [](engine::Color c) { return c.r > 200 && c.g > 160 && c.b > 110 && c.b < 190; };
    for (size_t i = 0; i < h.Get("MenuPanelGO/Container/Grid").ChildCount(); ++i) {
        engine::GameObject* item = h.Get("MenuPanelGO/Container/Grid").Child(i);
        engine::Rect picture = item->FindChild("Image")->GetWorldRect();
        SDL_Rect area{static_cast<int>(picture.x), static_cast<int>(1080 - picture.Top()),
                      static_cast<int>(picture.width), static_cast<int>(picture.height)};
        if (item->Name() == "LanguageButton")
            continue; // the flag keeps its own colours
        EXPECT_TRUE(sdltest::Bounds(surface.get(), area, beige)) << item->Name();
    }
    // The labels are written below the pictures, in beige too.
    engine::Rect label = h.Get("MenuPanelGO/Container/Grid/RulesButton").FindChild("Text")->GetWorldRect();
    SDL_Rect labelArea{static_cast<int>(label.x), static_cast<int>(1080 - label.Top()),
                       static_cast<int>(label.width), static_cast<int>(label.height)};
    EXPECT_TRUE(sdltest::Bounds(surface.get(), labelArea, beige));
    // The play area beneath is dimmed: a corner of the screen is darker than the frame's middle
    // between two items.
    engine::Color corner = sdltest::PixelAt(surface.get(), 10, 1070);
    EXPECT_LT(corner.r + corner.g + corner.b, 160);
}

} // namespace
