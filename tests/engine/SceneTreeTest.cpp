#include "engine/Scene/GameObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

namespace {

using engine::GameObject;
using engine::Vec2;

GameObject& AddBox(GameObject& parent, const std::string& name, Vec2 position, Vec2 size) {
    auto& child = parent.AddChild(std::make_unique<GameObject>(name));
    child.SetSize(size);
    child.SetPosition(position);
    return child;
}

TEST(SceneTree, ChildrenFollowTheirParentsMovesAndScale) {
    testsupport::Harness h(1920, 1080);
    GameObject& root = h.Scene().Root();
    GameObject& panel = AddBox(root, "Panel", {960, 540}, {400, 200});
    GameObject& label = AddBox(panel, "Label", {1060, 590}, {50, 50});
    EXPECT_EQ(label.GetPosition(), (Vec2{1060, 590}));

    panel.SetPosition({500, 300});
    EXPECT_EQ(label.GetPosition(), (Vec2{600, 350}));

    panel.SetLocalScale({2, 2, 1});
    EXPECT_EQ(label.GetPosition(), (Vec2{700, 400}));
    EXPECT_EQ(label.GetWorldRect(), (engine::Rect{650, 350, 100, 100}));

    // A screen position is kept when set through a scaled parent.
    label.SetPosition({100, 100});
    EXPECT_EQ(label.GetPosition(), (Vec2{100, 100}));

    // A parent scaled to nothing cannot be inverted: the child stays where it was.
    panel.SetLocalScale({0, 0, 0});
    label.SetPosition({5, 5});
    EXPECT_EQ(label.GetPosition(), (Vec2{500, 300}));
}

TEST(SceneTree, StretchedChildrenFollowTheirParentsSize) {
    testsupport::Harness h;
    GameObject& root = h.Scene().Root();
    GameObject& key = AddBox(root, "Key", {100, 100}, {80, 80});
    auto& face = key.AddChild(std::make_unique<GameObject>("Image"));
    face.StretchToParent();
    EXPECT_EQ(face.GetWorldRect(), (engine::Rect{60, 60, 80, 80}));
    key.SetSize({120, 40});
    EXPECT_EQ(face.GetWorldRect(), (engine::Rect{40, 80, 120, 40}));
}

TEST(SceneTree, FindsByNameAndPathIncludingHiddenObjects) {
    testsupport::Harness h;
    GameObject& root = h.Scene().Root();
    GameObject& dialog = AddBox(root, "Dialog", {0, 0}, {10, 10});
    GameObject& container = AddBox(dialog, "Container", {0, 0}, {10, 10});
    GameObject& title = AddBox(container, "Title", {0, 0}, {10, 10});
    title.AddComponent<engine::Text>().text = u"HELLO";
    container.SetActive(false);

    EXPECT_EQ(root.Find("Dialog/Container/Title"), &title);
    EXPECT_EQ(dialog.Find("Container/Missing"), nullptr);
    EXPECT_EQ(dialog.Find("Missing/Title"), nullptr);
    EXPECT_EQ(dialog.GetComponentInChildren<engine::Text>(), title.GetComponent<engine::Text>());
    EXPECT_FALSE(title.IsActiveInHierarchy());
    EXPECT_TRUE(title.IsActiveSelf());
}

TEST(SceneTree, InstantiateCopiesTheWholeTemplate) {
    testsupport::Harness h;
    GameObject templateCell("Cell");
    templateCell.SetSize({30, 40});
    templateCell.AddComponent<engine::Image>().color = {1, 2, 3, 4};
    auto& text = templateCell.AddChild(std::make_unique<GameObject>("Text"));
    text.AddComponent<engine::Text>().text = u"A";
    text.SetLocalScale({0.5f, 0.5f, 1});

    GameObject& grid = AddBox(h.Scene().Root(), "Grid", {500, 500}, {100, 100});
    AddBox(grid, "First", {0, 0}, {1, 1});
    GameObject& copy = engine::Instantiate(templateCell, grid);
    EXPECT_EQ(grid.Child(1), &copy);
    EXPECT_EQ(copy.GetSize(), (Vec2{30, 40}));
    EXPECT_EQ(copy.GetComponent<engine::Image>()->color, (engine::Color{1, 2, 3, 4}));
    ASSERT_NE(copy.Find("Text"), nullptr);
    EXPECT_EQ(copy.Find("Text")->GetComponent<engine::Text>()->text, u"A");
    EXPECT_EQ(copy.Find("Text")->GetLocalScale(), (engine::Vec3{0.5f, 0.5f, 1}));
    copy.Find("Text")->GetComponent<engine::Text>()->text = u"B";
    EXPECT_EQ(templateCell.Find("Text")->GetComponent<engine::Text>()->text, u"A");
}

TEST(SceneTree, AHandlerMayDestroyItsOwnButtonAndRebuild) {
    testsupport::Harness h;
    GameObject& grid = AddBox(h.Scene().Root(), "Grid", {500, 500}, {200, 200});
    int rebuilds = 0;
    std::function<void()> build = [&] {
        grid.DestroyAllChildren();
        GameObject& key = AddBox(grid, "Key", {500, 500}, {100, 100});
        key.AddComponent<engine::Image>();
        key.AddComponent<engine::Button>().SetOnClick([&] {
            ++rebuilds;
            build(); // destroys the very button whose handler runs
        });
    };
    build();
    std::weak_ptr<void> first = grid.Child(0)->Life();
    EXPECT_TRUE(h.Tap("Grid/Key"));
    EXPECT_TRUE(h.Tap("Grid/Key"));
    EXPECT_EQ(rebuilds, 2);
    EXPECT_TRUE(first.expired());
    EXPECT_EQ(grid.ChildCount(), 1u);
}

} // namespace
