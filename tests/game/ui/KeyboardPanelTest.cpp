/*
 * Checks the on-screen keyboard: how its grid fits the safe area, how far it is lifted, how used
 * keys look and when taps count. The letters of GameVC::keyboard are the model, and the grid's
 * children show them in the same order, so one index serves both. Changes to the model reach the
 * screen through the probe's refresh calls, while taps travel from the input through the
 * keyboardClicksAllowed gate to the guessing flow.
 */
#include "engine/UI/GridLayout.h"
#include "engine/UI/Image.h"
#include "engine/UI/Shadow.h"
#include "engine/UI/Text.h"
#include "game/Model/Keyboard.h"
#include "game/Model/Term.h"
#include "game/PlayerPrefsUtils.h"
#include "support/GameHarness.h"
#include "support/GameProbe.h"

#include <gtest/gtest.h>

namespace {

testsupport::GameProbe& LaunchNormally(testsupport::GameHarness& h) {
    PlayerPrefsUtils::IncrementTermsPlayedCount(); // no welcome panel over the keys
    return h.Launch();
}

// What a language change does to the keyboard: a new keyboard, set up again, fresh keys.
void SwitchKeyboard(testsupport::GameHarness& h, testsupport::GameProbe& game, Language language) {
    // Destroys the previous keyboard, so references to its letters must not be used after this
    // call. The grid and the keys are then rebuilt from the new one, and the closing frame runs
    // before a caller measures them.
    GameVC::keyboard = std::make_unique<Keyboard>(language);
    game.SetKeyboardUI();
    game.ResetKeyboardLetters();
    h.Frame();
}

// Relies on the grid's children standing in alphabet order, one per letter; i has to be below the
// child count.
engine::Text& KeyText(testsupport::Harness& h, size_t i) {
    return *h.Get("KeyboardGridGO").Child(i)->GetComponentInChildren<engine::Text>();
}

// ---- Layout ------------------------------------------------------------------------------------

struct RowCase {
    int width;
    // Zero stands for a safe area as wide as the screen.
    float safeWidth;
    Language language;
    int columns;
    // Expected key width, the safe width divided by the columns: 1920 / 13 = 147.69, 1920 / 15 =
    // 128 and 2210 / 13 = 170.
    float key;
};

class KeyboardRows : public ::testing::TestWithParam<RowCase> {};

TEST_P(KeyboardRows, TwoRowsSpanTheSafeAreaExactly) {
    const RowCase& c = GetParam();
    testsupport::GameHarness h(c.width, 1080, c.safeWidth);
    testsupport::GameProbe& game = LaunchNormally(h);
    SwitchKeyboard(h, game, c.language);
    auto* grid = h.Get("KeyboardGridGO").GetComponent<engine::GridLayout>();
    EXPECT_EQ(grid->constraintCount, c.columns);
    EXPECT_NEAR(grid->cellSize.x, c.key, 0.01);
    EXPECT_EQ(grid->spacing, (engine::Vec2{0, 0}));
    const size_t n = GameVC::keyboard->GetLetters().size();
    ASSERT_EQ(h.Get("KeyboardGridGO").ChildCount(), n);
    const float safeWidth = c.safeWidth > 0 ? c.safeWidth : static_cast<float>(c.width);
    for (size_t row = 0; row < 2; ++row) {
        // With 13 columns the rows cover children 0 to 12 and 13 to 25, so the first and last key
        // of each row give its full extent.
        engine::Rect first = h.Get("KeyboardGridGO").Child(row * c.columns)->GetWorldRect();
        engine::Rect last = h.Get("KeyboardGridGO").Child(row * c.columns + c.columns - 1)->GetWorldRect();
        EXPECT_NEAR(last.x + last.width - first.x, safeWidth, 0.05) << "row " << row;
        // The row is centred on the screen, not merely as wide as the safe area: at 2340 with 2210
        // safe, 65 stays free on each side.
        EXPECT_NEAR(first.x + (last.x + last.width - first.x) / 2, c.width / 2.f, 0.05);
    }
    // The first half of the alphabet is the upper row.
    EXPECT_GT(h.Get("KeyboardGridGO").Child(0)->GetWorldRect().y,
              h.Get("KeyboardGridGO").Child(n - 1)->GetWorldRect().y);
    EXPECT_EQ(KeyText(h, 0).text, GameVC::keyboard->GetLetters()[0].GetValue());
}

INSTANTIATE_TEST_SUITE_P(Languages, KeyboardRows,
                         ::testing::Values(RowCase{1920, 0, Language::english, 13, 147.692307f},
                                           RowCase{1920, 0, Language::filipino, 13, 147.692307f},
                                           RowCase{1920, 0, Language::german, 15, 128},
                                           RowCase{1920, 0, Language::serbian, 15, 128},
                                           RowCase{2340, 2210, Language::english, 13, 170}));

TEST(KeyboardLift, ATenthOfTheCurrentKeyAboveTheScenePositionHoweverManyChanges) {
    testsupport::GameHarness h(2340, 1080, 2210);
    // Read before launching, because the launch already applies the lift.
    const engine::Vec2 scene = h.Get("KeyboardGridGO").GetPosition();
    testsupport::GameProbe& game = LaunchNormally(h);
    EXPECT_NEAR(h.Get("KeyboardGridGO").GetPosition().y - scene.y, 17, 0.001);
    EXPECT_EQ(h.Get("KeyboardGridGO").GetPosition().x, scene.x);
    for (int round = 0; round < 3; ++round) {
        SwitchKeyboard(h, game, Language::serbian);
        EXPECT_NEAR(h.Get("KeyboardGridGO").GetPosition().y - scene.y, 14.7333f, 0.001);
        SwitchKeyboard(h, game, Language::english);
        EXPECT_NEAR(h.Get("KeyboardGridGO").GetPosition().y - scene.y, 17, 0.001);
    }
}

TEST(KeyboardLift, NoneWhenTheSafeAreaIsTheWholeWidth) {
    testsupport::GameHarness h(1920, 1080);
    const engine::Vec2 scene = h.Get("KeyboardGridGO").GetPosition();
    testsupport::GameProbe& game = LaunchNormally(h);
    SwitchKeyboard(h, game, Language::german);
    EXPECT_EQ(h.Get("KeyboardGridGO").GetPosition(), scene);
}

// ---- Keys --------------------------------------------------------------------------------------

TEST(KeyboardKeys, UsedKeysFadeUntilTheNextTermAndFacesNeverChange) {
    testsupport::GameHarness h(1280, 720);
    testsupport::GameProbe& game = LaunchNormally(h);
    // Marks the letters in the model without tapping, so nothing on screen changes until the
    // refresh below.
    for (KeyboardLetter& key : GameVC::keyboard->GetLetters())
        if (key.GetValue() == u"E" || key.GetValue() == u"Q")
            key.SetAsUsed();
    game.RefreshKeyboardUI();
    // Multiplied as a double and narrowed afterwards, since the comparison below is exact and a
    // product formed in float could differ in its last bit.
    const float d = static_cast<float>(game.GetKeyboardLetterSize() * 0.023);
    auto keys = GameVC::keyboard->GetLetters();
    for (size_t i = 0; i < keys.size(); ++i) {
        engine::Text& text = KeyText(h, i);
        // Only the alpha differs between used and unused keys; the colour itself stays the same.
        const engine::Color expected{251, 207, 153, static_cast<uint8_t>(keys[i].IsUsed() ? 38 : 255)};
        EXPECT_EQ(text.color, expected) << i;
        EXPECT_EQ(text.Owner()->GetComponent<engine::Shadow>()->effectDistance, (engine::Vec2{d, d}));
        engine::GameObject* face = h.Get("KeyboardGridGO").Child(i)->FindChild("Image");
        EXPECT_EQ(face->GetComponent<engine::Image>()->color, (engine::Color{46, 7, 58, 177}));
    }

    game.SetNewTerm();
    for (size_t i = 0; i < keys.size(); ++i)
        EXPECT_EQ(KeyText(h, i).color.a, 255) << i;
}

TEST(KeyboardKeys, ATapCountsOnlyWhileTheGateIsOpen) {
    testsupport::GameHarness h;
    testsupport::GameProbe& game = LaunchNormally(h);
    // The first term of a game keeps the gate shut while the kangaroo rises in: taps are dropped.
    ASSERT_FALSE(game.keyboardClicksAllowed);
    // True means that the tap landed on the key, not that it counted as a guess.
    EXPECT_TRUE(h.TapKey(u"A"));
    EXPECT_FALSE(game.keyboardClicksAllowed) << "a dropped tap never reaches the guessing flow";
    h.Advance(1500);
    ASSERT_TRUE(game.keyboardClicksAllowed);

    EXPECT_TRUE(h.TapKey(u"A"));
    EXPECT_TRUE(game.keyboardClicksAllowed) << "the guessing flow took the tap and opened the gate again";
    EXPECT_TRUE(GameVC::keyboard->GetLetters()[0].IsUsed());
}

// Both taps are queued before a single frame handles them. The first uses up the last life and
// shuts the gate, so the second has to be dropped within that same frame.
TEST(KeyboardKeys, OfTwoTapsInOneMomentOnlyTheFirstCounts) {
    testsupport::GameHarness h;
    testsupport::GameProbe& game = LaunchNormally(h);
    h.Advance(1500);
    ASSERT_TRUE(game.keyboardClicksAllowed);
    // The last life: the first miss ends the term and leaves the gate shut.
    game.errorsCount = PlayerPrefsUtils::GetErrorsLimit() - 1;
    std::vector<size_t> misses;
    auto keys = GameVC::keyboard->GetLetters();
    for (size_t i = 0; i < keys.size(); ++i) {
        bool inTerm = false;
        // A key is a miss when no cell of the term holds its letter. The term is not fixed by the
        // test, so the misses have to be worked out from it.
        for (const TermLetter& cell : game.theTerm->GetLetters())
            inTerm = inTerm || cell.GetValue() == keys[i].GetValue();
        if (!inTerm)
            misses.push_back(i);
    }
    ASSERT_GE(misses.size(), 2u);
    auto& input = h.Engine().GetInput();
    for (size_t i : {misses[0], misses[1]}) {
        const engine::Vec2 at = h.Get("KeyboardGridGO").Child(i)->GetWorldRect().Center();
        // Feeds the input directly so that no frame runs between the two taps.
        input.PointerDown(at);
        input.PointerUp(at);
    }
    // Limits the log check below to what this one frame writes.
    h.ClearLog();
    h.Frame();
    // Relies on keys reflecting marks made on the keyboard after it was obtained above.
    EXPECT_TRUE(keys[misses[0]].IsUsed());
    EXPECT_FALSE(keys[misses[1]].IsUsed());
    EXPECT_EQ(game.errorsCount, PlayerPrefsUtils::GetErrorsLimit());
    EXPECT_FALSE(h.Logged("Already game over")) << "the second tap never reached the guessing flow";
    EXPECT_FALSE(game.keyboardClicksAllowed);
}

} // namespace
