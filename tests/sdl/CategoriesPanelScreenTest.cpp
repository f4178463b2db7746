#include "Pixels.h"
#include "Screens.h"
#include "game/Model/EnumNames.h"
#include "game/PlayerPrefsUtils.h"
#include "game/Utils.h"
#include "sdl/Screenshot.h"
#include "support/GameHarness.h"
#include "support/GameProbe.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// The categories panel open over the play area, one category excluded; the other-game button sits in
// the top-left corner beneath the panel's shade.
TEST(CategoriesPanelScreen, TheListWithItsLooksAt1920x1080) {
    testsupport::GameHarness h(1920, 1080);
    for (int i = 0; i < 4; ++i)
        PlayerPrefsUtils::IncrementTermsPlayedCount();
    testsupport::GameProbe& game = h.Launch();
    h.Advance(3000);
    auto surface = sdl::RenderToSurface(h.Engine());
    ASSERT_TRUE(surface);
    // The advertised game's picture, blue sky on a plum night.
    engine::Color sky = sdltest::PixelAt(surface.get(), 67, 25);
    EXPECT_GT(sky.b, 120) << int(sky.r) << "," << int(sky.g) << "," << int(sky.b);
    EXPECT_GT(sky.g, sky.r);

    engine::GameObject* grid = &h.Get("CategoriesSelectionPanelGO/Container/Scroll/VerticalLayout/Grid");
    Utils::PlayButtonSound();
    h.Get("CategoriesSelectionPanelGO").SetActive(true);
    game.RefreshCategoriesSelectionUI();
    testsupport::GameProbe::ScrollToTop(&h.Get("CategoriesSelectionPanelGO/Container/Scroll"));
    h.Frame();
    const std::string excluded = grid->Child(1)->Name();
    game.ToggleCategory(*TryParseEnum<TermCategory>(excluded), grid->Child(1));
    h.Frame();

    auto file = sdltest::ShotFile("categories-1920x1080");
    ASSERT_TRUE(sdl::RenderToPng(h.Engine(), file));
    surface = sdl::RenderToSurface(h.Engine());
    ASSERT_TRUE(surface);
    auto lookColour = [&](size_t index) {
        engine::Rect look = grid->Child(index)->FindChild("On")->GetWorldRect();
        if (!grid->Child(index)->FindChild("On")->IsActiveSelf())
            look = grid->Child(index)->FindChild("Off")->GetWorldRect();
        // The middle of the on look's tick runs through its lower left; sample the box's face.
        return sdltest::PixelAt(surface.get(), static_cast<int>(look.x + look.width * 0.8),
                                static_cast<int>(1080 - (look.y + look.height * 0.8)));
    };
    engine::Color on = lookColour(0), off = lookColour(1);
    EXPECT_TRUE(sdltest::Near(on, {251, 207, 153, 255}, 40))
        << int(on.r) << "," << int(on.g) << "," << int(on.b);
    EXPECT_LT(off.r + off.g + off.b, on.r + on.g + on.b - 200);
}

} // namespace
