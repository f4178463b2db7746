#include "engine/Store/KeyValueStore.h"
#include "engine/Text/Unicode.h"
#include "game/Model/Keyboard.h"
#include "game/Model/Term.h"
#include "game/PlayerPrefsUtils.h"
#include "support/PrefsStore.h"

#include <climits>
#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <variant>
#include <vector>

// Whatever a foreign process or an older version left in the store, the game reads defaults or
// sound values and never crashes.
namespace {

using P = PlayerPrefsUtils;
using Stored = std::variant<std::string, int>;

void Put(engine::KeyValueStore& store, const std::string& key, const Stored& value) {
    if (const auto* text = std::get_if<std::string>(&value))
        store.SetString("HANGMAN." + key, *text);
    else
        store.SetInt("HANGMAN." + key, std::get<int>(value));
}

size_t GuessedCount(const Term& term) {
    size_t count = 0;
    for (const TermLetter& cell : term.GetLetters())
        count += cell.IsGuessed();
    return count;
}

size_t UsedCount(const Keyboard& keyboard) {
    size_t count = 0;
    for (const KeyboardLetter& key : keyboard.GetLetters())
        count += key.IsUsed();
    return count;
}

const std::string invalidUtf8 = "\xff\xfe\xc3";
const std::string withNul = std::string("1\0", 2);

struct HostileCase {
    const char* name;
    std::vector<std::pair<std::string, Stored>> stored;
    std::function<void()> check;
};

std::vector<HostileCase> HostileCases() {
    using C = TermCategory;
    return {
        {"language of another case",
         {{"languageSettings", "Serbian"}},
         [] { EXPECT_EQ(P::GetLanguage(), Language::english); }},
        {"language with a space",
         {{"languageSettings", "german "}},
         [] { EXPECT_EQ(P::GetLanguage(), Language::english); }},
        {"language by number",
         {{"languageSettings", "3"}},
         [] { EXPECT_EQ(P::GetLanguage(), Language::english); }},
        {"language as an int",
         {{"languageSettings", 3}},
         [] { EXPECT_EQ(P::GetLanguage(), Language::english); }},
        {"language not UTF-8",
         {{"languageSettings", invalidUtf8}},
         [] { EXPECT_EQ(P::GetLanguage(), Language::english); }},
        {"language with a NUL",
         {{"languageSettings", std::string("german\0", 7)}},
         [] { EXPECT_EQ(P::GetLanguage(), Language::english); }},
        {"excluded list of an unparsable language",
         {{"languageSettings", "klingon"}, {"excludedCategories.english", "movie"}},
         [] { EXPECT_TRUE(P::IsExcludedCategory(C::movie)); }},
        {"sound as an int 0",
         {{"soundSettings", 0}, {"kangarooSoundSettings", 0}},
         [] {
             EXPECT_TRUE(P::ShouldPlaySounds());
             EXPECT_TRUE(P::ShouldPlayKangarooSounds());
         }},
        {"flag with a NUL",
         {{"gameInProgress", withNul}, {"saidYesToRateApp", withNul}},
         [] {
             EXPECT_FALSE(P::IsGameInProgress());
             EXPECT_FALSE(P::WasUserAskedToRateApp());
         }},
        {"flags as ints",
         {{"gameInProgress", 1}, {"extraLetterIsUsedForThisTerm", 1}, {"saidNoToRateApp", 1}},
         [] {
             EXPECT_FALSE(P::IsGameInProgress());
             EXPECT_FALSE(P::IsExtraLetterIsUsedForThisTerm());
             EXPECT_FALSE(P::WasUserAskedToRateApp());
         }},
        {"counters as strings",
         {{"errorsLimit", "5"}, {"numberOfTokens", "100"}, {"termsPlayed", "1"}, {"pointsCount", "9"}},
         [] {
             EXPECT_EQ(P::GetErrorsLimit(), 4);
             EXPECT_EQ(P::GetNumberOfTokens(), 0);
             EXPECT_EQ(P::GetTermsPlayedCount(), 0);
             EXPECT_EQ(P::GetPointsCount(), 0);
         }},
        {"counters at the int limits",
         {{"numberOfTokens", INT_MAX}, {"termsWon", INT_MAX}, {"gamesWon", INT_MIN}},
         [] {
             P::IncrementTokensCount(10);
             P::IncrementTermsWonCount();
             EXPECT_EQ(P::GetNumberOfTokens(), INT_MAX);
             EXPECT_EQ(P::GetTermsWonCount(), INT_MAX);
             P::IncrementTokensCount(INT_MIN);
             EXPECT_EQ(P::GetNumberOfTokens(), -1);
             P::IncrementTokensCount(INT_MIN);
             EXPECT_EQ(P::GetNumberOfTokens(), INT_MIN);
             P::IncrementGamesWonCount();
             EXPECT_EQ(P::GetGamesWonCount(), INT_MIN + 1);
         }},
        {"advertised mark as a string or another int",
         {{"tulvarApp_zintaro", "1"}, {"tulvarApp_moplesh", 2}},
         [] {
             EXPECT_FALSE(P::IsGameAdvertised(TulvarApp::zintaro));
             EXPECT_FALSE(P::IsGameAdvertised(TulvarApp::moplesh));
         }},
        {"achievements as an int",
         {{"achievmentsWon", 12}},
         [] {
             EXPECT_EQ(P::GetAchievementsWon(), u"");
             EXPECT_FALSE(P::IsAchievementWon(AchievementType::totalTermWins5));
         }},
        {"lists of separators only",
         {{"excludedCategories.english", ";;;"}, {"latestTerms", ";"}},
         [] {
             EXPECT_EQ(P::GetExcludedCategories().size(), 4u);
             EXPECT_FALSE(P::IsExcludedCategory(C::adjective));
             EXPECT_EQ(P::GetLatestTerms(), (std::vector<std::u16string>{u"", u""}));
             EXPECT_FALSE(P::IsInTheLatestTerms(Term(C::adjective, u"x", u"")));
         }},
        {"lists not UTF-8",
         {{"excludedCategories.english", invalidUtf8 + ";movie"}, {"latestTerms", invalidUtf8}},
         [] {
             EXPECT_TRUE(P::IsExcludedCategory(C::movie));
             EXPECT_EQ(P::GetLatestTerms().size(), 1u);
             P::AddTermToLatest(Term(C::adjective, u"new", u""));
             EXPECT_EQ(P::GetLatestTerms().back(), u"NEW");
         }},
        {"categories used as an int",
         {{"categoriesUsedInThisGame", 5}},
         [] { EXPECT_TRUE(P::GetCategoriesUsedInThisGame().empty()); }},
        {"term category unknown",
         {{"currentTermCategory", "Movie"}, {"currentTermText", "Dog"}},
         [] {
             Term term = P::GetCurrentTerm();
             EXPECT_EQ(term.GetCategory(), C::adjective);
             EXPECT_EQ(term.GetText(), u"DOG");
         }},
        {"term text with an overlong word",
         {{"currentTermText", "ABCDEFGHIJKLMN"}, {"currentTermGuessedLetters", "1"}},
         [] {
             Term term = P::GetCurrentTerm();
             EXPECT_TRUE(term.GetLetters().empty());
             EXPECT_FALSE(term.IsValidTerm());
         }},
        {"term text of five rows",
         {{"currentTermText", "A B C D E F G H I J K L M N O P Q R S T U V W X Y Z"},
          {"currentTermGuessedLetters", std::string(60, '1')}},
         [] { EXPECT_TRUE(P::GetCurrentTerm().GetLetters().empty()); }},
        {"term text as an int",
         {{"currentTermText", 7}, {"currentTermDetails", 7}},
         [] {
             Term term = P::GetCurrentTerm();
             EXPECT_EQ(term.GetText(), u"");
             EXPECT_EQ(term.GetDetails(), u"");
         }},
        {"guessed letters of the right length in wide characters",
         {{"currentTermText", "CAT"}, {"currentTermGuessedLetters", "１１１１１１１１１１１１"}},
         [] { EXPECT_EQ(GuessedCount(P::GetCurrentTerm()), 0u); }},
        {"guessed letters not UTF-8",
         {{"currentTermText", "CAT"}, {"currentTermGuessedLetters", std::string(12, '\xff')}},
         [] { EXPECT_EQ(GuessedCount(P::GetCurrentTerm()), 0u); }},
        {"guessed letters as an int",
         {{"currentTermText", "CAT"}, {"currentTermGuessedLetters", 111}},
         [] { EXPECT_EQ(GuessedCount(P::GetCurrentTerm()), 0u); }},
        {"keyboard letters one short",
         {{"currentTermKeyboardLetters", std::string(25, '1')}},
         [] {
             Keyboard keyboard(Language::english);
             EXPECT_EQ(UsedCount(P::SetCurrentTermKeyboardLetters(keyboard)), 0u);
         }},
        {"keyboard letters with a NUL",
         {{"currentTermKeyboardLetters", std::string(25, '1') + '\0'}},
         [] {
             Keyboard keyboard(Language::english);
             EXPECT_EQ(UsedCount(P::SetCurrentTermKeyboardLetters(keyboard)), 25u);
         }},
        {"keyboard letters as an int",
         {{"currentTermKeyboardLetters", 1}},
         [] {
             Keyboard keyboard(Language::english);
             EXPECT_EQ(UsedCount(P::SetCurrentTermKeyboardLetters(keyboard)), 0u);
         }},
    };
}

TEST(HostileStore, EveryReaderFallsBackOnAStrangeValue) {
    for (const HostileCase& c : HostileCases()) {
        SCOPED_TRACE(c.name);
        testsupport::PrefsStore prefs;
        for (const auto& [key, value] : c.stored)
            Put(prefs.Store(), key, value);
        c.check();
    }
}

// ---- A randomised run -------------------------------------------------------------------------

std::vector<std::string> AllKeys() {
    std::vector<std::string> keys;
    for (int i = 0; i <= static_cast<int>(PlayerPrefsKey::tulvarApp_); ++i)
        keys.emplace_back(EnumName(static_cast<PlayerPrefsKey>(i)));
    for (const char* language : {"english", "serbian", "filipino", "german", "klingon"})
        keys.push_back(std::string("excludedCategories.") + language);
    keys.push_back("tulvarApp_zintaro");
    keys.push_back("tulvarApp_moplesh");
    return keys;
}

// Pieces that exercise the parsers: names, separators, flags, and bytes that are not UTF-8.
std::string RandomString(std::mt19937& random) {
    static const std::vector<std::string> pieces = {"english",
                                                    "serbian",
                                                    "german",
                                                    "movie",
                                                    "song",
                                                    "adjective",
                                                    "termWinsInARow2",
                                                    "totalGameWins1",
                                                    ";",
                                                    ";;",
                                                    "1",
                                                    "0",
                                                    "",
                                                    " ",
                                                    "ß",
                                                    "Ђ",
                                                    "\xff",
                                                    "\xc3",
                                                    "\xe2\x80",
                                                    "\0",
                                                    "A B",
                                                    "ABCDEFGHIJKLMNOP"};
    std::string text;
    int parts = std::uniform_int_distribution<int>(0, 12)(random);
    for (int i = 0; i < parts; ++i) {
        if (random() % 4 == 0) {
            text += static_cast<char>(random() % 256);
        } else {
            const std::string& piece = pieces[random() % pieces.size()];
            text += piece.empty() && random() % 2 ? std::string(1, '\0') : piece;
        }
    }
    if (random() % 5 == 0)
        text = std::string(std::uniform_int_distribution<size_t>(0, 60)(random), random() % 2 ? '1' : '0');
    return text;
}

int RandomInt(std::mt19937& random) {
    switch (random() % 4) {
    case 0:
        return random() % 2 ? INT_MAX - static_cast<int>(random() % 3)
                            : INT_MIN + static_cast<int>(random() % 3);
    case 1:
        return static_cast<int>(random() % 7) - 1;
    default:
        return static_cast<int>(random());
    }
}

void CallEveryReader() {
    Language language = P::GetLanguage();
    EXPECT_GE(static_cast<int>(language), 0);
    EXPECT_LE(static_cast<int>(language), 3);
    (void)P::ShouldPlaySounds();
    (void)P::ShouldPlayKangarooSounds();
    (void)P::GetErrorsLimit();
    (void)P::GetNumberOfTokens();
    (void)P::IsInTheLatestTerms(Term(TermCategory::movie, u"movie", u""));
    (void)P::GetTermsPlayedCount();
    (void)P::GetTermsWonCount();
    (void)P::GetTermsWonInARowCount();
    (void)P::GetGamesWonCount();
    for (int i = 0; i < 20; ++i)
        (void)P::IsAchievementWon(static_cast<AchievementType>(i));
    (void)P::WasUserAskedToRateApp();
    std::vector<std::u16string> excluded = P::GetExcludedCategories();
    for (int i = 0; i < 30; ++i) {
        auto category = static_cast<TermCategory>(i);
        EXPECT_EQ(P::IsExcludedCategory(category), P::IsExcludedCategory(category, &excluded));
    }
    (void)P::IsGameInProgress();
    (void)P::GetPointsCount();
    (void)P::GetErrorsCount();
    (void)P::IsExtraLetterIsUsedForThisTerm();
    (void)P::IsSwitchedTermIsUsedForThisGame();
    (void)P::IsExtraLifeIsUsedForThisTerm();
    (void)P::IsExtraLetterIsPendingForThisTerm();
    (void)P::IsExtraLifeIsPendingForThisTerm();
    for (TermCategory category : P::GetCategoriesUsedInThisGame())
        EXPECT_LE(static_cast<int>(category), 29);
    Term term = P::GetCurrentTerm();
    EXPECT_LE(GuessedCount(term), term.GetLetters().size());
    for (Language keyboardLanguage : {Language::english, Language::serbian, Language::german}) {
        Keyboard keyboard(keyboardLanguage);
        P::SetCurrentTermKeyboardLetters(keyboard);
    }
    (void)P::IsGameAdvertised(TulvarApp::zintaro);
    (void)P::IsGameAdvertised(TulvarApp::moplesh);
}

// The read-modify-write operations must cope with whatever they read.
void CallEveryUpdater(std::mt19937& random) {
    size_t before = P::GetLatestTerms().size();
    P::AddTermToLatest(Term(TermCategory::song, u"song", u""));
    size_t after = P::GetLatestTerms().size();
    EXPECT_TRUE(after == before + 1 || (before >= 100 && after == before)) << before << " " << after;
    P::IncrementTokensCount(RandomInt(random));
    P::IncrementTermsPlayedCount();
    P::IncrementTermsWonCount();
    P::IncrementTermsWonInARowCount();
    P::IncrementGamesWonCount();
    P::AddAchievementToWon(static_cast<AchievementType>(random() % 20));
    P::AddCategoryToExcluded(static_cast<TermCategory>(random() % 30));
    auto removed = static_cast<TermCategory>(random() % 30);
    P::RemoveCategoryFromExcluded(removed);
    EXPECT_FALSE(P::IsExcludedCategory(removed));
}

TEST(HostileStore, RandomValuesUnderEveryKeyNeverBreakAReader) {
    const unsigned seed = ::testing::UnitTest::GetInstance()->random_seed() + 20240611u;
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    testsupport::PrefsStore prefs;
    const std::vector<std::string> keys = AllKeys();
    for (int round = 0; round < 150; ++round) {
        for (const std::string& key : keys) {
            switch (random() % 4) {
            case 0:
                Put(prefs.Store(), key, RandomString(random));
                break;
            case 1:
                Put(prefs.Store(), key, RandomInt(random));
                break;
            default:
                break; // leave what the last round wrote
            }
        }
        CallEveryReader();
        CallEveryUpdater(random);
        if (::testing::Test::HasFailure())
            break;
    }
}

} // namespace
