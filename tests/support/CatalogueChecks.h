// Checks shared by the catalogue tests: one call checks every list of one language.
#pragma once

#include "game/Model/Language.h"
#include "game/Model/Term.h"
#include "game/Model/TermCategory.h"

#include <string>
#include <vector>

namespace testsupport {

// The details convention of one list: either every entry has "" (present = false) or every entry
// has a non-empty line that starts with one of `prefixes` (when any are given) and ends with
// `suffix` (when given). Details never hold a line break.
struct DetailsRule {
    bool present = false;
    std::vector<std::u16string> prefixes;
    std::u16string suffix;
};

struct CatalogueList {
    const char* name; // "GetEnglishAdjectives", used in failure messages
    TermCategory category;
    std::vector<Term> (*get)(TermCategory); // the list operation
    size_t size;                            // the exact size of the table
    bool pair;                              // texts are "<part> / <part>", exactly one " / "
    DetailsRule details;
};

// Checks each list of one language: exact size; every term has the list's category; every text rule
// character by character against the language's keyboard (letters of Keyboard::GetAlphabetForLanguage
// after upper-casing, a single space between words, the twelve special signs; no digit, no double
// quote, no ';'; not empty; no leading or trailing space; no two spaces in a row; no word over 12
// characters); valid (IsValidTerm) with 1 to 4 rows; the pair form and no '/' outside pair lists;
// the details rule; upper-cased texts unique across all the lists given; two calls return distinct
// Term objects with equal content. Every failure names the list and the entry's index and text.
void CheckLanguageCatalogue(Language language, const std::vector<CatalogueList>& lists);

} // namespace testsupport
