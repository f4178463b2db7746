/*
 * Plays the game with random key taps, button taps and waits, and after each action holds the
 * saved preferences against the game on the screen. One seed drives both the term draw and the
 * choice of actions, and it is put in the trace of a failure so that the run can be repeated.
 * CheckInvariants stops at its first failed assertion, and the loop then ends the test.
 */
#include "engine/UI/Text.h"
#include "game/Model/Keyboard.h"
#include "game/PlayerPrefsUtils.h"
#include "support/GameProbe.h"
#include "support/Play.h"
#include "support/Seed.h"

#include <gtest/gtest.h>
#include <random>

namespace {

using testsupport::GameHarness;

// The saved game and the game on screen agree after every step.
void CheckInvariants(GameHarness& h, const std::string& where) {
    testsupport::GameProbe& game = h.Game();
    int limit = PlayerPrefsUtils::GetErrorsLimit();
    ASSERT_GE(game.errorsCount, 0) << where;
    ASSERT_LE(game.errorsCount, limit) << where;
    ASSERT_GE(PlayerPrefsUtils::GetNumberOfTokens(), 0) << where;
    ASSERT_EQ(PlayerPrefsUtils::GetPointsCount(), game.pointsCount) << where;
    ASSERT_EQ(PlayerPrefsUtils::GetErrorsCount(), game.errorsCount) << where;
    // Without a term there are no cells or keys to compare, so the counters alone are checked.
    if (!game.theTerm)
        return;
    ASSERT_TRUE(testsupport::SavedTermAgrees(game)) << where;
    // A fresh keyboard in the language on the screen is filled from the saved letters, so both
    // lists line up key by key.
    Keyboard keys(GameVC::keyboard->GetLanguage());
    PlayerPrefsUtils::SetCurrentTermKeyboardLetters(keys);
    auto shown = GameVC::keyboard->GetLetters();
    for (size_t i = 0; i < shown.size(); ++i) {
        ASSERT_EQ(keys.GetLetters()[i].IsUsed(), shown[i].IsUsed()) << where << " key " << i;
        // A used key is drawn faded.
        engine::GameObject* key =
            i < h.Get("KeyboardGridGO").ChildCount() ? h.Get("KeyboardGridGO").Child(i) : nullptr;
        ASSERT_NE(key, nullptr) << where;
        auto* text = key->GetComponentInChildren<engine::Text>();
        ASSERT_EQ(text->color.a == 38, shown[i].IsUsed()) << where << " key " << i;
    }
}

TEST(RandomPlayer, PlaysThroughWonAndLostGamesWithTheSavedStateInStep) {
    const std::uint32_t seed = testsupport::SeedTermDraw(20270101);
    SCOPED_TRACE("replay with ZOBRINEL_TEST_SEED=" + std::to_string(seed));
    GameHarness h;
    // A term already counted makes this no first launch, so a term comes up instead of the welcome
    // panel.
    PlayerPrefsUtils::IncrementTermsPlayedCount();
    testsupport::GameProbe& game = h.Launch();
    std::mt19937 random(seed);
    const char* buttons[] = {"TermDialogPanelGO/Container/OK",
                             "TermDialogPanelGO/Container/Yes",
                             "TermDialogPanelGO/Container/No",
                             "DialogPanelGO/Container/OK",
                             "DialogPanelGO/Container/Yes",
                             "DialogPanelGO/Container/No",
                             "BackgroundGO/Category",
                             "BackgroundGO/Errors",
                             "BackgroundGO/Points",
                             "TokenButtonGO"};
    int startTerms = PlayerPrefsUtils::GetTermsPlayedCount();
    for (int action = 0; action < 3000; ++action) {
        int roll = static_cast<int>(random() % 100);
        std::string what;
        if (roll < 60) {
            auto keys = GameVC::keyboard->GetLetters();
            // Mostly the term's own letters, so terms are won as well as lost.
            auto hidden = testsupport::HiddenLetters(game);
            // Of 100 rolls, 0 to 39 tap a hidden letter and 40 to 59 any key; with nothing hidden,
            // all 60 take any key, which also avoids a modulo by zero.
            std::u16string letter = !hidden.empty() && roll < 40 ? hidden[random() % hidden.size()]
                                                                 : keys[random() % keys.size()].GetValue();
            h.TapKey(letter);
            what = "key";
        } else if (roll < 85) {
            // Buttons are drawn without a look at what is open, so a tap may aim at a closed
            // dialog.
            const char* path = buttons[random() % std::size(buttons)];
            h.Tap(path);
            what = path;
        } else {
            h.Advance(static_cast<int>(16 + random() % 1200));
            what = "wait";
        }
        CheckInvariants(h, "action " + std::to_string(action) + " (" + what + ")");
        // An ASSERT in a helper returns only from the helper, so the loop has to look for the
        // failure itself.
        if (HasFatalFailure())
            return;
    }
    int termsPlayed = PlayerPrefsUtils::GetTermsPlayedCount() - startTerms;
    RecordProperty("termsPlayed", termsPlayed);
    std::printf("terms played: %d, won: %d, games won: %d\n", termsPlayed,
                PlayerPrefsUtils::GetTermsWonCount(), PlayerPrefsUtils::GetGamesWonCount());
    // Fails a run that won nothing, which would have left the winning paths untested.
    EXPECT_GT(PlayerPrefsUtils::GetGamesWonCount() + PlayerPrefsUtils::GetTermsWonCount(), 0);
}

} // namespace
