/*
 * The tests launch the game on several screen shapes and compare the world rectangles of its
 * objects with the screen and with one another. One opens the panels in turn and walks the scene
 * tree for drawn objects past the edges, another checks the play area's buttons against each other
 * and the keyboard. A third recomputes the menu and option button positions, on the shapes where
 * nothing has to be moved inwards. They share a fixture that has already launched the game and let
 * it run for a while.
 */
#include "engine/UI/GridLayout.h"
#include "engine/UI/Image.h"
#include "engine/UI/ScrollView.h"
#include "engine/UI/Text.h"
#include "game/PlayerPrefsUtils.h"
#include "support/GameHarness.h"
#include "support/GameProbe.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using engine::GameObject;
using engine::Rect;
using testsupport::PathOf;

// The name becomes part of the test's name through Name below, so it must be unique within its
// list.
struct Screen {
    int width, height;
    float safeAreaWidth;
    const char* name;
};

// Up to the phone shape the layouts' own positions hold; wider screens hold some of them back.
const Screen upToThePhoneShape[] = {
    {1280, 720, 0, "1280x720"}, {1920, 1080, 0, "1920x1080"}, {2340, 1080, 2210, "2340x1080-safe2210"}};
// These are proportionally wider than 2340 x 1080, whose ratio is 2.17: 2400 x 1080 gives 2.22,
// 2560 x 1080 gives 2.37 and 3440 x 1440 gives 2.39.
const Screen wider[] = {
    {2400, 1080, 2000, "2400x1080-safe2000"}, {2560, 1080, 0, "2560x1080"}, {3440, 1440, 0, "3440x1440"}};

std::string Describe(const Rect& r) {
    return "(" + std::to_string(r.x) + ", " + std::to_string(r.y) + ") " + std::to_string(r.width) + "x" +
           std::to_string(r.height);
}

// A fully transparent image or an empty text does not count, so an invisible area may reach past
// the edge without being reported.
bool Draws(const GameObject& obj) {
    auto* image = obj.GetComponent<engine::Image>();
    auto* text = obj.GetComponent<engine::Text>();
    return (image && image->color.a > 0) || (text && !text->text.empty());
}

// Every shown object below `root` that draws something and reaches past the screen's edges, apart
// from what a scroll view clips, the sky, which is as wide as its picture's proportion says, and the
// kangaroo, whose square begins a tenth of its side left of the screen where its pictures draw nothing.
void CollectOffScreen(const GameObject& obj, float width, float height, std::vector<std::string>& found) {
    // Returning here skips the whole subtree, so children of a hidden object are not examined even
    // when they are active themselves.
    if (!obj.IsActiveSelf() || obj.Name() == "Sky" || obj.Name() == "Hangman")
        return;
    Rect r = obj.GetWorldRect();
    // Half a pixel absorbs rounding: on a 1920 wide screen a right edge at 1920.4 passes and one
    // at 1920.6 is reported. Rect's y is its lower edge, so Top is compared with the height.
    const float slack = 0.5f;
    if (Draws(obj) && r.width > 0 && r.height > 0 &&
        (r.x < -slack || r.y < -slack || r.Right() > width + slack || r.Top() > height + slack))
        found.push_back(PathOf(obj) + " at " + Describe(r));
    // This stands after the check above, so the scroll view's own rectangle must still fit; just
    // its contents are exempt.
    if (obj.GetComponent<engine::ScrollView>())
        return;
    for (size_t i = 0; i < obj.ChildCount(); ++i)
        CollectOffScreen(*obj.Child(i), width, height, found);
}

// Both sides of the common part must exceed 0.01, so buttons that merely share an edge, or overlap
// by a rounding error, count as apart.
bool Overlap(const Rect& a, const Rect& b) {
    Rect both = a.Intersect(b);
    return both.width > 0.01f && both.height > 0.01f;
}

class ScreenFit : public ::testing::TestWithParam<Screen> {
protected:
    // The counters are raised after the harness exists and before the launch that reads them. The
    // tests measure the scene after the final advance.
    void SetUp() override {
        const Screen& s = GetParam();
        h = std::make_unique<testsupport::GameHarness>(s.width, s.height, s.safeAreaWidth);
        for (int i = 0; i < 4; ++i) // the other-game button shows from the fourth term on
            PlayerPrefsUtils::IncrementTermsPlayedCount();
        game = &h->Launch();
        h->Advance(3000);
    }

    // The fixture owns the harness for the whole test, while game is a plain pointer to what
    // Launch returned and is not deleted here.
    std::unique_ptr<testsupport::GameHarness> h;
    testsupport::GameProbe* game = nullptr;
};

// The play area and every panel stay inside the screen on every screen shape.
TEST_P(ScreenFit, NothingLeavesTheScreen) {
    const Screen& s = GetParam();
    // Runs one frame before measuring, then puts the offending objects into a single message, so
    // one failure lists them together under the panel's name.
    auto expectInside = [&](const std::string& what) {
        h->Frame();
        std::vector<std::string> found;
        CollectOffScreen(h->Scene().Root(), static_cast<float>(s.width), static_cast<float>(s.height), found);
        std::string all;
        for (const std::string& line : found)
            all += "\n  " + line;
        EXPECT_TRUE(found.empty()) << what << ":" << all;
    };
    expectInside("the play area");
    // Some panels open by a tap at the button's place on the screen, others by calling the game
    // directly. The lambdas look the button up when they run, so the position is the current one.
    const std::vector<std::pair<const char*, std::function<void()>>> panels = {
        {"menu", [&] { h->TapAt(h->Get("OptionsGridGO/MenuButtonGO").GetWorldRect().Center()); }},
        {"shop", [&] { h->TapAt(h->Get("OptionsGridGO/ShopButtonGO").GetWorldRect().Center()); }},
        {"achievements",
         [&] { h->TapAt(h->Get("OptionsGridGO/AchievementsButtonGO").GetWorldRect().Center()); }},
        {"categories", [&] { game->OpenCategoriesFromMenu(); }},
        {"languages", [&] { game->OpenLanguagesFromMenu(); }},
        {"rules", [&] { game->ShowRules(); }},
        {"tokens dialog", [&] { h->TapAt(h->Get("TokenButtonGO").GetWorldRect().Center()); }},
        {"term dialog",
         [&] {
             game->ShowTermDialog(TermDialogType::termWin, u"Level 2", u"A term\n\n+10 tokens", nullptr,
                                  false, u"Next");
         }},
    };
    for (const auto& [name, open] : panels) {
        open();
        expectInside(name);
        // Closes the eight panels whichever was opened. One left open would be measured again
        // under the next name and could cover the button that the next step taps.
        for (GameObject* panel :
             {&h->Get("MenuPanelGO"), &h->Get("ShopPanelGO"), &h->Get("AchievementsPanelGO"),
              &h->Get("CategoriesSelectionPanelGO"), &h->Get("LanguagePanelGO"), &h->Get("RulesPanelGO"),
              &h->Get("DialogPanelGO"), &h->Get("TermDialogPanelGO")})
            panel->SetActive(false);
    }
}

// No button of the play area lies over another, and the option buttons keep off the keyboard.
TEST_P(ScreenFit, ThePlayAreasButtonsKeepApart) {
    std::vector<GameObject*> buttons = {&h->Get("TokenButtonGO"), &h->Get("BackgroundGO/Category"),
                                        &h->Get("BackgroundGO/Errors"), &h->Get("BackgroundGO/Points"),
                                        &h->Get("BackgroundGO/StoreGameButtonPrefab")};
    GameObject& options = h->Get("OptionsGridGO");
    for (size_t i = 0; i < options.ChildCount(); ++i)
        buttons.push_back(options.Child(i));
    // Starting j at i + 1 compares each pair once and never a button with itself; eight buttons
    // would make 28 pairs.
    for (size_t i = 0; i < buttons.size(); ++i)
        for (size_t j = i + 1; j < buttons.size(); ++j)
            EXPECT_FALSE(Overlap(buttons[i]->GetWorldRect(), buttons[j]->GetWorldRect()))
                << PathOf(*buttons[i]) << " at " << Describe(buttons[i]->GetWorldRect()) << " over "
                << PathOf(*buttons[j]) << " at " << Describe(buttons[j]->GetWorldRect());
    // The keyboard grid's position is taken as its lower edge, so adding the height gives its top.
    // An option button may touch that line.
    float keyboardTop = h->Get("KeyboardGridGO").GetPosition().y + game->GetKeyboardHeight();
    for (size_t i = 0; i < options.ChildCount(); ++i)
        EXPECT_GE(options.Child(i)->GetWorldRect().y, keyboardTop) << options.Child(i)->Name();
}

// A separate suite, since a TEST_P of ScreenFit would also run on the wider screens, where
// positions may be held back.
class AsComputed : public ScreenFit {};

// Where nothing would leave the screen (16:9 and the phone shape), the menu and the option buttons
// stand exactly where their layouts put them.
TEST_P(AsComputed, TheMenuAndTheOptionButtons) {
    const Screen& s = GetParam();
    float u = game->GetButtonHeight();
    float c = game->GetMenuCellSize();
    float menuHeight = c * 3 + u;
    EXPECT_EQ(h->Get("MenuPanelGO/Container").GetSize().y, menuHeight);
    // EXPECT_EQ compares floats exactly, so the mix of integer halving, double arithmetic and
    // narrowing matters: an algebraically equal formula could differ in the last bit.
    EXPECT_EQ(h->Get("MenuPanelGO/Container/Title").GetPosition().y,
              static_cast<float>((s.height / 2) + menuHeight * 0.5));
    EXPECT_EQ(h->Get("MenuPanelGO/CloseButton").GetPosition().y,
              static_cast<float>((u / 3) * 2 + (s.height - menuHeight) * 0.5));

    double p = game->GetTermGridCellHeight();
    // At 1920 x 1080 the term cell is about 98.46, giving option cells of about 128 and gaps of
    // 19.2.
    float o = static_cast<float>(p * 1.3);
    float gap = static_cast<float>(o * 0.15);
    float th = game->GetTokensButtonHeight();
    float kh = game->GetKeyboardHeight();
    float H = static_cast<float>(s.height);
    GameObject& options = h->Get("OptionsGridGO");
    EXPECT_EQ(options.GetComponent<engine::GridLayout>()->cellSize, (engine::Vec2{o, o}));
    EXPECT_EQ(options.GetComponent<engine::GridLayout>()->spacing, (engine::Vec2{gap, gap}));
    // The y is the middle of the band between the keyboard and the tokens button's height below
    // the top, raised by half of three steps: (128 + 19.2) * 3 / 2 = 220.8 at 1920 x 1080.
    EXPECT_EQ(options.GetPosition(), (engine::Vec2{h->Get("TokenButtonGO").GetPosition().x + th / 3,
                                                   kh + (H - th - kh) * 0.5f + (o + gap) * 3 * 0.5f}));
}

// Google Test accepts letters, digits and underscores in parameter names, so "2340x1080-safe2210"
// becomes "2340x1080_safe2210".
std::string Name(const ::testing::TestParamInfo<Screen>& info) {
    std::string name = info.param.name;
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(UpToThePhoneShape, ScreenFit, ::testing::ValuesIn(upToThePhoneShape), Name);
INSTANTIATE_TEST_SUITE_P(Wider, ScreenFit, ::testing::ValuesIn(wider), Name);
// ScreenFit's two tests run on both lists, six screens in total, and this one on the first three.
INSTANTIATE_TEST_SUITE_P(UpToThePhoneShape, AsComputed, ::testing::ValuesIn(upToThePhoneShape), Name);

} // namespace
