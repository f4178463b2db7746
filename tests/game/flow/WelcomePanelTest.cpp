/*
 * Runs the whole game in a harness to check the panel that greets a player on a first launch,
 * reading the scene, the sounds and the saved preferences. A typical test launches, lets the entry
 * finish, taps a language tile or Start, then compares what is shown with what is stored. Two
 * languages are kept apart: the saved one, which a tile changes at once, and the one in play, the
 * keyboard and default translations, which waits for Start or the next launch. The fixture's
 * helpers share one harness and one game pointer, so Launch has to come before that pointer is
 * used.
 */
#include "engine/Audio/AudioDevice.h"
#include "engine/Text/Unicode.h"
#include "engine/UI/Button.h"
#include "engine/UI/GridLayout.h"
#include "engine/UI/ScrollView.h"
#include "engine/UI/Text.h"
#include "game/Model/Keyboard.h"
#include "game/PlayerPrefsUtils.h"
#include "game/Translations/Translations.h"
#include "support/GameHarness.h"
#include "support/GameProbe.h"
#include "support/Texts.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

namespace {

using testsupport::TextOf;

// A first launch: nothing was ever played.
class WelcomePanel : public ::testing::Test {
protected:
    testsupport::GameProbe& Launch() {
        game = &h.Launch();
        return *game;
    }

    // Tiles are found by the enum's own name, so Language::serbian is the child "serbian", the
    // same name the tap paths use.
    engine::GameObject* Tile(Language language) {
        return h.Get("WelcomePanelGO/Grid").FindChild(EnumName(language));
    }

    // Once the entry is over every part is in place and takes taps.
    void EndEntry() { h.Advance(2000); }

    bool Tap(const std::string& path) { return h.TapThenFrame("WelcomePanelGO/" + path); }

    // Asks for each expected text in an explicit language, so the check holds while the default
    // translation language is still another one. The rules' message is compared too, though its
    // panel may be closed.
    void ExpectWelcomeIn(Language language) {
        for (Language each : testsupport::GameProbe::GetAllowedLanguages())
            EXPECT_EQ(Tile(each)->Find("Indicator/Selected")->IsActiveSelf(), each == language);
        EXPECT_EQ(TextOf(h.Get("WelcomePanelGO/Text")),
                  Translations::Get(TranslationKey::welcomeDescription, {}, language));
        EXPECT_EQ(TextOf(h.Get("WelcomePanelGO/StartButton")),
                  engine::ToUpper(Translations::Get(TranslationKey::welcomeStartButton, {}, language)));
        EXPECT_EQ(TextOf(h.Get("RulesPanelGO/Container/Message")),
                  Translations::Get(TranslationKey::rulesMessage, {}, language));
    }

    std::vector<std::string> Heard() {
        std::vector<std::string> paths;
        for (const auto& played : h.Audio().History())
            paths.push_back(played.path);
        return paths;
    }

    testsupport::GameHarness h;
    // Null until Launch; a test that relaunches and goes on using it has to store the new
    // reference here.
    testsupport::GameProbe* game = nullptr;
};

TEST_F(WelcomePanel, TheTilesPopInOneByOneWhileThePartsMoveToTheirPlaces) {
    Launch();
    engine::GameObject* grid = &h.Get("WelcomePanelGO/Grid");
    engine::GameObject* description = &h.Get("WelcomePanelGO/Text");
    engine::GameObject* start = &h.Get("WelcomePanelGO/StartButton");
    engine::GameObject* rules = h.Get("WelcomePanelGO").FindChild("RulesButton");
    engine::Vec2 descriptionAtFirst = description->GetPosition();
    auto scale = [&](Language language) { return Tile(language)->GetLocalScale().x; };
    // Advances to a moment of the entry rather than by a duration, counting from a clock reading
    // of 16 ms. With the clock at 256 ms, 240 ms have passed, so elapsed(560) advances 320 ms. The
    // calls must therefore come in rising order.
    auto elapsed = [&](int ms) { h.Advance(ms - static_cast<int>(h.Engine().Now() * 1000 - 16)); };

    elapsed(240); // before the first pop-in
    for (Language language : testsupport::GameProbe::GetAllowedLanguages())
        EXPECT_EQ(scale(language), 0);
    elapsed(560); // the grid has arrived; the first tile is whole, the second on its way
    EXPECT_EQ(grid->GetPosition(), (engine::Vec2{960, 669.6f}));
    EXPECT_EQ(scale(Language::english), 1);
    EXPECT_GT(scale(Language::serbian), 0);
    EXPECT_LT(scale(Language::serbian), 1);
    EXPECT_EQ(scale(Language::filipino), 0);
    EXPECT_EQ(description->GetPosition(), descriptionAtFirst);
    elapsed(1260); // every tile is whole; the description is on its way
    for (Language language : testsupport::GameProbe::GetAllowedLanguages())
        EXPECT_EQ(scale(language), 1);
    EXPECT_NE(description->GetPosition(), descriptionAtFirst);
    elapsed(1760);
    EXPECT_EQ(description->GetPosition(), (engine::Vec2{960, 378}));
    EXPECT_EQ(start->GetPosition(), (engine::Vec2{960, 108}));
    // The button comes to rest its own size away from the right and top edges: 1920 - 118.15385 =
    // 1801.84615 and 1080 - 118.15385 = 961.84615.
    EXPECT_NEAR(rules->GetPosition().x, 1801.8462f, 1e-3);
    EXPECT_NEAR(rules->GetPosition().y, 961.84613f, 1e-3);
}

TEST_F(WelcomePanel, TheWinSoundPlaysAQuarterOfASecondInEvenAfterAnEarlyStart) {
    Launch();
    auto wins = [&] {
        std::vector<std::string> heard = Heard();
        return std::count(heard.begin(), heard.end(), "Audio/win");
    };
    // The two checks stand on either side of 250 ms: no sound at 200 ms, exactly one at 300 ms,
    // although Start was pressed in between.
    h.Advance(200);
    EXPECT_EQ(wins(), 0);
    // Clicks the button component directly, because the entry is still running at 200 ms and a tap
    // by position needs the parts in place.
    h.Get("WelcomePanelGO/StartButton").GetComponent<engine::Button>()->Click();
    h.Advance(100);
    EXPECT_EQ(wins(), 1);
}

TEST_F(WelcomePanel, ATileSavesItsLanguageAtOnceButThePlayWaitsForStart) {
    Launch();
    ExpectWelcomeIn(Language::english);
    EndEntry();
    ASSERT_TRUE(Tap("Grid/serbian"));
    EXPECT_EQ(PlayerPrefsUtils::GetLanguage(), Language::serbian);
    ExpectWelcomeIn(Language::serbian);
    // The keyboard, the default translations and the language panel's title all stay English, and
    // no term is drawn. A tile that applied its language at once would fail here, even with the
    // right language saved.
    EXPECT_EQ(GameVC::keyboard->GetLanguage(), Language::english);
    EXPECT_EQ(Translations::Get(TranslationKey::languagesTitle),
              Translations::Get(TranslationKey::languagesTitle, {}, Language::english));
    EXPECT_EQ(TextOf(h.Get("LanguagePanelGO/Container/Title")),
              engine::ToUpper(Translations::Get(TranslationKey::languagesTitle, {}, Language::english)));
    EXPECT_EQ(game->theTerm, nullptr);

    // The rules open over the panel, at their top, in the language tapped last.
    ASSERT_TRUE(Tap("RulesButton"));
    EXPECT_TRUE(h.Get("RulesPanelGO").IsActiveInHierarchy());
    EXPECT_EQ(TextOf(h.Get("RulesPanelGO/Container/Title")),
              engine::ToUpper(Translations::Get(TranslationKey::rulesTitle, {}, Language::serbian)));
    EXPECT_EQ(h.Get("RulesPanelGO/Container/Message").GetComponent<engine::ScrollView>()->normalizedPosition,
              (engine::Vec2{0, 1}));
    // The close button lies outside WelcomePanelGO, so the fixture's Tap, which adds that prefix,
    // can't reach it; the frame it would have run is asked for separately.
    ASSERT_TRUE(h.Tap("RulesPanelGO/CloseButton"));
    h.Frame();
    EXPECT_TRUE(h.Get("WelcomePanelGO").IsActiveSelf());
}

TEST_F(WelcomePanel, StartBuildsTheChosenKeyboardAndStartsTheFirstGame) {
    Launch();
    EndEntry();
    ASSERT_TRUE(Tap("Grid/german"));
    ASSERT_TRUE(Tap("StartButton"));
    EXPECT_FALSE(h.Get("WelcomePanelGO").IsActiveSelf());
    EXPECT_EQ(GameVC::keyboard->GetLanguage(), Language::german);
    EXPECT_EQ(GameVC::keyboard->GetLetters().size(), 30u);
    EXPECT_EQ(game->temporarySelectedLanguage, Language::german);
    EXPECT_EQ(Translations::Get(TranslationKey::languagesTitle),
              Translations::Get(TranslationKey::languagesTitle, {}, Language::german));
    ASSERT_NE(game->theTerm, nullptr);
    EXPECT_EQ(PlayerPrefsUtils::GetTermsPlayedCount(), 1);
    EXPECT_TRUE(PlayerPrefsUtils::IsGameInProgress());

    // Relaunching shows that the choice and the started game were saved: the launch no longer
    // counts as the first, the panel stays closed and the keyboard comes back in German.
    testsupport::GameProbe& again = h.Relaunch();
    EXPECT_FALSE(again.isFirstLaunch);
    EXPECT_FALSE(h.Get("WelcomePanelGO").IsActiveSelf());
    EXPECT_EQ(GameVC::keyboard->GetLanguage(), Language::german);
}

TEST(WelcomePanelCutOut, StartLiftsTheChosenKeyboardATenthOfAKeyOnAScreenWithACutOut) {
    // Needs its own harness instead of the fixture's, as the screen size and the narrower width of
    // 2210 are given at construction.
    testsupport::GameHarness h(2340, 1080, 2210);
    testsupport::GameProbe& game = h.Launch();
    ASSERT_TRUE(game.keyboardScenePosition);
    // Copied before the taps, so the lift is measured from where the scene placed the keyboard and
    // not from where Start left it.
    engine::Vec2 scenePosition = *game.keyboardScenePosition;
    h.Advance(2000);
    ASSERT_TRUE(h.Tap("WelcomePanelGO/Grid/serbian"));
    ASSERT_TRUE(h.Tap("WelcomePanelGO/StartButton"));
    h.Frame();
    ASSERT_EQ(h.Get("KeyboardGridGO").ChildCount(), 30u);
    EXPECT_EQ(h.Get("KeyboardGridGO").Child(0)->GetComponentInChildren<engine::Text>()->text, u"А");
    EXPECT_EQ(h.Get("KeyboardGridGO").GetComponent<engine::GridLayout>()->constraintCount, 15);
    // Fifteen columns over 2210 give keys 147.33 wide, and a tenth of that lifts the grid by about
    // 14.73. The 30 Serbian letters fill two such rows.
    EXPECT_FLOAT_EQ(h.Get("KeyboardGridGO").GetPosition().y, scenePosition.y + 2210.f / 15 / 10);
    ASSERT_NE(game.theTerm, nullptr);
}

TEST_F(WelcomePanel, StartWithoutATapPlaysTheSavedLanguage) {
    Launch();
    EndEntry();
    ASSERT_TRUE(Tap("StartButton"));
    EXPECT_EQ(GameVC::keyboard->GetLanguage(), Language::english);
    EXPECT_NE(game->theTerm, nullptr);
}

TEST_F(WelcomePanel, ClosedBeforeStartItGreetsAgainWithTheTappedLanguage) {
    Launch();
    EndEntry();
    ASSERT_TRUE(Tap("Grid/filipino"));
    game = &h.Relaunch();
    EXPECT_TRUE(game->isFirstLaunch);
    EXPECT_TRUE(h.Get("WelcomePanelGO").IsActiveSelf());
    // Unlike a tap alone, a launch builds the keyboard from the saved language, so it is Filipino
    // here although Start was never pressed.
    EXPECT_EQ(GameVC::keyboard->GetLanguage(), Language::filipino);
    ExpectWelcomeIn(Language::filipino);
}

TEST_F(WelcomePanel, LayoutOnA1920By1080Screen) {
    Launch();
    // The unit of this layout, about 147.69: the description and Start are one unit high, and the
    // rules button measures 0.8 of it, 118.15.
    float s = 1920.f / 13;
    engine::GameObject* rules = h.Get("WelcomePanelGO").FindChild("RulesButton");
    EXPECT_NEAR(rules->GetSize().x, 118.15385f, 1e-4);
    EXPECT_NEAR(rules->GetSize().y, 118.15385f, 1e-4);
    EXPECT_EQ(h.Get("WelcomePanelGO/Text").GetSize(), (engine::Vec2{1920, s}));
    EXPECT_EQ(h.Get("WelcomePanelGO/StartButton").GetSize(), (engine::Vec2{1920, s}));
    auto* cells = h.Get("WelcomePanelGO/Grid").GetComponent<engine::GridLayout>();
    EXPECT_EQ(cells->cellSize, (engine::Vec2{189, 270}));
    EXPECT_FLOAT_EQ(cells->spacing.x, 75.6f);
    EXPECT_FLOAT_EQ(cells->spacing.y, 75.6f);
    EXPECT_EQ(h.Get("WelcomePanelGO/Text").GetComponent<engine::Text>()->maxSize, 48);
    EXPECT_EQ(h.Get("WelcomePanelGO/StartButton").GetComponentInChildren<engine::Text>()->maxSize, 57);
    // In the order of the grid's children, which is also the order of the first three pop-ins. The
    // spaces around the Serbian name are part of the expected text.
    const char16_t* names[] = {u"ENGLISH", u" СРПСКИ ", u"PILIPINO", u"DEUTSCH"};
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(TextOf(h.Get("WelcomePanelGO/Grid").Child(i)->FindChild("Name")), names[i]);
}

} // namespace
