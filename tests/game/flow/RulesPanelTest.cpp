#include "engine/Text/Unicode.h"
#include "engine/UI/ScrollView.h"
#include "engine/UI/Text.h"
#include "engine/UI/VerticalLayout.h"
#include "game/PlayerPrefsUtils.h"
#include "game/Translations/Translations.h"
#include "support/GameHarness.h"
#include "support/GameProbe.h"

#include <functional>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace {

std::u16string RulesTitle(testsupport::Harness& h) {
    return h.Get("RulesPanelGO/Container/Title").GetComponentInChildren<engine::Text>()->text;
}

std::u16string RulesText(testsupport::Harness& h) {
    return h.Get("RulesPanelGO/Container/Message").GetComponentInChildren<engine::Text>()->text;
}

TEST(RulesPanel, StartProducesTheRulesInTheSavedLanguageQuotingTheLimitMinusOne) {
    for (Language language : testsupport::GameProbe::GetAllowedLanguages()) {
        testsupport::GameHarness h;
        PlayerPrefsUtils::IncrementTermsPlayedCount();
        PlayerPrefsUtils::SetLanguage(language);
        testsupport::GameProbe& game = h.Launch();
        SCOPED_TRACE(static_cast<int>(language));
        EXPECT_EQ(RulesTitle(h),
                  engine::ToUpper(Translations::Get(TranslationKey::rulesTitle, {}, language)));
        std::u16string withFour = RulesText(h);
        EXPECT_EQ(withFour, Translations::Get(TranslationKey::rulesMessage, {}, language));

        // The limit's switch has the rules produced again, so they never quote a former limit.
        PlayerPrefsUtils::SetErrorsLimit(5);
        EXPECT_EQ(RulesText(h), withFour);
        game.RefreshRulesUIAfterErrorsLimitChange();
        EXPECT_NE(RulesText(h), withFour);
        EXPECT_EQ(RulesText(h), Translations::Get(TranslationKey::rulesMessage, {}, language));
    }
}

TEST(RulesPanel, TheEnglishRulesQuoteTheTermsToWinAndTheMistakesAllowed) {
    testsupport::GameHarness h;
    PlayerPrefsUtils::IncrementTermsPlayedCount();
    testsupport::GameProbe& game = h.Launch();
    EXPECT_NE(RulesText(h).find(u"guessing 10 terms in a row"), std::u16string::npos);
    EXPECT_NE(RulesText(h).find(u"more than 3 mistakes"), std::u16string::npos);
    PlayerPrefsUtils::SetErrorsLimit(5);
    game.RefreshRulesUIAfterErrorsLimitChange();
    EXPECT_NE(RulesText(h).find(u"more than 4 mistakes"), std::u16string::npos);
}

TEST(RulesPanel, EveryOpeningShowsTheTopAndBothButtonsClose) {
    testsupport::GameHarness h;
    PlayerPrefsUtils::IncrementTermsPlayedCount();
    testsupport::GameProbe& game = h.Launch();
    auto* scroll = h.Get("RulesPanelGO/Container/Message").GetComponent<engine::ScrollView>();
    // The close button, and a tap outside the frame, which reaches the backdrop.
    std::vector<std::pair<const char*, std::function<void()>>> closers = {
        {"close button", [&] { EXPECT_TRUE(h.Tap("RulesPanelGO/CloseButton")); }},
        {"backdrop",
         [&] {
             h.TapAt({40, 40});
         }},
    };
    for (auto& [name, close] : closers) {
        SCOPED_TRACE(name);
        game.ShowRules();
        h.Frame();
        EXPECT_TRUE(h.Get("RulesPanelGO").IsActiveSelf());
        EXPECT_EQ(scroll->normalizedPosition, (engine::Vec2{0, 1}));
        EXPECT_GT(scroll->Overflow().y, 0) << "the rules are longer than the frame";
        h.Drag({960, 300}, {960, 800});
        EXPECT_LT(scroll->normalizedPosition.y, 1);
        close();
        h.Frame();
        EXPECT_FALSE(h.Get("RulesPanelGO").IsActiveSelf());
    }
    game.ShowRules();
    EXPECT_EQ(scroll->normalizedPosition, (engine::Vec2{0, 1}));
}

TEST(RulesPanel, LayoutOnA1920By1080Screen) {
    testsupport::GameHarness h(1920, 1080);
    PlayerPrefsUtils::IncrementTermsPlayedCount();
    h.Launch();
    EXPECT_EQ(h.Get("RulesPanelGO/Container").GetPosition(), (engine::Vec2{960, 540}));
    EXPECT_EQ(h.Get("RulesPanelGO/Container").GetSize(), (engine::Vec2{1440, 810}));
    EXPECT_EQ(h.Get("RulesPanelGO/Container/Title").GetPosition(), (engine::Vec2{960, 945}));
    EXPECT_EQ(h.Get("RulesPanelGO/Container/Title").GetSize(), (engine::Vec2{720, 120}));
    EXPECT_EQ(h.Get("RulesPanelGO/CloseButton").GetPosition(), (engine::Vec2{1600, 865}));
    EXPECT_EQ(h.Get("RulesPanelGO/CloseButton").GetSize(), (engine::Vec2{120, 120}));
    auto* layout =
        h.Get("RulesPanelGO/Container/Message").Find("Container")->GetComponent<engine::VerticalLayout>();
    EXPECT_EQ(layout->padding.top, 80);
    EXPECT_EQ(layout->padding.bottom, 80);
    EXPECT_EQ(h.Get("RulesPanelGO/Container/Message").GetComponentInChildren<engine::Text>()->maxSize, 38);
    EXPECT_EQ(h.Get("RulesPanelGO/Container/Title").GetComponentInChildren<engine::Text>()->maxSize, 48);
}

} // namespace
