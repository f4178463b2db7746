#include "sdl/Screenshot.h"

#include "Pixels.h"
#include "Screens.h"
#include "engine/UI/GridLayout.h"
#include "engine/UI/Image.h"
#include "engine/UI/ScrollView.h"
#include "engine/UI/Shadow.h"
#include "engine/UI/Text.h"
#include "sdl/Renderer.h"
#include "sdl/TtfFonts.h"
#include "support/Harness.h"

#include <SDL_image.h>
#include <fstream>
#include <gtest/gtest.h>

namespace {

using engine::Color;
using engine::GameObject;
using sdltest::Bounds;
using sdltest::Near;
using sdltest::PixelAt;

constexpr int screenWidth = 1280, screenHeight = 720;
constexpr Color background{30, 40, 70, 255};

// An object in `parent` covering the engine rect (x, y from the bottom-left, w, h).
GameObject& Add(GameObject& parent, const std::string& name, float x, float y, float w, float h) {
    GameObject& object = parent.AddChild(std::make_unique<GameObject>(name));
    object.SetSize({w, h});
    object.SetPosition({x + w / 2, y + h / 2});
    return object;
}

engine::Text& AddText(GameObject& parent, const std::string& name, float x, float y, float w, float h,
                      std::u16string text, int size, Color color = {255, 255, 255, 255}) {
    auto& component = Add(parent, name, x, y, w, h).AddComponent<engine::Text>();
    component.text = std::move(text);
    component.fontSize = size;
    component.color = color;
    component.alignment = engine::Alignment::MiddleLeft;
    return component;
}

// The same rect in window pixels.
SDL_Rect Window(float x, float y, float w, float h) {
    return {static_cast<int>(x), static_cast<int>(screenHeight - y - h), static_cast<int>(w),
            static_cast<int>(h)};
}

SDL_Rect Grow(SDL_Rect rect, int by) {
    return {rect.x - by, rect.y - by, rect.w + 2 * by, rect.h + 2 * by};
}

bool Inside(SDL_Rect inner, SDL_Rect outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

auto Ink = [](Color c) { return !Near(c, background, 40); };

std::filesystem::path WriteSvg(const std::filesystem::path& folder) {
    auto file = folder / "Target.svg";
    std::ofstream(file)
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10" viewBox="0 0 100 100">)"
        << R"(<rect width="100" height="100" fill="#00c000"/>)"
        << R"(<circle cx="50" cy="50" r="30" fill="#0000ff"/></svg>)";
    return file;
}

class Screenshot : public ::testing::Test {
protected:
    void SetUp() override {
        sdl::InstallFonts(h.Engine());
        root = &h.Scene().Root();
        Add(*root, "Background", 0, 0, screenWidth, screenHeight).AddComponent<engine::Image>().color =
            background;
    }

    // Lays the scene out, saves it under the build folder and reads the PNG back.
    sdl::SurfacePtr Shoot(const std::string& name) {
        h.Frame();
        auto file = sdltest::ShotFile(name);
        EXPECT_TRUE(sdl::RenderToPng(h.Engine(), file));
        return sdl::SurfacePtr(IMG_Load(file.string().c_str()));
    }

    testsupport::Harness h{screenWidth, screenHeight};
    testsupport::TempDir files;
    GameObject* root = nullptr;
};

TEST_F(Screenshot, TextsCellsPicturesAndClipsLandWhereTheSceneSaysAt1280x720) {
    // Three scripts, each in its own box.
    AddText(*root, "English", 40, 600, 500, 80, u"Hello, world", 40);
    AddText(*root, "German", 40, 510, 600, 80, u"Größe, Übermaß & Straße", 40, {255, 255, 0, 255});
    AddText(*root, "Cyrillic", 40, 420, 600, 80, u"Ђурђевак, Љубица и Џон", 40);
    auto& fit = AddText(*root, "BestFit", 40, 300, 300, 100,
                        u"Best fit makes this long sentence as large as the box allows", 10);
    fit.bestFit = true;
    fit.minSize = 10;
    fit.maxSize = 80;
    AddText(*root, "Tagged", 40, 200, 600, 80, u"A <color=#ff2020>RED</color> <b>word</b>", 48);
    auto& shadowed = AddText(*root, "Shadowed", 700, 560, 200, 120, u"IH", 90, {0, 220, 0, 255});
    auto& shadow = shadowed.Owner()->AddComponent<engine::Shadow>();
    shadow.effectDistance = {8, 8};
    shadow.effectColor = {220, 0, 0, 255};

    // Eight cells; the second pulses to one and a half, the third has shrunk to nothing.
    GameObject& grid = Add(*root, "Grid", 700, 300, 270, 130);
    auto& layout = grid.AddComponent<engine::GridLayout>();
    layout.cellSize = {60, 60};
    layout.spacing = {10, 10};
    layout.constraint = engine::GridLayout::Constraint::FixedColumnCount;
    layout.constraintCount = 4;
    for (int i = 0; i < 8; ++i) {
        GameObject& cell = Add(grid, "Cell" + std::to_string(i), 0, 0, 60, 60);
        cell.AddComponent<engine::Image>().color = {200, 120, 40, 255};
        GameObject& letter = cell.AddChild(std::make_unique<GameObject>("Letter"));
        letter.StretchToParent();
        auto& text = letter.AddComponent<engine::Text>();
        text.text = u"A";
        text.fontSize = 36;
        text.color = {0, 0, 0, 255};
    }
    grid.Child(1)->SetLocalScale({1.5f, 1.5f, 1});
    grid.Child(2)->SetLocalScale({0, 0, 1});

    auto& picture = Add(*root, "Picture", 1000, 560, 120, 120).AddComponent<engine::Image>();
    picture.sprite = std::make_shared<engine::Sprite>(engine::Sprite{"Test/Target", WriteSvg(files.Path())});

    // A scroll view whose content is taller than it, holding a second scroll view that reaches
    // past the first one's right edge.
    GameObject& outer = Add(*root, "Scroll", 1000, 150, 200, 300);
    outer.AddComponent<engine::Image>().color = {90, 90, 90, 255};
    outer.AddComponent<engine::ScrollView>();
    GameObject& content = Add(outer, "Content", 0, 0, 200, 800);
    content.AddComponent<engine::Image>().color = {255, 0, 255, 255};
    GameObject& inner = content.AddChild(std::make_unique<GameObject>("Inner"));
    inner.anchorMin = inner.anchorMax = inner.pivot = {0, 1};
    inner.anchoredPosition = {50, -20};
    inner.sizeDelta = {250, 100};
    inner.AddComponent<engine::ScrollView>();
    GameObject& innerContent = Add(inner, "Content", 0, 0, 250, 300);
    innerContent.AddComponent<engine::Image>().color = {0, 255, 255, 255};

    sdl::SurfacePtr shot = Shoot("scene-1280x720");
    ASSERT_TRUE(shot);
    ASSERT_EQ(shot->w, screenWidth);
    ASSERT_EQ(shot->h, screenHeight);
    SDL_Surface* s = shot.get();

    // Every text inks its own box and nothing around it.
    for (auto box : {Window(40, 600, 500, 80), Window(40, 510, 600, 80), Window(40, 420, 600, 80),
                     Window(40, 300, 300, 100), Window(40, 200, 600, 80)}) {
        auto ink = Bounds(s, Grow(box, 8), Ink);
        ASSERT_TRUE(ink) << box.x << "," << box.y;
        EXPECT_TRUE(Inside(*ink, box)) << ink->x << "," << ink->y << " " << ink->w << "x" << ink->h;
        EXPECT_GT(ink->w, 100);
    }
    auto german = Bounds(s, Window(40, 510, 600, 80), [](Color c) {
        return Near(c, {255, 255, 0, 255}, 40);
    });
    ASSERT_TRUE(german);

    // Best fit with the real font: larger than its minimum, smaller than its maximum.
    int fitted = fit.Layout(fit.Owner()->GetSize(), h.Engine().GetFontMetrics()).fontSize;
    EXPECT_GT(fitted, 10);
    EXPECT_LT(fitted, 80);

    // The tag's colour is drawn; the rest of the line stays white.
    auto red = Bounds(s, Window(40, 200, 600, 80), [](Color c) { return Near(c, {255, 32, 32, 255}, 30); });
    auto white = Bounds(s, Window(40, 200, 600, 80), [](Color c) {
        return Near(c, {255, 255, 255, 255}, 30);
    });
    ASSERT_TRUE(red);
    ASSERT_TRUE(white);
    EXPECT_GT(red->w, 60);
    EXPECT_LT(white->x, red->x);

    // The shadow lies 8 to the right and 8 up, beneath the text.
    SDL_Rect shadowBox = Grow(Window(700, 560, 200, 120), 20);
    auto green = Bounds(s, shadowBox, [](Color c) { return Near(c, {0, 220, 0, 255}, 30); });
    auto shade = Bounds(s, shadowBox, [](Color c) { return Near(c, {220, 0, 0, 255}, 30); });
    ASSERT_TRUE(green);
    ASSERT_TRUE(shade);
    EXPECT_NEAR(shade->x + shade->w, green->x + green->w + 8, 1);
    EXPECT_NEAR(shade->y, green->y - 8, 1);

    // Cells: the pulsing one is half as large again, letter and all; the shrunk one is not drawn.
    Color cellColor{200, 120, 40, 255};
    int rowY = screenHeight - 400;
    EXPECT_TRUE(Near(PixelAt(s, 730, rowY), cellColor)); // a plain cell, between the letter's legs
    EXPECT_TRUE(Near(PixelAt(s, 838, rowY), cellColor)); // beyond 30, within 45 of the pulsing cell
    EXPECT_TRUE(Near(PixelAt(s, 870, rowY), background));
    auto Letter = [](Color c) { return c.r < 60 && c.g < 60 && c.b < 60; };
    auto plainLetter = Bounds(s, {700, rowY - 30, 60, 60}, Letter);
    auto grownLetter = Bounds(s, {755, rowY - 45, 90, 90}, Letter);
    ASSERT_TRUE(plainLetter);
    ASSERT_TRUE(grownLetter);
    EXPECT_NEAR(grownLetter->h, plainLetter->h * 1.5, 3);
    EXPECT_FALSE(Bounds(s, {840, rowY - 30, 60, 60}, Letter));

    // The SVG is rasterised at its drawn size: a sharp circle in a square.
    SDL_Rect pictureBox = Window(1000, 560, 120, 120);
    EXPECT_TRUE(Near(PixelAt(s, pictureBox.x + 60, pictureBox.y + 60), {0, 0, 255, 255}));
    EXPECT_TRUE(Near(PixelAt(s, pictureBox.x + 4, pictureBox.y + 4), {0, 192, 0, 255}));
    EXPECT_TRUE(Near(PixelAt(s, pictureBox.x + 119, pictureBox.y + 60), {0, 192, 0, 255}));

    // The outer view shows the top of its content and nothing below or beside itself; the inner
    // view is cut by both.
    Color magenta{255, 0, 255, 255}, cyan{0, 255, 255, 255};
    EXPECT_TRUE(Near(PixelAt(s, 1100, 500), magenta));
    EXPECT_TRUE(Near(PixelAt(s, 1100, 580), background));
    EXPECT_TRUE(Near(PixelAt(s, 1150, 340), cyan));
    EXPECT_TRUE(Near(PixelAt(s, 1250, 340), background));
    EXPECT_TRUE(Near(PixelAt(s, 1100, 420), magenta));
}

TEST_F(Screenshot, FadedAndTintedPicturesBlendOverWhatIsBeneath) {
    Add(*root, "Half", 100, 100, 100, 100).AddComponent<engine::Image>().color = {255, 255, 255, 128};
    auto& inactive = Add(*root, "Hidden", 300, 100, 100, 100);
    inactive.AddComponent<engine::Image>().color = {255, 0, 0, 255};
    inactive.SetActive(false);
    auto& tinted = Add(*root, "Tinted", 500, 100, 100, 100).AddComponent<engine::Image>();
    tinted.sprite = std::make_shared<engine::Sprite>(engine::Sprite{"Test/Target", WriteSvg(files.Path())});
    tinted.color = {255, 255, 0, 255};
    auto& missing = Add(*root, "Missing", 700, 100, 100, 100).AddComponent<engine::Image>();
    missing.sprite = h.Engine().GetResources().LoadSprite("Images/NoSuchPicture");

    sdl::SurfacePtr shot = Shoot("faded-and-tinted");
    ASSERT_TRUE(shot);
    Color half = PixelAt(shot.get(), 150, screenHeight - 150);
    EXPECT_TRUE(Near(half, {142, 147, 162, 255}, 4))
        << int(half.r) << "," << int(half.g) << "," << int(half.b);
    EXPECT_TRUE(Near(PixelAt(shot.get(), 350, screenHeight - 150), background, 2));
    // A yellow tint keeps the green square and takes all of the blue circle.
    EXPECT_TRUE(Near(PixelAt(shot.get(), 550, screenHeight - 150), {0, 0, 0, 255}, 4));
    EXPECT_TRUE(Near(PixelAt(shot.get(), 503, screenHeight - 150), {0, 192, 0, 255}, 4));
    EXPECT_TRUE(Near(PixelAt(shot.get(), 750, screenHeight - 150), background, 2));
}

// Texts are rasterised once and tinted as drawn: a new colour costs nothing, a new string or size
// one texture each.
TEST_F(Screenshot, ATextIsRasterisedAgainOnlyForANewStringOrSize) {
    auto& text = AddText(*root, "Counter", 100, 100, 400, 100, u"12 tokens", 40);
    h.Frame();
    sdl::SurfacePtr surface(
        SDL_CreateRGBSurfaceWithFormat(0, screenWidth, screenHeight, 32, SDL_PIXELFORMAT_ARGB8888));
    sdl::RendererPtr software(SDL_CreateSoftwareRenderer(surface.get()));
    sdl::Renderer renderer(software.get(), h.Engine());

    renderer.Draw();
    uint64_t first = renderer.TextTextures().Made();
    EXPECT_EQ(first, 1u);
    renderer.Draw();
    text.color = {255, 0, 0, 200};
    renderer.Draw();
    EXPECT_EQ(renderer.TextTextures().Made(), first);
    text.text = u"13 tokens";
    renderer.Draw();
    EXPECT_EQ(renderer.TextTextures().Made(), first + 1);
    text.fontSize = 30;
    renderer.Draw();
    EXPECT_EQ(renderer.TextTextures().Made(), first + 2);
    EXPECT_TRUE(Near(PixelAt(surface.get(), 300, 0), background, 2));
}

// A picture is rasterised at each size it is drawn; passing sizes (a scale tween) are freed, but its
// last size stays while it is hidden, so a panel that opens again does not rasterise it anew.
TEST_F(Screenshot, APictureKeepsItsLastSizeWhileHidden) {
    GameObject& frame = Add(*root, "Frame", 300, 300, 120, 120);
    frame.AddComponent<engine::Image>().sprite =
        std::make_shared<engine::Sprite>(engine::Sprite{"Test/Target", WriteSvg(files.Path())});
    h.Frame();
    sdl::SurfacePtr surface(
        SDL_CreateRGBSurfaceWithFormat(0, screenWidth, screenHeight, 32, SDL_PIXELFORMAT_ARGB8888));
    sdl::RendererPtr software(SDL_CreateSoftwareRenderer(surface.get()));
    sdl::Renderer renderer(software.get(), h.Engine());

    frame.SetSize({180, 180});
    h.Frame();
    renderer.Draw();
    frame.SetSize({120, 120});
    h.Frame();
    renderer.Draw();
    const sdl::TextureCache& pictures = renderer.SpriteTextures();
    EXPECT_EQ(pictures.Made(), 2u);

    frame.SetActive(false);
    for (uint64_t i = 0; i < sdl::TextureCache::keepFrames + 2; ++i)
        renderer.Draw();
    EXPECT_EQ(pictures.Size(), 1u);
    frame.SetActive(true);
    renderer.Draw();
    EXPECT_EQ(pictures.Made(), 2u);
    SDL_Rect box = Window(300, 300, 120, 120);
    EXPECT_TRUE(Near(PixelAt(surface.get(), box.x + 60, box.y + 60), {0, 0, 255, 255}));
}

} // namespace
