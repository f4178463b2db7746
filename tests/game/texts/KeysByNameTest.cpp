#include "TextsFixture.h"
#include "game/Model/AchievementType.h"
#include "game/Model/EnumNames.h"
#include "game/Model/TermCategory.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

using namespace textstest;

namespace {

class KeysByNameTest : public TextsTest {};

TEST_F(KeysByNameTest, EveryCategoryNamesItsTitleAndItsExplanation) {
    const auto& names = EnumNames<TermCategory>::names;
    for (size_t i = 0; i < names.size(); ++i) {
        const auto category = static_cast<TermCategory>(i);
        EXPECT_EQ(Translations::FindKey(names[i]), KeyAt(static_cast<int>(i))) << names[i];
        EXPECT_EQ(Translations::FindKey(std::string(names[i]) + "Explanation"),
                  KeyAt(static_cast<int>(i) + 30))
            << names[i];
        EXPECT_EQ(Translations::GetCategoryTranslation(category),
                  Translations::Get(KeyAt(static_cast<int>(i))));
    }
    EXPECT_EQ(Translations::Get(*Translations::FindKey("eventHistoricalExplanation")), u"Battle, war, etc.");
}

TEST_F(KeysByNameTest, TheCategoryNameFollowsTheKeyboard) {
    EXPECT_EQ(Translations::GetCategoryTranslation(TermCategory::capitalEU), u"European\nState / Capital");
    UseKeyboard(Language::serbian);
    EXPECT_EQ(Translations::GetCategoryTranslation(TermCategory::capitalEU),
              u"Држава у Европи\n/ престоница");
    UseKeyboard(Language::filipino);
    EXPECT_EQ(Translations::GetCategoryTranslation(TermCategory::adjective), u" Adjective ");
    UseKeyboard(Language::german);
    EXPECT_EQ(Translations::GetCategoryTranslation(TermCategory::capitalUS),
              u"Amerikanischer\nStaat / Hauptstadt");
}

// The error-free guess sits between the streaks and the game wins among the achievements but closes
// the block of keys; every achievement must still reach its own text.
TEST_F(KeysByNameTest, EveryAchievementReachesItsOwnName) {
    struct Case {
        AchievementType achievement;
        std::u16string english;
    };
    const Case cases[] = {
        {AchievementType::totalTermWins5, u"5 guessed terms"},
        {AchievementType::totalTermWins1000, u"1000 guessed terms"},
        {AchievementType::termWinsInARow2, u"2 terms in a row"},
        {AchievementType::termWinsInARow100, u"100 terms in a row"},
        {AchievementType::termGuessWithoutError, u"Guess without errors"},
        {AchievementType::totalGameWins1, u"1 game win"},
        {AchievementType::totalGameWins100, u"100 game wins"},
    };
    for (const Case& c : cases) {
        const auto key = Translations::FindKey(EnumName(c.achievement));
        ASSERT_TRUE(key) << EnumName(c.achievement);
        EXPECT_EQ(Translations::Get(*key), c.english);
    }
    EXPECT_EQ(Translations::FindKey("termGuessWithoutError"), TranslationKey::termGuessWithoutError);
    EXPECT_EQ(Translations::FindKey("totalGameWins1"), TranslationKey::totalGameWins1);

    // Twenty names, twenty distinct keys.
    std::set<TranslationKey> keys;
    for (const auto name : EnumNames<AchievementType>::names)
        keys.insert(Translations::FindKey(name).value());
    EXPECT_EQ(keys.size(), 20u);
}

TEST_F(KeysByNameTest, OnlyExactNamesAreFound) {
    for (const char* name : {"", "Adjective", "adjectiveexplanation", "Explanation", "adjectiveExplanationX",
                             "tokensTitle", "TermGuessWithoutError", "eventHistoricalExplanatio"})
        EXPECT_FALSE(Translations::FindKey(name)) << name;
}

} // namespace
