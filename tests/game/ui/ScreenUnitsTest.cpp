/*
 * A table of screens and languages is run through the game's size getters, whose results are
 * compared with values worked out beforehand. A plain test beside it checks two scene helpers:
 * rewiring a button's click action and emptying an object.
 */
#include "game/Model/Keyboard.h"
#include "game/PlayerPrefsUtils.h"
#include "support/GameHarness.h"
#include "support/GameProbe.h"

#include <gtest/gtest.h>

namespace {

// The fields before u are the input, the rest the expected results. The text sizes are whole
// numbers and compared exactly, the others as floats.
struct UnitsCase {
    int width, height;
    float safeWidth;
    Language language;
    float u, buttonWidth;
    int larger, smaller, message;
    float p, rowSpacing, k, keyboardHeight, categoryWidth, categoryHeight, pointsCell;
};

class ScreenUnits : public ::testing::TestWithParam<UnitsCase> {};

TEST_P(ScreenUnits, FollowTheScreenTheSafeAreaAndTheKeyboard) {
    const UnitsCase& c = GetParam();
    testsupport::GameHarness h(c.width, c.height, c.safeWidth);
    testsupport::GameProbe& game = h.Launch();
    // The keyboard is replaced after the launch, and the getters called below already answer for
    // the new language.
    GameVC::keyboard = std::make_unique<Keyboard>(c.language);
    EXPECT_FLOAT_EQ(game.GetButtonHeight(), c.u);
    EXPECT_FLOAT_EQ(game.GetButtonWidth(), c.buttonWidth);
    EXPECT_EQ(game.GetMaxLargerTextSize(), c.larger);
    EXPECT_EQ(game.GetMaxSmallerTextSize(), c.smaller);
    EXPECT_EQ(game.GetMaxMessageTextSize(), c.message);
    EXPECT_FLOAT_EQ(game.GetTermGridCellHeight(), c.p);
    EXPECT_FLOAT_EQ(game.GetTermGridCellPadding(), c.rowSpacing);
    EXPECT_FLOAT_EQ(game.GetKeyboardLetterSize(), c.k);
    EXPECT_EQ(game.GetKeyboardSpacing(), 0.f);
    EXPECT_FLOAT_EQ(game.GetKeyboardHeight(), c.keyboardHeight);
    EXPECT_FLOAT_EQ(game.GetCategoryWidth(), c.categoryWidth);
    EXPECT_FLOAT_EQ(game.GetCategoryHeight(), c.categoryHeight);
    EXPECT_FLOAT_EQ(game.GetPointsCellSize(), c.pointsCell);
}

// The letter size k follows the safe width: English gives 1920 / 13 = 147.69 and 2210 / 13 = 170,
// Serbian 1920 / 15 = 128. The keyboard is two letters high. The category width follows the full
// width instead: 0.3 * 2340 = 702.
INSTANTIATE_TEST_SUITE_P(
    WorkedValues, ScreenUnits,
    ::testing::Values(UnitsCase{1920, 1080, 0, Language::english, 120, 276, 48, 38, 38, 98.461540f,
                                16.410257f, 147.692307f, 295.384613f, 576, 111.627907f, 40},
                      UnitsCase{1920, 1080, 0, Language::serbian, 120, 276, 48, 38, 38, 98.461540f,
                                16.410257f, 128, 256, 576, 111.627907f, 40},
                      UnitsCase{2340, 1080, 2210, Language::english, 120, 276, 48, 38, 38, 120, 20, 170, 340,
                                702, 136.046509f, 48},
                      UnitsCase{1280, 720, 0, Language::filipino, 80, 184, 32, 25, 25, 65.641029f, 10.940171f,
                                98.461540f, 196.923080f, 384, 74.418602f, 26},
                      // Integer divisions truncate: 1079 / 9 is 119; 1923 / 4 is 480 and 1923 / 48 is 40.
                      UnitsCase{1923, 1079, 0, Language::german, 119, 273.7f, 47, 38, 37, 98.615385f,
                                16.435898f, 128.2f, 256.4f, 576.9f, 480 / 4.3f, 40}));

TEST(SceneHelpers, WiringAgainLeavesOnlyTheLastAction) {
    testsupport::GameHarness h;
    PlayerPrefsUtils::IncrementTermsPlayedCount(); // no welcome panel over the screen
    h.Launch();
    int first = 0, second = 0;
    testsupport::GameProbe::SetOnClickAction(&h.Get("TokenButtonGO"), [&] { ++first; });
    // The second call replaces the first action instead of adding to it, so one tap leaves first
    // at 0.
    testsupport::GameProbe::SetOnClickAction(&h.Get("TokenButtonGO"), [&] { ++second; });
    EXPECT_TRUE(h.Tap("TokenButtonGO"));
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    // None and an object without a button are safe.
    testsupport::GameProbe::SetOnClickAction(static_cast<engine::GameObject*>(nullptr), [] {});
    testsupport::GameProbe::ResetGameObject(&h.Get("TermGridGO"));
    // The repeated call meets an already emptied grid and must leave it that way.
    testsupport::GameProbe::ResetGameObject(&h.Get("TermGridGO"));
    EXPECT_EQ(h.Get("TermGridGO").ChildCount(), 0u);
}

} // namespace
