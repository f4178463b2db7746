#include "support/CatalogueChecks.h"

#include "game/DB/TermList.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <vector>

namespace {

using testsupport::CatalogueList;
using testsupport::CheckLanguageCatalogue;

// The list under check; a plain function can stand in for a list operation only through this.
std::vector<TermEntry> entries;

std::vector<Term> FakeList(TermCategory category) {
    std::vector<Term> terms;
    for (const TermEntry& entry : entries)
        terms.emplace_back(category, std::u16string(entry.text), std::u16string(entry.details));
    return terms;
}

std::vector<Term> OtherCategoryList(TermCategory) {
    return FakeList(TermCategory::song);
}

// Each call gives another year, as a list that built its entries afresh from changing data would.
std::vector<Term> ChangingList(TermCategory category) {
    static int calls = 0;
    return {
        Term(category, u"Jaws", u"(" + std::u16string(1, static_cast<char16_t>(u'0' + ++calls % 10)) + u")")};
}

std::vector<Term> CakeList(TermCategory category) {
    return {Term(category, u"PIECE OF CAKE", u"(2)")};
}

const std::vector<TermEntry> goodEntries = {
    {u"Piece of cake", u"(1999)"}, {u"Rock & roll", u"(2001)"}, {u"It’s fine", u"(2010)"}};

CatalogueList FakeCatalogue(std::vector<TermEntry> list, bool pair = false) {
    entries = std::move(list);
    return {"GetFakeTerms", TermCategory::movie, FakeList, entries.size(), pair, {true, {u"("}, u")"}};
}

TEST(CatalogueChecks, AcceptsAGoodList) {
    CheckLanguageCatalogue(Language::english, {FakeCatalogue(goodEntries)});
}

struct BadEntry {
    TermEntry entry;
    const char* message;
};

TEST(CatalogueChecks, NamesListIndexAndTextOfEachBadEntry) {
    const BadEntry cases[] = {
        {{u"Agent 007", u"(1962)"}, "GetFakeTerms[3] \"AGENT 007\": holds a digit"},
        {{u"Say \"hi\"", u"(1962)"}, "holds a double quote"},
        {{u"A;B", u"(1962)"}, "holds ';'"},
        {{u"Straße", u"(1962)"}, "'ß', not on the keyboard"},
        {{u"", u"(1962)"}, "is empty"},
        {{u" Jaws", u"(1975)"}, "leading or trailing space"},
        {{u"Jaws  two", u"(1975)"}, "two spaces in a row"},
        {{u"Extraordinarily", u"(1975)"}, "word over 12 characters"},
        {{u"A B C D E F G H I J K L M N O P Q R S T U V W X Y Z", u"(1975)"}, "not a valid term (5 rows)"},
        {{u"Up/down", u"(1975)"}, "'/' outside a pair list"},
        {{u"Jaws", u""}, "has no details"},
        {{u"Jaws", u"1975)"}, "none of the list's prefixes"},
        {{u"Jaws", u"(1975"}, "do not end with \")\""},
        {{u"Jaws", u"(19\n75)"}, "line break"},
        {{u"PIECE OF CAKE", u"(1975)"},
         "GetFakeTerms[3] \"PIECE OF CAKE\": the same text as GetFakeTerms[0]"},
    };
    for (const BadEntry& bad : cases) {
        SCOPED_TRACE(bad.message);
        std::vector<TermEntry> list = goodEntries;
        list.push_back(bad.entry);
        const CatalogueList catalogue = FakeCatalogue(list);
        EXPECT_NONFATAL_FAILURE(CheckLanguageCatalogue(Language::english, {catalogue}), bad.message);
    }
}

TEST(CatalogueChecks, CatchesWrongSizeCategoryPairFormAndChangingContent) {
    CatalogueList catalogue = FakeCatalogue(goodEntries);
    catalogue.size = 4;
    EXPECT_NONFATAL_FAILURE(CheckLanguageCatalogue(Language::english, {catalogue}), "wrong number of terms");

    catalogue = FakeCatalogue({goodEntries[0]});
    catalogue.get = OtherCategoryList;
    EXPECT_NONFATAL_FAILURE(CheckLanguageCatalogue(Language::english, {catalogue}), "has another category");

    catalogue = FakeCatalogue({{u"Tom / Jerry", u"(1)"}, {u"Tom/Jerry", u"(1)"}}, true);
    EXPECT_NONFATAL_FAILURE(CheckLanguageCatalogue(Language::english, {catalogue}),
                            "GetFakeTerms[1] \"TOM/JERRY\": is not of the form");

    catalogue = {"GetChanging", TermCategory::movie, ChangingList, 1, false, {true, {u"("}, u")"}};
    EXPECT_NONFATAL_FAILURE(CheckLanguageCatalogue(Language::english, {catalogue}),
                            "GetChanging[0] \"JAWS\": a second call gives other content");
}

TEST(CatalogueChecks, CatchesATextRepeatedInAnotherListAndForeignLetters) {
    const std::vector<CatalogueList> lists = {
        FakeCatalogue(goodEntries),
        {"GetFakeCakes", TermCategory::movie, CakeList, 1, false, {true, {u"("}, u")"}}};
    EXPECT_NONFATAL_FAILURE(CheckLanguageCatalogue(Language::english, lists),
                            "GetFakeCakes[0] \"PIECE OF CAKE\": the same text as GetFakeTerms[0]");

    // A Latin A is not on the Serbian keyboard; its Cyrillic twin is.
    const CatalogueList serbian = FakeCatalogue({{u"Ана", u"(1)"}, {u"Anа", u"(1)"}});
    EXPECT_NONFATAL_FAILURE(CheckLanguageCatalogue(Language::serbian, {serbian}), "GetFakeTerms[1]");
}

} // namespace
