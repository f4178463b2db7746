#include "LanguageTotals.h"
#include "game/DB/DB.h"
#include "support/CatalogueChecks.h"

#include <gtest/gtest.h>

namespace {

using testsupport::CatalogueList;
using testsupport::DetailsRule;

const DetailsRule kNone{};

const std::vector<CatalogueList>& GermanLists() {
    static const std::vector<CatalogueList> lists = {
        {"GetGermanMovies", TermCategory::movie, &TermsDB::GetGermanMovies, 44, false, kNone},
        {"GetGermanActors", TermCategory::actor, &TermsDB::GetGermanActors, 35, false, kNone},
        {"GetGermanActresses", TermCategory::actress, &TermsDB::GetGermanActresses, 42, false, kNone},
        {"GetGermanSongs",
         TermCategory::song,
         &TermsDB::GetGermanSongs,
         124,
         false,
         {true, {u"Lied von: "}, u""}},
        {"GetGermanMaleSingers", TermCategory::singerMale, &TermsDB::GetGermanMaleSingers, 24, false, kNone},
        {"GetGermanFemaleSingers", TermCategory::singerFemale, &TermsDB::GetGermanFemaleSingers, 25, false,
         kNone},
        {"GetGermanCapitalsEU", TermCategory::capitalEU, &TermsDB::GetGermanCapitalsEU, 44, true, kNone},
    };
    return lists;
}

} // namespace

TEST(GermanLists, EveryListFollowsTheTextRulesAndItsDetailsConvention) {
    testsupport::CheckLanguageCatalogue(Language::german, GermanLists());
}

TEST(GermanLists, TheLanguageHoldsItsWholeCatalogueWithTwelveLetterWords) {
    CheckLanguageTotal(GermanLists(), 338);
}
