#include "game/Model/TermLayout.h"

#include "game/Model/Constants.h"
#include "game/Model/Term.h"
#include "game/Model/TermWords.h"

#include <utility>

namespace {

constexpr size_t columns = Constants::maxNumberOfTermColumns;

} // namespace

// ---- Rows

// Greedy: words are never split, and a word that ends exactly at the last column takes no space.
std::vector<std::u16string> TermLayout::CreateTermRows(const Term& term) {
    const std::u16string text = term.GetText();
    const std::vector<std::u16string_view> words = SplitTermWords(text);
    std::vector<std::u16string> rows;
    std::u16string row;
    for (size_t i = 0; i < words.size();) {
        const std::u16string_view word = words[i];
        bool close = false;
        if (row.size() + word.size() + 1 <= columns) {
            row.append(word).push_back(u' ');
            ++i;
            close = i == words.size();
        } else if (row.size() + word.size() <= columns || row.empty()) {
            // An empty row takes any word, so an overlong one cannot stall the layout.
            row.append(word);
            ++i;
            close = true;
        } else {
            close = true;
        }
        if (close) {
            rows.push_back(RemoveLastCharIfSpace(std::move(row)));
            row.clear();
        }
    }
    return rows;
}

std::u16string TermLayout::RemoveLastCharIfSpace(std::u16string text) {
    if (!text.empty() && text.back() == u' ')
        text.pop_back();
    return text;
}

// ---- Cells

std::vector<TermLetter> TermLayout::CreateTermLetters(const std::vector<std::u16string>& termRows) {
    std::vector<TermLetter> termLetters;
    termLetters.reserve(termRows.size() * columns);
    for (const std::u16string& row : termRows)
        termLetters = AddTermWord(row, std::move(termLetters));
    return termLetters;
}

// Centred in the row; an odd free cell goes to the right.
std::vector<TermLetter> TermLayout::AddTermWord(std::u16string_view word,
                                                std::vector<TermLetter> termLetters) {
    int free = static_cast<int>(columns) - static_cast<int>(word.size());
    if (free >= 1) {
        termLetters = AddEmptyTermField(free / 2, std::move(termLetters));
        free -= free / 2;
    }
    for (char16_t character : word)
        termLetters.emplace_back(std::u16string(1, character));
    return AddEmptyTermField(free, std::move(termLetters));
}

std::vector<TermLetter> TermLayout::AddEmptyTermField(int count, std::vector<TermLetter> termLetters) {
    for (int i = 0; i < count; ++i)
        termLetters.emplace_back(std::u16string());
    return termLetters;
}
