#include "TextsFixture.h"

#include <gtest/gtest.h>
#include <string>

using namespace textstest;

namespace {

class ComposedTextsTest : public TextsTest {};

// Built with the errors limit of an empty store (4).
TEST_F(ComposedTextsTest, PiecesAreJoinedWithTheirNumbersAndInsertions) {
    struct Case {
        Language language;
        TranslationKey key;
        Translations::InterpolationStrings insertions;
        std::u16string expected;
    };
    using K = TranslationKey;
    const Case cases[] = {
        {Language::english, K::termWinTitle, {u"3"}, u"Level 3 completed!"},
        {Language::serbian, K::termWinTitle, {u"3"}, u"Браво, пређен 3. ниво!"},
        {Language::filipino, K::termWinTitle, {u"3"}, u"Natapos na ang Level 3"},
        {Language::german, K::termWinTitle, {u"3"}, u"Stufe 3 abgeschlossen!"},
        {Language::english, K::achievementsTokensReward, {u"50"}, u"+50 tokens"},
        {Language::german, K::achievementsTokensReward, {u"50"}, u"+50 Tokens"},
        {Language::english, K::tokensRewardedAdName, {}, u"20 tokens"},
        {Language::serbian, K::tokensRewardedAdName, {}, u"20 токена"},
        {Language::filipino, K::tokensRewardedAdName, {}, u"20 token"},
        {Language::german, K::tokensRewardedAdName, {}, u"20 Token"},
        {Language::english,
         K::tokensDescription,
         {u"35"},
         u"You have 35 tokens at the moment. Each guessed term brings you 10 tokens. Each game victory (10 "
         u"terms "
         u"guessed in a row) brings you extra 100 tokens.\n\nUse tokens to get extra letters, extra lives, "
         u"or to "
         u"replace the terms. Find out more by clicking \"+\" button."},
        {Language::english,
         K::achievementAlreadyWon,
         {u"2 TERMS IN A ROW", u"15"},
         u"Congrats, you've already won \"2 TERMS IN A ROW\"\nand got 15 extra tokens!"},
        {Language::english, K::gameLossMessage, {u"NOTTING HILL"}, u"The term was:\n\"NOTTING HILL\""},
        {Language::english, K::gameLossActionYes, {u"4"}, u"Watch ad to\nrepeat level 4"},
        {Language::german, K::gameLossActionYes, {u"4"}, u"Video ansehen\num es zu wiederholen"},
        {Language::german, K::gameLossActionYes, {u"9"}, u"Video ansehen\num es zu wiederholen"},
        {Language::english, K::categoryExplanationMessage, {u"MOVIE"}, u"Category of the term is:\nMOVIE"},
        {Language::english,
         K::errorsExplanationMessage,
         {},
         u"You may have 3 errors per term.\nIf you make 4, you will lose the game.\n\nYou can change max "
         u"number "
         u"of errors in settings."},
        // Insertions the caller leaves out read as nothing.
        {Language::english,
         K::tokensNotEnough,
         {},
         u"You don't have enough tokens to use this help.\nYour number of tokens is ."},
        {Language::english,
         K::achievementNotWon,
         {u"1 GAME WIN"},
         u"Win \"1 GAME WIN\"\nto get extra  tokens!"},
        {Language::english, K::termWinTitle, {}, u"Level  completed!"},
        {Language::filipino, K::termWinTitle, {}, u"Natapos na ang Level "},
        {Language::german, K::gameLossActionYes, {}, u"Video ansehen\num es zu wiederholen"},
        // Insertions a text does not use are ignored.
        {Language::english, K::achievementsTokensReward, {u"5", u"6", u"7"}, u"+5 tokens"},
        {Language::english, K::ok, {u"5"}, u"OK"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Translations::Get(c.key, c.insertions, c.language), c.expected)
            << "key " << static_cast<int>(c.key) << " in language " << static_cast<int>(c.language);
}

// Each table states the minimum of its own language, whichever language is being played.
TEST_F(ComposedTextsTest, TheCategoryMinimumIsTheTablesOwn) {
    struct Case {
        Language language;
        std::u16string categorySelectionStart, excludingStart;
    };
    const Case cases[] = {
        {Language::english, u"The minimal number of categories is 10.\n",
         u"The minimal number of categories is 10.\n\n"},
        {Language::serbian, u"Минималан број изабраних категорија је 10.\n",
         u"Минималан број изабраних категорија је 10.\n\n"},
        {Language::filipino, u"Ang minimal na bilang ng mga kategorya ay 8.\n",
         u"Ang minimal na bilang ng mga kategorya ay 8.\n\n"},
        {Language::german, u"Die Mindestanzahl ausgewählter Kategorien beträgt 5.\n",
         u"Die Mindestanzahl ausgewählter Kategorien beträgt 5.\n\n"},
    };
    for (const Language keyboard : {Language::english, Language::german}) {
        UseKeyboard(keyboard);
        for (const Case& c : cases) {
            EXPECT_TRUE(Translations::Get(TranslationKey::categorySelectionMessage, {u"99"}, c.language)
                            .starts_with(c.categorySelectionStart));
            EXPECT_TRUE(Translations::Get(TranslationKey::categoryExcludingNotAllowed, {}, c.language)
                            .starts_with(c.excludingStart));
        }
    }
}

TEST_F(ComposedTextsTest, TheRulesNameTheContactAddressAndTheTermsToGuess) {
    for (const Language language : allLanguages) {
        const std::u16string rules = Translations::Get(TranslationKey::rulesMessage, {}, language);
        EXPECT_NE(rules.find(std::u16string(contactAddress)), std::u16string::npos);
        EXPECT_NE(rules.find(u"10"), std::u16string::npos);
        EXPECT_NE(rules.find(u"Zobrinel"), std::u16string::npos);
        EXPECT_TRUE(rules.ends_with(u" :D\n\n"));
    }
    Translations::SetContactAddress(u"other@zobrinel.test");
    EXPECT_NE(Translations::Get(TranslationKey::rulesMessage).find(u"contact us on other@zobrinel.test.\n\n"),
              std::u16string::npos);
}

// The extra-life refusal states "1 or more" as a digit in English and Filipino, in words elsewhere.
TEST_F(ComposedTextsTest, TheExtraLifeRefusalStatesOneAsADigitOnlyWhereItShould) {
    const auto hasDigitOne = [](Language language) {
        return Translations::Get(TranslationKey::tokensExtraLifeNotTimeForUse, {}, language).find(u'1') !=
               std::u16string::npos;
    };
    EXPECT_TRUE(hasDigitOne(Language::english));
    EXPECT_TRUE(hasDigitOne(Language::filipino));
    EXPECT_FALSE(hasDigitOne(Language::serbian));
    EXPECT_FALSE(hasDigitOne(Language::german));
}

} // namespace
