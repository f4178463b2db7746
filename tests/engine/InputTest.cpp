#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/ScrollView.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

namespace {

using engine::GameObject;
using engine::Vec2;

GameObject& Box(GameObject& parent, const std::string& name, Vec2 position, Vec2 size) {
    auto& child = parent.AddChild(std::make_unique<GameObject>(name));
    child.SetSize(size);
    child.SetPosition(position);
    child.AddComponent<engine::Image>();
    return child;
}

GameObject& ButtonBox(GameObject& parent, const std::string& name, Vec2 position, Vec2 size, int& taps) {
    GameObject& box = Box(parent, name, position, size);
    box.AddComponent<engine::Button>().SetOnClick([&taps] { ++taps; });
    return box;
}

TEST(Input, ATapReachesTheTopmostTargetAndItsNearestButton) {
    testsupport::Harness h(1000, 1000);
    int under = 0, key = 0;
    GameObject& root = h.Scene().Root();
    ButtonBox(root, "Under", {500, 500}, {400, 400}, under);
    GameObject& keyObject = ButtonBox(root, "Key", {500, 500}, {100, 100}, key);
    // The key's face is a child without a button of its own: the tap goes up to the key.
    Box(keyObject, "Face", {500, 500}, {100, 100});
    h.TapAt({500, 500});
    h.TapAt({350, 350});
    EXPECT_EQ(key, 1);
    EXPECT_EQ(under, 1);

    // A backdrop that is a raycast target but no button swallows what lies beneath it.
    GameObject& backdrop = Box(root, "Backdrop", {500, 500}, {1000, 1000});
    h.TapAt({500, 500});
    EXPECT_EQ(key, 1);
    // Hidden, it takes nothing.
    backdrop.SetActive(false);
    h.TapAt({500, 500});
    EXPECT_EQ(key, 2);
    // Not a raycast target, it blocks nothing either.
    backdrop.SetActive(true);
    backdrop.GetComponent<engine::Image>()->raycastTarget = false;
    h.TapAt({500, 500});
    EXPECT_EQ(key, 3);
}

TEST(Input, PressAndReleaseMustMeetTheSameButton) {
    testsupport::Harness h(1000, 1000);
    int a = 0, b = 0;
    ButtonBox(h.Scene().Root(), "A", {100, 100}, {100, 100}, a);
    ButtonBox(h.Scene().Root(), "B", {300, 100}, {100, 100}, b);
    h.Engine().GetInput().PointerDown({100, 100});
    h.Engine().GetInput().PointerUp({300, 100});
    h.Frame();
    EXPECT_EQ(a + b, 0);
}

TEST(Input, ScrollViewsClipTheirContentAndDragInsteadOfTapping) {
    testsupport::Harness h(1000, 1000);
    GameObject& scroll = Box(h.Scene().Root(), "Scroll", {500, 500}, {200, 200}); // (400..600)
    scroll.AddComponent<engine::ScrollView>();
    GameObject& content = scroll.AddChild(std::make_unique<GameObject>("Grid"));
    content.pivot = {0.5f, 1};
    content.SetSize({200, 600});
    h.Engine().Layout(); // the content's top meets the viewport's
    int inside = 0, outside = 0;
    ButtonBox(content, "Inside", {500, 550}, {100, 80}, inside);
    ButtonBox(content, "Outside", {500, 250}, {100, 80}, outside);
    h.Engine().Layout();
    EXPECT_FLOAT_EQ(content.GetWorldRect().Top(), 600);
    EXPECT_TRUE(h.Tap("Scroll/Grid/Inside"));
    h.TapAt({500, 250}); // below the viewport: clipped away
    EXPECT_EQ(inside, 1);
    EXPECT_EQ(outside, 0);

    // A drag that starts on a button scrolls and does not tap it.
    h.Drag({500, 550}, {500, 750});
    EXPECT_EQ(inside, 1);
    EXPECT_LT(scroll.GetComponent<engine::ScrollView>()->normalizedPosition.y, 1.f);
    EXPECT_FLOAT_EQ(content.GetWorldRect().Top(), 600 + 200);
    // The wheel scrolls back to the top end and no further.
    h.Engine().GetInput().Wheel({500, 500}, 50);
    h.Frame();
    EXPECT_FLOAT_EQ(content.GetWorldRect().Top(), 600);
}

TEST(Input, TheBackKeyIsReportedForExactlyOneFrame) {
    testsupport::Harness h;
    h.Engine().GetInput().BackKey();
    EXPECT_FALSE(h.Engine().GetInput().IsBackPressed());
    h.Frame();
    EXPECT_TRUE(h.Engine().GetInput().IsBackPressed());
    h.Frame();
    EXPECT_FALSE(h.Engine().GetInput().IsBackPressed());
}

TEST(Input, EachTapsHandlerFinishesBeforeTheNextTap) {
    testsupport::Harness h(1000, 1000);
    bool gate = true;
    int accepted = 0;
    GameObject& key = Box(h.Scene().Root(), "Key", {100, 100}, {100, 100});
    key.AddComponent<engine::Button>().SetOnClick([&] {
        if (!gate)
            return;
        gate = false;
        ++accepted;
    });
    for (int i = 0; i < 2; ++i) {
        h.Engine().GetInput().PointerDown({100, 100});
        h.Engine().GetInput().PointerUp({100, 100});
    }
    h.Frame();
    EXPECT_EQ(accepted, 1);
}

} // namespace
