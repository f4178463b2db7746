#include "TextsFixture.h"
#include "engine/Store/KeyValueStore.h"
#include "game/PlayerPrefsUtils.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <string>

using namespace textstest;

namespace {

// The errors limit comes from the saved state, read whenever a text is asked for.
class ErrorsLimitTest : public TextsTest {
protected:
    void SetUp() override {
        TextsTest::SetUp();
        PlayerPrefsUtils::SetStore(&store);
    }
    void TearDown() override {
        PlayerPrefsUtils::SetStore(nullptr);
        TextsTest::TearDown();
    }

    static std::u16string Text(TranslationKey key, Language language) {
        return Translations::Get(key, {}, language);
    }
    static bool Contains(const std::u16string& text, const std::u16string& part) {
        return text.find(part) != std::u16string::npos;
    }

    testsupport::TempDir dir;
    engine::KeyValueStore store{dir.Path() / "prefs.sqlite3"};
};

struct LimitCase {
    Language language;
    std::u16string errorsAt4, errorsAt5, rulesAt4, rulesAt5;
};

const LimitCase limitCases[] = {
    {Language::english, u"You may have 3 errors per term.\nIf you make 4, you will lose",
     u"You may have 4 errors per term.\nIf you make 5, you will lose", u"make more than 3 mistakes per term.",
     u"make more than 4 mistakes per term."},
    {Language::serbian, u"Дозвољено је направити 3 грешке по задатом појму.\nУколико направиш 4, игра",
     u"Дозвољено је направити 4 грешке по задатом појму.\nУколико направиш 5, игра", u"више од 3 грешке.\n\n",
     u"више од 4 грешке.\n\n"},
    {Language::filipino, u"Maaari kang magkaroon ng 3 error sa bawat kataga. Kung gumawa ka ng 4, mawawala",
     u"Maaari kang magkaroon ng 4 error sa bawat kataga. Kung gumawa ka ng 5, mawawala",
     u"higit sa 3 pagkakamali bawat term.", u"higit sa 4 pagkakamali bawat term."},
    {Language::german, u"Sie können 3 Fehler pro Begriff haben.\nWenn Sie 4 machen,",
     u"Sie können 4 Fehler pro Begriff haben.\nWenn Sie 5 machen,",
     u"nicht mehr als 3 Fehler pro Term machen.", u"nicht mehr als 4 Fehler pro Term machen."},
};

TEST_F(ErrorsLimitTest, TextsStateTheLimitSavedWhenTheyAreAskedFor) {
    for (const LimitCase& c : limitCases) {
        PlayerPrefsUtils::SetErrorsLimit(4);
        EXPECT_TRUE(Text(TranslationKey::errorsExplanationMessage, c.language).starts_with(c.errorsAt4));
        EXPECT_TRUE(Contains(Text(TranslationKey::rulesMessage, c.language), c.rulesAt4));

        PlayerPrefsUtils::SetErrorsLimit(5);
        EXPECT_TRUE(Text(TranslationKey::errorsExplanationMessage, c.language).starts_with(c.errorsAt5));
        EXPECT_TRUE(Contains(Text(TranslationKey::rulesMessage, c.language), c.rulesAt5));
    }
}

TEST_F(ErrorsLimitTest, FixedTextsKeepTheirOwnNumbers) {
    PlayerPrefsUtils::SetErrorsLimit(5);
    EXPECT_EQ(Translations::Get(TranslationKey::pointsExplanationMessage),
              u"You must win all 10 games\nin order to save the kangaroo.");
    EXPECT_TRUE(
        Translations::Get(TranslationKey::modeMessage4).starts_with(u"Current max number of errors is 4,"));
    EXPECT_TRUE(
        Translations::Get(TranslationKey::modeMessage5).starts_with(u"Current max number of errors is 5."));
}

} // namespace
