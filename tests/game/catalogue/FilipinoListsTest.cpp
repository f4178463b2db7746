#include "LanguageTotals.h"
#include "engine/Text/Unicode.h"
#include "game/DB/DB.h"
#include "support/CatalogueChecks.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

namespace {

using testsupport::CatalogueList;
using testsupport::DetailsRule;

const DetailsRule kNone{};

const std::vector<CatalogueList>& FilipinoLists() {
    static const std::vector<CatalogueList> lists = {
        {"GetFilipinoIdioms", TermCategory::idiom, &TermsDB::GetFilipinoIdioms, 29, false, kNone},
        {"GetFilipinoMovies", TermCategory::movie, &TermsDB::GetFilipinoMovies, 98, false, kNone},
        {"GetFilipinoActors", TermCategory::actor, &TermsDB::GetFilipinoActors, 39, false, kNone},
        {"GetFilipinoActresses", TermCategory::actress, &TermsDB::GetFilipinoActresses, 27, false, kNone},
        {"GetFilipinoSongs",
         TermCategory::song,
         &TermsDB::GetFilipinoSongs,
         65,
         false,
         {true, {u"Tagasa: "}, u""}},
        {"GetFilipinoMaleSingers", TermCategory::singerMale, &TermsDB::GetFilipinoMaleSingers, 11, false,
         kNone},
        {"GetFilipinoFemaleSingers", TermCategory::singerFemale, &TermsDB::GetFilipinoFemaleSingers, 17,
         false, kNone},
        {"GetFilipinoWriters", TermCategory::writer, &TermsDB::GetFilipinoWriters, 26, false, kNone},
        {"GetFilipinoAthletes",
         TermCategory::athlete,
         &TermsDB::GetFilipinoAthletes,
         36,
         false,
         {true, {u"Manlalaro ng "}, u")"}},
        {"GetFilipinoCapitalsWorld", TermCategory::capitalWorld, &TermsDB::GetFilipinoCapitalsWorld, 26, true,
         kNone},
        {"GetFilipinoLandmarks", TermCategory::landmark, &TermsDB::GetFilipinoLandmarks, 16, false, kNone},
    };
    return lists;
}

} // namespace

TEST(FilipinoLists, EveryListFollowsTheTextRulesAndItsDetailsConvention) {
    testsupport::CheckLanguageCatalogue(Language::filipino, FilipinoLists());
}

TEST(FilipinoLists, TheLanguageHoldsItsWholeCatalogueWithTwelveLetterWords) {
    CheckLanguageTotal(FilipinoLists(), 390);
}

// "Manlalaro ng boksing (2009)": a sport of one or more words, then one four-digit year.
TEST(FilipinoLists, AthletesNameASportAndOneYear) {
    const std::u16string prefix = u"Manlalaro ng ";
    for (const Term& athlete : TermsDB::GetFilipinoAthletes(TermCategory::athlete)) {
        const std::u16string& details = athlete.GetDetails();
        const std::string name = engine::ToUtf8(athlete.GetText());
        ASSERT_GT(details.size(), prefix.size() + 7) << name;
        const std::u16string_view year = std::u16string_view(details).substr(details.size() - 7);
        EXPECT_TRUE(year[0] == u' ' && year[1] == u'(' && year[6] == u')') << name;
        EXPECT_TRUE(std::all_of(year.begin() + 2, year.begin() + 6, [](char16_t c) {
            return c >= u'0' && c <= u'9';
        })) << name;
        EXPECT_NE(details[prefix.size()], u' ') << name;
    }
}
