#include "game/Model/Term.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// ---- Text and fields

TEST(Term, KeepsTextInItsOwnCaseAndUpperCasesCells) {
    Term term(TermCategory::adjective, u"Straße", u"a street");
    EXPECT_EQ(term.GetText(), u"STRAßE");
    EXPECT_EQ(term.GetCategory(), TermCategory::adjective);
    EXPECT_EQ(term.GetDetails(), u"a street");
    EXPECT_FALSE(term.theLastGuessedLetter.has_value());
    for (const TermLetter& letter : term.GetLetters()) {
        EXPECT_EQ(letter.value, letter.GetValue());
        EXPECT_FALSE(letter.IsGuessed());
    }
}

TEST(Term, CopiesDoNotShareCells) {
    Term original(TermCategory::idiom, u"SUN", u"");
    Term copy = original;
    original.GetLetters()[4].SetAsGuessed();
    EXPECT_FALSE(copy.GetLetters()[4].IsGuessed());
}

// ---- Guessing

TEST(Term, GuessedWhenEveryLetterCellIsGuessed) {
    Term term(TermCategory::idiom, u"It’s rock & roll, (ok)?", u"");
    EXPECT_FALSE(term.IsGuessed());
    for (TermLetter& letter : term.GetLetters())
        if (letter.HasValue() && !Term::IsSpecialTermSign(letter.value))
            letter.SetAsGuessed();
    EXPECT_TRUE(term.IsGuessed());
}

TEST(Term, OneHiddenLetterKeepsItUnguessed) {
    Term term(TermCategory::idiom, u"AB", u"");
    term.GetLetters()[5].SetAsGuessed(); // A; B stays hidden
    EXPECT_FALSE(term.IsGuessed());
}

TEST(Term, WithoutCellsOrOnlyPlaceholdersCountsAsGuessed) {
    EXPECT_TRUE(Term(TermCategory::idiom, u"", u"").IsGuessed());
    EXPECT_TRUE(Term(TermCategory::idiom, u"UNFORTUNATELY", u"").IsGuessed());
    EXPECT_TRUE(Term(TermCategory::idiom, u"- & -", u"").IsGuessed());
}

// ---- Validity

TEST(Term, ValidityFollowsWordsAndRows) {
    EXPECT_TRUE(Term(TermCategory::idiom, u"CONGRATULATE", u"").IsValidTerm());
    EXPECT_TRUE(Term(TermCategory::idiom, u"", u"").IsValidTerm());

    Term tooLong(TermCategory::idiom, u"CONGRATULATES", u"");
    EXPECT_FALSE(tooLong.HasAllowedWordsLength());
    EXPECT_TRUE(tooLong.GetTermRows().empty());
    EXPECT_TRUE(tooLong.GetLetters().empty());
    EXPECT_FALSE(tooLong.IsValidTerm());

    Term fiveRows(TermCategory::idiom, u"ABCDEFGHIJKL ABCDEFGHIJKL ABCDEFGHIJKL ABCDEFGHIJKL A", u"");
    EXPECT_TRUE(fiveRows.HasAllowedWordsLength());
    EXPECT_EQ(fiveRows.GetTermRows().size(), 5u);
    EXPECT_FALSE(fiveRows.HasAllowedRowsLength());
    EXPECT_FALSE(fiveRows.IsValidTerm());
}

TEST(Term, CellsReadBackAsTheTextWithoutSpaces) {
    Term term(TermCategory::quote, u"to be  or not ", u"");
    EXPECT_TRUE(term.AreTermLettersEqualToTerm());
    EXPECT_TRUE(term.IsValidTerm());
}

// ---- Kinds of cell

TEST(Term, TwelveSpecialSigns) {
    for (const char16_t* sign : {u"’", u"'", u",", u".", u"/", u"?", u"!", u"-", u":", u"(", u")", u"&"})
        EXPECT_TRUE(Term::IsSpecialTermSign(sign)) << static_cast<int>(sign[0]);
    for (const char16_t* other : {u"\"", u";", u"‘", u"A", u" ", u"", u"&&", u"1"})
        EXPECT_FALSE(Term::IsSpecialTermSign(other)) << static_cast<int>(other[0]);
}

TEST(Term, PlaceholdersAreEmptyAndSpace) {
    EXPECT_TRUE(Term::IsPlaceholderSign(u""));
    EXPECT_TRUE(Term::IsPlaceholderSign(u" "));
    EXPECT_FALSE(Term::IsPlaceholderSign(u"A"));
    EXPECT_FALSE(Term::IsPlaceholderSign(u"  "));
    EXPECT_FALSE(Letter(u"").HasValue());
    EXPECT_FALSE(Letter(u" ").HasValue());
    EXPECT_TRUE(Letter(u"-").HasValue());
    EXPECT_EQ(Letter(u"ж").GetValue(), u"Ж");
}

} // namespace
