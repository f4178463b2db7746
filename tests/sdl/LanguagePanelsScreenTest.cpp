#include "Pixels.h"
#include "Screens.h"
#include "engine/UI/Text.h"
#include "game/Model/Keyboard.h"
#include "game/PlayerPrefsUtils.h"
#include "sdl/Screenshot.h"
#include "support/GameHarness.h"
#include "support/GameProbe.h"

#include <gtest/gtest.h>
#include <string>

namespace {

constexpr engine::Color letter{251, 207, 153, 255};

// The centre of an object in window pixels (y down).
SDL_Point Centre(const engine::GameObject* obj, int screenHeight) {
    engine::Vec2 c = obj->GetWorldRect().Center();
    return {static_cast<int>(c.x), static_cast<int>(screenHeight - c.y)};
}

TEST(LanguagePanelsScreen, TheWelcomePanel) {
    testsupport::GameHarness h(1920, 1080);
    h.Launch();
    h.Advance(2000);
    ASSERT_TRUE(sdl::RenderToPng(h.Engine(), sdltest::ShotFile("welcome-1920x1080")));
    auto surface = sdl::RenderToSurface(h.Engine());
    ASSERT_TRUE(surface);
    // The flags in their tiles: the German black band and the British blue.
    SDL_Point german = Centre(h.Get("WelcomePanelGO/Grid").FindChild("german")->FindChild("Flag"), 1080);
    engine::Color band = sdltest::PixelAt(surface.get(), german.x, german.y - 20);
    EXPECT_TRUE(sdltest::Near(band, {0, 0, 0, 255}, 30));
    engine::Rect uk = h.Get("WelcomePanelGO/Grid").FindChild("english")->FindChild("Flag")->GetWorldRect();
    engine::Color blue = sdltest::PixelAt(surface.get(), static_cast<int>(uk.x + uk.width * 0.3),
                                          static_cast<int>(1080 - uk.y - uk.height * 0.92));
    EXPECT_TRUE(sdltest::Near(blue, {1, 33, 105, 255}, 30));
}

TEST(LanguagePanelsScreen, TheRules) {
    testsupport::GameHarness h(1920, 1080);
    PlayerPrefsUtils::IncrementTermsPlayedCount();
    testsupport::GameProbe& game = h.Launch();
    game.ShowRules();
    h.Advance(500);
    ASSERT_TRUE(sdl::RenderToPng(h.Engine(), sdltest::ShotFile("rules-1920x1080")));
    auto surface = sdl::RenderToSurface(h.Engine());
    ASSERT_TRUE(surface);
    // The text starts at the top of the frame, in the beige of the game's letters.
    engine::Rect frame = h.Get("RulesPanelGO/Container").GetWorldRect();
    SDL_Rect upperPart{static_cast<int>(frame.x), static_cast<int>(1080 - frame.y - frame.height),
                       static_cast<int>(frame.width), static_cast<int>(frame.height / 3)};
    auto ink = sdltest::Bounds(surface.get(), upperPart,
                               [](engine::Color c) { return sdltest::Near(c, letter, 40); });
    ASSERT_TRUE(ink);
    EXPECT_LT(ink->x, frame.x + frame.width * 0.2);
}

TEST(LanguagePanelsScreen, TheLanguagesPanelInSerbian) {
    testsupport::GameHarness h(1920, 1080);
    PlayerPrefsUtils::IncrementTermsPlayedCount();
    testsupport::GameProbe& game = h.Launch();
    game.temporarySelectedLanguage = GameVC::keyboard->GetLanguage();
    game.RefreshLanguagesUI();
    h.Get("LanguagePanelGO").SetActive(true);
    h.Frame();
    ASSERT_TRUE(h.Tap("LanguagePanelGO/Container/Grid/serbian"));
    h.Advance(500);
    ASSERT_TRUE(sdl::RenderToPng(h.Engine(), sdltest::ShotFile("languages-serbian-1920x1080")));
    auto surface = sdl::RenderToSurface(h.Engine());
    ASSERT_TRUE(surface);
    // Only the Serbian tile carries the mark.
    for (const char* name : {"english", "serbian", "filipino", "german"}) {
        SDL_Point mark =
            Centre(h.Get("LanguagePanelGO/Container/Grid").FindChild(name)->FindChild("Indicator"), 1080);
        EXPECT_EQ(sdltest::Near(sdltest::PixelAt(surface.get(), mark.x, mark.y), letter, 40),
                  std::string(name) == "serbian")
            << name;
    }
}

} // namespace
