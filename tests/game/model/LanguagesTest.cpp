#include "engine/Text/Unicode.h"
#include "game/Model/CurrentKeyboard.h"
#include "game/Model/Keyboard.h"
#include "game/Model/LanguagesAndCategories.h"

#include <gtest/gtest.h>

namespace {

struct LanguageCase {
    Language language;
    std::u16string code;
    std::u16string translation;
    int minimumCategories;
};

TEST(Languages, CodesNamesAndMinimumCategories) {
    const LanguageCase cases[] = {
        {Language::english, u"EN", u"English", 10},      {Language::serbian, u"RS", u" Српски ", 10},
        {Language::filipino, u"PH", u"Pilipino", 8},     {Language::german, u"DE", u"Deutsch", 5},
        {static_cast<Language>(4), u"", u"English", 10},
    };
    for (const LanguageCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.language));
        EXPECT_EQ(LanguagesAndCategories::GetLanguageCode(c.language), c.code);
        EXPECT_EQ(LanguagesAndCategories::GetLanguageTranslation(c.language), c.translation);
        EXPECT_EQ(LanguagesAndCategories::GetMinimumNumberOfCategoriesPerLanguage(c.language),
                  c.minimumCategories);
    }
}

TEST(Languages, SerbianNameKeepsItsSpacesUpperCased) {
    EXPECT_EQ(engine::ToUpper(LanguagesAndCategories::GetLanguageTranslation(Language::serbian)),
              u" СРПСКИ ");
}

TEST(Languages, AllCategoriesInAscendingOrder) {
    const std::vector<TermCategory> categories = LanguagesAndCategories::GetAllCategories();
    ASSERT_EQ(categories.size(), 30u);
    for (size_t i = 0; i < categories.size(); ++i)
        EXPECT_EQ(static_cast<size_t>(categories[i]), i);
    EXPECT_EQ(categories.front(), TermCategory::adjective);
    EXPECT_EQ(categories.back(), TermCategory::eventHistorical);
}

TEST(Languages, CurrentKeyboardIsReplacedWhole) {
    CurrentKeyboard::keyboard = std::make_unique<Keyboard>(Language::english);
    CurrentKeyboard::keyboard->GetLetters()[0].SetAsUsed();
    CurrentKeyboard::keyboard = std::make_unique<Keyboard>(Language::german);
    EXPECT_EQ(CurrentKeyboard::keyboard->GetLanguage(), Language::german);
    EXPECT_FALSE(CurrentKeyboard::keyboard->GetLetters()[0].IsUsed());
    CurrentKeyboard::keyboard.reset();
}

} // namespace
