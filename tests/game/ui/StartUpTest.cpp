/*
 * These tests fill the saved preferences as an earlier run would have left them, launch the game
 * and check what it makes of them: a welcome panel, a new game, a resumed term or a replacement
 * term. SaveGameInProgress writes a consistent saved game, which single tests then spoil in one
 * respect before launching. Preferences are static state, so a harness or a store must be in place
 * before they are written. The last tests cover the rating prompt and leaving the app.
 */
#include "engine/Text/Unicode.h"
#include "engine/UI/Text.h"
#include "game/Model/Keyboard.h"
#include "game/Model/Term.h"
#include "game/PlayerPrefsUtils.h"
#include "game/Translations/Translations.h"
#include "game/Utils.h"
#include "support/GameHarness.h"
#include "support/GameProbe.h"
#include "support/TempDir.h"

#include <algorithm>
#include <climits>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>

namespace {

// A game saved mid-term by an earlier run: a term with some letters found, their keys used, points
// and errors.
void SaveGameInProgress(const Term& term, const std::u16string& foundLetters, int points, int errors) {
    // Works on a copy because the caller's term is const. The same letters mark cells and keys, so
    // the two saved states agree as long as the term's letters exist on the English keyboard.
    Term saved = term;
    Keyboard keys(Language::english);
    // Cells without a value, such as a space, are passed over and stay unguessed.
    for (TermLetter& cell : saved.GetLetters())
        if (cell.HasValue() && foundLetters.find(cell.GetValue()) != std::u16string::npos)
            cell.SetAsGuessed();
    for (KeyboardLetter& key : keys.GetLetters())
        if (foundLetters.find(key.GetValue()) != std::u16string::npos)
            key.SetAsUsed();
    // Term, guessed cells and keys are saved separately, which lets a test overwrite the keys
    // alone and produce a mismatch.
    PlayerPrefsUtils::SaveCurrentTerm(saved);
    PlayerPrefsUtils::SaveCurrentTermGuessedLetters(saved);
    PlayerPrefsUtils::SaveCurrentTermKeyboardLetters(keys);
    // Five played terms rule out a first launch and give a baseline: a resumed term leaves the
    // count at 5, a newly drawn one makes it 6.
    for (int i = 0; i < 5; ++i)
        PlayerPrefsUtils::IncrementTermsPlayedCount();
    PlayerPrefsUtils::SetPointsCount(points);
    PlayerPrefsUtils::SetErrorsCount(errors);
    PlayerPrefsUtils::SaveCategoriesUsedInThisGame({TermCategory::movie, TermCategory::proverb});
    PlayerPrefsUtils::SetExtraLetterIsUsedForThisTerm(true);
    // Without this flag the launch starts a new game and ignores the saved points.
    PlayerPrefsUtils::SetGameInProgressValue(true);
}

TEST(StartUp, AFirstLaunchShowsTheWelcomePanelAndDrawsNoTerm) {
    testsupport::GameHarness h;
    testsupport::GameProbe& game = h.Launch();
    EXPECT_TRUE(game.isFirstLaunch);
    EXPECT_TRUE(h.Get("WelcomePanelGO").IsActiveSelf());
    // No term is drawn yet, so the played count stays at 0, while the keyboard already exists.
    EXPECT_EQ(game.theTerm, nullptr);
    EXPECT_EQ(PlayerPrefsUtils::GetTermsPlayedCount(), 0);
    ASSERT_NE(GameVC::keyboard, nullptr);
    EXPECT_EQ(GameVC::keyboard->GetLanguage(), Language::english);
}

TEST(StartUp, WithoutAGameInProgressANewGameStarts) {
    testsupport::GameHarness h;
    for (int i = 0; i < 5; ++i)
        PlayerPrefsUtils::IncrementTermsPlayedCount();
    // These 7 points belong to no game in progress, so the launch has to discard them in both the
    // field and the preference.
    PlayerPrefsUtils::SetPointsCount(7);
    PlayerPrefsUtils::SetGameInProgressValue(false);
    testsupport::GameProbe& game = h.Launch();
    EXPECT_FALSE(game.isFirstLaunch);
    EXPECT_FALSE(h.Get("WelcomePanelGO").IsActiveSelf());
    ASSERT_NE(game.theTerm, nullptr);
    EXPECT_EQ(PlayerPrefsUtils::GetTermsPlayedCount(), 6);
    EXPECT_EQ(game.pointsCount, 0);
    EXPECT_EQ(PlayerPrefsUtils::GetPointsCount(), 0);
    EXPECT_TRUE(PlayerPrefsUtils::IsGameInProgress());
    // The list starts over with each game and so holds just the category of the term drawn now.
    EXPECT_EQ(game.categoriesUsedInGame, std::vector<TermCategory>{game.theTerm->GetCategory()});
    // The new term is saved during the launch, so an interruption right afterwards could still
    // resume it.
    EXPECT_EQ(PlayerPrefsUtils::GetCurrentTerm().GetText(), game.theTerm->GetText());
    EXPECT_TRUE(h.Logged("TERM: " + engine::ToUtf8(game.theTerm->GetText()) + ", " +
                         engine::ToUtf8(game.theTerm->GetDetails())));
}

TEST(StartUp, ASavedGameResumesExactly) {
    testsupport::GameHarness h;
    Term term(TermCategory::proverb, u"Piece of cake", u"Easy.");
    // The letters are given in capitals because the term holds its text that way, although it was
    // built from "Piece of cake".
    SaveGameInProgress(term, u"PEC", 3, 2);
    testsupport::GameProbe& game = h.Launch();
    ASSERT_NE(game.theTerm, nullptr);
    EXPECT_EQ(game.theTerm->GetText(), u"PIECE OF CAKE");
    EXPECT_EQ(game.pointsCount, 3);
    EXPECT_EQ(game.errorsCount, 2);
    EXPECT_TRUE(game.extraLetterIsUsedForThisTerm);
    EXPECT_EQ(game.categoriesUsedInGame,
              (std::vector<TermCategory>{TermCategory::movie, TermCategory::proverb}));
    // With P, E and C found, 6 of the 11 letters of PIECE OF CAKE are open. The cells for the
    // spaces have no value and must not count as guessed.
    for (const TermLetter& cell : game.theTerm->GetLetters())
        EXPECT_EQ(cell.IsGuessed(),
                  cell.HasValue() && std::u16string(u"PEC").find(cell.GetValue()) != std::u16string::npos)
            << engine::ToUtf8(cell.GetValue());
    for (const KeyboardLetter& key : GameVC::keyboard->GetLetters())
        EXPECT_EQ(key.IsUsed(), std::u16string(u"PEC").find(key.GetValue()) != std::u16string::npos);
    EXPECT_EQ(PlayerPrefsUtils::GetTermsPlayedCount(), 5); // a resumed term is not a new one
    EXPECT_TRUE(h.Logged("Term from interrupted game: PIECE OF CAKE, Easy."));
    EXPECT_EQ(PlayerPrefsUtils::GetErrorsCount(), 2);
    EXPECT_EQ(PlayerPrefsUtils::GetPointsCount(), 3);
}

TEST(StartUp, AGuessedOrInconsistentSavedTermGivesANewTermWithThePointsKept) {
    // The text has a default, so just the Cyrillic case names its own. In the first case the whole
    // alphabet is found, which opens each letter of the term.
    struct Case {
        const char* name;
        std::u16string found;
        bool keysDisagree;
        const char* line;
        std::u16string text = u"Piece of cake";
    } cases[] = {
        {"guessed", u"ABCDEFGHIJKLMNOPQRSTUVWXYZ", false,
         "Term from interrupted game was guessed. Making new one."},
        {"keys disagree", u"PE", true, "Keyboard not matching with term state. Making new one."},
        // A Cyrillic term left beside the Latin keyboard could never be finished.
        {"letters without keys", u"", false, "Keyboard not matching with term state. Making new one.",
         u"Ко рано рани"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::GameHarness h;
        Term term(TermCategory::proverb, c.text, u"");
        SaveGameInProgress(term, c.found, 4, 1);
        if (c.keysDisagree) {
            // Overwrites the saved keys only; the cells keep P and E open. Indexes follow the
            // alphabet from 0, so 2 is C, 4 is E, 15 is P and 25 is Z. C is the one conflict: it
            // is in the term and pressed, yet its cells are closed.
            Keyboard keys(Language::english);
            keys.GetLetters()[25].SetAsUsed(); // Z pressed, and the term has no Z: fine
            keys.GetLetters()[2].SetAsUsed();  // C pressed but its cells not revealed: not fine
            keys.GetLetters()[4].SetAsUsed();
            keys.GetLetters()[15].SetAsUsed();
            PlayerPrefsUtils::SaveCurrentTermKeyboardLetters(keys);
        }
        testsupport::GameProbe& game = h.Launch();
        EXPECT_TRUE(h.Logged(c.line));
        ASSERT_NE(game.theTerm, nullptr);
        EXPECT_EQ(game.pointsCount, 4);
        // Two categories come from the saved game and the third from the replacement term, so the
        // game goes on instead of starting over. Its 4 points stay, the played count goes from 5
        // to 6 and the errors return to 0.
        EXPECT_EQ(game.categoriesUsedInGame.size(), 3u);
        EXPECT_EQ(PlayerPrefsUtils::GetTermsPlayedCount(), 6);
        EXPECT_EQ(game.errorsCount, 0);
    }
}

// A store edited by hand or left by an older version: every saved number is read within its range,
// the game reaches its first frame with rows a player can read, and the log names what was off.
TEST(StartUp, SavedNumbersOutOfTheirRangesAreReadWithinThem) {
    // Stored values come first, then those expected after the launch. Too many errors or points
    // end the saved game, so a new one starts at 0 and 0. Negative counts are read as 0 and the
    // term resumes. A limit other than 4 or 5 is read as 4, which is why 6 errors under a stored 7
    // are a loss. An empty logged list checks nothing in the log.
    struct Case {
        const char* name;
        int storedLimit, storedPoints, storedErrors;
        int limit, points, errors; // as the game then stands
        bool resumed;              // the saved term, or a new game
        std::vector<std::string> logged;
    } cases[] = {
        {"errors at the int limit", 4, 3, INT_MAX, 4, 0, 0, false, {"Saved errorsCount 2147483647"}},
        {"errors past the limit", 4, 3, 9, 4, 0, 0, false, {"Saved errorsCount 9"}},
        {"errors at the limit", 4, 3, 4, 4, 0, 0, false, {"was already lost"}},
        {"errors below zero", 4, 3, -5, 4, 3, 0, true, {"Saved errorsCount -5"}},
        {"points at the int limit", 4, INT_MAX, 1, 4, 0, 0, false, {"Saved pointsCount 2147483647"}},
        {"points at ten", 4, 10, 1, 4, 0, 0, false, {"was already won"}},
        {"points below zero", 4, -3, 1, 4, 0, 1, true, {"Saved pointsCount -3"}},
        {"the limit at the int minimum", INT_MIN, 3, 2, 4, 3, 2, true, {"Saved errorsLimit -2147483648"}},
        {"the limit at zero", 0, 3, 2, 4, 3, 2, true, {"Saved errorsLimit 0"}},
        {"the limit at seven, errors above four", 7, 3, 6, 4, 0, 0, false, {"Saved errorsLimit 7"}},
        {"the limit at five", 5, 3, 4, 5, 3, 4, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::GameHarness h;
        Term term(TermCategory::proverb, u"Piece of cake", u"Easy.");
        SaveGameInProgress(term, u"PEC", c.storedPoints, c.storedErrors);
        // SaveGameInProgress does not touch the limit, so it is stored here, still before the
        // launch.
        PlayerPrefsUtils::SetErrorsLimit(c.storedLimit);
        testsupport::GameProbe& game = h.Launch();
        h.Advance(2000);

        ASSERT_NE(game.theTerm, nullptr);
        EXPECT_EQ(game.theTerm->GetText() == u"PIECE OF CAKE", c.resumed);
        EXPECT_EQ(PlayerPrefsUtils::GetErrorsLimit(), c.limit);
        EXPECT_EQ(game.pointsCount, c.points);
        EXPECT_EQ(game.errorsCount, c.errors);
        // The preferences must hold the corrected numbers too, or the next launch would meet the
        // bad ones again.
        EXPECT_EQ(PlayerPrefsUtils::GetPointsCount(), c.points);
        EXPECT_EQ(PlayerPrefsUtils::GetErrorsCount(), c.errors);
        // One marker per life, the used ones marked; one win mark per point.
        engine::GameObject* errors = &h.Get("BackgroundGO/Errors/Grid");
        // Stops the case here when the number of markers is wrong, before the loop counts the used
        // ones.
        ASSERT_EQ(errors->ChildCount(), static_cast<size_t>(c.limit));
        int used = 0;
        // IsActiveSelf is a bool, so adding it counts the active marks.
        for (size_t i = 0; i < errors->ChildCount(); ++i)
            used += errors->Child(i)->FindChild("Used")->IsActiveSelf();
        EXPECT_EQ(used, c.errors);
        int won = 0;
        for (int i = 1; i <= 10; ++i)
            won +=
                h.Get("BackgroundGO/Points/Grid/Point" + std::to_string(i)).FindChild("Win")->IsActiveSelf();
        EXPECT_EQ(won, c.points);
        // The texts that quote the limit quote the one in play.
        std::u16string limit = engine::ToUtf16(std::to_string(c.limit));
        std::u16string errorsText = Translations::Get(TranslationKey::errorsExplanationMessage);
        // For a limit of 4 this looks for "make 4,", where the comma marks the end of the number.
        // The wording is English, the language these launches use.
        EXPECT_NE(errorsText.find(u"make " + limit + u","), std::u16string::npos)
            << engine::ToUtf8(errorsText);
        // Each entry needs to be just a part of some log line, so wording around it may change.
        for (const std::string& line : c.logged)
            EXPECT_TRUE(std::any_of(h.Log().begin(), h.Log().end(), [&](const std::string& l) {
                return l.find(line) != std::string::npos;
            })) << line;
        // A resumed term must accept key clicks by now; for a new game this is not required.
        EXPECT_TRUE(game.keyboardClicksAllowed || !c.resumed);
    }
}

// A full disk lets no file grow: the store cannot make its WAL index, yet the saved game resumes.
TEST(StartUp, ASavedGameOnADiskThatTakesNoWriteStillResumes) {
    testsupport::TempDir dir;
    auto file = dir.Path() / engine::KeyValueStore::fileName;
    {
        // The inner scope closes the store before the child process opens the same file. The
        // static pointer is cleared first, as it would otherwise outlive the store it points to.
        engine::KeyValueStore store(file);
        PlayerPrefsUtils::SetStore(&store);
        SaveGameInProgress(Term(TermCategory::proverb, u"Piece of cake", u"Easy."), u"PEC", 3, 2);
        PlayerPrefsUtils::SetStore(nullptr);
    }
    auto resumeWithoutWrites = [&] {
        // Exceeding the file size limit raises SIGXFSZ, which by default ends the process.
        // Ignored, the write fails with an error instead and the store has to cope with it.
        signal(SIGXFSZ, SIG_IGN);
        rlimit none{0, 0};
        // The limit holds for the whole process, so this lambda may run only in the child that
        // EXPECT_EXIT starts; in the test process it would stop later tests from writing.
        setrlimit(RLIMIT_FSIZE, &none);
        testsupport::GameHarness h;
        h.UseStoreAt(file);
        testsupport::GameProbe& game = h.Launch();
        // The checks are folded into one bool because the exit code is the child's only report.
        bool resumed = game.theTerm && game.theTerm->GetText() == u"PIECE OF CAKE" && game.pointsCount == 3 &&
                       game.errorsCount == 2 && !game.isFirstLaunch;
        // std::exit does not destroy local objects, so the harness is not torn down while writes
        // are failing.
        std::exit(resumed ? 0 : 1);
    };
    // Not even the death test's own record of the child's output can grow: the exit code tells.
    EXPECT_EXIT(resumeWithoutWrites(), ::testing::ExitedWithCode(0), "");
    // Back in the parent, no file in the folder may carry this mark in its name after the child
    // has opened the store.
    for (auto& entry : std::filesystem::directory_iterator(dir.Path()))
        EXPECT_EQ(entry.path().filename().string().find(".unreadable-"), std::string::npos) << entry.path();
}

TEST(StartUp, TheRatingPromptAsksOnceWhenAllThreeConditionsHold) {
    testsupport::GameHarness h;
    for (int i = 0; i < 5; ++i)
        PlayerPrefsUtils::IncrementTermsPlayedCount();
    testsupport::GameProbe& game = h.Launch();
    // Hides the dialog first, so an active panel afterwards comes from this new term and not from
    // an earlier prompt.
    auto askedAfterNewTerm = [&](int points) {
        h.Get("DialogPanelGO").SetActive(false);
        game.pointsCount = points;
        game.SetNewTerm();
        return h.Get("DialogPanelGO").IsActiveSelf();
    };
    for (int i = 0; i < 30; ++i)
        PlayerPrefsUtils::IncrementTermsWonCount();
    EXPECT_FALSE(askedAfterNewTerm(1)); // 30 terms won is not enough
    PlayerPrefsUtils::IncrementTermsWonCount();
    // With 31 wins the prompt depends on the points: 0 and 2 do not ask, 1 does.
    EXPECT_FALSE(askedAfterNewTerm(0));
    EXPECT_FALSE(askedAfterNewTerm(2));
    EXPECT_TRUE(askedAfterNewTerm(1));
    EXPECT_EQ(h.Get("DialogPanelGO/Container/Title").GetComponentInChildren<engine::Text>()->text,
              engine::ToUpper(Translations::Get(TranslationKey::feedbackTitle)));
    EXPECT_EQ(h.Get("DialogPanelGO/Container/Message").GetComponentInChildren<engine::Text>()->text,
              Translations::Get(TranslationKey::feedbackMessage));
    EXPECT_TRUE(askedAfterNewTerm(1)); // until it is answered

    // No records the refusal and asks no more.
    ASSERT_TRUE(h.Tap("DialogPanelGO/Container/No"));
    // A refusal is recorded apart from a yes and opens no page. Afterwards the same 31 wins and 1
    // point no longer bring up the prompt.
    EXPECT_TRUE(PlayerPrefsUtils::UserSaidNoToRateApp());
    EXPECT_FALSE(PlayerPrefsUtils::UserSaidYesToRateApp());
    EXPECT_TRUE(h.Engine().GetApplication().OpenedUrls().empty());
    EXPECT_FALSE(askedAfterNewTerm(1));
}

TEST(StartUp, YesToTheRatingPromptRecordsItAndOpensTheStorePage) {
    testsupport::GameHarness h;
    for (int i = 0; i < 5; ++i)
        PlayerPrefsUtils::IncrementTermsPlayedCount();
    // 31 is the smallest number that passes, since 30 wins are not enough.
    for (int i = 0; i < 31; ++i)
        PlayerPrefsUtils::IncrementTermsWonCount();
    testsupport::GameProbe& game = h.Launch();
    // Set after the launch, because starting a new game puts the points back to 0.
    game.pointsCount = 1;
    game.SetNewTerm();
    ASSERT_TRUE(h.Tap("DialogPanelGO/Container/Yes"));
    EXPECT_FALSE(h.Get("DialogPanelGO").IsActiveSelf());
    EXPECT_TRUE(PlayerPrefsUtils::UserSaidYesToRateApp());
    // Exactly one page is opened, so a single tap must not trigger the action twice.
    EXPECT_EQ(h.Engine().GetApplication().OpenedUrls().size(), 1u);
    EXPECT_TRUE(PlayerPrefsUtils::WasUserAskedToRateApp());
}

TEST(StartUp, TheBackKeyOnTheDesktopDoesNothingAndExitMovesToTheBackground) {
    testsupport::GameHarness h;
    h.Launch();
    h.PressBack();
    // The frame gives the game a chance to act on the key before the counter is read.
    h.Frame();
    EXPECT_EQ(h.Engine().GetApplication().BackgroundMoves(), 0);
    EXPECT_TRUE(h.Get("WelcomePanelGO").IsActiveSelf());
    // Called directly, this raises the count from 0 to 1 and leaves the scene as it was, with the
    // welcome panel still shown.
    Utils::CloseAndroidApp();
    EXPECT_EQ(h.Engine().GetApplication().BackgroundMoves(), 1);
    EXPECT_TRUE(h.Get("WelcomePanelGO").IsActiveSelf());
}

} // namespace
