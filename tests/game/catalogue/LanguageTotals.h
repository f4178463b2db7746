#pragma once

#include "support/CatalogueChecks.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// All the lists of one language together hold exactly `total` terms, and some word of exactly
// twelve letters among them fills a row on its own.
inline void CheckLanguageTotal(const std::vector<testsupport::CatalogueList>& lists, size_t total) {
    size_t terms = 0;
    size_t twelveLetterWords = 0;
    for (const testsupport::CatalogueList& list : lists)
        for (const Term& term : list.get(list.category)) {
            ++terms;
            const auto& rows = term.GetTermRows();
            twelveLetterWords += std::count_if(rows.begin(), rows.end(), [](const std::u16string& row) {
                return row.size() == 12 && row.find(u' ') == std::u16string::npos;
            });
        }
    EXPECT_EQ(terms, total);
    EXPECT_GT(twelveLetterWords, 0u);
}
