#include "TextsFixture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

using namespace textstest;

namespace {

using K = TranslationKey;

// The texts of each language that keep the wording they were given; every other one is our own
// rendering of the English text. All three languages were given their category names, their composed
// texts and the texts that name the game.
std::set<TranslationKey> GivenInEveryLanguage() {
    std::set<TranslationKey> keys = {K::tokensDescription,
                                     K::tokensRewardedAdName,
                                     K::tokensExtraLetterDescription,
                                     K::tokensSkipTheTermDescription,
                                     K::tokensExtraLifeDescription,
                                     K::tokensNotEnough,
                                     K::achievementsTokensReward,
                                     K::achievementAlreadyWon,
                                     K::achievementNotWon,
                                     K::achievementCurrentTermsCount,
                                     K::achievementCurrentTermsInARowCount,
                                     K::achievementCurrentWinsCount,
                                     K::modeMessage4,
                                     K::modeMessage5,
                                     K::rulesMessage,
                                     K::categoryExplanationMessage,
                                     K::errorsExplanationMessage,
                                     K::ok,
                                     K::termWinTitle,
                                     K::gameLossMessage,
                                     K::gameLossActionYes,
                                     K::categorySelectionMessage,
                                     K::categoryExcludingNotAllowed};
    for (int i = 0; i < 30; ++i)
        keys.insert(KeyAt(i));
    return keys;
}

struct GivenTexts {
    Language language;
    std::set<TranslationKey> keys;
};

std::vector<GivenTexts> AllGivenTexts() {
    std::vector<GivenTexts> given = {
        {Language::serbian, {K::tokensExtraLifeNotTimeForUse}},
        {Language::filipino,
         {K::soundIsOn, K::soundIsOff, K::kangarooSoundIsOn, K::kangarooSoundIsOff, K::rewardErrorTitle,
          K::pointsExplanationMessage, K::menuRateUs}},
        {Language::german,
         {K::tokensExtraLifeAlreadyUsed, K::tokensExtraLifeNotTimeForUse, K::gameLossActionNo,
          K::menuRateUs}},
    };
    for (GivenTexts& language : given)
        language.keys.merge(GivenInEveryLanguage());
    return given;
}

const std::vector<GivenTexts> givenTexts = AllGivenTexts();

size_t LineBreaks(const std::u16string& text) {
    return static_cast<size_t>(std::count(text.begin(), text.end(), u'\n'));
}

bool HasLatinLetter(const std::u16string& text) {
    return std::any_of(text.begin(), text.end(),
                       [](char16_t c) { return (c | 0x20) >= u'a' && (c | 0x20) <= u'z'; });
}

class OurTextsTest : public TextsTest {};

TEST_F(OurTextsTest, OurTextsKeepTheEnglishLineBreaksAndHaveNoEndSpaces) {
    for (const GivenTexts& given : givenTexts)
        for (int i = 0; i < keyCount; ++i) {
            if (given.keys.contains(KeyAt(i)))
                continue;
            const std::u16string text = Translations::Get(KeyAt(i), {}, given.language);
            const std::u16string english = Translations::Get(KeyAt(i), {}, Language::english);
            EXPECT_EQ(LineBreaks(text), LineBreaks(english))
                << "key " << i << " in language " << static_cast<int>(given.language);
            EXPECT_FALSE(text.starts_with(u' ') || text.ends_with(u' '))
                << "key " << i << " in language " << static_cast<int>(given.language);
        }
}

TEST_F(OurTextsTest, OurSerbianTextsAreInCyrillic) {
    const auto& given = givenTexts.front();
    ASSERT_EQ(given.language, Language::serbian);
    for (int i = 0; i < keyCount; ++i) {
        if (given.keys.contains(KeyAt(i)))
            continue;
        const std::u16string text = Translations::Get(KeyAt(i), {}, Language::serbian);
        const bool latin = std::any_of(text.begin(), text.end(),
                                       [](char16_t c) { return (c | 0x20) >= u'a' && (c | 0x20) <= u'z'; });
        EXPECT_FALSE(latin) << "key " << i;
    }
}

// Outside our own texts, Serbian keeps Latin letters only for the title, PC, OK and the smiley.
TEST_F(OurTextsTest, SerbianLatinIsLimitedToTheTitleAndPC) {
    const std::vector<std::u16string> allowed = {u"<color=#e6d0b8>", u"</color>", u"ZOBRINEL", u"Zobrinel",
                                                 contactAddress,     u"PC",       u"OK",       u":D"};
    for (int i = 0; i < keyCount; ++i) {
        std::u16string text = Translations::Get(KeyAt(i), {}, Language::serbian);
        for (const std::u16string& part : allowed)
            for (size_t at; (at = text.find(part)) != std::u16string::npos;)
                text.erase(at, part.size());
        EXPECT_FALSE(HasLatinLetter(text)) << "key " << i;
    }
}

} // namespace
