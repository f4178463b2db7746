#pragma once

#include "game/Model/TermCategory.h"
#include "game/Model/TermLetter.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// One catalogue entry laid out for play: at most 4 rows of 12 centred cells. Everything but the
// cells' guessed flags and the last guessed letter is fixed by the constructor.
class Term {
public:
    Term(TermCategory category, std::u16string text, std::u16string details);

    TermCategory GetCategory() const { return category; }
    std::u16string GetText() const;
    const std::u16string& GetDetails() const { return details; }
    const std::vector<std::u16string>& GetTermRows() const { return termRows; }
    // A span, not the vector: the cells may be marked guessed but never added or removed.
    std::span<TermLetter> GetLetters() { return termLetters; }
    std::span<const TermLetter> GetLetters() const { return termLetters; }

    bool IsGuessed() const;
    bool HasAllowedWordsLength() const;
    bool HasAllowedRowsLength() const;
    bool AreTermLettersEqualToTerm() const;
    bool IsValidTerm() const;

    static bool IsSpecialTermSign(std::u16string_view character);
    static bool IsPlaceholderSign(std::u16string_view text);

    // Set by the guessing flow, cleared by the term grid once its cells have pulsed.
    std::optional<std::u16string> theLastGuessedLetter;

private:
    TermCategory category;
    // Upper-cased once here: layout, checks and the saved lists all use that form.
    std::u16string text;
    std::u16string details;
    std::vector<std::u16string> termRows;
    std::vector<TermLetter> termLetters;
};
