#include "TextsFixture.h"

#include <gtest/gtest.h>

using namespace textstest;

namespace {

using Table = std::u16string (*)(TranslationKey, const Translations::InterpolationStrings&);
constexpr Table tables[] = {&Translations::GetEnglishTranslation, &Translations::GetSerbianTranslation,
                            &Translations::GetFilipinoTranslation, &Translations::GetGermanTranslation};

class LookupTest : public TextsTest {};

TEST_F(LookupTest, EveryKeyHasATextInEveryLanguage) {
    for (const Language language : allLanguages)
        for (int i = 0; i < keyCount; ++i)
            EXPECT_FALSE(Translations::Get(KeyAt(i), {}, language).empty())
                << "key " << i << " in language " << static_cast<int>(language);
}

TEST_F(LookupTest, AValueThatIsNoKeyGivesTheEmptyText) {
    for (const Table table : tables) {
        EXPECT_EQ(table(KeyAt(keyCount), {u"1", u"2"}), u"");
        EXPECT_EQ(table(KeyAt(-1), {}), u"");
    }
}

TEST_F(LookupTest, WithoutALanguageTheTextFollowsTheKeyboardAtEachCall) {
    EXPECT_EQ(Translations::Get(TranslationKey::yes), u"Yes");
    UseKeyboard(Language::serbian);
    EXPECT_EQ(Translations::Get(TranslationKey::yes), u"Да");
    UseKeyboard(Language::german);
    EXPECT_EQ(Translations::Get(TranslationKey::yes), u"Ja");
    UseKeyboard(Language::filipino);
    EXPECT_EQ(Translations::Get(TranslationKey::yes), u"Oo");
}

TEST_F(LookupTest, AnExplicitLanguageIgnoresTheKeyboard) {
    UseKeyboard(Language::serbian);
    EXPECT_EQ(Translations::Get(TranslationKey::no, {}, Language::english), u"No");
    EXPECT_EQ(Translations::Get(TranslationKey::no, {}, Language::german), u"Nein");
}

TEST_F(LookupTest, ALanguageOutsideTheFourSelectsEnglish) {
    EXPECT_EQ(Translations::Get(TranslationKey::close, {}, static_cast<Language>(7)), u"Close");
    UseKeyboard(static_cast<Language>(-1));
    EXPECT_EQ(Translations::Get(TranslationKey::close), u"Close");
}

TEST_F(LookupTest, InsertionsAreTakenByIndexAndMissingOnesAreEmpty) {
    const Translations::InterpolationStrings two = {u"first", u"second"};
    EXPECT_EQ(Translations::GetInterpolationString(0, two), u"first");
    EXPECT_EQ(Translations::GetInterpolationString(1, two), u"second");
    EXPECT_EQ(Translations::GetInterpolationString(2, two), u"");
    EXPECT_EQ(Translations::GetInterpolationString(0, {}), u"");
}

} // namespace
