#pragma once

#include "game/Model/Term.h"

#include <string_view>
#include <vector>

// One catalogue entry as written in its list: the text in natural case and its line of details.
struct TermEntry {
    std::u16string_view text;
    std::u16string_view details;
};

// A list builds new terms from its entries at every call; nothing is cached.
template <size_t N> std::vector<Term> BuildTerms(TermCategory category, const TermEntry (&entries)[N]) {
    std::vector<Term> terms;
    terms.reserve(N);
    for (const TermEntry& entry : entries)
        terms.emplace_back(category, std::u16string(entry.text), std::u16string(entry.details));
    return terms;
}
