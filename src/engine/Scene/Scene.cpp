#include "engine/Scene/Scene.h"

#include "engine/Core/Resources.h"
#include "engine/Text/Unicode.h"
#include "engine/UI/AspectRatioFitter.h"
#include "engine/UI/Button.h"
#include "engine/UI/GridLayout.h"
#include "engine/UI/Image.h"
#include "engine/UI/ScrollView.h"
#include "engine/UI/Shadow.h"
#include "engine/UI/Text.h"
#include "engine/UI/VerticalLayout.h"

#include <array>
#include <fstream>
#include <initializer_list>
#include <nlohmann/json.hpp>

namespace engine {

using nlohmann::json;

Scene::Scene() : root(std::make_unique<GameObject>("")) {
    root->pivot = {0, 0};
}

const GameObject* Scene::Template(std::string_view name) const {
    auto it = templates.find(name);
    return it == templates.end() ? nullptr : it->second.get();
}

void Scene::AddTemplate(std::unique_ptr<GameObject> object) {
    std::string name = object->Name();
    templates[name] = std::move(object);
}

// ---- Reading the file -------------------------------------------------------------------------

namespace {

// Reads one JSON object of the scene, keeping the path to it for messages.
class Reader {
public:
    Reader(const std::filesystem::path& file, Resources& resources) : file(file), resources(resources) {}

    [[noreturn]] void Fail(const std::string& path, const std::string& what) const {
        throw SceneError(file.string() + ": " + path + ": " + what);
    }

    void CheckKeys(const json& node, const std::string& path,
                   std::initializer_list<const char*> allowed) const {
        if (!node.is_object())
            Fail(path, "expected an object");
        for (auto& [key, value] : node.items()) {
            bool known = false;
            for (const char* name : allowed)
                known = known || key == name;
            if (!known)
                Fail(path + "." + key, "unknown field");
        }
    }

    float Number(const json& node, const std::string& path) const {
        if (!node.is_number())
            Fail(path, "expected a number");
        return node.get<float>();
    }

    int Integer(const json& node, const std::string& path) const {
        if (!node.is_number_integer())
            Fail(path, "expected an integer");
        return node.get<int>();
    }

    bool Boolean(const json& node, const std::string& path) const {
        if (!node.is_boolean())
            Fail(path, "expected true or false");
        return node.get<bool>();
    }

    std::string String(const json& node, const std::string& path) const {
        if (!node.is_string())
            Fail(path, "expected a string");
        return node.get<std::string>();
    }

    template <size_t N> std::array<float, N> Numbers(const json& node, const std::string& path) const {
        if (!node.is_array() || node.size() != N)
            Fail(path, "expected an array of " + std::to_string(N) + " numbers");
        std::array<float, N> values{};
        for (size_t i = 0; i < N; ++i)
            values[i] = Number(node[i], path + "[" + std::to_string(i) + "]");
        return values;
    }

    Vec2 Pair(const json& node, const std::string& path) const {
        auto v = Numbers<2>(node, path);
        return {v[0], v[1]};
    }

    Padding Pad(const json& node, const std::string& path) const {
        auto v = Numbers<4>(node, path);
        return {static_cast<int>(v[0]), static_cast<int>(v[1]), static_cast<int>(v[2]),
                static_cast<int>(v[3])};
    }

    Color Colour(const json& node, const std::string& path) const {
        std::string text = String(node, path);
        auto hex = [&](size_t at) {
            int value = 0;
            for (size_t i = at; i < at + 2; ++i) {
                char c = text[i];
                int digit = c >= '0' && c <= '9'   ? c - '0'
                            : c >= 'a' && c <= 'f' ? c - 'a' + 10
                            : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                   : -1;
                if (digit < 0)
                    Fail(path, "expected a colour #rrggbb or #rrggbbaa");
                value = value * 16 + digit;
            }
            return static_cast<uint8_t>(value);
        };
        if ((text.size() != 7 && text.size() != 9) || text[0] != '#')
            Fail(path, "expected a colour #rrggbb or #rrggbbaa");
        return {hex(1), hex(3), hex(5), text.size() == 9 ? hex(7) : uint8_t(255)};
    }

    template <class E>
    E Enum(const json& node, const std::string& path,
           std::initializer_list<std::pair<const char*, E>> names) const {
        std::string text = String(node, path);
        for (auto& [name, value] : names)
            if (text == name)
                return value;
        std::string all;
        for (auto& [name, value] : names)
            all += std::string(all.empty() ? "" : ", ") + name;
        Fail(path, "expected one of " + all);
    }

    Alignment Align(const json& node, const std::string& path) const {
        return Enum<Alignment>(node, path,
                               {{"UpperLeft", Alignment::UpperLeft},
                                {"UpperCenter", Alignment::UpperCenter},
                                {"UpperRight", Alignment::UpperRight},
                                {"MiddleLeft", Alignment::MiddleLeft},
                                {"MiddleCenter", Alignment::MiddleCenter},
                                {"MiddleRight", Alignment::MiddleRight},
                                {"LowerLeft", Alignment::LowerLeft},
                                {"LowerCenter", Alignment::LowerCenter},
                                {"LowerRight", Alignment::LowerRight}});
    }

    std::unique_ptr<GameObject> Object(const json& node, const std::string& path) const {
        CheckKeys(node, path,
                  {"name", "active", "anchorMin", "anchorMax", "pivot", "position", "size", "stretch",
                   "scale", "image", "text", "shadow", "button", "grid", "vertical", "fitter", "aspect",
                   "scroll", "children"});
        if (!node.contains("name"))
            Fail(path, "missing field name");
        auto object = std::make_unique<GameObject>(String(node["name"], path + ".name"));
        for (auto& [key, value] : node.items()) {
            std::string at = path + "." + key;
            if (key == "active")
                object->SetActive(Boolean(value, at));
            else if (key == "anchorMin")
                object->anchorMin = Pair(value, at);
            else if (key == "anchorMax")
                object->anchorMax = Pair(value, at);
            else if (key == "pivot")
                object->pivot = Pair(value, at);
            else if (key == "position")
                object->anchoredPosition = Pair(value, at);
            else if (key == "size")
                object->sizeDelta = Pair(value, at);
            else if (key == "scale") {
                auto v = Numbers<3>(value, at);
                object->SetLocalScale({v[0], v[1], v[2]});
            }
        }
        // Stretch: anchors at the parent's corners with margins left, bottom, right, top.
        if (node.contains("stretch")) {
            std::string at = path + ".stretch";
            if (node.contains("size") || node.contains("anchorMin") || node.contains("anchorMax"))
                Fail(at, "a stretched object takes neither size nor anchors");
            auto m = node["stretch"].is_boolean() ? std::array<float, 4>{0, 0, 0, 0}
                                                  : Numbers<4>(node["stretch"], at);
            if (node["stretch"].is_boolean() && !node["stretch"].get<bool>())
                Fail(at, "leave stretch out instead of false");
            object->anchorMin = {0, 0};
            object->anchorMax = {1, 1};
            object->sizeDelta = {-(m[0] + m[2]), -(m[1] + m[3])};
            object->anchoredPosition = {m[0] - (m[0] + m[2]) * object->pivot.x,
                                        m[1] - (m[1] + m[3]) * object->pivot.y};
        }
        if (node.contains("image"))
            ReadImage(node["image"], path + ".image", *object);
        if (node.contains("text"))
            ReadText(node["text"], path + ".text", *object);
        if (node.contains("shadow")) {
            const json& s = node["shadow"];
            std::string at = path + ".shadow";
            CheckKeys(s, at, {"distance", "color"});
            auto& shadow = object->AddComponent<Shadow>();
            if (s.contains("distance"))
                shadow.effectDistance = Pair(s["distance"], at + ".distance");
            if (s.contains("color"))
                shadow.effectColor = Colour(s["color"], at + ".color");
        }
        if (node.contains("button")) {
            CheckKeys(node["button"], path + ".button", {});
            object->AddComponent<Button>();
        }
        if (node.contains("grid"))
            ReadGrid(node["grid"], path + ".grid", *object);
        if (node.contains("vertical"))
            ReadVertical(node["vertical"], path + ".vertical", *object);
        if (node.contains("fitter")) {
            const json& f = node["fitter"];
            std::string at = path + ".fitter";
            CheckKeys(f, at, {"height"});
            auto& fitter = object->AddComponent<ContentSizeFitter>();
            if (f.contains("height"))
                fitter.fitHeight = Boolean(f["height"], at + ".height");
        }
        if (node.contains("aspect")) {
            const json& a = node["aspect"];
            std::string at = path + ".aspect";
            CheckKeys(a, at, {"ratio"});
            auto& aspect = object->AddComponent<AspectRatioFitter>();
            if (a.contains("ratio"))
                aspect.ratio = Number(a["ratio"], at + ".ratio");
            if (aspect.ratio <= 0)
                Fail(at + ".ratio", "expected a number above 0");
        }
        if (node.contains("scroll")) {
            const json& s = node["scroll"];
            std::string at = path + ".scroll";
            CheckKeys(s, at, {"horizontal", "vertical"});
            auto& scroll = object->AddComponent<ScrollView>();
            if (s.contains("horizontal"))
                scroll.horizontal = Boolean(s["horizontal"], at + ".horizontal");
            if (s.contains("vertical"))
                scroll.vertical = Boolean(s["vertical"], at + ".vertical");
        }
        if (node.contains("children")) {
            const json& children = node["children"];
            if (!children.is_array())
                Fail(path + ".children", "expected an array");
            for (size_t i = 0; i < children.size(); ++i)
                object->AddChild(Object(children[i], path + ".children[" + std::to_string(i) + "]"));
        }
        return object;
    }

    void ReadImage(const json& node, const std::string& path, GameObject& object) const {
        CheckKeys(node, path, {"color", "sprite", "raycastTarget"});
        auto& image = object.AddComponent<Image>();
        if (node.contains("color"))
            image.color = Colour(node["color"], path + ".color");
        if (node.contains("sprite"))
            image.sprite = resources.LoadSprite(String(node["sprite"], path + ".sprite"));
        if (node.contains("raycastTarget"))
            image.raycastTarget = Boolean(node["raycastTarget"], path + ".raycastTarget");
    }

    void ReadText(const json& node, const std::string& path, GameObject& object) const {
        CheckKeys(node, path,
                  {"text", "font", "size", "bestFit", "min", "max", "align", "color", "rich", "wrap",
                   "lineSpacing", "raycastTarget"});
        auto& text = object.AddComponent<Text>();
        for (auto& [key, value] : node.items()) {
            std::string at = path + "." + key;
            if (key == "text")
                text.text = ToUtf16(String(value, at));
            else if (key == "font")
                text.font = String(value, at);
            else if (key == "size")
                text.fontSize = Integer(value, at);
            else if (key == "bestFit")
                text.bestFit = Boolean(value, at);
            else if (key == "min")
                text.minSize = Integer(value, at);
            else if (key == "max")
                text.maxSize = Integer(value, at);
            else if (key == "align")
                text.alignment = Align(value, at);
            else if (key == "color")
                text.color = Colour(value, at);
            else if (key == "rich")
                text.richText = Boolean(value, at);
            else if (key == "wrap")
                text.wrap = Boolean(value, at);
            else if (key == "lineSpacing")
                text.lineSpacing = Number(value, at);
            else if (key == "raycastTarget")
                text.raycastTarget = Boolean(value, at);
        }
    }

    void ReadGrid(const json& node, const std::string& path, GameObject& object) const {
        CheckKeys(node, path,
                  {"cell", "spacing", "padding", "corner", "axis", "align", "constraint", "count",
                   "centreLastRow"});
        auto& grid = object.AddComponent<GridLayout>();
        for (auto& [key, value] : node.items()) {
            std::string at = path + "." + key;
            if (key == "cell")
                grid.cellSize = Pair(value, at);
            else if (key == "spacing")
                grid.spacing = Pair(value, at);
            else if (key == "padding")
                grid.padding = Pad(value, at);
            else if (key == "corner")
                grid.startCorner = Enum<GridLayout::Corner>(value, at,
                                                            {{"UpperLeft", GridLayout::Corner::UpperLeft},
                                                             {"UpperRight", GridLayout::Corner::UpperRight},
                                                             {"LowerLeft", GridLayout::Corner::LowerLeft},
                                                             {"LowerRight", GridLayout::Corner::LowerRight}});
            else if (key == "axis")
                grid.startAxis = Enum<GridLayout::Axis>(
                    value, at,
                    {{"Horizontal", GridLayout::Axis::Horizontal}, {"Vertical", GridLayout::Axis::Vertical}});
            else if (key == "align")
                grid.childAlignment = Align(value, at);
            else if (key == "constraint")
                grid.constraint = Enum<GridLayout::Constraint>(
                    value, at,
                    {{"Flexible", GridLayout::Constraint::Flexible},
                     {"FixedColumnCount", GridLayout::Constraint::FixedColumnCount},
                     {"FixedRowCount", GridLayout::Constraint::FixedRowCount}});
            else if (key == "count")
                grid.constraintCount = Integer(value, at);
            else if (key == "centreLastRow")
                grid.centreLastRow = Boolean(value, at);
        }
    }

    void ReadVertical(const json& node, const std::string& path, GameObject& object) const {
        CheckKeys(node, path,
                  {"padding", "spacing", "align", "controlWidth", "controlHeight", "shrinkTexts"});
        auto& layout = object.AddComponent<VerticalLayout>();
        for (auto& [key, value] : node.items()) {
            std::string at = path + "." + key;
            if (key == "padding")
                layout.padding = Pad(value, at);
            else if (key == "spacing")
                layout.spacing = Number(value, at);
            else if (key == "align")
                layout.childAlignment = Align(value, at);
            else if (key == "controlWidth")
                layout.controlChildWidth = Boolean(value, at);
            else if (key == "controlHeight")
                layout.controlChildHeight = Boolean(value, at);
            else if (key == "shrinkTexts")
                layout.shrinkTextsToFit = Boolean(value, at);
        }
    }

private:
    const std::filesystem::path& file;
    Resources& resources;
};

} // namespace

void Scene::Load(const std::filesystem::path& file, Resources& resources) {
    std::ifstream in(file);
    if (!in)
        throw SceneError(file.string() + ": cannot be read");
    json document;
    try {
        document = json::parse(in);
    } catch (const json::parse_error& e) {
        throw SceneError(file.string() + ": $: not valid JSON (" + e.what() + ")");
    }
    Reader reader(file, resources);
    reader.CheckKeys(document, "$", {"objects", "templates"});
    std::vector<std::unique_ptr<GameObject>> objects, newTemplates;
    for (const char* list : {"objects", "templates"}) {
        if (!document.contains(list))
            continue;
        const json& items = document[list];
        std::string path = std::string("$.") + list;
        if (!items.is_array())
            reader.Fail(path, "expected an array");
        for (size_t i = 0; i < items.size(); ++i) {
            auto object = reader.Object(items[i], path + "[" + std::to_string(i) + "]");
            (std::string_view(list) == "objects" ? objects : newTemplates).push_back(std::move(object));
        }
    }
    // Only a scene read whole replaces what was there.
    root->DestroyAllChildren();
    for (auto& object : objects)
        root->AddChild(std::move(object));
    for (auto& object : newTemplates)
        AddTemplate(std::move(object));
}

} // namespace engine
