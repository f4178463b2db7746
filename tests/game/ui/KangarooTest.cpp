/*
 * Checks where the kangaroo, its head and its rope stand and how they move at the start of a game,
 * after a hanging and after a rescue. Tests launch the game, advance the harness clock past the
 * animations and compare world positions, and count swoosh sounds to tell which parts moved. The
 * flag kangarooIsOffTheScreen links the endings to the next redraw: when it is set the whole
 * kangaroo rises again, otherwise only a rope drops.
 */
#include "engine/Audio/AudioDevice.h"
#include "game/PlayerPrefsUtils.h"
#include "support/GameHarness.h"
#include "support/GameProbe.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

// A normal start (not the first launch) on a 1920 x 1080 screen, with the kangaroo's parts at hand.
class Kangaroo : public ::testing::Test {
protected:
    // Stores the preferences before launching, so that the game starts with them. The part
    // pointers are null until this has run, and the harness's scene owns the objects.
    testsupport::GameProbe& Launch(Language language = Language::english) {
        PlayerPrefsUtils::IncrementTermsPlayedCount();
        PlayerPrefsUtils::SetLanguage(language);
        testsupport::GameProbe& game = h.Launch();
        figure = &h.Get("BackgroundGO/Hangman");
        rope = &h.Get("BackgroundGO/Hangman/Rope");
        body = &h.Get("BackgroundGO/Hangman/Body");
        head = &h.Get("BackgroundGO/Hangman/Head");
        return game;
    }
    // Counts over the whole play history, so tests compare running totals or take a count
    // beforehand.
    int Swooshes() {
        const auto& played = h.Audio().History();
        return static_cast<int>(std::count_if(played.begin(), played.end(),
                                              [](const auto& p) { return p.path == "Audio/swoosh"; }));
    }

    testsupport::GameHarness h{1920, 1080};
    engine::GameObject* figure = nullptr;
    engine::GameObject* rope = nullptr;
    engine::GameObject* body = nullptr;
    engine::GameObject* head = nullptr;
};

void ExpectAt(const engine::GameObject& part, float x, float y) {
    EXPECT_NEAR(part.GetPosition().x, x, 1e-3) << part.Name();
    EXPECT_NEAR(part.GetPosition().y, y, 1e-3) << part.Name();
}

void ExpectSize(const engine::GameObject& part, float width, float height) {
    EXPECT_FLOAT_EQ(part.GetSize().x, width) << part.Name();
    EXPECT_FLOAT_EQ(part.GetSize().y, height) << part.Name();
}

// Calls the harness's own Launch, not the fixture's, which would count a played term and skip the
// welcome panel; the part pointers therefore stay null here.
TEST_F(Kangaroo, IsHiddenUntilTheWelcomePanelStartsTheGame) {
    h.Launch(); // an empty store: the first launch
    ASSERT_NE(h.Scene().Find("BackgroundGO/Hangman"), nullptr);
    EXPECT_FALSE(h.Get("BackgroundGO/Hangman").IsActiveSelf());
    EXPECT_EQ(h.Get("BackgroundGO/Hangman").GetSize().x, 1080);
    EXPECT_EQ(h.Get("BackgroundGO/Hangman").GetPosition().x, 540);
    EXPECT_EQ(h.Get("BackgroundGO/Hangman").GetPosition().y, 540);
}

TEST_F(Kangaroo, RisesFromBelowUnderADroppingRopeAtTheStartOfTheFirstGame) {
    testsupport::GameProbe& game = Launch();
    EXPECT_TRUE(figure->IsActiveSelf());
    EXPECT_FALSE(game.kangarooIsOffTheScreen);
    ExpectSize(*rope, 276.160614f, 726.738464f);
    ExpectSize(*body, 666.923035f, 666.923035f);
    ExpectSize(*head, 666.923035f, 280.107666f);
    // The parts start one screen height from where they come to rest: the rope above, at 716.63 +
    // 1080 = 1796.63, and the body below, at 455.00 - 1080 = -625.00.
    ExpectAt(*rope, 233.423065f, 1796.630737f);
    ExpectAt(*body, 266.769226f, -624.995117f);
    ExpectAt(*head, 266.769226f, -431.587402f);

    // The rope drops in between 0.5 s and 1 s; the kangaroo rises between 1 s and 1.5 s.
    h.Advance(990);
    ExpectAt(*body, 266.769226f, -624.995117f);
    // A steady drop from 0.5 s to 1 s would still be near 738 at 0.99 s, so this bound also
    // requires the rope to slow down as it lands.
    EXPECT_LT(rope->GetPosition().y, 720);
    h.Advance(600);
    ExpectAt(*rope, 233.423065f, 716.630737f);
    ExpectAt(*body, 266.769226f, 455.004883f);
    ExpectAt(*head, 266.769226f, 648.412598f);
}

// German keys are narrower, which leaves more height above the two rows. The sizes fit 0.85 of
// that height: 0.85 * (1080 - 2 * 128) = 700.4, against 0.85 * (1080 - 2 * 147.69) = 666.92 for
// English.
TEST_F(Kangaroo, IsLargerWithThirtyKeys) {
    Launch(Language::german);
    EXPECT_FLOAT_EQ(body->GetSize().x, 700.400024f);
    EXPECT_FLOAT_EQ(head->GetSize().y, static_cast<float>(700.400024f * 0.42));
}

TEST_F(Kangaroo, SwooshesTwiceWhenItRisesAndOnceForTheRopeAlone) {
    testsupport::GameProbe& game = Launch();
    h.Advance(1600);
    EXPECT_EQ(Swooshes(), 2);
    game.ResetEntireGame(); // a new game after a won one: the kangaroo is still standing
    h.Advance(990);
    ExpectAt(*body, 266.769226f, 455.004883f);
    h.Advance(600);
    EXPECT_EQ(Swooshes(), 3);
    ExpectAt(*body, 266.769226f, 455.004883f);
}

TEST_F(Kangaroo, AHangedKangarooRisesFromBelowAtTheNextRedraw) {
    testsupport::GameProbe& game = Launch();
    h.Advance(1600);
    game.HangTheKangaroo();
    // The flag is set at once, before the upward movement has been given any time.
    EXPECT_TRUE(game.kangarooIsOffTheScreen);
    h.Advance(1100);
    EXPECT_NEAR(figure->GetPosition().y, 540 + 1080, 1e-3);
    ExpectAt(*body, 266.769226f, 455.004883f + 1080);
    EXPECT_GT(rope->GetWorldRect().y, 1080); // the whole figure, rope and all, is off the top

    game.RefreshHangmanUI();
    EXPECT_FALSE(game.kangarooIsOffTheScreen);
    // The parts return to their starting places in world coordinates although their parent is
    // still 1080 too high, so the placement cannot rely on the figure being at its original
    // position.
    ExpectAt(*body, 266.769226f, -624.995117f);
    ExpectAt(*head, 266.769226f, -431.587402f);
    ExpectAt(*rope, 233.423065f, 1796.630737f);
    h.Advance(1600);
    ExpectAt(*rope, 233.423065f, 716.630737f);
    ExpectAt(*body, 266.769226f, 455.004883f);
    ExpectAt(*head, 266.769226f, 648.412598f);
    EXPECT_NEAR(figure->GetPosition().y, 540 + 1080, 1e-3); // the figure's own object stays up
}

TEST_F(Kangaroo, AFreedKangarooStaysAndANewRopeDropsOntoIt) {
    testsupport::GameProbe& game = Launch();
    h.Advance(1600);
    game.FreeTheKangaroo();
    EXPECT_FALSE(game.kangarooIsOffTheScreen);
    h.Advance(1100);
    ExpectAt(*rope, 233.423065f, 716.630737f + 1080);
    ExpectAt(*body, 266.769226f, 455.004883f);
    ExpectAt(*head, 266.769226f, 648.412598f);

    // Taken after the rescue, so that only sounds from the redraw are counted.
    const int before = Swooshes();
    game.RefreshHangmanUI();
    ExpectAt(*rope, 233.423065f, 1796.630737f);
    ExpectAt(*body, 266.769226f, 455.004883f);
    h.Advance(1600);
    ExpectAt(*rope, 233.423065f, 716.630737f);
    EXPECT_EQ(Swooshes(), before + 1);
}

} // namespace
