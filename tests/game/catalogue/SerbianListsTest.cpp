#include "LanguageTotals.h"
#include "game/DB/DB.h"
#include "support/CatalogueChecks.h"

#include <gtest/gtest.h>

namespace {

using testsupport::CatalogueList;
using testsupport::DetailsRule;

const DetailsRule kNone{};
const DetailsRule kAny{true, {}, u""};

const std::vector<CatalogueList>& SerbianLists() {
    static const std::vector<CatalogueList> lists = {
        {"GetSerbianIdioms",
         TermCategory::idiom,
         &TermsDB::GetSerbianIdioms,
         30,
         false,
         {true, {u"Значење: "}, u"."}},
        {"GetSerbianProverbs", TermCategory::proverb, &TermsDB::GetSerbianProverbs, 45, false, kNone},
        {"GetSerbianQuotes",
         TermCategory::quote,
         &TermsDB::GetSerbianQuotes,
         52,
         false,
         {true, {u"Реплика из филма \"", u"Реплика из серије \""}, u"\""}},
        {"GetSerbianTVHosts", TermCategory::tvHost, &TermsDB::GetSerbianTVHosts, 17, false, kNone},
        {"GetSerbianMovies", TermCategory::movie, &TermsDB::GetSerbianMovies, 73, false, kNone},
        {"GetSerbianSeries", TermCategory::series, &TermsDB::GetSerbianSeries, 32, false, kNone},
        {"GetSerbianActors", TermCategory::actor, &TermsDB::GetSerbianActors, 57, false, kNone},
        {"GetSerbianActresses", TermCategory::actress, &TermsDB::GetSerbianActresses, 38, false, kNone},
        {"GetSerbianSongs",
         TermCategory::song,
         &TermsDB::GetSerbianSongs,
         80,
         false,
         {true, {u"Извођач: "}, u""}},
        {"GetSerbianMaleSingers", TermCategory::singerMale, &TermsDB::GetSerbianMaleSingers, 62, false,
         kNone},
        {"GetSerbianFemaleSingers", TermCategory::singerFemale, &TermsDB::GetSerbianFemaleSingers, 41, false,
         kNone},
        {"GetSerbianBands", TermCategory::band, &TermsDB::GetSerbianBands, 34, false, kNone},
        {"GetSerbianBooks",
         TermCategory::book,
         &TermsDB::GetSerbianBooks,
         107,
         false,
         {true, {u"Аутор: "}, u""}},
        {"GetSerbianWriters", TermCategory::writer, &TermsDB::GetSerbianWriters, 36, false, kNone},
        // Artists and historical events end with their years in parentheses.
        {"GetSerbianArtists", TermCategory::artist, &TermsDB::GetSerbianArtists, 15, false, {true, {}, u")"}},
        {"GetSerbianAthletes", TermCategory::athlete, &TermsDB::GetSerbianAthletes, 68, false, kNone},
        {"GetSerbianCoaches", TermCategory::coach, &TermsDB::GetSerbianCoaches, 10, false, kAny},
        {"GetSerbianCapitalsEU", TermCategory::capitalEU, &TermsDB::GetSerbianCapitalsEU, 40, true, kNone},
        {"GetSerbianGeography", TermCategory::geography, &TermsDB::GetSerbianGeography, 17, false, kAny},
        {"GetSerbianDogs", TermCategory::dog, &TermsDB::GetSerbianDogs, 29, false, kNone},
        {"GetSerbianHistoricalEvents",
         TermCategory::eventHistorical,
         &TermsDB::GetSerbianHistoricalEvents,
         14,
         false,
         {true, {}, u")"}},
    };
    return lists;
}

} // namespace

TEST(SerbianLists, EveryListFollowsTheTextRulesAndItsDetailsConvention) {
    testsupport::CheckLanguageCatalogue(Language::serbian, SerbianLists());
}

TEST(SerbianLists, TheLanguageHoldsItsWholeCatalogueWithTwelveLetterWords) {
    CheckLanguageTotal(SerbianLists(), 897);
}

// A coach's line names the sport and the coach but carries no year.
TEST(SerbianLists, CoachesCarryNoYear) {
    for (const Term& term : TermsDB::GetSerbianCoaches(TermCategory::coach)) {
        const std::u16string& details = term.GetDetails();
        EXPECT_NE(details.find(u"тренер"), std::u16string::npos);
        EXPECT_EQ(details.find_first_of(u"0123456789"), std::u16string::npos);
    }
}
