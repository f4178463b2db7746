#include "engine/Log.h"
#include "engine/Text/Unicode.h"
#include "game/DB/DB.h"
#include "game/Model/EnumNames.h"
#include "game/Model/LanguagesAndCategories.h"
#include "game/PlayerPrefsUtils.h"
#include "support/PrefsStore.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using enum TermCategory;
using Categories = std::vector<TermCategory>;

const std::string latestTermsKey =
    PlayerPrefsUtils::keyPrefix + std::string(EnumName(PlayerPrefsKey::latestTerms));

Categories Without(Categories categories, const Categories& removed) {
    std::erase_if(categories, [&](TermCategory c) { return std::ranges::find(removed, c) != removed.end(); });
    return categories;
}

const Categories englishLate = {capitalUS, dog, car, eventSport, eventMusic};

Categories Present(Language language) {
    Categories present;
    for (TermCategory category : LanguagesAndCategories::GetAllCategories())
        if (!TermsDB::GetTermsByLanguage(language, Categories{category}).empty())
            present.push_back(category);
    return present;
}

std::vector<std::u16string> Texts(const std::vector<Term>& terms) {
    std::vector<std::u16string> texts;
    for (const Term& term : terms)
        texts.push_back(term.GetText());
    return texts;
}

class Selection : public ::testing::Test {
protected:
    Selection() {
        engine::SetLogSink([this](std::string_view line) { logLines.emplace_back(line); });
        TermsDB::SeedRandomGenerator(2024);
    }
    ~Selection() override { engine::SetLogSink({}); }

    void SaveLatest(const std::vector<std::u16string>& texts) {
        std::u16string joined;
        for (const std::u16string& text : texts)
            joined += (joined.empty() ? u"" : u";") + text;
        prefs.Store().SetString(latestTermsKey, engine::ToUtf8(joined));
    }

    void Exclude(Language saved, const Categories& categories) {
        PlayerPrefsUtils::SetLanguage(saved);
        for (TermCategory category : categories)
            PlayerPrefsUtils::AddCategoryToExcluded(category);
    }

    // A draw returns the term last on the latest list.
    Term Draw(Language language, const Categories& used) {
        Term term = TermsDB::GetRandomTerm(language, used);
        const std::vector<std::u16string> latest = PlayerPrefsUtils::GetLatestTerms();
        EXPECT_EQ(latest.empty() ? "" : engine::ToUtf8(latest.back()), engine::ToUtf8(term.GetText()));
        return term;
    }

    testsupport::PrefsStore prefs;
    std::vector<std::string> logLines;
};

// ---- The pool of a draw

// The pool of a draw is probed exactly: with every text of the expected pool but one on the latest
// list, the draw has to return that one. Done once for a term of each expected category, it shows
// that every expected category is in the pool; a term of any other category in the pool would be
// off the list and be drawn instead.
struct PoolCase {
    const char* name;
    Language language;
    Language saved;
    Categories excluded; // of the saved language
    Categories used;
    Categories expected;
    size_t expectedTerms;
};

void PrintTo(const PoolCase& c, std::ostream* os) {
    *os << c.name;
}

class PoolOfADraw : public Selection, public ::testing::WithParamInterface<PoolCase> {};

TEST_P(PoolOfADraw, IsExactlyTheExpectedCategories) {
    const PoolCase& c = GetParam();
    Exclude(c.saved, c.excluded);
    const std::vector<Term> pool = TermsDB::GetTermsByLanguage(c.language, c.expected);
    ASSERT_EQ(pool.size(), c.expectedTerms);
    for (TermCategory category : c.expected) {
        const auto first = std::ranges::find(pool, category, &Term::GetCategory);
        ASSERT_NE(first, pool.end()) << EnumName(category);
        std::vector<std::u16string> latest = Texts(pool);
        std::erase(latest, first->GetText());
        SaveLatest(latest);
        const Term term = Draw(c.language, c.used);
        EXPECT_EQ(engine::ToUtf8(term.GetText()), engine::ToUtf8(first->GetText())) << EnumName(category);
        EXPECT_EQ(term.GetCategory(), category);
    }
    EXPECT_TRUE(logLines.empty()) << logLines.front();
}

const Categories serbianAll = {
    idiom, proverb, quote,  tvHost, movie,   series, actor,     actress,   song, singerMale,     singerFemale,
    band,  book,    writer, artist, athlete, coach,  capitalEU, geography, dog,  eventHistorical};
const Categories germanAll = {movie, actor, actress, song, singerMale, singerFemale, capitalEU};
const Categories filipinoAll = {idiom,        movie,  actor,   actress,      song,    singerMale,
                                singerFemale, writer, athlete, capitalWorld, landmark};
const Categories englishAll = {adjective, idiom,      proverb,      quote,   tvHost,
                               movie,     series,     actor,        actress, fictionalCharacter,
                               song,      singerMale, singerFemale, band,    book,
                               writer,    artist,     fashionBrand, athlete, coach,
                               capitalUS, landmark,   dog,          car,     eventSport,
                               eventMusic};

INSTANTIATE_TEST_SUITE_P(
    Catalogue, PoolOfADraw,
    ::testing::Values(
        PoolCase{"EnglishFirstTermHoldsBackTheLateCategories",
                 Language::english,
                 Language::english,
                 {},
                 {},
                 Without(englishAll, englishLate),
                 1083},
        PoolCase{"EnglishThirdTermStillHoldsThemBack",
                 Language::english,
                 Language::english,
                 {},
                 {movie, song},
                 Without(englishAll, {movie, song, capitalUS, dog, car, eventSport, eventMusic}),
                 955},
        PoolCase{"EnglishFourthTermOffersThem",
                 Language::english,
                 Language::english,
                 {},
                 {movie, song, book},
                 Without(englishAll, {movie, song, book}),
                 1021},
        PoolCase{"SerbianThirdTerm",
                 Language::serbian,
                 Language::serbian,
                 {},
                 {movie, song},
                 Without(serbianAll, {movie, song, writer, dog}),
                 679},
        PoolCase{"SerbianFourthTerm",
                 Language::serbian,
                 Language::serbian,
                 {},
                 {movie, song, book},
                 Without(serbianAll, {movie, song, book}),
                 637},
        PoolCase{"GermanHoldsNothingBack", Language::german, Language::german, {}, {}, germanAll, 338},
        PoolCase{"GermanFewCandidatesFallBackToEveryList",
                 Language::german,
                 Language::german,
                 {},
                 {song, movie, capitalEU},
                 germanAll,
                 338},
        PoolCase{"GermanExclusionsFirstTerm",
                 Language::german,
                 Language::german,
                 {movie, song},
                 {},
                 Without(germanAll, {movie, song}),
                 170},
        PoolCase{"GermanExclusionsFallBackToTheAllowedLists",
                 Language::german,
                 Language::german,
                 {movie, song},
                 {capitalEU},
                 Without(germanAll, {movie, song}),
                 170},
        PoolCase{"FilipinoSecondTermHoldsBackWriters",
                 Language::filipino,
                 Language::filipino,
                 {},
                 {movie, song},
                 Without(filipinoAll, {movie, song, writer}),
                 201},
        // Three entries open the late categories, whether or not the language has them.
        PoolCase{"FilipinoCategoriesItLacksStillCount",
                 Language::filipino,
                 Language::filipino,
                 {},
                 {adjective, proverb, quote},
                 filipinoAll,
                 390},
        PoolCase{"FilipinoRepeatedCategory",
                 Language::filipino,
                 Language::filipino,
                 {},
                 {movie, movie, song},
                 Without(filipinoAll, {movie, song}),
                 227},
        PoolCase{"ExactlyOneHundredFiftyCandidatesAreKept",
                 Language::filipino,
                 Language::filipino,
                 {},
                 {idiom, actor, actress, song, singerMale, singerFemale, athlete, landmark},
                 {movie, writer, capitalWorld},
                 150},
        PoolCase{"OneHundredFortyNineCandidatesFallBack",
                 Language::filipino,
                 Language::filipino,
                 {},
                 {movie, actress, singerMale, singerFemale, writer, athlete, capitalWorld},
                 filipinoAll,
                 390},
        PoolCase{"APoolOfOneHundredIsTestedAgainstTheLatest",
                 Language::filipino,
                 Language::filipino,
                 Without(filipinoAll, {actress, singerMale, writer, athlete}),
                 {},
                 {actress, singerMale, writer, athlete},
                 100},
        // The saved language's list applies, whatever the language of the draw.
        PoolCase{"SavedLanguageExclusionsApplyToAnotherLanguage",
                 Language::english,
                 Language::german,
                 {movie},
                 {},
                 Without(englishAll, {movie, capitalUS, dog, car, eventSport, eventMusic}),
                 1006},
        PoolCase{"UnknownLanguageGetsTheEnglishRules",
                 static_cast<Language>(7),
                 Language::english,
                 {},
                 {},
                 Without(englishAll, englishLate),
                 1083}),
    [](const ::testing::TestParamInfo<PoolCase>& info) { return std::string(info.param.name); });

TEST_F(Selection, ExclusionsOfAnotherLanguageDoNotRestrictTheDraw) {
    Exclude(Language::english, {movie, song, book});
    PlayerPrefsUtils::SetLanguage(Language::german);
    const std::vector<Term> english = TermsDB::GetTermsByLanguage(Language::english, Categories{movie});
    std::vector<std::u16string> latest = Texts(TermsDB::GetTermsByLanguage(Language::english, std::nullopt));
    std::erase(latest, english.front().GetText());
    SaveLatest(latest);
    EXPECT_EQ(Draw(Language::english, {}).GetText(), english.front().GetText());
}

// ---- The latest terms

TEST_F(Selection, APoolUnderOneHundredIgnoresTheLatestList) {
    const Categories allowed = {idiom, actress, singerFemale, writer}; // 99 terms
    Exclude(Language::filipino, Without(filipinoAll, allowed));
    const std::vector<Term> pool = TermsDB::GetTermsByLanguage(Language::filipino, allowed);
    ASSERT_EQ(pool.size(), 99u);
    SaveLatest(Texts(pool));
    for (int draw = 0; draw < 5; ++draw) {
        const Term term = Draw(Language::filipino, {});
        EXPECT_NE(std::ranges::find(allowed, term.GetCategory()), allowed.end());
        // Recorded even though it is on the list already.
        EXPECT_EQ(std::ranges::count(PlayerPrefsUtils::GetLatestTerms(), term.GetText()), 2);
        SaveLatest(Texts(pool));
    }
    EXPECT_TRUE(logLines.empty());
}

TEST_F(Selection, ADrawnTermIsNotDrawnAgainWhileOnTheLatestList) {
    std::set<std::u16string> drawn;
    for (int draw = 0; draw < 100; ++draw)
        EXPECT_TRUE(drawn.insert(Draw(Language::german, {}).GetText()).second) << draw;
    EXPECT_EQ(PlayerPrefsUtils::GetLatestTerms().size(), 100u);
}

// ---- Nothing left to draw

// Every category of the saved language excluded, or a latest list longer than any this version
// writes holding the whole pool: the draw takes any term of the language without the latest test.
struct ExhaustedCase {
    const char* name;
    Language language;
    bool excludeAll;
    size_t latestEntries;
};

void PrintTo(const ExhaustedCase& c, std::ostream* os) {
    *os << c.name;
}

class NothingLeft : public Selection, public ::testing::WithParamInterface<ExhaustedCase> {};

TEST_P(NothingLeft, DrawsFromTheWholeLanguageAndSaysSo) {
    const ExhaustedCase& c = GetParam();
    PlayerPrefsUtils::SetLanguage(c.language);
    if (c.excludeAll)
        Exclude(c.language, LanguagesAndCategories::GetAllCategories());
    // The pool's texts last, so the entries each draw drops are the others.
    const std::vector<Term> language = TermsDB::GetTermsByLanguage(c.language, std::nullopt);
    std::vector<std::u16string> latest;
    for (const Term& other : TermsDB::GetTermsByLanguage(Language::english, std::nullopt))
        if (latest.size() + language.size() < c.latestEntries)
            latest.push_back(other.GetText());
    for (const std::u16string& text : Texts(language))
        if (latest.size() < c.latestEntries)
            latest.push_back(text);
    ASSERT_EQ(latest.size(), c.latestEntries);
    SaveLatest(latest);

    for (int draw = 0; draw < 3; ++draw) {
        const Term term = Draw(c.language, {});
        EXPECT_TRUE(
            std::ranges::any_of(language, [&](const Term& t) { return t.GetText() == term.GetText(); }));
    }
    ASSERT_EQ(logLines.size(), 3u);
    EXPECT_NE(logLines.front().find(EnumName(c.language)), std::string::npos) << logLines.front();
    if (c.latestEntries > 0) {
        EXPECT_EQ(PlayerPrefsUtils::GetLatestTerms().size(), c.latestEntries);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Catalogue, NothingLeft,
    ::testing::Values(ExhaustedCase{"EveryCategoryExcluded", Language::english, true, 0},
                      ExhaustedCase{"EveryCategoryExcludedWithAFullList", Language::serbian, true, 100},
                      ExhaustedCase{"TheWholePoolOnALongLatestList", Language::german, false, 500}),
    [](const ::testing::TestParamInfo<ExhaustedCase>& info) { return std::string(info.param.name); });

TEST_F(Selection, APoolOfOneHundredAllOnTheListFallsBackToTheWholeLanguage) {
    const Categories allowed = {actress, singerMale, writer, athlete}; // 100 terms
    Exclude(Language::filipino, Without(filipinoAll, allowed));
    SaveLatest(Texts(TermsDB::GetTermsByLanguage(Language::filipino, allowed)));
    std::set<TermCategory> categories;
    for (int draw = 0; draw < 20; ++draw)
        categories.insert(Draw(Language::filipino, {}).GetCategory());
    EXPECT_GT(std::ranges::count_if(
                  categories, [&](TermCategory c) { return std::ranges::find(allowed, c) == allowed.end(); }),
              0);
    EXPECT_FALSE(logLines.empty());
}

// ---- Uniform over terms

// 56 terms, under the size tested against the latest list, so every draw is independent.
TEST_F(Selection, CategoriesAreDrawnInProportionToTheirTerms) {
    const std::map<TermCategory, int> sizes = {{idiom, 29}, {singerMale, 11}, {landmark, 16}};
    Exclude(Language::filipino, Without(filipinoAll, {idiom, singerMale, landmark}));
    constexpr int draws = 1200;
    std::map<TermCategory, int> counts;
    for (int draw = 0; draw < draws; ++draw)
        ++counts[TermsDB::GetRandomTerm(Language::filipino, {}).GetCategory()];
    double chiSquare = 0;
    for (const auto& [category, size] : sizes) {
        const double expected = draws * size / 56.0;
        chiSquare += (counts[category] - expected) * (counts[category] - expected) / expected;
    }
    EXPECT_EQ(counts.size(), sizes.size());
    EXPECT_LT(chiSquare, 13.8); // two degrees of freedom, p = 0.001
}

TEST_F(Selection, TheSameSeedRepeatsTheDraws) {
    const auto drawFive = [this] {
        SaveLatest({});
        TermsDB::SeedRandomGenerator(7);
        std::vector<std::u16string> texts;
        for (int draw = 0; draw < 5; ++draw)
            texts.push_back(Draw(Language::german, {}).GetText());
        return texts;
    };
    EXPECT_EQ(drawFive(), drawFive());
}

// ---- Late categories

TEST(LateCategories, AreTheLanguagesOwn) {
    const std::map<Language, Categories> late = {{Language::english, englishLate},
                                                 {Language::serbian, {writer, dog}},
                                                 {Language::filipino, {writer}},
                                                 {Language::german, {}},
                                                 {static_cast<Language>(9), englishLate}};
    for (const auto& [language, categories] : late)
        for (TermCategory category : LanguagesAndCategories::GetAllCategories())
            EXPECT_EQ(TermsDB::ShouldUseOnlyAfterSecondTerm(category, language),
                      std::ranges::find(categories, category) != categories.end())
                << static_cast<int>(language) << " " << EnumName(category);
}

// ---- Catalogue queries

TEST(CatalogueQueries, ListTheCategoriesEachLanguageHas) {
    EXPECT_EQ(Present(Language::english), englishAll);
    EXPECT_EQ(Present(Language::serbian), serbianAll);
    EXPECT_EQ(Present(Language::german), germanAll);
    EXPECT_EQ(Present(Language::filipino), filipinoAll);
    EXPECT_EQ(Present(static_cast<Language>(5)), englishAll);
    for (TermCategory outside : {static_cast<TermCategory>(-1), static_cast<TermCategory>(30)}) {
        EXPECT_TRUE(TermsDB::GetEnglishTerms(outside).empty());
        EXPECT_TRUE(TermsDB::GetSerbianTerms(outside).empty());
        EXPECT_TRUE(TermsDB::GetGermanTerms(outside).empty());
        EXPECT_TRUE(TermsDB::GetFilipinoTerms(outside).empty());
    }
}

TEST(CatalogueQueries, KeepTheOrderOfTheCategoriesGiven) {
    const std::vector<Term> terms =
        TermsDB::GetTermsByLanguage(Language::german, Categories{capitalEU, adjective, movie});
    ASSERT_EQ(terms.size(), 88u);
    EXPECT_TRUE(std::all_of(terms.begin(), terms.begin() + 44,
                            [](const Term& t) { return t.GetCategory() == capitalEU; }));
    EXPECT_TRUE(
        std::all_of(terms.begin() + 44, terms.end(), [](const Term& t) { return t.GetCategory() == movie; }));
    EXPECT_EQ(Texts(TermsDB::GetTermsByLanguage(Language::german, Categories{movie})),
              Texts(TermsDB::GetGermanMovies(movie)));

    const std::vector<Term> all = TermsDB::GetTermsByLanguage(Language::serbian, std::nullopt);
    EXPECT_TRUE(std::ranges::is_sorted(all, {}, &Term::GetCategory));
}

TEST(CatalogueQueries, BuildNewTermsOnEveryCall) {
    std::vector<Term> first = TermsDB::GetTermsByLanguage(Language::filipino, Categories{idiom});
    const std::vector<Term> second = TermsDB::GetTermsByLanguage(Language::filipino, Categories{idiom});
    ASSERT_EQ(Texts(first), Texts(second));
    first.front().GetLetters().front().SetAsGuessed();
    EXPECT_FALSE(second.front().GetLetters().front().IsGuessed());
}

// ---- Selectable categories

TEST_F(Selection, NotExcludedAndNotEmptyCategoriesFollowTheSavedLanguagesList) {
    EXPECT_EQ(TermsDB::GetNotExcludedAndNotEmptyCategories(Language::german), germanAll);
    Exclude(Language::german, {song, adjective});
    EXPECT_EQ(TermsDB::GetNotExcludedAndNotEmptyCategories(Language::german), Without(germanAll, {song}));
    // The saved language's list, even for another language.
    EXPECT_EQ(TermsDB::GetNotExcludedAndNotEmptyCategories(Language::filipino), Without(filipinoAll, {song}));
    PlayerPrefsUtils::SetLanguage(Language::english);
    EXPECT_EQ(TermsDB::GetNotExcludedAndNotEmptyCategories(Language::german), germanAll);
}

} // namespace
