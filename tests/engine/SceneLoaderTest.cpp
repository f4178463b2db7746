#include "engine/UI/AspectRatioFitter.h"
#include "engine/UI/Button.h"
#include "engine/UI/GridLayout.h"
#include "engine/UI/Image.h"
#include "engine/UI/Shadow.h"
#include "engine/UI/Text.h"
#include "support/Harness.h"

#include <fstream>
#include <gtest/gtest.h>

namespace {

struct SceneFile : ::testing::Test {
    testsupport::Harness h{1920, 1080};

    std::filesystem::path Write(const std::string& json) {
        auto file = h.DataDir() / "scene.json";
        std::ofstream(file) << json;
        return file;
    }
    void Load(const std::string& json) { h.Scene().Load(Write(json), h.Engine().GetResources()); }
};

TEST_F(SceneFile, BuildsObjectsAndTemplatesWithTheirComponents) {
    Load(R"({
      "objects": [
        {"name": "Backdrop", "stretch": true, "image": {"color": "#102030"}},
        {"name": "TermGridGO", "size": [0, 0], "grid": {"cell": [98, 98], "constraint": "FixedRowCount", "count": 2,
                                                    "align": "MiddleCenter", "centreLastRow": true}},
        {"name": "Sky", "anchorMin": [0.5, 0], "anchorMax": [0.5, 1], "size": [0, 0], "aspect": {"ratio": 2.5}},
        {"name": "Panel", "active": false, "pivot": [0, 1], "position": [10, -10], "size": [300, 200],
         "children": [{"name": "Title", "stretch": [10, 20, 30, 40],
                       "text": {"text": "Ђорђе ß", "bestFit": true, "max": 60, "color": "#e6d0b8cc"}}]}
      ],
      "templates": [
        {"name": "KeyboardLetterPrefab", "image": {"color": "#2e073ab1"}, "button": {},
         "children": [{"name": "Text", "stretch": true, "text": {"size": 40}, "shadow": {"distance": [2, 2]}}]}
      ]
    })");
    auto& root = h.Scene().Root();
    ASSERT_EQ(root.ChildCount(), 4u);
    EXPECT_EQ(root.Find("Backdrop")->GetWorldRect(), (engine::Rect{0, 0, 1920, 1080}));
    EXPECT_EQ(root.Find("Backdrop")->GetComponent<engine::Image>()->color,
              (engine::Color{0x10, 0x20, 0x30, 255}));
    EXPECT_EQ(root.Find("TermGridGO")->GetComponent<engine::GridLayout>()->constraintCount, 2);
    EXPECT_TRUE(root.Find("TermGridGO")->GetComponent<engine::GridLayout>()->centreLastRow);
    EXPECT_EQ(root.Find("Sky")->GetComponent<engine::AspectRatioFitter>()->ratio, 2.5f);
    auto* title = root.Find("Panel/Title");
    ASSERT_NE(title, nullptr);
    EXPECT_FALSE(title->IsActiveInHierarchy());
    // The panel's top-left corner is 10 right of and 10 below the screen's centre; the title keeps
    // margins of 10, 20, 30 and 40 inside it.
    EXPECT_EQ(title->GetWorldRect(), (engine::Rect{970 + 10, 530 - 200 + 20, 300 - 40, 200 - 60}));
    auto* text = title->GetComponent<engine::Text>();
    EXPECT_EQ(text->text, u"Ђорђе ß");
    EXPECT_TRUE(text->bestFit);
    EXPECT_EQ(text->color, (engine::Color{0xe6, 0xd0, 0xb8, 0xcc}));
    const auto* key = h.Scene().Template("KeyboardLetterPrefab");
    ASSERT_NE(key, nullptr);
    EXPECT_NE(key->GetComponent<engine::Button>(), nullptr);
    EXPECT_EQ(key->Find("Text")->GetComponent<engine::Shadow>()->effectDistance, (engine::Vec2{2, 2}));
    EXPECT_EQ(h.Scene().Template("Missing"), nullptr);
}

TEST_F(SceneFile, AFaultNamesTheFileAndItsPathAndLeavesTheSceneAsItWas) {
    Load(R"({"objects": [{"name": "Kept"}]})");
    struct Case {
        std::string json, where;
    } cases[] = {
        {R"({"objects": [{"name": "A"}, )", "not valid JSON"},
        {R"([1, 2])", "$: expected an object"},
        {R"({"objects": {}})", "$.objects: expected an array"},
        {R"({"objects": [{"size": [1, 2]}]})", "$.objects[0]: missing field name"},
        {R"({"objects": [{"name": "A", "colour": "#fff"}]})", "$.objects[0].colour: unknown field"},
        {R"({"objects": [{"name": "A", "children": [{"name": "B", "size": [1]}]}]})",
         "$.objects[0].children[0].size: expected an array of 2 numbers"},
        {R"({"templates": [{"name": "T", "text": {"size": 1.5}}]})",
         "$.templates[0].text.size: expected an integer"},
        {R"({"objects": [{"name": "A", "image": {"color": "red"}}]})",
         "$.objects[0].image.color: expected a colour"},
        {R"({"objects": [{"name": "A", "grid": {"constraint": "Rows"}}]})",
         "$.objects[0].grid.constraint: expected one of Flexible, FixedColumnCount, FixedRowCount"},
        {R"({"objects": [{"name": "A", "aspect": {"ratio": 0}}]})",
         "$.objects[0].aspect.ratio: expected a number above 0"},
    };
    for (const Case& c : cases) {
        try {
            Load(c.json);
            ADD_FAILURE() << "no error for " << c.json;
        } catch (const engine::SceneError& e) {
            std::string message = e.what();
            EXPECT_NE(message.find("scene.json: "), std::string::npos) << message;
            EXPECT_NE(message.find(c.where), std::string::npos) << message;
        }
        ASSERT_EQ(h.Scene().Root().ChildCount(), 1u) << c.json;
        EXPECT_EQ(h.Scene().Root().Child(0)->Name(), "Kept");
    }
}

TEST_F(SceneFile, AMissingPictureIsEmptyAndLoggedOnce) {
    Load(R"({"objects": [{"name": "A", "image": {"sprite": "Images/Nowhere"}},
                         {"name": "B", "image": {"sprite": "Images/Nowhere"}}]})");
    auto* image = h.Scene().Find("A")->GetComponent<engine::Image>();
    ASSERT_NE(image->sprite, nullptr);
    EXPECT_TRUE(image->sprite->Empty());
    EXPECT_EQ(std::count(h.Log().begin(), h.Log().end(), "Resources: missing Images/Nowhere"), 1);
}

} // namespace
