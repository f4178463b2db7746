#include "engine/Text/Unicode.h"
#include "game/DB/DB.h"
#include "support/CatalogueChecks.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <string_view>

namespace {

using testsupport::CatalogueList;
using testsupport::DetailsRule;

const DetailsRule kNone{};
const DetailsRule kAny{true, {}, u""};
const DetailsRule kSentence{true, {}, u"."};
const DetailsRule kParenthesised{true, {}, u")"};

} // namespace

// Characters, songs, people, places and events of the English catalogue.
TEST(EnglishListsB, EveryListFollowsTheTextRulesAndItsDetailsConvention) {
    const std::vector<CatalogueList> lists = {
        {"GetEnglishFictionalCharacters", TermCategory::fictionalCharacter,
         &TermsDB::GetEnglishFictionalCharacters, 44, false, kAny},
        {"GetEnglishSongs", TermCategory::song, &TermsDB::GetEnglishSongs, 51, false, {true, {u"By: "}, u""}},
        {"GetEnglishMaleSingers", TermCategory::singerMale, &TermsDB::GetEnglishMaleSingers, 45, false,
         kNone},
        {"GetEnglishFemaleSingers", TermCategory::singerFemale, &TermsDB::GetEnglishFemaleSingers, 33, false,
         kNone},
        {"GetEnglishBands", TermCategory::band, &TermsDB::GetEnglishBands, 36, false, kNone},
        {"GetEnglishBooks",
         TermCategory::book,
         &TermsDB::GetEnglishBooks,
         79,
         false,
         {true, {u"Author: "}, u""}},
        {"GetEnglishWriters", TermCategory::writer, &TermsDB::GetEnglishWriters, 34, false, kNone},
        {"GetEnglishArtists", TermCategory::artist, &TermsDB::GetEnglishArtists, 10, false, kParenthesised},
        {"GetEnglishFashionBrands", TermCategory::fashionBrand, &TermsDB::GetEnglishFashionBrands, 27, false,
         kNone},
        {"GetEnglishAthletes", TermCategory::athlete, &TermsDB::GetEnglishAthletes, 46, false,
         kParenthesised},
        {"GetEnglishCoaches",
         TermCategory::coach,
         &TermsDB::GetEnglishCoaches,
         7,
         false,
         {true, {}, u" coach"}},
        {"GetEnglishCapitalsUS", TermCategory::capitalUS, &TermsDB::GetEnglishCapitalsUS, 49, true, kNone},
        {"GetEnglishLandmarks", TermCategory::landmark, &TermsDB::GetEnglishLandmarks, 97, true, kNone},
        {"GetEnglishDogs", TermCategory::dog, &TermsDB::GetEnglishDogs, 28, false, kNone},
        {"GetEnglishCars", TermCategory::car, &TermsDB::GetEnglishCars, 38, true, kNone},
        {"GetEnglishSportEvents", TermCategory::eventSport, &TermsDB::GetEnglishSportEvents, 18, false,
         kSentence},
        {"GetEnglishMusicEvents", TermCategory::eventMusic, &TermsDB::GetEnglishMusicEvents, 12, false,
         kSentence},
    };
    testsupport::CheckLanguageCatalogue(Language::english, lists);
}

// The year in an artist's details is a span of two years; an athlete's is a single year.
TEST(EnglishListsB, ArtistsCarryASpanOfYearsAndAthletesASingleYear) {
    const auto yearsInParentheses = [](const std::u16string& details) {
        const size_t open = details.rfind(u'(');
        return open == std::u16string::npos ? std::u16string()
                                            : details.substr(open + 1, details.size() - open - 2);
    };
    const auto isYear = [](std::u16string_view text) {
        return text.size() == 4 &&
               std::all_of(text.begin(), text.end(), [](char16_t c) { return c >= u'0' && c <= u'9'; });
    };
    for (const Term& artist : TermsDB::GetEnglishArtists(TermCategory::artist)) {
        const std::u16string years = yearsInParentheses(artist.GetDetails());
        ASSERT_EQ(years.size(), 9u) << engine::ToUtf8(artist.GetText());
        EXPECT_TRUE(isYear(std::u16string_view(years).substr(0, 4)) && years[4] == u'–' &&
                    isYear(std::u16string_view(years).substr(5)))
            << engine::ToUtf8(artist.GetText());
    }
    for (const Term& athlete : TermsDB::GetEnglishAthletes(TermCategory::athlete))
        EXPECT_TRUE(isYear(yearsInParentheses(athlete.GetDetails()))) << engine::ToUtf8(athlete.GetText());
}
