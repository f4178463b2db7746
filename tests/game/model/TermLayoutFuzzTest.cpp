#include "engine/Text/Unicode.h"
#include "game/Model/Keyboard.h"
#include "game/Model/Term.h"

#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace {

// Texts of alphabet letters (either case), spaces and special signs, with words of up to 14
// characters so that too-long words, empty words and overfull terms all come up.
std::u16string RandomText(std::mt19937& random, const std::vector<std::u16string>& alphabet) {
    static const std::u16string signs = u"’',./?!-:()&";
    std::uniform_int_distribution<int> length(0, 60), kind(0, 9);
    std::u16string text;
    for (int i = length(random); i > 0; --i) {
        const int k = kind(random);
        if (k < 2)
            text += u' ';
        else if (k < 3)
            text += signs[random() % signs.size()];
        else {
            const char16_t letter = alphabet[random() % alphabet.size()][0];
            text += k < 5 ? letter : engine::ToUpper(letter);
        }
    }
    return text;
}

TEST(TermLayout, RandomTextsLayOutConsistently) {
    std::mt19937 random(20240611);
    int tooLongWords = 0, tooManyRows = 0, valid = 0;
    for (Language language : {Language::english, Language::serbian, Language::filipino, Language::german}) {
        const std::vector<std::u16string> alphabet = Keyboard::GetAlphabetForLanguage(language);
        for (int n = 0; n < 3000; ++n) {
            const std::u16string text = RandomText(random, alphabet);
            const Term term(TermCategory::quote, text, u"");
            SCOPED_TRACE(engine::ToUtf8(text));
            const size_t rows = term.GetTermRows().size();
            if (!term.HasAllowedWordsLength()) {
                ASSERT_EQ(rows, 0u);
                ASSERT_TRUE(term.GetLetters().empty());
                ++tooLongWords;
                continue;
            }
            ASSERT_GE(rows, 1u);
            for (const std::u16string& row : term.GetTermRows())
                ASSERT_LE(row.size(), 12u);
            if (rows > 4) {
                ASSERT_TRUE(term.GetLetters().empty());
                ASSERT_FALSE(term.IsValidTerm());
                ++tooManyRows;
                continue;
            }
            ASSERT_EQ(term.GetLetters().size(), rows * 12);
            ASSERT_TRUE(term.IsValidTerm());
            std::u16string shown, expected = engine::ToUpper(text);
            for (const TermLetter& letter : term.GetLetters())
                if (!Term::IsPlaceholderSign(letter.value))
                    shown += letter.value;
            std::erase(expected, u' ');
            ASSERT_EQ(shown, expected);
            ++valid;
        }
    }
    // The generator must reach every outcome, or the check proves little.
    EXPECT_GT(tooLongWords, 100);
    EXPECT_GT(tooManyRows, 100);
    EXPECT_GT(valid, 1000);
}

} // namespace
