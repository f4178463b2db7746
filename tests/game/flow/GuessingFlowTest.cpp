/*
 * Plays whole terms through the running game and checks scoring, tokens, dialogs, kangaroo lines
 * and the moments when key presses must be ignored. Start launches a returning player's game and
 * waits until the keyboard accepts input; the tests then solve or lose terms and move the clock
 * with Advance. Many expectations hang on delays: 500 ms from a win to its dialog, 1 s from OK to
 * the next term, and 1.5 s for the redraw after a press on a game's first term. The later,
 * parameterized tests start a new game inside those waits and check that leftovers of the old one
 * do not touch it.
 */
#include "engine/Text/Unicode.h"
#include "engine/UI/Text.h"
#include "game/Model/Achievement.h"
#include "game/Model/EnumNames.h"
#include "game/Model/Keyboard.h"
#include "game/Model/Term.h"
#include "game/PlayerPrefsUtils.h"
#include "game/Sounds.h"
#include "game/Translations/Translations.h"
#include "support/GameProbe.h"
#include "support/Play.h"
#include "support/Texts.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using testsupport::TextAt;

using testsupport::GameHarness;

// A game that has started before: no welcome panel.
testsupport::GameProbe& Start(GameHarness& h, int errorsLimit = 4) {
    PlayerPrefsUtils::IncrementTermsPlayedCount();
    // Written before the launch, so that the game starts with this limit.
    PlayerPrefsUtils::SetErrorsLimit(errorsLimit);
    testsupport::GameProbe& game = h.Launch();
    // EXPECT rather than ASSERT, because a function that returns a value can't use the fatal form.
    EXPECT_TRUE(testsupport::WaitForGate(h));
    return game;
}

// Lines the kangaroo said, from the audio device's history.
int KangarooLines(GameHarness& h, bool good) {
    // Counts over the device's whole history, so results are running totals: a test compares with
    // the sum so far, not with what the last press added.
    auto& device = h.Audio();
    std::string kind = good ? "/Good/" : "/Bad/";
    return static_cast<int>(
        std::count_if(device.History().begin(), device.History().end(), [&](auto& played) {
            return played.path.find("Kangaroo") != std::string::npos &&
                   played.path.find(kind) != std::string::npos;
        }));
}

TEST(GuessingFlow, TenWonTermsWinTheGame) {
    GameHarness h;
    testsupport::GameProbe& game = Start(h);
    for (int term = 1; term <= 10; ++term) {
        SCOPED_TRACE(term);
        testsupport::SolveTerm(h);
        // The point is counted and saved as soon as the term is solved, before the dialog appears.
        EXPECT_EQ(game.pointsCount, term);
        EXPECT_EQ(PlayerPrefsUtils::GetPointsCount(), term);
        // Past the 500 ms between the win and its dialog.
        h.Advance(600);
        ASSERT_TRUE(h.Get("TermDialogPanelGO").IsActiveSelf());
        // The tenth win ends the game, so its dialog has another title and the game no longer
        // counts as in progress.
        if (term < 10) {
            EXPECT_EQ(TextAt(h, "TermDialogPanelGO/Container/Title"),
                      engine::ToUpper(Translations::Get(TranslationKey::termWinTitle,
                                                        {engine::ToUtf16(std::to_string(term))})));
            EXPECT_TRUE(PlayerPrefsUtils::IsGameInProgress());
        }
        testsupport::ConfirmTermDialog(h);
        // The next term takes input once its grid has settled; solving earlier would press keys
        // that are still shut. After the tenth win the loop ends, so no wait is needed.
        if (term < 10) {
            ASSERT_TRUE(testsupport::WaitForGate(h));
        }
    }
    // Ten terms, the game, and what the achievements of the way paid.
    int achievements = 0;
    // Relies on the enum values running from 0 without gaps, in step with the table of names.
    for (size_t i = 0; i < EnumNames<AchievementType>::names.size(); ++i) {
        auto type = static_cast<AchievementType>(i);
        if (PlayerPrefsUtils::IsAchievementWon(type))
            achievements += Achievement::GetAchievementValue(type);
    }
    // Without at least one paid achievement, the sum below would not test their share.
    EXPECT_GT(achievements, 0);
    // Ten terms at 10 tokens and one game at 100 make 200, with the achievements on top.
    EXPECT_EQ(PlayerPrefsUtils::GetNumberOfTokens(), 10 * 10 + 100 + achievements);
    EXPECT_EQ(PlayerPrefsUtils::GetTermsWonCount(), 10);
    EXPECT_EQ(PlayerPrefsUtils::GetGamesWonCount(), 1);
    // The new game began.
    EXPECT_EQ(game.pointsCount, 0);
    EXPECT_TRUE(PlayerPrefsUtils::IsGameInProgress());
    ASSERT_NE(game.theTerm, nullptr);
}

TEST(GuessingFlow, TheWonGameDialogListsBothAmounts) {
    GameHarness h;
    testsupport::GameProbe& game = Start(h);
    // Puts the game one term short of its end, so a single solved term wins both the term and the
    // game.
    game.pointsCount = 9;
    testsupport::SolveTerm(h);
    h.Advance(600);
    std::u16string message = TextAt(h, "TermDialogPanelGO/Container/Content/Text");
    EXPECT_NE(message.find(u"+10 " + Translations::Get(TranslationKey::termTokensMessage)),
              std::u16string::npos);
    EXPECT_NE(message.find(u"+100 " + Translations::Get(TranslationKey::gameTokensMessage)),
              std::u16string::npos);
    // The game is already over for the saved state while the dialog is still open, before OK is
    // pressed.
    EXPECT_FALSE(PlayerPrefsUtils::IsGameInProgress());
}

// The parameter is the errors limit.
class LostTerm : public ::testing::TestWithParam<int> {};

TEST_P(LostTerm, AtTheLimitTheTermIsLostAndTheTermShown) {
    int limit = GetParam();
    GameHarness h;
    testsupport::GameProbe& game = Start(h, limit);
    // Taken before the loss, to be looked for in the dialog's message.
    std::u16string text = game.theTerm->GetText();
    testsupport::LoseTerm(h);
    EXPECT_FALSE(PlayerPrefsUtils::IsGameInProgress());
    EXPECT_EQ(PlayerPrefsUtils::GetErrorsCount(), limit);
    h.Advance(100);
    ASSERT_TRUE(h.Get("TermDialogPanelGO").IsActiveSelf());
    std::u16string message = TextAt(h, "TermDialogPanelGO/Container/Content/Text");
    // rfind with position 0 matches at the very start or not at all, so this checks that the
    // message begins with the loss text.
    EXPECT_EQ(message.rfind(Translations::Get(TranslationKey::gameLossMessage, {text}), 0), 0u);
    // Presses after the loss count for nothing (the dialog covers the keys; a press that got
    // through anyway is ignored).
    h.ClearLog();
    // Calls the game's handler directly, since the open dialog would catch a tap on the key.
    KeyboardLetter late(testsupport::WrongLetters(game)[0]);
    game.OnClickedLetter(late);
    EXPECT_TRUE(h.Logged("Already game over"));
    // Stays at the limit; a press that counted would make it limit + 1.
    EXPECT_EQ(game.errorsCount, limit);
}

INSTANTIATE_TEST_SUITE_P(Limits, LostTerm, ::testing::Values(4, 5));

TEST(GuessingFlow, ALetterInSeveralCellsIsFoundWithOnePress) {
    GameHarness h;
    testsupport::GameProbe& game = Start(h);
    // A term with a known repeated letter replaces the drawn one. It is saved as well, because the
    // find is later read back from the prefs.
    game.theTerm = std::make_shared<Term>(TermCategory::idiom, u"Banana", u"");
    PlayerPrefsUtils::SaveCurrentTerm(*game.theTerm);
    game.keyboardClicksAllowed = false; // as for every new term, until its first showing settles
    game.RefreshTermUI(true);
    ASSERT_TRUE(testsupport::WaitForGate(h));
    ASSERT_TRUE(h.TapKey(u"A"));
    int found = 0;
    // The term is written as "Banana", yet its cells are compared with the capital A: all three of
    // its a's count as that one key.
    for (const TermLetter& cell : game.theTerm->GetLetters())
        found += cell.GetValue() == u"A" && cell.IsGuessed();
    EXPECT_EQ(found, 3);
    // Three cells opened, but the streak counts presses, so it is 1 and not 3.
    EXPECT_EQ(game.guessesInARow, 1);
    // Read back from the prefs, which shows that the find was saved at once.
    Term saved = PlayerPrefsUtils::GetCurrentTerm();
    int savedFound = 0;
    for (const TermLetter& cell : saved.GetLetters())
        savedFound += cell.IsGuessed();
    EXPECT_EQ(savedFound, 3);
    // The same key again: nothing changes and input stays open.
    h.ClearLog();
    // The tap still reaches the key, so TapKey returns true; it is the game that drops the press.
    ASSERT_TRUE(h.TapKey(u"A"));
    EXPECT_TRUE(h.Logged("Already used"));
    EXPECT_EQ(game.errorsCount, 0);
    EXPECT_TRUE(game.keyboardClicksAllowed);
}

TEST(GuessingFlow, TheKangarooSpeaksAtEverySecondFindOrMissAndWithOneErrorLeft) {
    GameHarness h;
    testsupport::GameProbe& game = Start(h, 4);
    // Eight different letters: A to E are finds, X, Y and Z are misses, and F, G and H stay
    // hidden, so the term is not won during the test.
    game.theTerm = std::make_shared<Term>(TermCategory::idiom, u"Abcdefgh", u"");
    game.RefreshTermUI(true);
    // The lambda returns nothing, which the ASSERT macros need; a failed one leaves the lambda,
    // not the test.
    auto press = [&](const char16_t* letter) {
        ASSERT_TRUE(testsupport::WaitForGate(h));
        ASSERT_TRUE(h.TapKey(letter));
        h.Advance(1500); // the last line has ended
    };
    press(u"A");
    EXPECT_EQ(KangarooLines(h, true), 0); // the first find in a row is silent
    press(u"B");
    EXPECT_EQ(KangarooLines(h, true), 1); // the second speaks
    press(u"X");
    press(u"Y");
    EXPECT_EQ(KangarooLines(h, false), 1); // the second miss in a row
    press(u"C");                           // a find resets the misses
    press(u"Z");                           // the third miss: first in a row, but one error is left
    // One line from Y and one from Z. Z is the third error of four, which is what makes it speak
    // although C had reset the row.
    EXPECT_EQ(KangarooLines(h, false), 2);
    press(u"D"); // with one error left every find speaks
    press(u"E");
    // B gave one, D and E one each. C was silent: the first find after two misses, with two errors
    // still left.
    EXPECT_EQ(KangarooLines(h, true), 3);
}

TEST(GuessingFlow, TheStreakIsResetOnlyWhenALossIsAccepted) {
    GameHarness h;
    testsupport::GameProbe& game = Start(h);
    testsupport::SolveTerm(h);
    testsupport::ConfirmTermDialog(h);
    ASSERT_TRUE(testsupport::WaitForGate(h));
    // One won term. The loss that follows must leave this count alone until OK is pressed.
    EXPECT_EQ(PlayerPrefsUtils::GetTermsWonInARowCount(), 1);
    testsupport::LoseTerm(h);
    h.Advance(100);
    EXPECT_EQ(PlayerPrefsUtils::GetTermsWonInARowCount(), 1); // a restart now would keep it
    ASSERT_TRUE(h.Tap("TermDialogPanelGO/Container/OK"));
    EXPECT_EQ(PlayerPrefsUtils::GetTermsWonInARowCount(), 0);
    // Past the 1 s transition after OK; by then the new game has begun and the point from the
    // first term is gone.
    h.Advance(1100);
    EXPECT_EQ(game.pointsCount, 0);
}

TEST(GuessingFlow, PressesWhileATermIsWonOrChangingCountForNothing) {
    GameHarness h;
    testsupport::GameProbe& game = Start(h);
    testsupport::SolveTerm(h);
    // Compared again below: a press that slipped through could also count the same win twice.
    int won = PlayerPrefsUtils::GetTermsWonCount();
    for (int i = 0; i < 3; ++i) {
        // Opened by force, so that the game's own check for a won term has to refuse the press,
        // not the shut keyboard. Presses fall at 0, 200 and 400 ms, before the dialog at 500, and
        // the last Advance ends at 600 with the dialog open.
        game.keyboardClicksAllowed = true;
        // The result of TapKey is ignored: what matters is that nothing is counted, whether or not
        // the key was hit.
        h.TapKey(testsupport::WrongLetters(game)[0]);
        h.Advance(200);
    }
    EXPECT_EQ(game.errorsCount, 0);
    EXPECT_EQ(PlayerPrefsUtils::GetTermsWonCount(), won);
    ASSERT_TRUE(h.Tap("TermDialogPanelGO/Container/OK"));
    game.keyboardClicksAllowed = true;
    h.TapKey(testsupport::WrongLetters(game)[0]); // during the transition
    EXPECT_EQ(game.errorsCount, 0);
    h.Advance(1100);
    EXPECT_EQ(PlayerPrefsUtils::GetTermsWonCount(), won);
    // One solved term, one point, in spite of the extra presses around it.
    EXPECT_EQ(game.pointsCount, 1);
}

// ---- A new game started while a press's redraw still waits -------------------------------------

// On a game's first term a press's redraw waits 1.5 s; a new game started inside that wait keeps
// its keys shut and its label empty until its own grid has settled.
struct NewGameDuringARedraw {
    // Becomes the ending of the test's name, so it must be unique and made of letters and digits.
    const char* name;
    std::function<void(GameHarness&)> startNewGame; // begins with the press
    // Has to fall after the old redraw is due and before the new grid settles. Earlier, the old
    // redraw would not have run yet; later, the keys would rightly be open.
    int refusedAt;                                  // ms after startNewGame, before its grid settles
};

class NewGameDuringARedrawTest : public ::testing::TestWithParam<NewGameDuringARedraw> {};

TEST_P(NewGameDuringARedrawTest, TheOldRedrawLeavesTheNewTermShut) {
    GameHarness h;
    testsupport::GameProbe& game = Start(h);
    // Leaves two things pending: the redraw of the old press and the showing of the new term.
    GetParam().startNewGame(h);
    h.Advance(GetParam().refusedAt);
    // Shows that the new game is in place, with its errors back at zero, before its keys are
    // tried.
    ASSERT_NE(game.theTerm, nullptr);
    ASSERT_EQ(game.errorsCount, 0);
    // A letter of the new term, so the press below would be a find if the keys were open.
    const std::u16string letter = testsupport::HiddenLetters(game)[0];
    // Goes through GameVC::keyboard on each call, so it sees the keyboard that is current at that
    // moment.
    auto used = [&] {
        for (const KeyboardLetter& key : GameVC::keyboard->GetLetters())
            if (key.GetValue() == letter)
                return key.IsUsed();
        return false;
    };
    EXPECT_FALSE(game.keyboardClicksAllowed);
    EXPECT_EQ(game.GetCategoryText()->text, u"");
    // The tap reaches the key, but the key must not become used.
    ASSERT_TRUE(h.TapKey(letter));
    EXPECT_FALSE(used());

    ASSERT_TRUE(testsupport::WaitForGate(h));
    EXPECT_NE(game.GetCategoryText()->text, u"");
    // The same letter again, now accepted. That shows the first refusal came from the timing and
    // not from the letter.
    ASSERT_TRUE(h.TapKey(letter));
    EXPECT_TRUE(used());
}

INSTANTIATE_TEST_SUITE_P(Starts, NewGameDuringARedrawTest,
                         ::testing::Values(
                             // The new term comes 1 s after OK and settles 1.5 s later.
                             NewGameDuringARedraw{"LossConfirmed",
                                                  [](GameHarness& h) {
                                                      // The redraw of the last wrong press is due at most
                                                      // 1.3 s after OK, and the new grid settles 2.5 s
                                                      // after it. A check at 1.6 s lies between the two.
                                                      testsupport::LoseTerm(h);
                                                      h.Advance(200);
                                                      ASSERT_TRUE(h.Tap("TermDialogPanelGO/Container/OK"));
                                                  },
                                                  1600},
                             NewGameDuringARedraw{"ErrorsLimitChanged",
                                                  [](GameHarness& h) {
                                                      // The press comes 200 ms before the change, so its
                                                      // redraw is due 1.3 s after the change and the new
                                                      // grid settles at 1.5 s. The check at 1.4 s has 100
                                                      // ms of room on either side.
                                                      ASSERT_TRUE(
                                                          h.TapKey(testsupport::WrongLetters(h.Game())[0]));
                                                      h.Advance(200);
                                                      h.Game().ChangeErrorsLimit();
                                                  },
                                                  1400}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- A new game started from the menu during a won term's waits -------------------------------

struct NewGameFromMenu {
    const char* name;
    // Must leave the new term in place when it returns, because the test reads theTerm right after
    // the call.
    std::function<void(testsupport::GameProbe&)> change;
};

class ChangeDuringWin : public ::testing::TestWithParam<NewGameFromMenu> {};

TEST_P(ChangeDuringWin, TheDialogStatesTheWonTermAndTheNewGameKeepsItsTerm) {
    GameHarness h;
    testsupport::GameProbe& game = Start(h);
    // Two points before the win, so the dialog must say 3. A title built from the new game's count
    // would show another number.
    game.pointsCount = 2;
    testsupport::SolveTerm(h);
    // Copied now, since the change below replaces theTerm.
    std::u16string wonText = game.theTerm->GetText();
    h.Advance(200);
    GetParam().change(game); // inside the 500 ms before the dialog
    // Holding the shared pointer keeps this term alive, so the later comparison is about the very
    // same object and not an equal one.
    std::shared_ptr<Term> fresh = game.theTerm;
    ASSERT_NE(fresh, nullptr);
    // 200 + 400 ms after the win, past the 500 ms at which its dialog is due even though a new
    // game has begun.
    h.Advance(400);
    ASSERT_TRUE(h.Get("TermDialogPanelGO").IsActiveSelf());
    EXPECT_EQ(TextAt(h, "TermDialogPanelGO/Container/Title"),
              engine::ToUpper(Translations::Get(TranslationKey::termWinTitle, {u"3"})));
    EXPECT_EQ(TextAt(h, "TermDialogPanelGO/Container/Content/Text").rfind(wonText, 0), 0u);
    ASSERT_TRUE(h.Tap("TermDialogPanelGO/Container/OK"));
    // Longer than the 1 s transition. A transition still meant for the old game would have
    // replaced the fresh term by now.
    h.Advance(1500);
    EXPECT_EQ(game.theTerm, fresh);
    EXPECT_FALSE(h.Get("TermDialogPanelGO").IsActiveSelf());

    // And inside the 1 s transition of the next won term.
    testsupport::WaitForGate(h);
    // This win takes the new game past its first term; the second part is tried on the term after
    // it.
    testsupport::SolveTerm(h);
    testsupport::ConfirmTermDialog(h);
    ASSERT_TRUE(testsupport::WaitForGate(h));
    testsupport::SolveTerm(h);
    h.Advance(600);
    ASSERT_TRUE(h.Tap("TermDialogPanelGO/Container/OK"));
    // 300 ms into the 1 s transition, so 700 ms of it are still to come when the change starts
    // another game.
    h.Advance(300);
    GetParam().change(game);
    fresh = game.theTerm;
    // Counted right after the change. Cells added or rebuilt by the old transition would alter the
    // number or, through the term, the check before it.
    size_t cells = h.Get("TermGridGO").ChildCount();
    h.Advance(3600); // past the new game's own pop-in

    EXPECT_EQ(game.theTerm, fresh);
    EXPECT_EQ(h.Get("TermGridGO").ChildCount(), cells);
    // A scale of 1 means that each cell has finished its pop-in and that no late redraw has
    // started it again.
    for (size_t i = 0; i < h.Get("TermGridGO").ChildCount(); ++i)
        EXPECT_EQ(h.Get("TermGridGO").Child(i)->GetLocalScale().x, 1.f);
}

INSTANTIATE_TEST_SUITE_P(Changes, ChangeDuringWin,
                         ::testing::Values(NewGameFromMenu{"Language",
                                                           [](testsupport::GameProbe& game) {
                                                               // The language is saved and the keyboard rebuilt
                                                               // before the new term is set, so term and keys
                                                               // belong to the same alphabet.
                                                               PlayerPrefsUtils::SetLanguage(
                                                                   Language::german);
                                                               GameVC::keyboard = std::make_unique<Keyboard>(
                                                                   Language::german);
                                                               game.ResetEntireGame();
                                                               game.SetNewTerm();
                                                           }},
                                           NewGameFromMenu{"ErrorsLimit",
                                                           [](testsupport::GameProbe& game) {
                                                               // Differs from the limit of 4 that Start sets by
                                                               // default. The language stays the same, so the
                                                               // keyboard object is kept.
                                                               PlayerPrefsUtils::SetErrorsLimit(5);
                                                               game.ResetEntireGame();
                                                               game.SetNewTerm();
                                                           }}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
