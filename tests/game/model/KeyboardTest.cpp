#include "game/Model/Keyboard.h"

#include "game/Model/TermLetter.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

std::u16string Joined(const std::vector<std::u16string>& alphabet) {
    std::u16string joined;
    for (const std::u16string& letter : alphabet) {
        EXPECT_EQ(letter.size(), 1u);
        joined += letter;
    }
    return joined;
}

struct KeyboardCase {
    Language language;
    std::u16string letters;
};

TEST(Keyboard, AlphabetsInKeyboardOrder) {
    const KeyboardCase cases[] = {
        {Language::english, u"ABCDEFGHIJKLMNOPQRSTUVWXYZ"},
        {Language::serbian, u"\u0410\u0411\u0412\u0413\u0414\u0402\u0415\u0416\u0417\u0418\u0408\u041A\u041B"
                            u"\u0409\u041C\u041D\u040A\u041E\u041F\u0420\u0421\u0422\u040B\u0423\u0424\u0425"
                            u"\u0426\u0427\u040F\u0428"},
        {Language::filipino, u"ABCDEFGHIJKLMNOPQRSTUVWXYZ"},
        {Language::german, u"ABCDEFGHIJKLMNOPQRSTUVWXYZ\u00C4\u00D6\u00DC\u00DF"},
        {static_cast<Language>(7), u"ABCDEFGHIJKLMNOPQRSTUVWXYZ"},
    };
    for (const KeyboardCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.language));
        Keyboard keyboard(c.language);
        EXPECT_EQ(keyboard.GetLanguage(), c.language);
        EXPECT_EQ(Joined(keyboard.GetAlphabet()), c.letters);
        ASSERT_EQ(keyboard.GetLetters().size(), c.letters.size());
        for (size_t i = 0; i < c.letters.size(); ++i) {
            EXPECT_EQ(keyboard.GetLetters()[i].GetValue(), std::u16string(1, c.letters[i]));
            EXPECT_FALSE(keyboard.GetLetters()[i].IsUsed());
        }
    }
}

TEST(Keyboard, SerbianHoldsCyrillicOnly) {
    for (const std::u16string& letter : Keyboard::GetAlphabetForLanguage(Language::serbian))
        EXPECT_TRUE(letter[0] >= u'\u0400' && letter[0] <= u'\u04FF') << static_cast<int>(letter[0]);
}

TEST(Keyboard, ResetClearsEveryKey) {
    Keyboard keyboard(Language::german);
    keyboard.GetLetters()[0].SetAsUsed();
    keyboard.GetLetters()[29].SetAsUsed();
    EXPECT_TRUE(keyboard.GetLetters()[29].IsUsed());
    keyboard.ResetLetters();
    for (const KeyboardLetter& key : keyboard.GetLetters())
        EXPECT_FALSE(key.IsUsed());
}

TEST(Keyboard, AlphabetIsAFreshArrayEachTime) {
    std::vector<std::u16string> alphabet = Keyboard::GetAlphabetForLanguage(Language::english);
    Keyboard keyboard(Language::english);
    alphabet[0] = u"Q";
    EXPECT_EQ(Keyboard::GetAlphabetForLanguage(Language::english)[0], u"A");
    EXPECT_EQ(keyboard.GetAlphabet()[0], u"A");
}

TEST(Keyboard, SharpSKeyMatchesSharpSCells) {
    Keyboard keyboard(Language::german);
    EXPECT_EQ(keyboard.GetLetters()[29].GetValue(), TermLetter(u"ß").GetValue());
}

} // namespace
