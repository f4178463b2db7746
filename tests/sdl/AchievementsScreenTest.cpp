#include "Pixels.h"
#include "Screens.h"
#include "engine/UI/ScrollView.h"
#include "game/Model/Keyboard.h"
#include "game/Model/Term.h"
#include "game/PlayerPrefsUtils.h"
#include "sdl/Screenshot.h"
#include "support/GameHarness.h"
#include "support/GameProbe.h"

#include <gtest/gtest.h>

namespace {

using A = AchievementType;

// Window pixels of a point at fractions of an object's rect.
engine::Color ColourIn(SDL_Surface* surface, const engine::GameObject* obj, float fx, float fy) {
    engine::Rect r = obj->GetWorldRect();
    return sdltest::PixelAt(surface, static_cast<int>(r.x + r.width * fx),
                            surface->h - static_cast<int>(r.y + r.height * fy));
}

// The panel with a few achievements won: the won items wear a gold rim and a trophy, the locked
// ones are dimmed under a lock.
TEST(AchievementsScreen, WonAndLockedItemsAt1920x1080) {
    testsupport::GameHarness h(1920, 1080);
    PlayerPrefsUtils::IncrementTermsPlayedCount();
    for (A won : {A::totalTermWins5, A::termWinsInARow2, A::termWinsInARow3})
        PlayerPrefsUtils::AddAchievementToWon(won);
    h.Launch();
    h.Advance(3000);
    h.TapAt(h.Get("OptionsGridGO/AchievementsButtonGO").GetWorldRect().Center());
    h.Advance(500);
    ASSERT_TRUE(h.Get("AchievementsPanelGO").IsActiveSelf());

    auto file = sdltest::ShotFile("achievements-1920x1080");
    ASSERT_TRUE(sdl::RenderToPng(h.Engine(), file));
    auto surface = sdl::RenderToSurface(h.Engine());
    ASSERT_TRUE(surface);
    engine::GameObject* grid = &h.Get("AchievementsPanelGO/Container/Scroll/Grid");
    const engine::GameObject* won = grid->Child(static_cast<size_t>(A::totalTermWins5));
    const engine::GameObject* locked = grid->Child(static_cast<size_t>(A::totalTermWins50));

    // The trophy's cup is gold; the lock's body a dim grey-beige.
    engine::Color cup = ColourIn(surface.get(), won->FindChild("WonImage")->FindChild("Trophy"), 0.62f, 0.6f);
    EXPECT_GT(cup.r, 200) << int(cup.r) << "," << int(cup.g) << "," << int(cup.b);
    EXPECT_GT(cup.r, cup.b + 80);
    engine::Color lock =
        ColourIn(surface.get(), locked->FindChild("Locked")->FindChild("Lock"), 0.35f, 0.45f);
    EXPECT_LT(std::abs(lock.r - lock.b), 60) << int(lock.r) << "," << int(lock.g) << "," << int(lock.b);
    // A locked item's face lies dimmed under its veil; a won one's is lit by its rim's wash.
    engine::Color wonFace = ColourIn(surface.get(), won, 0.1f, 0.75f);
    engine::Color lockedFace = ColourIn(surface.get(), locked, 0.1f, 0.75f);
    EXPECT_GT(wonFace.r + wonFace.g + wonFace.b, lockedFace.r + lockedFace.g + lockedFace.b + 40)
        << int(wonFace.r) << "," << int(wonFace.g) << " vs " << int(lockedFace.r) << "," << int(lockedFace.g);
    // The rim runs along a won item's edge; a locked item's edge is the plum face.
    engine::Color rim = ColourIn(surface.get(), won, 0.5f, 0.995f);
    engine::Color edge = ColourIn(surface.get(), locked, 0.5f, 0.995f);
    EXPECT_GT(rim.r + rim.g, edge.r + edge.g + 150)
        << int(rim.r) << "," << int(rim.g) << " vs " << int(edge.r) << "," << int(edge.g);
}

// On the smallest and the widest screens: a won item's trophy stands inside its gold rim, the item's
// face showing between the rim's top edge and the cup; and scrolled, the list passes under the
// title row but never under the close button.
TEST(AchievementsScreen, TrophiesInsideTheirRimsAndTheListClearOfTheCloseButton) {
    for (const sdltest::Screen& screen : {sdltest::playerScreens[0], sdltest::playerScreens[3]}) {
        SCOPED_TRACE(screen.name);
        testsupport::GameHarness h(screen.width, screen.height, screen.safeAreaWidth);
        PlayerPrefsUtils::IncrementTermsPlayedCount();
        for (int i = 0; i <= static_cast<int>(A::totalGameWins100); ++i)
            PlayerPrefsUtils::AddAchievementToWon(static_cast<A>(i));
        h.Launch();
        h.Advance(3000);
        h.TapAt(h.Get("OptionsGridGO/AchievementsButtonGO").GetWorldRect().Center());
        h.Frame();
        ASSERT_TRUE(sdl::RenderToPng(h.Engine(), sdltest::ShotFile("achievements", screen.name)));
        auto surface = sdl::RenderToSurface(h.Engine());
        ASSERT_TRUE(surface);
        engine::GameObject* grid = &h.Get("AchievementsPanelGO/Container/Scroll/Grid");
        const engine::GameObject* item = grid->Child(0);
        int top = surface->h - static_cast<int>(item->GetWorldRect().Top());
        int face = 0;
        for (int y = top + static_cast<int>(item->GetWorldRect().height * 0.06f);
             y < top + static_cast<int>(item->GetWorldRect().height * 0.1f); ++y) {
            engine::Color c =
                sdltest::PixelAt(surface.get(), static_cast<int>(item->GetWorldRect().Center().x), y);
            face += c.r + c.g + c.b < 300;
        }
        EXPECT_GT(face, 0) << "the trophy meets the rim";

        h.Get("AchievementsPanelGO/Container/Scroll").GetComponent<engine::ScrollView>()->normalizedPosition =
            {0, 0.6f};
        h.Frame();
        ASSERT_TRUE(sdl::RenderToPng(
            h.Engine(), sdltest::ShotFile("achievements", std::string("scrolled-") + screen.name)));
        engine::Rect view = h.Get("AchievementsPanelGO/Container/Scroll").GetWorldRect();
        engine::Rect close = h.Get("AchievementsPanelGO/CloseButton").GetWorldRect();
        for (size_t i = 0; i < grid->ChildCount(); ++i) {
            engine::Rect seen = grid->Child(i)->GetWorldRect().Intersect(view).Intersect(close);
            EXPECT_FALSE(seen.width > 0 && seen.height > 0) << "item " << i << " under the close button";
        }
    }
}

// The end-of-term dialog of a term that earned two achievements: their items in place of the
// happy picture.
TEST(AchievementsScreen, NewAchievementsInTheEndOfTermDialog) {
    testsupport::GameHarness h(1920, 1080);
    PlayerPrefsUtils::IncrementTermsPlayedCount();
    PlayerPrefsUtils::AddAchievementToWon(A::termGuessWithoutError);
    for (int i = 0; i < 4; ++i) {
        PlayerPrefsUtils::IncrementTermsWonCount();
        PlayerPrefsUtils::IncrementTermsWonInARowCount();
    }
    testsupport::GameProbe& game = h.Launch();
    h.Advance(3000);
    Term& term = *game.theTerm;
    for (KeyboardLetter& key : GameVC::keyboard->GetLetters())
        for (const TermLetter& cell : term.GetLetters())
            if (!term.IsGuessed() && !key.IsUsed() && cell.GetValue() == key.GetValue())
                game.OnClickedLetter(key);
    ASSERT_TRUE(term.IsGuessed());
    h.Advance(1500);
    ASSERT_TRUE(h.Get("TermDialogPanelGO").IsActiveSelf());
    ASSERT_EQ(h.Get("TermDialogPanelGO/Container/Content/Achievements").ChildCount(), 2u);

    auto file = sdltest::ShotFile("term-dialog-achievements-1920x1080");
    ASSERT_TRUE(sdl::RenderToPng(h.Engine(), file));
    auto surface = sdl::RenderToSurface(h.Engine());
    ASSERT_TRUE(surface);
    const engine::GameObject* item = h.Get("TermDialogPanelGO/Container/Content/Achievements").Child(0);
    engine::Color cup = ColourIn(surface.get(), item->FindChild("Trophy"), 0.62f, 0.6f);
    EXPECT_GT(cup.r, 200) << int(cup.r) << "," << int(cup.g) << "," << int(cup.b);
    EXPECT_GT(cup.r, cup.b + 80);
}

} // namespace
