#include "engine/UI/AspectRatioFitter.h"
#include "engine/UI/GridLayout.h"
#include "engine/UI/ScrollView.h"
#include "engine/UI/Text.h"
#include "engine/UI/VerticalLayout.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

namespace {

using engine::GameObject;
using engine::GridLayout;
using engine::Vec2;

GameObject& MakeGrid(testsupport::Harness& h, int cells, GridLayout grid) {
    auto& object = h.Scene().Root().AddChild(std::make_unique<GameObject>("Grid"));
    object.SetSize({0, 0});
    object.SetPosition({960, 600});
    object.AddComponent<GridLayout>(grid);
    for (int i = 0; i < cells; ++i)
        object.AddChild(std::make_unique<GameObject>("Cell" + std::to_string(i)));
    h.Engine().Layout();
    return object;
}

TEST(Layout, TwelveColumnGridFillsRowsLeftToRightTopDownCentred) {
    testsupport::Harness h(1920, 1080);
    GridLayout grid;
    grid.cellSize = {100, 100};
    grid.spacing = {0, 20};
    grid.childAlignment = engine::Alignment::MiddleCenter;
    grid.constraint = GridLayout::Constraint::FixedRowCount;
    grid.constraintCount = 2;
    GameObject& object = MakeGrid(h, 24, grid);
    // 12 x 100 wide, 2 x 100 + 20 tall, centred on (960, 600).
    EXPECT_EQ(object.Child(0)->GetPosition(), (Vec2{360 + 50, 600 + 110 - 50}));
    EXPECT_EQ(object.Child(11)->GetPosition(), (Vec2{1560 - 50, 600 + 110 - 50}));
    EXPECT_EQ(object.Child(12)->GetPosition(), (Vec2{360 + 50, 600 - 110 + 50}));
    EXPECT_EQ(object.Child(23)->GetSize(), (Vec2{100, 100}));
}

TEST(Layout, FixedColumnGridFromTheUpperLeftWithPadding) {
    testsupport::Harness h(1920, 1080);
    GridLayout grid;
    grid.cellSize = {50, 40};
    grid.spacing = {10, 10};
    grid.padding = {5, 0, 7, 0};
    grid.constraint = GridLayout::Constraint::FixedColumnCount;
    grid.constraintCount = 3;
    GameObject& object = MakeGrid(h, 5, grid);
    object.SetSize({300, 200});
    object.SetPosition({150, 100}); // rect from (0, 0) to (300, 200)
    h.Engine().Layout();
    EXPECT_EQ(object.Child(0)->GetPosition(), (Vec2{5 + 25, 200 - 7 - 20}));
    EXPECT_EQ(object.Child(2)->GetPosition(), (Vec2{5 + 120 + 25, 200 - 7 - 20}));
    EXPECT_EQ(object.Child(3)->GetPosition(), (Vec2{5 + 25, 200 - 7 - 50 - 20}));
    // Hidden cells take no place.
    object.Child(1)->SetActive(false);
    h.Engine().Layout();
    EXPECT_EQ(object.Child(2)->GetPosition(), (Vec2{5 + 60 + 25, 200 - 7 - 20}));
}

// Three cells in rows of two: the third stands under the middle of the two, or at the start.
TEST(Layout, AGridCentresALastRowThatIsNotFullWhenAsked) {
    for (auto corner : {GridLayout::Corner::UpperLeft, GridLayout::Corner::UpperRight})
        for (bool centre : {false, true}) {
            testsupport::Harness h(1920, 1080);
            GridLayout grid;
            grid.cellSize = {100, 50};
            grid.spacing = {20, 10};
            grid.startCorner = corner;
            grid.childAlignment = engine::Alignment::MiddleCenter;
            grid.constraint = GridLayout::Constraint::FixedColumnCount;
            grid.constraintCount = 2;
            grid.centreLastRow = centre;
            GameObject& object = MakeGrid(h, 3, grid);
            bool fromLeft = corner == GridLayout::Corner::UpperLeft;
            // Two columns of 100 with 20 between, centred on x 960: 850 to 1070.
            EXPECT_EQ(object.Child(0)->GetPosition().x, fromLeft ? 900 : 1020);
            EXPECT_EQ(object.Child(1)->GetPosition().x, fromLeft ? 1020 : 900);
            EXPECT_EQ(object.Child(2)->GetPosition().x, centre ? 960 : object.Child(0)->GetPosition().x);
            EXPECT_EQ(object.Child(2)->GetPosition().y, 600 - 30);
        }
}

// The sky's picture keeps its shape: its width follows its height, however wide the screen.
TEST(Layout, AnAspectRatioFitterKeepsTheWidthAtTheHeightTimesItsRatio) {
    for (engine::Vec2 screen : {Vec2{1280, 720}, Vec2{2560, 1080}}) {
        testsupport::Harness h(static_cast<int>(screen.x), static_cast<int>(screen.y));
        auto& sky = h.Scene().Root().AddChild(std::make_unique<GameObject>("Sky"));
        sky.anchorMin = {0.5f, 0};
        sky.anchorMax = {0.5f, 1};
        sky.pivot = {0.5f, 1};
        sky.sizeDelta = {0, 0};
        sky.AddComponent<engine::AspectRatioFitter>().ratio = 2.5f;
        h.Engine().Layout();
        EXPECT_EQ(sky.GetWorldRect(),
                  (engine::Rect{screen.x / 2 - screen.y * 1.25f, 0, screen.y * 2.5f, screen.y}));
    }
}

TEST(Layout, VerticalLayoutStacksAndTheFitterGrowsTheScrollContent) {
    testsupport::Harness h(1920, 1080);
    auto& scroll = h.Scene().Root().AddChild(std::make_unique<GameObject>("Scroll"));
    scroll.SetSize({400, 300});
    scroll.SetPosition({500, 500}); // rect (300, 350) to (700, 650)
    auto& view = scroll.AddComponent<engine::ScrollView>();
    auto& content = scroll.AddChild(std::make_unique<GameObject>("Container"));
    content.anchorMin = {0, 1};
    content.anchorMax = {1, 1};
    content.pivot = {0.5f, 1};
    content.sizeDelta = {0, 0};
    auto& layout = content.AddComponent<engine::VerticalLayout>();
    layout.padding = {0, 0, 100, 50};
    content.AddComponent<engine::ContentSizeFitter>();
    auto& label = content.AddChild(std::make_unique<GameObject>("Text"));
    auto& text = label.AddComponent<engine::Text>();
    text.fontSize = 40;
    text.text = u"one\ntwo\nthree\nfour\nfive";
    h.Engine().Layout();

    float lines = h.Engine().GetFontMetrics().LineHeight(text.font, 40) * 5;
    EXPECT_FLOAT_EQ(content.GetSize().y, 100 + lines + 50);
    EXPECT_FLOAT_EQ(label.GetWorldRect().Top(), 650 - 100);
    EXPECT_FLOAT_EQ(label.GetSize().x, 400);
    // Scrolled to the bottom end, the content's bottom meets the viewport's.
    view.normalizedPosition = {0, 0};
    h.Engine().Layout();
    EXPECT_FLOAT_EQ(content.GetWorldRect().Bottom(), 350);
    // Back at the top, a longer text keeps the top in place.
    view.normalizedPosition = {0, 1};
    text.text += u"\nsix\nseven";
    h.Engine().Layout();
    EXPECT_FLOAT_EQ(content.GetWorldRect().Top(), 650);
}

// The term dialog's content: a message above a block of fixed height, in a band of fixed height.
TEST(Layout, AVerticalLayoutCentresAShortStackAndShrinksItsTextsToKeepATallOneInside) {
    testsupport::Harness h(1920, 1080);
    auto& band = h.Scene().Root().AddChild(std::make_unique<GameObject>("Band"));
    band.SetSize({400, 300});
    band.SetPosition({500, 500}); // rect (300, 350) to (700, 650)
    auto& layout = band.AddComponent<engine::VerticalLayout>();
    layout.spacing = 10;
    layout.childAlignment = engine::Alignment::MiddleCenter;
    layout.controlChildWidth = false;
    layout.shrinkTextsToFit = true;
    auto& label = band.AddChild(std::make_unique<GameObject>("Text"));
    label.SetSize({400, 0});
    auto& text = label.AddComponent<engine::Text>();
    text.bestFit = true;
    text.minSize = 10;
    text.maxSize = 40;
    text.text = u"one";
    auto& block = band.AddChild(std::make_unique<GameObject>("Block"));
    block.SetSize({100, 120});
    h.Engine().Layout();

    float line = h.Engine().GetFontMetrics().LineHeight(text.font, 40);
    float free = 300 - (line + 10 + 120);
    EXPECT_FLOAT_EQ(label.GetWorldRect().Top(), 650 - free / 2);
    EXPECT_FLOAT_EQ(block.GetWorldRect().Bottom(), 350 + free / 2);
    EXPECT_FLOAT_EQ(block.GetWorldRect().Center().x, 500);

    // Too tall at its largest size: the text gives up the difference and fits itself into the rest.
    text.text = u"one\ntwo\nthree\nfour\nfive\nsix";
    h.Engine().Layout();
    ASSERT_GT(6 * line + 10 + 120, 300);
    EXPECT_FLOAT_EQ(label.GetWorldRect().Top(), 650);
    EXPECT_FLOAT_EQ(label.GetSize().y, 300 - 10 - 120);
    EXPECT_FLOAT_EQ(block.GetWorldRect().Bottom(), 350);
    EXPECT_LE(text.Layout(label.GetSize(), h.Engine().GetFontMetrics()).size.y, 170.5f);
    EXPECT_EQ(block.GetSize(), (Vec2{100, 120}));
}

TEST(Layout, BestFitTakesTheLargestSizeThatFits) {
    engine::ApproximateFontMetrics metrics;
    engine::TextStyle style;
    style.bestFit = true;
    style.minSize = 10;
    style.maxSize = 200;
    auto block = engine::FitText(u"HELLO", style, {300, 100}, metrics);
    EXPECT_LE(block.size.x, 300.5f);
    EXPECT_LE(block.size.y, 100.5f);
    auto bigger = engine::LayoutText(u"HELLO", style, block.fontSize + 1, 300, metrics);
    EXPECT_TRUE(bigger.size.x > 300.5f || bigger.size.y > 100.5f);
    // At the minimum a long text wraps and overflows rather than shrinking further.
    style.maxSize = 20;
    style.minSize = 20;
    auto fixed = engine::FitText(u"a long message that will not fit in this tiny box at all", style,
                                 {100, 30}, metrics);
    EXPECT_EQ(fixed.fontSize, 20);
    EXPECT_GT(fixed.lines.size(), 3u);
}

TEST(Layout, RichTextKeepsColourAndBoldTagsApartFromTheText) {
    auto runs = engine::ParseRichText(u"A <color=#e6d0b8>RULES</color> <b>b</b> <i>x</i> <color=#zz>y",
                                      {1, 1, 1, 255}, true);
    ASSERT_EQ(runs.size(), 5u);
    EXPECT_EQ(runs[0].text, u"A ");
    EXPECT_EQ(runs[1].text, u"RULES");
    EXPECT_EQ(runs[1].color, (engine::Color{0xe6, 0xd0, 0xb8, 255}));
    EXPECT_EQ(runs[3].text, u"b");
    EXPECT_TRUE(runs[3].bold);
    EXPECT_EQ(runs[4].text, u" <i>x</i> <color=#zz>y");
    EXPECT_EQ(engine::ParseRichText(u"<b>x</b>", {}, false)[0].text, u"<b>x</b>");
}

// The back end swaps in its own metrics; a text laid out before must not keep the old widths.
TEST(Layout, TextLayoutFollowsAChangeOfMetrics) {
    struct Wide : engine::ApproximateFontMetrics {
        float Advance(const std::string& font, int size, bool bold, std::u16string_view run) override {
            return 2 * ApproximateFontMetrics::Advance(font, size, bold, run);
        }
    };
    engine::ApproximateFontMetrics narrow;
    Wide wide;
    engine::Text text;
    text.text = u"HELLO";
    text.fontSize = 20;
    float narrowWidth = text.Layout({500, 100}, narrow).size.x;
    EXPECT_FLOAT_EQ(text.Layout({500, 100}, wide).size.x, 2 * narrowWidth);
}

} // namespace
