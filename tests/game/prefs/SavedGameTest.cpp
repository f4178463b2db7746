#include "engine/Store/KeyValueStore.h"
#include "game/Model/Keyboard.h"
#include "game/Model/Term.h"
#include "game/PlayerPrefsUtils.h"
#include "support/Bounded.h"
#include "support/PrefsStore.h"
#include "support/TempDir.h"

#include <algorithm>
#include <csignal>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using P = PlayerPrefsUtils;

class SavedGame : public ::testing::Test {
protected:
    std::string Raw(const std::string& key) { return prefs.Store().GetString("HANGMAN." + key, "<absent>"); }
    void Put(const std::string& key, const std::string& value) {
        prefs.Store().SetString("HANGMAN." + key, value);
    }

    testsupport::PrefsStore prefs;
};

// Three rows: DON'T COUNT / YOUR / CHICKENS, 36 cells with an apostrophe among them.
Term ThreeRowTerm() {
    return Term(TermCategory::proverb, u"Don't count your chickens", u"before they hatch");
}

void Guess(Term& term, std::u16string_view letter) {
    for (TermLetter& cell : term.GetLetters())
        if (cell.GetValue() == letter)
            cell.SetAsGuessed();
}

std::vector<bool> GuessedFlags(const Term& term) {
    std::vector<bool> flags;
    for (const TermLetter& cell : term.GetLetters())
        flags.push_back(cell.IsGuessed());
    return flags;
}

std::vector<bool> UsedFlags(const Keyboard& keyboard) {
    std::vector<bool> flags;
    for (const KeyboardLetter& key : keyboard.GetLetters())
        flags.push_back(key.IsUsed());
    return flags;
}

// ---- The current term -------------------------------------------------------------------------

TEST_F(SavedGame, ATermSavedMidGameIsRebuiltWithTheSameGuessedCells) {
    Term term = ThreeRowTerm();
    ASSERT_EQ(term.GetTermRows().size(), 3u);
    ASSERT_EQ(term.GetLetters().size(), 36u);
    Guess(term, u"O");
    Guess(term, u"C");
    P::SaveCurrentTerm(term);
    EXPECT_EQ(Raw("currentTermCategory"), "proverb");
    EXPECT_EQ(Raw("currentTermText"), "DON'T COUNT YOUR CHICKENS");
    EXPECT_EQ(Raw("currentTermDetails"), "before they hatch");
    EXPECT_EQ(Raw("currentTermGuessedLetters"), "010000110000"
                                                "000001000000"
                                                "001001000000");
    Guess(term, u"N");
    P::SaveCurrentTermGuessedLetters(term);

    Term rebuilt = P::GetCurrentTerm();
    EXPECT_EQ(rebuilt.GetCategory(), TermCategory::proverb);
    EXPECT_EQ(rebuilt.GetText(), u"DON'T COUNT YOUR CHICKENS");
    EXPECT_EQ(rebuilt.GetDetails(), u"before they hatch");
    EXPECT_EQ(rebuilt.GetTermRows(), term.GetTermRows());
    EXPECT_EQ(GuessedFlags(rebuilt), GuessedFlags(term));
    EXPECT_FALSE(rebuilt.IsGuessed());
}

TEST_F(SavedGame, CyrillicAndGermanTextsSurviveTheRoundTrip) {
    for (const char16_t* text : {u"Ђорђе Балашевић", u"Fußball über alles"}) {
        Term term(TermCategory::singerMale, text, u"Детаљи ß");
        Guess(term, u"Ђ");
        Guess(term, u"ß");
        P::SaveCurrentTerm(term);
        Term rebuilt = P::GetCurrentTerm();
        EXPECT_EQ(rebuilt.GetText(), term.GetText());
        EXPECT_EQ(rebuilt.GetDetails(), u"Детаљи ß");
        EXPECT_EQ(GuessedFlags(rebuilt), GuessedFlags(term));
    }
}

TEST_F(SavedGame, GuessedLettersOfAnotherLengthRestoreNothing) {
    Term term = ThreeRowTerm();
    P::SaveCurrentTerm(term);
    std::vector<bool> none(36, false);
    for (const std::string& stored :
         {std::string(35, '1'), std::string(37, '1'), std::string(), std::string(12, '1')}) {
        Put("currentTermGuessedLetters", stored);
        EXPECT_EQ(GuessedFlags(P::GetCurrentTerm()), none) << stored.size();
    }
    // Of the right length, only "1" marks a cell.
    Put("currentTermGuessedLetters", "1x1 Y0" + std::string(30, '0'));
    std::vector<bool> flags = GuessedFlags(P::GetCurrentTerm());
    EXPECT_TRUE(flags[0]);
    EXPECT_TRUE(flags[2]);
    EXPECT_EQ(std::count(flags.begin(), flags.end(), true), 2);
}

TEST_F(SavedGame, NoSavedTermRebuildsAnEmptyAdjective) {
    Term term = P::GetCurrentTerm();
    EXPECT_EQ(term.GetCategory(), TermCategory::adjective);
    EXPECT_EQ(term.GetText(), u"");
    EXPECT_EQ(term.GetDetails(), u"");
}

// ---- The keyboard -----------------------------------------------------------------------------

TEST_F(SavedGame, KeyboardUsedFlagsAreSavedAndRestored) {
    Keyboard keyboard(Language::german);
    ASSERT_EQ(keyboard.GetLetters().size(), 30u);
    keyboard.GetLetters()[0].SetAsUsed();
    keyboard.GetLetters()[29].SetAsUsed();
    P::SaveCurrentTermKeyboardLetters(keyboard);
    EXPECT_EQ(Raw("currentTermKeyboardLetters"), "1" + std::string(28, '0') + "1");

    Keyboard fresh(Language::german);
    fresh.GetLetters()[5].SetAsUsed(); // restoring adds marks, it never clears one
    Keyboard& same = P::SetCurrentTermKeyboardLetters(fresh);
    EXPECT_EQ(&same, &fresh);
    std::vector<bool> expected(30, false);
    expected[0] = expected[5] = expected[29] = true;
    EXPECT_EQ(UsedFlags(fresh), expected);
}

TEST_F(SavedGame, KeyboardLettersOfAnotherLengthRestoreNothing) {
    Keyboard english(Language::english);
    for (KeyboardLetter& key : english.GetLetters())
        key.SetAsUsed();
    P::SaveCurrentTermKeyboardLetters(english);
    Keyboard german(Language::german);
    P::SetCurrentTermKeyboardLetters(german);
    EXPECT_EQ(UsedFlags(german), std::vector<bool>(30, false));

    Put("currentTermKeyboardLetters", "");
    Keyboard serbian(Language::serbian);
    P::SetCurrentTermKeyboardLetters(serbian);
    EXPECT_EQ(UsedFlags(serbian), std::vector<bool>(30, false));
}

// ---- A killed process -------------------------------------------------------------------------

// The game has no shutdown: whatever a key press wrote must be there after the process is killed.
TEST(SavedGameAcrossProcesses, AGameWrittenByAKilledProcessReadsBack) {
    testsupport::TempDir dir;
    auto file = dir.Path() / engine::KeyValueStore::fileName;
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The store is opened after the fork: a database connection must not cross one.
        engine::KeyValueStore store(file);
        P::SetStore(&store);
        Term term = ThreeRowTerm();
        Keyboard keyboard(Language::english);
        P::SaveCurrentTerm(term);
        P::SaveCurrentTermKeyboardLetters(keyboard);
        P::SaveCategoriesUsedInThisGame({TermCategory::movie, TermCategory::proverb});
        P::SetGameInProgressValue(true);
        for (std::u16string_view letter : {u"O", u"X", u"C"}) {
            for (KeyboardLetter& key : keyboard.GetLetters())
                if (key.GetValue() == letter)
                    key.SetAsUsed();
            P::SaveCurrentTermKeyboardLetters(keyboard);
            Guess(term, letter);
            P::SaveCurrentTermGuessedLetters(term);
        }
        P::SetPointsCount(4);
        P::SetErrorsCount(1);
        P::SetExtraLifeIsUsedForThisTerm(true);
        raise(SIGKILL);
    }
    auto status = testsupport::WaitForChild(child, "the process playing the game");
    ASSERT_TRUE(status && WIFSIGNALED(*status));
    ASSERT_EQ(WTERMSIG(*status), SIGKILL);

    engine::KeyValueStore store(file);
    P::SetStore(&store);
    EXPECT_TRUE(P::IsGameInProgress());
    EXPECT_EQ(P::GetPointsCount(), 4);
    EXPECT_EQ(P::GetErrorsCount(), 1);
    EXPECT_TRUE(P::IsExtraLifeIsUsedForThisTerm());
    EXPECT_FALSE(P::IsExtraLetterIsUsedForThisTerm());
    EXPECT_EQ(P::GetCategoriesUsedInThisGame(),
              (std::vector<TermCategory>{TermCategory::movie, TermCategory::proverb}));
    Term expectedTerm = ThreeRowTerm();
    Guess(expectedTerm, u"O");
    Guess(expectedTerm, u"C");
    Term term = P::GetCurrentTerm();
    EXPECT_EQ(term.GetText(), expectedTerm.GetText());
    EXPECT_EQ(GuessedFlags(term), GuessedFlags(expectedTerm));
    Keyboard keyboard(Language::english);
    P::SetCurrentTermKeyboardLetters(keyboard);
    std::vector<bool> used(26, false);
    used[u'O' - u'A'] = used[u'X' - u'A'] = used[u'C' - u'A'] = true;
    EXPECT_EQ(UsedFlags(keyboard), used);
    P::SetStore(nullptr);
}

} // namespace
