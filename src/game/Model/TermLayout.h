#pragma once

#include "game/Model/TermLetter.h"

#include <string>
#include <string_view>
#include <vector>

class Term;

// How a term's text becomes rows of 12 cells: words are never split, every row is centred.
struct TermLayout {
    // Rows of the term's upper-cased text; only for a term whose words all fit a row.
    static std::vector<std::u16string> CreateTermRows(const Term& term);
    static std::vector<TermLetter> CreateTermLetters(const std::vector<std::u16string>& termRows);

private:
    static std::u16string RemoveLastCharIfSpace(std::u16string text);
    static std::vector<TermLetter> AddTermWord(std::u16string_view word, std::vector<TermLetter> termLetters);
    static std::vector<TermLetter> AddEmptyTermField(int count, std::vector<TermLetter> termLetters);
};
