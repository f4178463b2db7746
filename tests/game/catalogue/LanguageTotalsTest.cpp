#include "game/DB/DB.h"
#include "game/Model/EnumNames.h"
#include "support/CatalogueChecks.h"

#include <deque>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// Each language's lists checked together, as the game reaches them: through the language's
// dispatcher, so that texts are unique across every list of the language.
namespace {

using enum TermCategory;
using testsupport::CatalogueList;
using testsupport::DetailsRule;

struct ListSpec {
    TermCategory category;
    size_t size;
    bool pair;
    DetailsRule details;
};

const DetailsRule kNone{};
const DetailsRule kAny{true, {}, u""};
const DetailsRule kSentence{true, {}, u"."};
const DetailsRule kParenthesised{true, {}, u")"};

DetailsRule Prefixed(std::u16string prefix, std::u16string suffix = u"") {
    return {true, {std::move(prefix)}, std::move(suffix)};
}

std::vector<CatalogueList> Lists(const char* dispatcher, std::vector<Term> (*get)(TermCategory),
                                 const std::vector<ListSpec>& specs) {
    static std::deque<std::string> names; // failure messages point into these
    std::vector<CatalogueList> lists;
    for (const ListSpec& spec : specs) {
        names.push_back(std::string(dispatcher) + "(" + std::string(EnumName(spec.category)) + ")");
        lists.push_back({names.back().c_str(), spec.category, get, spec.size, spec.pair, spec.details});
    }
    return lists;
}

size_t Total(const std::vector<ListSpec>& specs) {
    size_t total = 0;
    for (const ListSpec& spec : specs)
        total += spec.size;
    return total;
}

struct LanguageCase {
    Language language;
    const char* dispatcher;
    std::vector<Term> (*get)(TermCategory);
    std::vector<ListSpec> lists;
    size_t total;
};

void PrintTo(const LanguageCase& c, std::ostream* os) {
    *os << EnumName(c.language);
}

const std::vector<LanguageCase>& Languages() {
    static const std::vector<LanguageCase> languages = {
        {Language::english,
         "GetEnglishTerms",
         &TermsDB::GetEnglishTerms,
         {{adjective, 56, false, kSentence},
          {idiom, 25, false, kNone},
          {proverb, 120, false, kSentence},
          {quote, 74, false, Prefixed(u"Quote from \"")},
          {tvHost, 6, false, kNone},
          {movie, 77, false, kNone},
          {series, 44, false, kNone},
          {actor, 95, false, Prefixed(u"Famous for: ")},
          {actress, 77, false, Prefixed(u"Famous for: ")},
          {fictionalCharacter, 44, false, kAny},
          {song, 51, false, Prefixed(u"By: ")},
          {singerMale, 45, false, kNone},
          {singerFemale, 33, false, kNone},
          {band, 36, false, kNone},
          {book, 79, false, Prefixed(u"Author: ")},
          {writer, 34, false, kNone},
          {artist, 10, false, kParenthesised},
          {fashionBrand, 27, false, kNone},
          {athlete, 46, false, kParenthesised},
          {coach, 7, false, kAny},
          {capitalUS, 49, true, kNone},
          {landmark, 97, true, kNone},
          {dog, 28, false, kNone},
          {car, 38, true, kNone},
          {eventSport, 18, false, kSentence},
          {eventMusic, 12, false, kSentence}},
         1228},
        {Language::serbian,
         "GetSerbianTerms",
         &TermsDB::GetSerbianTerms,
         {{idiom, 30, false, Prefixed(u"Значење: ", u".")},
          {proverb, 45, false, kNone},
          {quote, 52, false, {true, {u"Реплика из филма \"", u"Реплика из серије \""}, u""}},
          {tvHost, 17, false, kNone},
          {movie, 73, false, kNone},
          {series, 32, false, kNone},
          {actor, 57, false, kNone},
          {actress, 38, false, kNone},
          {song, 80, false, Prefixed(u"Извођач: ")},
          {singerMale, 62, false, kNone},
          {singerFemale, 41, false, kNone},
          {band, 34, false, kNone},
          {book, 107, false, Prefixed(u"Аутор: ")},
          {writer, 36, false, kNone},
          {artist, 15, false, kParenthesised},
          {athlete, 68, false, kNone},
          {coach, 10, false, kAny},
          {capitalEU, 40, true, kNone},
          {geography, 17, false, kAny},
          {dog, 29, false, kNone},
          {eventHistorical, 14, false, kParenthesised}},
         897},
        {Language::german,
         "GetGermanTerms",
         &TermsDB::GetGermanTerms,
         {{movie, 44, false, kNone},
          {actor, 35, false, kNone},
          {actress, 42, false, kNone},
          {song, 124, false, Prefixed(u"Lied von: ")},
          {singerMale, 24, false, kNone},
          {singerFemale, 25, false, kNone},
          {capitalEU, 44, true, kNone}},
         338},
        {Language::filipino,
         "GetFilipinoTerms",
         &TermsDB::GetFilipinoTerms,
         {{idiom, 29, false, kNone},
          {movie, 98, false, kNone},
          {actor, 39, false, kNone},
          {actress, 27, false, kNone},
          {song, 65, false, Prefixed(u"Tagasa: ")},
          {singerMale, 11, false, kNone},
          {singerFemale, 17, false, kNone},
          {writer, 26, false, kNone},
          {athlete, 36, false, Prefixed(u"Manlalaro ng ", u")")},
          {capitalWorld, 26, true, kNone},
          {landmark, 16, false, kNone}},
         390},
    };
    return languages;
}

class LanguageTotals : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(LanguageTotals, EveryListOfTheLanguageFollowsTheRulesWithTextsUniqueAcrossThemAll) {
    const LanguageCase& c = GetParam();
    testsupport::CheckLanguageCatalogue(c.language, Lists(c.dispatcher, c.get, c.lists));
}

TEST_P(LanguageTotals, TheWholeCatalogueComesInCategoryOrder) {
    const LanguageCase& c = GetParam();
    ASSERT_EQ(Total(c.lists), c.total);
    const std::vector<Term> all = TermsDB::GetTermsByLanguage(c.language, std::nullopt);
    ASSERT_EQ(all.size(), c.total);
    size_t index = 0;
    for (const ListSpec& list : c.lists)
        for (size_t i = 0; i < list.size; ++i, ++index)
            ASSERT_EQ(all[index].GetCategory(), list.category) << index;
}

INSTANTIATE_TEST_SUITE_P(Catalogue, LanguageTotals, ::testing::ValuesIn(Languages()),
                         [](const ::testing::TestParamInfo<LanguageCase>& info) {
                             return std::string(EnumName(info.param.language));
                         });

} // namespace
