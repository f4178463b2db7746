#include "engine/Text/Unicode.h"
#include "engine/UI/Button.h"
#include "engine/UI/ScrollView.h"
#include "engine/UI/Text.h"
#include "game/Model/Achievement.h"
#include "game/Model/Keyboard.h"
#include "game/Model/Term.h"
#include "game/PlayerPrefsUtils.h"
#include "game/Translations/Translations.h"
#include "support/GameHarness.h"
#include "support/GameProbe.h"
#include "support/PrefsStore.h"
#include "support/Texts.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using testsupport::TextAt;
using testsupport::TextOf;

using A = AchievementType;
using Achievements = std::vector<AchievementType>;

// The saved counters as an earlier run left them.
void SaveCounters(engine::KeyValueStore& store, int termsWon, int termsWonInARow, int gamesWon) {
    store.SetInt("HANGMAN.termsWon", termsWon);
    store.SetInt("HANGMAN.termsWonInARow", termsWonInARow);
    store.SetInt("HANGMAN.gamesWon", gamesWon);
}

std::vector<std::u16string> ChildTexts(const engine::GameObject* parent) {
    std::vector<std::u16string> texts;
    for (size_t i = 0; i < parent->ChildCount(); ++i)
        texts.push_back(TextOf(parent->Child(i)));
    return texts;
}

// Presses the keys of the current term's letters, after `errors` keys that are not in it.
void WinTerm(testsupport::GameProbe& game, int errors = 0) {
    Term& term = *game.theTerm;
    auto inTerm = [&](const std::u16string& value) {
        for (const TermLetter& cell : term.GetLetters())
            if (cell.GetValue() == value)
                return true;
        return false;
    };
    for (KeyboardLetter& key : GameVC::keyboard->GetLetters())
        if (errors > 0 && !inTerm(key.GetValue())) {
            game.OnClickedLetter(key);
            --errors;
        }
    for (KeyboardLetter& key : GameVC::keyboard->GetLetters())
        if (!term.IsGuessed() && !key.IsUsed() && inTerm(key.GetValue()))
            game.OnClickedLetter(key);
    ASSERT_TRUE(term.IsGuessed());
}

// ---- The rules --------------------------------------------------------------------------------

class AchievementRules : public ::testing::Test {
protected:
    testsupport::PrefsStore prefs;
};

TEST_F(AchievementRules, EachGroupCountsOnlyAtItsThresholdsInRuleOrder) {
    struct Case {
        int termsWon, inARow, gamesWon, errors;
        Achievements expected;
    } cases[] = {
        {5, 2, 0, 0, {A::totalTermWins5, A::termWinsInARow2, A::termGuessWithoutError}},
        {50, 20, 1, 1, {A::totalTermWins50, A::termWinsInARow20, A::totalGameWins1}},
        {500, 9, 5, 3, {A::totalTermWins500, A::termWinsInARow9, A::totalGameWins5}},
        {1000,
         100,
         100,
         0,
         {A::totalTermWins1000, A::termWinsInARow100, A::totalGameWins100, A::termGuessWithoutError}},
        {77, 50, 50, 2, {A::termWinsInARow50, A::totalGameWins50}},
        // The first term ever reads termsWon 1: no total, no streak.
        {1, 1, 0, 2, {}},
        // Past a threshold is not at it.
        {6, 21, 2, 1, {}},
        {1001, 101, 101, 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.termsWon << "/" << c.inARow << "/" << c.gamesWon);
        SaveCounters(prefs.Store(), c.termsWon, c.inARow, c.gamesWon);
        EXPECT_EQ(Achievement::GetNewAchievements(c.errors), c.expected);
    }
}

TEST_F(AchievementRules, StreaksOfTenToNineteenEarnNothing) {
    for (int streak = 10; streak <= 19; ++streak) {
        SaveCounters(prefs.Store(), 3, streak, 0);
        EXPECT_EQ(Achievement::GetNewAchievements(1), Achievements{}) << streak;
    }
}

TEST_F(AchievementRules, NothingIsEarnedTwice) {
    PlayerPrefsUtils::AddAchievementToWon(A::termWinsInARow20);
    PlayerPrefsUtils::AddAchievementToWon(A::termGuessWithoutError);
    SaveCounters(prefs.Store(), 50, 20, 0);
    EXPECT_EQ(Achievement::GetNewAchievements(0), Achievements{A::totalTermWins50});

    const Achievements some{A::totalTermWins5};
    EXPECT_EQ(Achievement::AddAchievementToArrayIfNotWonBefore(some, A::termGuessWithoutError), some);
    EXPECT_EQ(Achievement::AddAchievementToArrayIfNotWonBefore(some, A::totalGameWins1),
              (Achievements{A::totalTermWins5, A::totalGameWins1}));
}

TEST_F(AchievementRules, RewardsAndNames) {
    const int rewards[] = {50, 200, 1000, 2000, 20,   30,  40,  50,   60,   70,
                           80, 90,  500,  1500, 3000, 300, 200, 1000, 2500, 5000};
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(Achievement::GetAchievementValue(static_cast<A>(i)), rewards[i]) << i;
    EXPECT_EQ(Achievement::GetAchievementValue(static_cast<A>(20)), 0);
    EXPECT_EQ(Achievement::GetAchievementValue(static_cast<A>(-1)), 0);

    GameVC::keyboard = std::make_unique<Keyboard>(Language::english);
    EXPECT_EQ(Achievement::GetAchievementTranslation(A::termWinsInARow20), u"20 terms in a row");
    EXPECT_EQ(Achievement::GetAchievementTranslation(A::termGuessWithoutError), u"Guess without errors");
    EXPECT_EQ(Achievement::GetAchievementTranslation(static_cast<A>(20)), u"");
    GameVC::keyboard = std::make_unique<Keyboard>(Language::german);
    EXPECT_EQ(Achievement::GetAchievementTranslation(A::totalTermWins5), u"5 erratene Begriffe");
    GameVC::keyboard = std::make_unique<Keyboard>(Language::english);
}

// ---- Won terms and games ----------------------------------------------------------------------

class AchievementsInPlay : public ::testing::Test {
protected:
    testsupport::GameProbe& Launch(int termsWon = 0, int inARow = 0, int gamesWon = 0) {
        PlayerPrefsUtils::IncrementTermsPlayedCount();
        SaveCounters(h.Store(), termsWon, inARow, gamesWon);
        testsupport::GameProbe& game = h.Launch();
        h.Advance(2000); // the first term's reveal
        return game;
    }

    std::vector<std::u16string> DialogItems() {
        return ChildTexts(&h.Get("TermDialogPanelGO/Container/Content/Achievements"));
    }

    testsupport::GameHarness h{1920, 1080};
};

TEST_F(AchievementsInPlay, TheFifthTermEverAsTheSecondOfAStreakPaysItsAchievementsBeforeTheDialog) {
    testsupport::GameProbe& game = Launch(4, 1);
    const int before = PlayerPrefsUtils::GetNumberOfTokens();
    WinTerm(game);
    // Counted, recorded and paid in the step that won the term, before the dialog's wait.
    EXPECT_EQ(PlayerPrefsUtils::GetAchievementsWon(),
              u"totalTermWins5;termWinsInARow2;termGuessWithoutError;");
    EXPECT_EQ(PlayerPrefsUtils::GetNumberOfTokens(), before + 10 + 50 + 20 + 300);
    EXPECT_EQ(DialogItems(), (std::vector<std::u16string>{u"5 GUESSED TERMS\n(+50 tokens)",
                                                          u"2 TERMS IN A ROW\n(+20 tokens)",
                                                          u"GUESS WITHOUT ERRORS\n(+300 tokens)"}));
    EXPECT_FALSE(h.Get("TermDialogPanelGO").IsActiveSelf());

    h.Advance(600);
    ASSERT_TRUE(h.Get("TermDialogPanelGO").IsActiveSelf());
    EXPECT_FALSE(h.Get("TermDialogPanelGO/Container/Content/Happy").IsActiveSelf());
    EXPECT_FALSE(h.Get("TermDialogPanelGO/Container/Content/Sad").IsActiveSelf());
    EXPECT_EQ(h.Get("TermDialogPanelGO/Container/Content/Achievements").ChildCount(), 3u);
    EXPECT_TRUE(game.GetTermDialogText()->text.ends_with(u"\n"));
    EXPECT_EQ(TextOf(h.Get("TokenButtonGO").FindChild("Text")),
              engine::ToUtf16(std::to_string(PlayerPrefsUtils::GetNumberOfTokens())));
}

TEST_F(AchievementsInPlay, AWonTermWithoutNewAchievementsShowsTheHappyPicture) {
    testsupport::GameProbe& game = Launch(10, 10, 0);
    PlayerPrefsUtils::AddAchievementToWon(A::termGuessWithoutError);
    WinTerm(game);
    h.Advance(600);
    ASSERT_TRUE(h.Get("TermDialogPanelGO").IsActiveSelf());
    EXPECT_TRUE(h.Get("TermDialogPanelGO/Container/Content/Happy").IsActiveSelf());
    EXPECT_EQ(h.Get("TermDialogPanelGO/Container/Content/Achievements").ChildCount(), 0u);
    EXPECT_FALSE(game.GetTermDialogText()->text.ends_with(u"\n"));
}

TEST_F(AchievementsInPlay, TheFirstGameWonComesAfterTheTermAndStreakAchievements) {
    testsupport::GameProbe& game = Launch(4, 1, 0);
    game.pointsCount = 9;
    WinTerm(game);
    EXPECT_EQ(PlayerPrefsUtils::GetGamesWonCount(), 1);
    EXPECT_EQ(PlayerPrefsUtils::GetAchievementsWon(),
              u"totalTermWins5;termWinsInARow2;totalGameWins1;termGuessWithoutError;");
    EXPECT_EQ(DialogItems().size(), 4u);
    EXPECT_EQ(DialogItems()[2], u"1 GAME WIN\n(+200 tokens)");
    h.Advance(600);
    EXPECT_TRUE(h.Get("TermDialogPanelGO").IsActiveSelf());
    EXPECT_FALSE(h.Get("TermDialogPanelGO/Container/Content/Happy").IsActiveSelf());
}

TEST_F(AchievementsInPlay, SeveralWinsSaveEachAchievementOnceInTheOrderWon) {
    testsupport::GameProbe& game = Launch();
    const int before = PlayerPrefsUtils::GetNumberOfTokens();
    for (int errors : {1, 0, 0, 0, 0, 0}) {
        WinTerm(game, errors);
        h.Advance(600);
        game.SetNewTerm(); // the next term of the same game, as after the dialog
        h.Advance(100);
    }
    EXPECT_EQ(PlayerPrefsUtils::GetAchievementsWon(),
              u"termWinsInARow2;termGuessWithoutError;termWinsInARow3;termWinsInARow4;totalTermWins5;"
              u"termWinsInARow5;termWinsInARow6;");
    EXPECT_EQ(PlayerPrefsUtils::GetNumberOfTokens(), before + 6 * 10 + 20 + 300 + 30 + 40 + 50 + 50 + 60);
    // The new term emptied the dialog's achievements area.
    EXPECT_EQ(h.Get("TermDialogPanelGO/Container/Content/Achievements").ChildCount(), 0u);
}

TEST_F(AchievementsInPlay, TwoAchievementsPulseTheCounterOnce) {
    testsupport::GameProbe& game = Launch();
    h.Advance(3000);
    const size_t tweens = h.Engine().GetTweens().Count();
    const int before = PlayerPrefsUtils::GetNumberOfTokens();
    game.AddNewAchievements({A::totalTermWins5, A::termWinsInARow2});
    EXPECT_EQ(PlayerPrefsUtils::GetNumberOfTokens(), before + 70);
    EXPECT_EQ(h.Engine().GetTweens().Count(), tweens + 2); // one scale up, one back
    EXPECT_EQ(TextOf(h.Get("TokenButtonGO").FindChild("Text")), engine::ToUtf16(std::to_string(before + 70)));
}

// A process killed inside the half second before the dialog loses nothing: the achievements and
// their tokens were saved in the step that counted the term.
TEST_F(AchievementsInPlay, ARestartBeforeTheDialogKeepsTheAchievementsAndTheirTokens) {
    testsupport::GameProbe& game = Launch(4, 0);
    const int before = PlayerPrefsUtils::GetNumberOfTokens();
    WinTerm(game, 1);
    h.Advance(200);
    EXPECT_FALSE(h.Get("TermDialogPanelGO").IsActiveSelf());

    testsupport::GameProbe& again = h.Relaunch();
    h.Advance(2000);
    EXPECT_EQ(PlayerPrefsUtils::GetTermsWonCount(), 5);
    EXPECT_EQ(PlayerPrefsUtils::GetAchievementsWon(), u"totalTermWins5;");
    EXPECT_EQ(PlayerPrefsUtils::GetNumberOfTokens(), before + 10 + 50);
    // The next win reads termsWon 6: it continues the streak and does not earn the total again.
    WinTerm(again, 1);
    EXPECT_EQ(PlayerPrefsUtils::GetAchievementsWon(), u"totalTermWins5;termWinsInARow2;");
}

// ---- The panel --------------------------------------------------------------------------------

class AchievementsPanel : public AchievementsInPlay {
protected:
    void Open() {
        h.Frame();
        h.TapAt(h.Get("OptionsGridGO/AchievementsButtonGO").GetWorldRect().Center());
        h.Frame();
    }
    engine::GameObject* Item(AchievementType type) {
        return h.Get("AchievementsPanelGO/Container/Scroll/Grid").Child(static_cast<size_t>(type));
    }
    bool Won(AchievementType type) { return Item(type)->FindChild("WonImage")->IsActiveSelf(); }
    bool Locked(AchievementType type) { return Item(type)->FindChild("Locked")->IsActiveSelf(); }
    // The item's dialog as the player reads it.
    std::u16string TapItem(AchievementType type) {
        Item(type)->GetComponent<engine::Button>()->Click();
        EXPECT_TRUE(h.Get("DialogPanelGO").IsActiveSelf());
        EXPECT_FALSE(h.Get("DialogPanelGO/Container/Title").IsActiveSelf());
        return TextOf(h.Get("DialogPanelGO/Container/Message"));
    }
};

TEST_F(AchievementsPanel, OpensOnItsButtonWithTwentyLockedItemsAndCloses) {
    Launch();
    EXPECT_FALSE(h.Get("AchievementsPanelGO").IsActiveSelf());
    Open();
    ASSERT_TRUE(h.Get("AchievementsPanelGO").IsActiveSelf());
    EXPECT_EQ(TextOf(h.Get("AchievementsPanelGO/Container/Title")), u"ACHIEVEMENTS");
    ASSERT_EQ(h.Get("AchievementsPanelGO/Container/Scroll/Grid").ChildCount(), 20u);
    for (int i = 0; i < 20; ++i) {
        EXPECT_TRUE(Locked(static_cast<A>(i))) << i;
        EXPECT_FALSE(Won(static_cast<A>(i))) << i;
    }
    EXPECT_EQ(TextOf(Item(A::totalTermWins5)), u"5 GUESSED TERMS\n(+50 tokens)");
    EXPECT_EQ(TextOf(Item(A::totalGameWins100)), u"100 GAME WINS\n(+5000 tokens)");

    ASSERT_TRUE(h.Tap("AchievementsPanelGO/CloseButton"));
    EXPECT_FALSE(h.Get("AchievementsPanelGO").IsActiveSelf());
    Open();
    h.TapAt({20, 20}); // the background beyond the frame
    EXPECT_FALSE(h.Get("AchievementsPanelGO").IsActiveSelf());
}

TEST_F(AchievementsPanel, AfterARestartShowsWhatTheSavedListHolds) {
    testsupport::GameProbe& game = Launch(0, 0, 0);
    game.pointsCount = 9;
    WinTerm(game, 1);
    h.Relaunch();
    Open();
    for (int i = 0; i < 20; ++i) {
        const auto type = static_cast<A>(i);
        EXPECT_EQ(Won(type), type == A::totalGameWins1) << i;
        EXPECT_EQ(Locked(type), type != A::totalGameWins1) << i;
    }
}

TEST_F(AchievementsPanel, OpensScrolledToTheTop) {
    Launch();
    Open();
    auto* scroll = h.Get("AchievementsPanelGO/Container/Scroll").GetComponent<engine::ScrollView>();
    scroll->normalizedPosition = {0, 0};
    ASSERT_TRUE(h.Tap("AchievementsPanelGO/CloseButton"));
    Open();
    EXPECT_FLOAT_EQ(scroll->normalizedPosition.y, 1);
}

TEST_F(AchievementsPanel, EachItemsDialogTellsHowItIsWonWithTheCountOfTheTap) {
    testsupport::GameProbe& game = Launch(7, 3, 2);
    PlayerPrefsUtils::AddAchievementToWon(A::totalTermWins5);
    PlayerPrefsUtils::AddAchievementToWon(A::termWinsInARow3);
    Open();
    // The streak ended after the panel opened: the item keeps its mark, the count is of the tap.
    PlayerPrefsUtils::ResetTermsWonInARowCount();
    struct Case {
        AchievementType type;
        std::u16string message;
    } cases[] = {
        {A::totalTermWins5, u"Congrats, you've already won \"5 GUESSED TERMS\"\nand got 50 extra tokens!"
                            u"\n\nCurrent number of guessed terms is 7."},
        {A::termWinsInARow3, u"Congrats, you've already won \"3 TERMS IN A ROW\"\nand got 30 extra tokens!"
                             u"\n\nCurrent number of guessed terms in a row is 0."},
        {A::totalGameWins5,
         u"Win \"5 GAME WINS\"\nto get extra 1000 tokens!\n\nCurrent number of game wins is 2."},
        {A::termGuessWithoutError, u"Win \"GUESS WITHOUT ERRORS\"\nto get extra 300 tokens!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        EXPECT_EQ(TapItem(c.type), c.message);
        ASSERT_TRUE(h.Tap("DialogPanelGO/Container/OK"));
    }
    // The item dialog had no title row; the next dialog with a title has it again.
    game.ShowNoYesDialog(u"Title", u"Message", nullptr, nullptr, nullptr, false);
    EXPECT_TRUE(h.Get("DialogPanelGO/Container/Title").IsActiveSelf());
}

TEST_F(AchievementsPanel, FollowsTheKeyboardLanguageAtEveryOpening) {
    Launch(12, 0, 0);
    Open();
    ASSERT_TRUE(h.Tap("AchievementsPanelGO/CloseButton"));
    GameVC::keyboard = std::make_unique<Keyboard>(Language::german);
    Open();
    EXPECT_EQ(TextOf(h.Get("AchievementsPanelGO/Container/Title")), u"ERFOLGE");
    EXPECT_EQ(TextOf(Item(A::totalTermWins5)), u"5 ERRATENE BEGRIFFE\n(+50 Tokens)");
    EXPECT_EQ(TapItem(A::totalTermWins50),
              u"Win \"50 ERRATENE BEGRIFFE\"\num zusätzliche 200 Token zu erhalten!"
              u"\n\nDie aktuelle Anzahl der erratenen Begriffe ist 12.");
}

} // namespace
