#include "Pixels.h"
#include "Screens.h"
#include "game/PlayerPrefsUtils.h"
#include "sdl/Screenshot.h"
#include "support/GameHarness.h"
#include "support/GameProbe.h"

#include <gtest/gtest.h>

namespace {

// The keys' faces are translucent, so whatever of the standing kangaroo reached into the keyboard's
// band would show through them: with the keys taken away, the band looks the same with and without
// the figure, on every screen shape and for both keyboard lengths.
TEST(KangarooScreen, StandsClearOfTheKeyboard) {
    for (const sdltest::Screen& screen : sdltest::playerScreens)
        for (Language language : {Language::english, Language::german}) {
            std::string name =
                std::string(screen.name) + (language == Language::english ? "-26keys" : "-30keys");
            SCOPED_TRACE(name);
            testsupport::GameHarness h(screen.width, screen.height, screen.safeAreaWidth);
            PlayerPrefsUtils::IncrementTermsPlayedCount();
            PlayerPrefsUtils::SetLanguage(language);
            testsupport::GameProbe& game = h.Launch();
            h.Advance(3000);
            ASSERT_TRUE(sdl::RenderToPng(h.Engine(), sdltest::ShotFile("kangaroo", name)));

            float top = h.Get("KeyboardGridGO").GetPosition().y + game.GetKeyboardHeight();
            // The figure's square, from the left edge, down to the screen's bottom edge.
            SDL_Rect band{0, screen.height - static_cast<int>(top), screen.height, static_cast<int>(top)};
            h.Get("KeyboardGridGO").SetActive(false);
            auto with = sdl::RenderToSurface(h.Engine());
            h.Get("BackgroundGO/Hangman").SetActive(false);
            auto without = sdl::RenderToSurface(h.Engine());
            ASSERT_TRUE(with && without);
            EXPECT_EQ(sdltest::Differing(with.get(), without.get(), band), 0);
        }
}

} // namespace
