#include "CatalogueChecks.h"

#include "engine/Text/Unicode.h"
#include "game/Model/Constants.h"
#include "game/Model/Keyboard.h"
#include "game/Model/TermWords.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <utility>

namespace testsupport {

namespace {

// ---- Failure messages

std::string Describe(const CatalogueList& list, size_t index, const Term& term) {
    return std::string(list.name) + "[" + std::to_string(index) + "] \"" + engine::ToUtf8(term.GetText()) +
           "\"";
}

void Add(std::vector<std::string>& problems, const std::string& problem) {
    if (std::find(problems.begin(), problems.end(), problem) == problems.end())
        problems.push_back(problem);
}

std::string Join(const std::vector<std::string>& problems) {
    std::string joined;
    for (const std::string& problem : problems)
        joined += (joined.empty() ? "" : "; ") + problem;
    return joined;
}

// ---- Text rules

// `text` is already upper-cased.
void CheckCharacters(std::u16string_view text, const std::vector<std::u16string>& alphabet,
                     std::vector<std::string>& problems) {
    for (char16_t c : text) {
        const std::u16string one(1, c);
        if (c >= u'0' && c <= u'9')
            Add(problems, "holds a digit");
        else if (c == u'"')
            Add(problems, "holds a double quote");
        else if (c == u';')
            Add(problems, "holds ';'");
        else if (c != u' ' && !Term::IsSpecialTermSign(one) &&
                 std::find(alphabet.begin(), alphabet.end(), one) == alphabet.end())
            Add(problems, "holds '" + engine::ToUtf8(one) + "', not on the keyboard");
    }
}

void CheckSpacing(std::u16string_view text, std::vector<std::string>& problems) {
    if (text.empty()) {
        Add(problems, "is empty");
        return;
    }
    if (text.front() == u' ' || text.back() == u' ')
        Add(problems, "has a leading or trailing space");
    if (text.find(u"  ") != std::u16string_view::npos)
        Add(problems, "has two spaces in a row");
    for (std::u16string_view word : SplitTermWords(text))
        if (word.size() > static_cast<size_t>(Constants::maxNumberOfTermColumns))
            Add(problems, "has a word over 12 characters");
}

void CheckPair(const CatalogueList& list, std::u16string_view text, std::vector<std::string>& problems) {
    const size_t slashes = std::count(text.begin(), text.end(), u'/');
    if (!list.pair) {
        if (slashes != 0)
            Add(problems, "holds '/' outside a pair list");
        return;
    }
    const size_t separator = text.find(u" / ");
    if (slashes != 1 || separator == std::u16string_view::npos || separator == 0 ||
        separator + 3 >= text.size())
        Add(problems, "is not of the form \"<part> / <part>\"");
}

void CheckDetails(const DetailsRule& rule, std::u16string_view details, std::vector<std::string>& problems) {
    const std::string shown = "details \"" + engine::ToUtf8(details) + "\"";
    if (details.find_first_of(u"\r\n") != std::u16string_view::npos)
        Add(problems, shown + " hold a line break");
    if (!rule.present) {
        if (!details.empty())
            Add(problems, shown + " where the list has none");
        return;
    }
    if (details.empty()) {
        Add(problems, "has no details");
        return;
    }
    if (!rule.prefixes.empty() &&
        std::none_of(rule.prefixes.begin(), rule.prefixes.end(),
                     [&](const std::u16string& prefix) { return details.starts_with(prefix); }))
        Add(problems, shown + " start with none of the list's prefixes");
    if (!rule.suffix.empty() && !details.ends_with(rule.suffix))
        Add(problems, shown + " do not end with \"" + engine::ToUtf8(rule.suffix) + "\"");
}

void CheckLayout(const Term& term, std::vector<std::string>& problems) {
    if (!term.IsValidTerm())
        Add(problems, "is not a valid term (" + std::to_string(term.GetTermRows().size()) + " rows)");
}

// ---- Repeated calls

bool SameContent(const Term& a, const Term& b) {
    if (a.GetCategory() != b.GetCategory() || a.GetText() != b.GetText() ||
        a.GetDetails() != b.GetDetails() || a.GetTermRows() != b.GetTermRows() ||
        a.GetLetters().size() != b.GetLetters().size())
        return false;
    for (size_t i = 0; i < a.GetLetters().size(); ++i)
        if (a.GetLetters()[i].value != b.GetLetters()[i].value)
            return false;
    return true;
}

bool IsFresh(const Term& term) {
    return !term.theLastGuessedLetter &&
           std::none_of(term.GetLetters().begin(), term.GetLetters().end(),
                        [](const TermLetter& letter) { return letter.IsGuessed(); });
}

void CheckRepeatedCall(const CatalogueList& list, std::vector<Term>& first) {
    // Marking the first call's cells must leave a second call's terms untouched.
    for (Term& term : first)
        for (TermLetter& letter : term.GetLetters())
            letter.SetAsGuessed();
    const std::vector<Term> second = list.get(list.category);
    if (second.size() != first.size()) {
        ADD_FAILURE() << list.name << ": a second call gives " << second.size() << " terms, the first "
                      << first.size();
        return;
    }
    for (size_t i = 0; i < second.size(); ++i) {
        if (!SameContent(first[i], second[i]))
            ADD_FAILURE() << Describe(list, i, second[i]) << ": a second call gives other content";
        else if (!IsFresh(second[i]))
            ADD_FAILURE() << Describe(list, i, second[i]) << ": a second call shares state with the first";
    }
}

} // namespace

// ---- The whole language

void CheckLanguageCatalogue(Language language, const std::vector<CatalogueList>& lists) {
    const std::vector<std::u16string> alphabet = Keyboard::GetAlphabetForLanguage(language);
    std::map<std::u16string, std::string> seen; // upper-cased text -> where it first stood
    for (const CatalogueList& list : lists) {
        std::vector<Term> terms = list.get(list.category);
        EXPECT_EQ(terms.size(), list.size) << list.name << ": wrong number of terms";
        for (size_t i = 0; i < terms.size(); ++i) {
            const Term& term = terms[i];
            const std::u16string text = term.GetText();
            std::vector<std::string> problems;
            if (term.GetCategory() != list.category)
                Add(problems, "has another category");
            CheckSpacing(text, problems);
            CheckCharacters(text, alphabet, problems);
            CheckPair(list, text, problems);
            CheckLayout(term, problems);
            CheckDetails(list.details, term.GetDetails(), problems);
            if (!problems.empty())
                ADD_FAILURE() << Describe(list, i, term) << ": " << Join(problems);
            const std::string where = Describe(list, i, term);
            if (auto [first, inserted] = seen.emplace(text, where); !inserted)
                ADD_FAILURE() << where << ": the same text as " << first->second;
        }
        CheckRepeatedCall(list, terms);
    }
}

} // namespace testsupport
