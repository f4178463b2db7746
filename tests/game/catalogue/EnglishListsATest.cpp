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
const DetailsRule kSentence{true, {}, u"."};
const DetailsRule kQuoteSource{true, {u"Quote from \""}, u""};
const DetailsRule kFamousWorks{true, {u"Famous for: "}, u")"};

bool IsYear(std::u16string_view text) {
    return text.size() == 4 &&
           std::all_of(text.begin(), text.end(), [](char16_t c) { return c >= u'0' && c <= u'9'; });
}

// "1994" or, for a series, "2008–2013".
bool IsYearOrSpan(std::u16string_view text) {
    return IsYear(text) ||
           (text.size() == 9 && IsYear(text.substr(0, 4)) && text[4] == u'–' && IsYear(text.substr(5)));
}

// "<work> (<year or span>)": the year is what the player sees after the title.
bool IsDatedWork(std::u16string_view work) {
    const size_t open = work.rfind(u" (");
    return open != std::u16string_view::npos && open > 0 && work.ends_with(u')') &&
           IsYearOrSpan(work.substr(open + 2, work.size() - open - 3));
}

// The works after "Famous for: ", split at "), " so that titles holding ", " stay whole.
std::vector<std::u16string_view> FamousWorks(std::u16string_view details) {
    constexpr std::u16string_view prefix = u"Famous for: ";
    if (!details.starts_with(prefix))
        return {};
    details.remove_prefix(prefix.size());
    std::vector<std::u16string_view> works;
    for (size_t end; (end = details.find(u"), ")) != std::u16string_view::npos;) {
        works.push_back(details.substr(0, end + 1));
        details.remove_prefix(end + 3);
    }
    works.push_back(details);
    return works;
}

} // namespace

// Words, sayings, quotes, hosts, films, series and performers of the English catalogue.
TEST(EnglishListsA, EveryListFollowsTheTextRulesAndItsDetailsConvention) {
    const std::vector<CatalogueList> lists = {
        {"GetEnglishAdjectives", TermCategory::adjective, &TermsDB::GetEnglishAdjectives, 56, false,
         kSentence},
        {"GetEnglishIdioms", TermCategory::idiom, &TermsDB::GetEnglishIdioms, 25, false, kNone},
        {"GetEnglishProverbs", TermCategory::proverb, &TermsDB::GetEnglishProverbs, 120, false, kSentence},
        {"GetEnglishQuotes", TermCategory::quote, &TermsDB::GetEnglishQuotes, 74, false, kQuoteSource},
        {"GetEnglishTVHosts", TermCategory::tvHost, &TermsDB::GetEnglishTVHosts, 6, false, kNone},
        {"GetEnglishMovies", TermCategory::movie, &TermsDB::GetEnglishMovies, 77, false, kNone},
        {"GetEnglishSeries", TermCategory::series, &TermsDB::GetEnglishSeries, 44, false, kNone},
        {"GetEnglishActors", TermCategory::actor, &TermsDB::GetEnglishActors, 95, false, kFamousWorks},
        {"GetEnglishActresses", TermCategory::actress, &TermsDB::GetEnglishActresses, 77, false,
         kFamousWorks},
    };
    testsupport::CheckLanguageCatalogue(Language::english, lists);
}

// A quote's source is a quoted title, then nothing or a year or span in parentheses.
TEST(EnglishListsA, QuoteSourcesNameAQuotedTitleAndAtMostAYear) {
    for (const Term& quote : TermsDB::GetEnglishQuotes(TermCategory::quote)) {
        const std::u16string_view details = quote.GetDetails();
        const std::u16string_view afterPrefix = details.substr(std::u16string_view(u"Quote from \"").size());
        const size_t close = afterPrefix.find(u'"');
        ASSERT_NE(close, std::u16string_view::npos) << engine::ToUtf8(quote.GetText());
        EXPECT_GT(close, 0u) << engine::ToUtf8(quote.GetText());
        const std::u16string_view rest = afterPrefix.substr(close + 1);
        EXPECT_TRUE(rest.empty() || (rest.starts_with(u" (") && rest.ends_with(u")") &&
                                     IsYearOrSpan(rest.substr(2, rest.size() - 3))))
            << engine::ToUtf8(quote.GetText()) << ": " << engine::ToUtf8(quote.GetDetails());
    }
}

// Performers are shown with three works, each with its year or, for a series, its span of years.
TEST(EnglishListsA, PerformersNameThreeWorksEachWithItsYears) {
    for (auto get : {&TermsDB::GetEnglishActors, &TermsDB::GetEnglishActresses}) {
        for (const Term& performer : get(TermCategory::actor)) {
            const std::vector<std::u16string_view> works = FamousWorks(performer.GetDetails());
            EXPECT_EQ(works.size(), 3u) << engine::ToUtf8(performer.GetText());
            for (std::u16string_view work : works)
                EXPECT_TRUE(IsDatedWork(work))
                    << engine::ToUtf8(performer.GetText()) << ": " << engine::ToUtf8(work);
        }
    }
}
