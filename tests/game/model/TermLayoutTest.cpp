#include "game/Model/Term.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Cells of one row as a string: '_' for an empty cell, ' ' for a space cell.
std::u16string CellsOf(const Term& term) {
    std::u16string cells;
    for (const TermLetter& letter : term.GetLetters())
        cells += letter.value.empty() ? u"_" : letter.value;
    return cells;
}

struct LayoutCase {
    const char* name;
    std::u16string text;
    std::vector<std::u16string> rows;
    std::u16string cells; // 12 per row, '_' for empty cells; "" for no cells
};

void PrintTo(const LayoutCase& c, std::ostream* out) {
    *out << c.name;
}

class TermLayout : public testing::TestWithParam<LayoutCase> {};

TEST_P(TermLayout, LaysOutRowsAndCells) {
    const LayoutCase& c = GetParam();
    Term term(TermCategory::idiom, c.text, u"");
    EXPECT_EQ(term.GetTermRows(), c.rows);
    EXPECT_EQ(CellsOf(term), c.cells);
}

const LayoutCase layoutCases[] = {
    {"PieceOfCake",
     u"Piece of cake",
     {u"PIECE OF", u"CAKE"},
     u"__PIECE OF__"
     u"____CAKE____"},
    {"WordEndsAtLastColumn", u"FRESH LEMONS", {u"FRESH LEMONS"}, u"FRESH LEMONS"},
    {"ThirdWordOnNextRow",
     u"FRESH LEMONS TODAY",
     {u"FRESH LEMONS", u"TODAY"},
     u"FRESH LEMONS"
     u"___TODAY____"},
    {"TwelveLetterWord",
     u"CONGRATULATE ME",
     {u"CONGRATULATE", u"ME"},
     u"CONGRATULATE"
     u"_____ME_____"},
    {"OneFreeCellGoesRight",
     u"BUTTERFLIES X",
     {u"BUTTERFLIES", u"X"},
     u"BUTTERFLIES_"
     u"_____X______"},
    {"SpecialSign", u"ROCK & ROLL", {u"ROCK & ROLL"}, u"ROCK & ROLL_"},
    {"TrailingSpace", u"SUN ", {u"SUN "}, u"____SUN ____"},
    {"DoubledSpace", u"SEA  SALT", {u"SEA  SALT"}, u"_SEA  SALT__"},
    {"EmptyWordMeetsFullRow",
     u"ABCDEFGHIJK  X",
     {u"ABCDEFGHIJK", u"X"},
     u"ABCDEFGHIJK_"
     u"_____X______"},
    {"FiveRowsGetNoCells",
     u"A B C D E F G H I J K L M N O P Q R S T U V W X Y Z",
     {u"A B C D E F", u"G H I J K L", u"M N O P Q R", u"S T U V W X", u"Y Z"},
     u""},
    {"EmptyText", u"", {u""}, u"____________"},
    {"SingleSpace", u" ", {u" "}, u"_____ ______"},
    {"LeadingSpace", u" SUN", {u" SUN"}, u"____ SUN____"},
    {"OddFreeCells", u"HELLO", {u"HELLO"}, u"___HELLO____"},
    {"LowerCase",
     u"fresh lemons today",
     {u"FRESH LEMONS", u"TODAY"},
     u"FRESH LEMONS"
     u"___TODAY____"},
    {"ThirteenLetterWord", u"UNFORTUNATELY YES", {}, u""},
    {"FourRows",
     u"ABCDEFGHIJKL ABCDEFGHIJKL ABCDEFGHIJKL AB",
     {u"ABCDEFGHIJKL", u"ABCDEFGHIJKL", u"ABCDEFGHIJKL", u"AB"},
     u"ABCDEFGHIJKL"
     u"ABCDEFGHIJKL"
     u"ABCDEFGHIJKL"
     u"_____AB_____"},
    {"SharpSStays", u"straße", {u"STRAßE"}, u"___STRAßE___"},
};

INSTANTIATE_TEST_SUITE_P(Examples, TermLayout, testing::ValuesIn(layoutCases),
                         [](const testing::TestParamInfo<LayoutCase>& info) { return info.param.name; });

} // namespace
