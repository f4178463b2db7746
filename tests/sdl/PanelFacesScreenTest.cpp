#include "Pixels.h"
#include "Screens.h"
#include "game/PlayerPrefsUtils.h"
#include "sdl/Screenshot.h"
#include "support/GameHarness.h"
#include "support/GameProbe.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using engine::GameObject;

// A frame's face in window pixels, kept off its rounded corners.
SDL_Rect Face(const GameObject& frame, int screenHeight) {
    engine::Rect r = frame.GetWorldRect();
    int inset = static_cast<int>(std::max(r.width, r.height) * 0.06f);
    return {static_cast<int>(r.x) + inset, screenHeight - static_cast<int>(r.Top()) + inset,
            static_cast<int>(r.width) - 2 * inset, static_cast<int>(r.height) - 2 * inset};
}

// A panel's face hides what lies beneath it: the menu's over the play area, and the rules', the
// categories' and the languages' over the menu, which stays open beneath them. Whether the menu (or
// the play area) is there or not, the face looks the same.
TEST(PanelFacesScreen, HideWhatLiesBeneath) {
    for (const sdltest::Screen& screen : {sdltest::playerScreens[0], sdltest::playerScreens[3]}) {
        SCOPED_TRACE(screen.name);
        testsupport::GameHarness h(screen.width, screen.height, screen.safeAreaWidth);
        PlayerPrefsUtils::IncrementTermsPlayedCount();
        testsupport::GameProbe& game = h.Launch();
        h.Advance(3000);
        ASSERT_TRUE(h.Tap("OptionsGridGO/MenuButtonGO"));
        h.Frame();
        ASSERT_TRUE(
            sdl::RenderToPng(h.Engine(), sdltest::ShotFile("panels", std::string("menu-") + screen.name)));
        auto menu = sdl::RenderToSurface(h.Engine());
        // What lies beneath the menu: the play area, here without its keys, cells and kangaroo.
        for (GameObject* part :
             {&h.Get("KeyboardGridGO"), &h.Get("TermGridGO"), &h.Get("BackgroundGO/Hangman")})
            part->SetActive(false);
        auto bare = sdl::RenderToSurface(h.Engine());
        for (GameObject* part :
             {&h.Get("KeyboardGridGO"), &h.Get("TermGridGO"), &h.Get("BackgroundGO/Hangman")})
            part->SetActive(true);
        EXPECT_EQ(
            sdltest::Differing(menu.get(), bare.get(), Face(h.Get("MenuPanelGO/Container"), screen.height)),
            0)
            << "menu";

        struct Panel {
            const char* name;
            GameObject* panel;
            GameObject* frame;
            std::function<void()> open;
        } panels[] = {
            {"rules", &h.Get("RulesPanelGO"), &h.Get("RulesPanelGO/Container"), [&] { game.ShowRules(); }},
            {"categories", &h.Get("CategoriesSelectionPanelGO"),
             &h.Get("CategoriesSelectionPanelGO/Container"), [&] { game.OpenCategoriesFromMenu(); }},
            {"languages", &h.Get("LanguagePanelGO"), &h.Get("LanguagePanelGO/Container"),
             [&] { game.OpenLanguagesFromMenu(); }},
        };
        for (const Panel& p : panels) {
            SCOPED_TRACE(p.name);
            h.Get("MenuPanelGO").SetActive(true);
            p.open();
            h.Frame();
            ASSERT_TRUE(p.panel->IsActiveSelf());
            ASSERT_TRUE(sdl::RenderToPng(
                h.Engine(), sdltest::ShotFile("panels", std::string(p.name) + "-" + screen.name)));
            auto overMenu = sdl::RenderToSurface(h.Engine());
            h.Get("MenuPanelGO").SetActive(false);
            auto overPlayArea = sdl::RenderToSurface(h.Engine());
            EXPECT_EQ(sdltest::Differing(overMenu.get(), overPlayArea.get(), Face(*p.frame, screen.height)),
                      0);
            p.panel->SetActive(false);
        }
    }
}

} // namespace
