#include "Pixels.h"
#include "Screens.h"
#include "game/PlayerPrefsUtils.h"
#include "sdl/Screenshot.h"
#include "sdl/TtfFonts.h"
#include "support/GameHarness.h"
#include "support/GameProbe.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

namespace {

using engine::Color;

// Each help's picture and name are drawn in its item; a faded item is visibly darker.
void ShootTheShop(int width, int height, const std::string& name) {
    testsupport::GameHarness h{width, height};
    sdl::InstallFonts(h.Engine());
    PlayerPrefsUtils::IncrementTermsPlayedCount();
    PlayerPrefsUtils::IncrementTokensCount(30); // the extra letter only
    h.Launch();
    h.TapAt(h.Get("OptionsGridGO/ShopButtonGO").GetWorldRect().Center());
    ASSERT_TRUE(h.Get("ShopPanelGO").IsActiveSelf());
    h.Frame();
    auto file = sdltest::ShotFile(name);
    ASSERT_TRUE(sdl::RenderToPng(h.Engine(), file));
    sdl::SurfacePtr shot(IMG_Load(file.string().c_str()));
    ASSERT_TRUE(shot);

    auto window = [&](const engine::Rect& r) {
        return SDL_Rect{static_cast<int>(r.x), static_cast<int>(height - r.y - r.height),
                        static_cast<int>(r.width), static_cast<int>(r.height)};
    };
    auto brightness = [&](engine::GameObject* obj) {
        SDL_Rect r = window(obj->GetWorldRect());
        Color c = sdltest::PixelAt(shot.get(), r.x + r.w / 16, r.y + r.h / 2);
        return c.r + c.g + c.b;
    };
    // With 30 tokens the extra letter and the advertisement are in full colour, the other two faded.
    auto full = [](Color c) { return sdltest::Near(c, {251, 207, 153, 255}, 40); };
    auto ink = [](Color c) { return c.r > 110 && c.g > 80; };
    for (auto [item, available] : {std::pair{&h.Get("ShopPanelGO/Container/HelpsGrid/EXTRALETTER"), true},
                                   std::pair{&h.Get("ShopPanelGO/Container/HelpsGrid/SWITCHTERM"), false},
                                   std::pair{&h.Get("ShopPanelGO/Container/HelpsGrid/EXTRALIFE"), false},
                                   std::pair{&h.Get("ShopPanelGO/Container/HelpsGrid/REWARDEDAD"), true}}) {
        SCOPED_TRACE(item->Name());
        SDL_Rect picture = window(item->FindChild("Image")->GetWorldRect());
        SDL_Rect label = window(item->FindChild("Button")->FindChild("Text")->GetWorldRect());
        EXPECT_TRUE(sdltest::Bounds(shot.get(), picture, ink));
        EXPECT_TRUE(sdltest::Bounds(shot.get(), label, ink));
        EXPECT_EQ(sdltest::Bounds(shot.get(), label, full).has_value(), available);
    }
    EXPECT_GT(brightness(h.Get("ShopPanelGO/Container/HelpsGrid/EXTRALETTER").FindChild("Button")),
              brightness(h.Get("ShopPanelGO/Container/HelpsGrid/SWITCHTERM").FindChild("Button")));
}

TEST(ShopScreenshot, TheFourHelpsAt1920x1080) {
    ShootTheShop(1920, 1080, "shop-1920x1080");
}

TEST(ShopScreenshot, TheFourHelpsAt1280x720) {
    ShootTheShop(1280, 720, "shop-1280x720");
}

} // namespace
