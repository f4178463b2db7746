#include "game/PlayerPrefsUtils.h"
#include "sdl/DrawList.h"
#include "sdl/Renderer.h"
#include "support/GameHarness.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <gtest/gtest.h>

namespace {

// A software renderer on a surface of the window framebuffer's format, which keeps its pixels.
struct Target {
    explicit Target(engine::Engine& engine, bool partial)
        : surface(SDL_CreateRGBSurfaceWithFormat(0, engine.GetApplication().ScreenWidth(),
                                                 engine.GetApplication().ScreenHeight(), 32,
                                                 SDL_PIXELFORMAT_RGB888)),
          software(SDL_CreateSoftwareRenderer(surface.get())), renderer(software.get(), engine) {
        if (partial)
            renderer.DrawOnlyWhatChanges();
    }
    void Draw() {
        renderer.Draw();
        SDL_RenderPresent(software.get());
    }
    sdl::SurfacePtr surface;
    sdl::RendererPtr software;
    sdl::Renderer renderer;
};

// The first differing pixel, "x,y"; empty when the two are the same.
std::string FirstDifference(const SDL_Surface& a, const SDL_Surface& b) {
    for (int y = 0; y < a.h; ++y) {
        auto* rowA = reinterpret_cast<const uint32_t*>(static_cast<const char*>(a.pixels) + y * a.pitch);
        auto* rowB = reinterpret_cast<const uint32_t*>(static_cast<const char*>(b.pixels) + y * b.pitch);
        for (int x = 0; x < a.w; ++x)
            if ((rowA[x] & 0xffffff) != (rowB[x] & 0xffffff))
                return std::to_string(x) + "," + std::to_string(y);
    }
    return {};
}

// Frame by frame through the opening reveal, letters found and missed, the menu sliding in and out
// and the term's end: drawing only where a frame differs from the last gives every frame the pixels
// drawing all of it gives.
TEST(PartialRedraw, EveryFrameHasThePixelsOfAWholeRedraw) {
    testsupport::GameHarness h(1280, 720);
    PlayerPrefsUtils::IncrementTermsPlayedCount();
    h.Launch();
    Target partial(h.Engine(), true), whole(h.Engine(), false);
    int frames = 0;
    auto advance = [&](int ms) {
        for (int left = ms; left > 0; left -= 40) {
            h.Frame(std::min(left, 40));
            partial.Draw();
            whole.Draw();
            ++frames;
            ASSERT_EQ(FirstDifference(*partial.surface, *whole.surface), "") << "frame " << frames;
        }
    };
    advance(3000);
    ASSERT_TRUE(h.Tap("OptionsGridGO/MenuButtonGO"));
    advance(1000);
    ASSERT_TRUE(h.Get("MenuPanelGO").IsActiveSelf());
    h.PressBack();
    advance(1000);
    for (char16_t letter = u'A'; letter <= u'Z' && !h.Get("TermDialogPanelGO").IsActiveSelf(); ++letter) {
        h.TapKey(std::u16string(1, letter));
        advance(240);
    }
    advance(1500);
    EXPECT_TRUE(h.Get("TermDialogPanelGO").IsActiveSelf());
    EXPECT_GT(frames, 150);
}

sdl::DrawCommand Fill(float x, float y, float w, float h, uint8_t red = 200) {
    return {nullptr, 0, {x, y, w, h}, {red, 10, 10, 255}, SDL_BLENDMODE_BLEND, false, std::nullopt};
}

std::vector<std::array<int, 4>> Rects(const std::vector<SDL_Rect>& rects) {
    std::vector<std::array<int, 4>> plain;
    for (const SDL_Rect& rect : rects)
        plain.push_back({rect.x, rect.y, rect.w, rect.h});
    std::sort(plain.begin(), plain.end());
    return plain;
}

using Expected = std::vector<std::array<int, 4>>;

TEST(PartialRedraw, TheDamageCoversWhatChangedWhatCameAndWhatWent) {
    std::vector<sdl::DrawCommand> last{Fill(0, 0, 100, 100), Fill(10, 10, 5, 5), Fill(50, 50, 10, 10)};
    EXPECT_TRUE(sdl::Damage(last, last, 200, 200).empty());

    // A rectangle moved: where it was and where it is, a pixel more on every side.
    auto moved = last;
    moved[1].dst.x = 20.5f;
    EXPECT_EQ(Rects(sdl::Damage(last, moved, 200, 200)), (Expected{{9, 9, 7, 7}, {19, 9, 8, 7}}));
    moved[1].dst.x = 12;
    EXPECT_EQ(Rects(sdl::Damage(last, moved, 200, 200)), (Expected{{9, 9, 9, 7}}));

    // One went: from it to the end of what differs.
    std::vector<sdl::DrawCommand> fewer{last[0], last[2]};
    EXPECT_EQ(Rects(sdl::Damage(last, fewer, 200, 200)), (Expected{{9, 9, 7, 7}}));
    // One came, off the screen but for a corner.
    auto more = last;
    more.push_back(Fill(190, 190, 30, 30));
    EXPECT_EQ(Rects(sdl::Damage(last, more, 200, 200)), (Expected{{189, 189, 11, 11}}));

    // A stretched texture it reaches into is inside it whole; one it does not reach stays out.
    sdl::DrawCommand stretched = Fill(12, 12, 60, 30);
    stretched.scaled = true;
    sdl::DrawCommand far = stretched;
    far.dst = {150, 150, 20, 20};
    std::vector<sdl::DrawCommand> withStretched{last[0], last[1], stretched, far, last[2]};
    auto recoloured = withStretched;
    recoloured[1].color.g = 99;
    recoloured[4].color.g = 99;
    EXPECT_EQ(Rects(sdl::Damage(withStretched, recoloured, 200, 200)),
              (Expected{{9, 9, 64, 34}, {49, 49, 12, 12}}));

    // A clip cuts what a command reaches.
    auto clipped = last;
    clipped[2].clip = SDL_Rect{55, 55, 100, 100};
    EXPECT_EQ(Rects(sdl::Damage(last, clipped, 200, 200)), (Expected{{49, 49, 12, 12}}));

    // Changes in many places: one rectangle round them all.
    std::vector<sdl::DrawCommand> dots, lit;
    for (int i = 0; i < 20; ++i)
        dots.push_back(Fill(static_cast<float>(i * 9), 100, 2, 2));
    lit = dots;
    for (sdl::DrawCommand& dot : lit)
        dot.color.g = 200;
    EXPECT_EQ(Rects(sdl::Damage(dots, lit, 200, 200)), (Expected{{0, 99, 174, 4}}));
}

} // namespace
