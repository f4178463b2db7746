#include "game/Model/Term.h"

#include "engine/Text/Unicode.h"
#include "game/Model/Constants.h"
#include "game/Model/TermLayout.h"
#include "game/Model/TermWords.h"

#include <algorithm>
#include <array>
#include <utility>

// ---- Construction

Term::Term(TermCategory category, std::u16string text, std::u16string details)
    : category(category), text(engine::ToUpper(text)), details(std::move(details)) {
    // A word too long for a row could never be placed, so such a term gets no layout at all.
    if (!HasAllowedWordsLength())
        return;
    termRows = TermLayout::CreateTermRows(*this);
    if (HasAllowedRowsLength())
        termLetters = TermLayout::CreateTermLetters(termRows);
}

std::u16string Term::GetText() const {
    return text;
}

// ---- Checks

bool Term::IsGuessed() const {
    return std::all_of(termLetters.begin(), termLetters.end(), [](const TermLetter& letter) {
        return !letter.HasValue() || letter.IsGuessed() || IsSpecialTermSign(letter.GetValue());
    });
}

bool Term::HasAllowedWordsLength() const {
    const std::vector<std::u16string_view> words = SplitTermWords(text);
    return std::all_of(words.begin(), words.end(), [](std::u16string_view word) {
        return word.size() <= static_cast<size_t>(Constants::maxNumberOfTermColumns);
    });
}

bool Term::HasAllowedRowsLength() const {
    return !termRows.empty() && termRows.size() <= 4;
}

bool Term::AreTermLettersEqualToTerm() const {
    std::u16string shown;
    for (const TermLetter& letter : termLetters)
        if (letter.HasValue())
            shown += letter.GetValue();
    std::u16string expected = text;
    std::erase(expected, u' ');
    return shown == expected;
}

bool Term::IsValidTerm() const {
    return HasAllowedWordsLength() && HasAllowedRowsLength() && AreTermLettersEqualToTerm();
}

// ---- Kinds of cell

bool Term::IsSpecialTermSign(std::u16string_view character) {
    static constexpr std::array<std::u16string_view, 12> signs = {u"\u2019", u"'", u",", u".", u"/", u"?",
                                                                  u"!",      u"-", u":", u"(", u")", u"&"};
    return std::find(signs.begin(), signs.end(), character) != signs.end();
}

bool Term::IsPlaceholderSign(std::u16string_view text) {
    return text.empty() || text == u" ";
}
