#include "engine/Store/KeyValueStore.h"
#include "engine/Text/Unicode.h"
#include "game/Model/Term.h"
#include "game/PlayerPrefsUtils.h"
#include "support/PrefsStore.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using P = PlayerPrefsUtils;

class Prefs : public ::testing::Test {
protected:
    std::string Raw(const std::string& key) { return prefs.Store().GetString("HANGMAN." + key, "<absent>"); }
    int RawInt(const std::string& key) { return prefs.Store().GetInt("HANGMAN." + key, -999); }
    void Put(const std::string& key, const std::string& value) {
        prefs.Store().SetString("HANGMAN." + key, value);
    }

    testsupport::PrefsStore prefs;
};

Term T(std::u16string text) {
    return Term(TermCategory::movie, std::move(text), u"");
}

// ---- A fresh install --------------------------------------------------------------------------

TEST_F(Prefs, AnEmptyStoreReadsAsAFreshInstall) {
    EXPECT_EQ(P::GetLanguage(), Language::english);
    EXPECT_TRUE(P::ShouldPlaySounds());
    EXPECT_TRUE(P::ShouldPlayKangarooSounds());
    EXPECT_EQ(P::GetErrorsLimit(), 4);
    EXPECT_EQ(P::GetNumberOfTokens(), 0);
    EXPECT_EQ(P::GetTermsPlayedCount(), 0);
    EXPECT_EQ(P::GetTermsWonCount(), 0);
    EXPECT_EQ(P::GetTermsWonInARowCount(), 0);
    EXPECT_EQ(P::GetGamesWonCount(), 0);
    EXPECT_EQ(P::GetPointsCount(), 0);
    EXPECT_EQ(P::GetErrorsCount(), 0);
    EXPECT_FALSE(P::IsGameInProgress());
    EXPECT_FALSE(P::IsExtraLetterIsUsedForThisTerm());
    EXPECT_FALSE(P::IsSwitchedTermIsUsedForThisGame());
    EXPECT_FALSE(P::IsExtraLifeIsUsedForThisTerm());
    EXPECT_FALSE(P::WasUserAskedToRateApp());
    EXPECT_FALSE(P::IsGameAdvertised(TulvarApp::zintaro));
    EXPECT_EQ(P::GetAchievementsWon(), u"");
    EXPECT_FALSE(P::IsAchievementWon(AchievementType::totalTermWins5));
    EXPECT_TRUE(P::GetExcludedCategories().empty());
    EXPECT_TRUE(P::GetLatestTerms().empty());
    EXPECT_TRUE(P::GetCategoriesUsedInThisGame().empty());
}

// ---- What reaches the store -------------------------------------------------------------------

// Another version of the game reads these keys and values, so they are pinned exactly.
TEST_F(Prefs, WritesTheExactKeysAndValues) {
    P::SetLanguage(Language::serbian);
    EXPECT_EQ(Raw("languageSettings"), "serbian");
    P::SetSoundSettings(false);
    P::SetKangarooSoundSettings(true);
    EXPECT_EQ(Raw("soundSettings"), "0");
    EXPECT_EQ(Raw("kangarooSoundSettings"), "1");
    P::SetErrorsLimit(5);
    EXPECT_EQ(RawInt("errorsLimit"), 5);
    P::IncrementTokensCount(30);
    P::IncrementTokensCount(-50);
    EXPECT_EQ(RawInt("numberOfTokens"), -20);
    P::IncrementTermsPlayedCount();
    P::IncrementTermsWonCount();
    P::IncrementTermsWonCount();
    P::IncrementTermsWonInARowCount();
    P::IncrementGamesWonCount();
    EXPECT_EQ(RawInt("termsPlayed"), 1);
    EXPECT_EQ(RawInt("termsWon"), 2);
    EXPECT_EQ(RawInt("termsWonInARow"), 1);
    EXPECT_EQ(RawInt("gamesWon"), 1);
    P::ResetTermsWonInARowCount();
    EXPECT_EQ(RawInt("termsWonInARow"), 0);
    P::SetGameInProgressValue(true);
    P::SetPointsCount(7);
    P::SetErrorsCount(3);
    P::SetExtraLetterIsUsedForThisTerm(true);
    P::SetSwitchedTermIsUsedForThisGame(false);
    P::SetExtraLifeIsUsedForThisTerm(true);
    EXPECT_EQ(Raw("gameInProgress"), "1");
    EXPECT_EQ(RawInt("pointsCount"), 7);
    EXPECT_EQ(RawInt("errorsCount"), 3);
    EXPECT_EQ(Raw("extraLetterIsUsedForThisTerm"), "1");
    EXPECT_EQ(Raw("switchedTermIsUsedForThisGame"), "0");
    EXPECT_EQ(Raw("extraLifeIsUsedForThisTerm"), "1");
    P::AddCategoryToExcluded(TermCategory::capitalEU);
    EXPECT_EQ(Raw("excludedCategories.serbian"), "capitalEU");
    P::AddAchievementToWon(AchievementType::termWinsInARow20);
    EXPECT_EQ(Raw("achievmentsWon"), "termWinsInARow20;");
    P::SetGameAsAdvertised(TulvarApp::zintaro);
    EXPECT_EQ(RawInt("tulvarApp_zintaro"), 1);
    EXPECT_EQ(RawInt("tulvarApp_moplesh"), -999);
    P::RememberUserAnswerToRateApp(true);
    EXPECT_EQ(Raw("saidYesToRateApp"), "1");
    EXPECT_EQ(Raw("saidNoToRateApp"), "<absent>");
    P::AddTermToLatest(T(u"Straße"));
    EXPECT_EQ(Raw("latestTerms"), "STRAßE");
    P::SaveCategoriesUsedInThisGame({TermCategory::movie, TermCategory::song, TermCategory::movie});
    EXPECT_EQ(Raw("categoriesUsedInThisGame"), "movie;song;movie");
    P::SaveCategoriesUsedInThisGame({});
    EXPECT_EQ(Raw("categoriesUsedInThisGame"), "");
}

TEST_F(Prefs, SettingsReadBackWhatWasWritten) {
    for (Language language : {Language::serbian, Language::filipino, Language::german, Language::english}) {
        P::SetLanguage(language);
        EXPECT_EQ(P::GetLanguage(), language);
    }
    P::SetSoundSettings(false);
    P::SetKangarooSoundSettings(false);
    EXPECT_FALSE(P::ShouldPlaySounds());
    EXPECT_FALSE(P::ShouldPlayKangarooSounds());
    P::SetSoundSettings(true);
    EXPECT_TRUE(P::ShouldPlaySounds());
    EXPECT_FALSE(P::ShouldPlayKangarooSounds());
    P::SetErrorsLimit(5);
    EXPECT_EQ(P::GetErrorsLimit(), 5);
    P::SetGameAsAdvertised(TulvarApp::zintaro);
    EXPECT_TRUE(P::IsGameAdvertised(TulvarApp::zintaro));
    EXPECT_FALSE(P::IsGameAdvertised(TulvarApp::moplesh));
}

// Only "0" turns a sound setting off; only "1" turns any other flag on.
TEST_F(Prefs, FlagsReadOnlyTheirExactStrings) {
    struct Case {
        std::string stored;
        bool soundOn;
        bool flagOn;
    };
    for (const Case& c : std::vector<Case>{{"0", false, false},
                                           {"1", true, true},
                                           {"", true, false},
                                           {"00", true, false},
                                           {" 0", true, false},
                                           {"1 ", true, false},
                                           {"true", true, false},
                                           {"false", true, false}}) {
        Put("soundSettings", c.stored);
        Put("kangarooSoundSettings", c.stored);
        Put("gameInProgress", c.stored);
        Put("saidNoToRateApp", c.stored);
        Put("extraLifeIsUsedForThisTerm", c.stored);
        EXPECT_EQ(P::ShouldPlaySounds(), c.soundOn) << '"' << c.stored << '"';
        EXPECT_EQ(P::ShouldPlayKangarooSounds(), c.soundOn) << '"' << c.stored << '"';
        EXPECT_EQ(P::IsGameInProgress(), c.flagOn) << '"' << c.stored << '"';
        EXPECT_EQ(P::WasUserAskedToRateApp(), c.flagOn) << '"' << c.stored << '"';
        EXPECT_EQ(P::IsExtraLifeIsUsedForThisTerm(), c.flagOn) << '"' << c.stored << '"';
    }
}

TEST_F(Prefs, EitherRatingAnswerIsRememberedForGood) {
    P::RememberUserAnswerToRateApp(false);
    EXPECT_TRUE(P::WasUserAskedToRateApp());
    EXPECT_TRUE(P::UserSaidNoToRateApp());
    EXPECT_FALSE(P::UserSaidYesToRateApp());
    P::RememberUserAnswerToRateApp(true);
    EXPECT_TRUE(P::UserSaidYesToRateApp());
    EXPECT_TRUE(P::UserSaidNoToRateApp());
}

// ---- Latest terms -----------------------------------------------------------------------------

TEST_F(Prefs, LatestTermsKeepTheLastHundredOldestFirst) {
    for (int i = 0; i < 100; ++i)
        P::AddTermToLatest(T(u"term " + engine::ToUtf16(std::to_string(i))));
    ASSERT_EQ(P::GetLatestTerms().size(), 100u);
    EXPECT_EQ(P::GetLatestTerms().front(), u"TERM 0");
    P::AddTermToLatest(T(u"one more"));
    std::vector<std::u16string> latest = P::GetLatestTerms();
    ASSERT_EQ(latest.size(), 100u);
    EXPECT_EQ(latest.front(), u"TERM 1");
    EXPECT_EQ(latest.back(), u"ONE MORE");
    P::AddTermToLatest(T(u"One More"));
    latest = P::GetLatestTerms();
    ASSERT_EQ(latest.size(), 100u);
    EXPECT_EQ(latest[98], u"ONE MORE");
    EXPECT_EQ(latest[99], u"ONE MORE");
    EXPECT_EQ(latest.front(), u"TERM 2");
}

TEST_F(Prefs, LatestTermsMatchWholeEntriesOnly) {
    P::AddTermToLatest(T(u"Rock & roll"));
    P::AddTermToLatest(T(u"Ђорђе"));
    EXPECT_TRUE(P::IsInTheLatestTerms(T(u"ROCK & ROLL")));
    EXPECT_TRUE(P::IsInTheLatestTerms(T(u"ђорђе")));
    EXPECT_FALSE(P::IsInTheLatestTerms(T(u"Rock")));
    EXPECT_FALSE(P::IsInTheLatestTerms(T(u"Rock & roll;Ђорђе")));
}

TEST_F(Prefs, AnOverlongStoredLatestListLosesOneEntryPerAddition) {
    std::string stored;
    for (int i = 0; i < 105; ++i)
        stored += (i ? ";" : "") + std::to_string(i);
    Put("latestTerms", stored);
    P::AddTermToLatest(T(u"new"));
    std::vector<std::u16string> latest = P::GetLatestTerms();
    ASSERT_EQ(latest.size(), 105u);
    EXPECT_EQ(latest.front(), u"1");
    EXPECT_EQ(latest.back(), u"NEW");
}

// ---- Excluded categories ----------------------------------------------------------------------

TEST_F(Prefs, RemovingFromTheExcludedListLeavesNoTrailingSeparator) {
    struct Case {
        TermCategory removed;
        std::string left;
    };
    for (const Case& c : std::vector<Case>{{TermCategory::song, "movie"},
                                           {TermCategory::movie, "song"},
                                           {TermCategory::actor, "movie;song"}}) {
        Put("excludedCategories.english", "movie;song");
        P::RemoveCategoryFromExcluded(c.removed);
        EXPECT_EQ(Raw("excludedCategories.english"), c.left);
    }
    Put("excludedCategories.english", "song;movie;song");
    P::RemoveCategoryFromExcluded(TermCategory::song);
    EXPECT_EQ(Raw("excludedCategories.english"), "movie");
    P::RemoveCategoryFromExcluded(TermCategory::movie);
    EXPECT_EQ(Raw("excludedCategories.english"), "");
    EXPECT_TRUE(P::GetExcludedCategories().empty());
}

TEST_F(Prefs, EmptyEntriesAreKeptAndMatchNoCategory) {
    Put("excludedCategories.english", "movie;;song;");
    std::vector<std::u16string> excluded = P::GetExcludedCategories();
    EXPECT_EQ(excluded, (std::vector<std::u16string>{u"movie", u"", u"song", u""}));
    EXPECT_TRUE(P::IsExcludedCategory(TermCategory::movie));
    EXPECT_TRUE(P::IsExcludedCategory(TermCategory::song, &excluded));
    EXPECT_FALSE(P::IsExcludedCategory(TermCategory::adjective));
    EXPECT_FALSE(P::IsExcludedCategory(TermCategory::adjective, &excluded));
    std::vector<std::u16string> passed{u"car"};
    EXPECT_TRUE(P::IsExcludedCategory(TermCategory::car, &passed)); // the list passed in, not the saved one
    EXPECT_FALSE(P::IsExcludedCategory(TermCategory::movie, &passed));
    P::AddCategoryToExcluded(TermCategory::dog);
    EXPECT_EQ(Raw("excludedCategories.english"), "movie;;song;;dog");
}

TEST_F(Prefs, ExcludedCategoriesMatchWholeNamesOnly) {
    Put("excludedCategories.english", "capitalEUx;Movie;eventSport ");
    for (TermCategory category : {TermCategory::capitalEU, TermCategory::movie, TermCategory::eventSport})
        EXPECT_FALSE(P::IsExcludedCategory(category));
}

TEST_F(Prefs, EachSavedLanguageHasItsOwnExcludedList) {
    P::AddCategoryToExcluded(TermCategory::movie);
    P::SetLanguage(Language::serbian);
    EXPECT_EQ(P::GetExcludedCategoriesKey(), "HANGMAN.excludedCategories.serbian");
    EXPECT_TRUE(P::GetExcludedCategories().empty());
    P::AddCategoryToExcluded(TermCategory::song);
    P::AddCategoryToExcluded(TermCategory::dog);
    EXPECT_FALSE(P::IsExcludedCategory(TermCategory::movie));
    EXPECT_EQ(Raw("excludedCategories.english"), "movie");
    EXPECT_EQ(Raw("excludedCategories.serbian"), "song;dog");
    P::SetLanguage(Language::english);
    EXPECT_TRUE(P::IsExcludedCategory(TermCategory::movie));
    EXPECT_FALSE(P::IsExcludedCategory(TermCategory::song));
    P::RemoveCategoryFromExcluded(TermCategory::movie);
    EXPECT_EQ(Raw("excludedCategories.serbian"), "song;dog");
    EXPECT_EQ(Raw("excludedCategories.english"), "");
}

// ---- Achievements -----------------------------------------------------------------------------

TEST_F(Prefs, AWonAchievementAlsoMarksTheShorterNameItBeginsWith) {
    P::AddAchievementToWon(AchievementType::termWinsInARow20);
    EXPECT_TRUE(P::IsAchievementWon(AchievementType::termWinsInARow20));
    EXPECT_TRUE(P::IsAchievementWon(AchievementType::termWinsInARow2));
    EXPECT_FALSE(P::IsAchievementWon(AchievementType::termWinsInARow3));
    EXPECT_FALSE(P::IsAchievementWon(AchievementType::termWinsInARow50));
    P::AddAchievementToWon(AchievementType::totalGameWins1);
    EXPECT_EQ(P::GetAchievementsWon(), u"termWinsInARow20;totalGameWins1;");
    EXPECT_TRUE(P::IsAchievementWon(AchievementType::totalGameWins1));
    EXPECT_FALSE(P::IsAchievementWon(AchievementType::totalGameWins100));
}

// ---- Categories used in this game -------------------------------------------------------------

TEST_F(Prefs, CategoriesUsedSkipEmptyPiecesAndReadUnknownNamesAsTheFirstCategory) {
    struct Case {
        std::string stored;
        std::vector<TermCategory> read;
    };
    using C = TermCategory;
    for (const Case& c :
         std::vector<Case>{{"movie;song", {C::movie, C::song}},
                           {"movie;;song", {C::movie, C::song}},
                           {";movie;song;", {C::movie, C::song}},
                           {"movie;film", {C::movie, C::adjective}},
                           {"movie;Song", {C::movie, C::adjective}},
                           {";;", {}},
                           {"", {}},
                           {"dog;dog;eventHistorical", {C::dog, C::dog, C::eventHistorical}}}) {
        Put("categoriesUsedInThisGame", c.stored);
        EXPECT_EQ(P::GetCategoriesUsedInThisGame(), c.read) << c.stored;
    }
    P::SaveCategoriesUsedInThisGame({C::eventMusic, C::adjective});
    EXPECT_EQ(P::GetCategoriesUsedInThisGame(), (std::vector<C>{C::eventMusic, C::adjective}));
}

} // namespace
