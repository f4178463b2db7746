#include "SoftwareTarget.h"
#include "game/PlayerPrefsUtils.h"
#include "sdl/DrawList.h"
#include "sdl/Renderer.h"
#include "support/GameHarness.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <gtest/gtest.h>

namespace {

using Target = sdltest::SoftwareTarget;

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
    moved[1].dst = {150.5f, 150, 5, 5};
    EXPECT_EQ(Rects(sdl::Damage(last, moved, 200, 200)), (Expected{{9, 9, 7, 7}, {149, 149, 8, 7}}));
    // Close by, both in one: a pass over the commands costs more than the few pixels between.
    moved[1].dst = {20.5f, 10, 5, 5};
    EXPECT_EQ(Rects(sdl::Damage(last, moved, 200, 200)), (Expected{{9, 9, 18, 7}}));
    moved[1].dst.x = 12;
    EXPECT_EQ(Rects(sdl::Damage(last, moved, 200, 200)), (Expected{{9, 9, 9, 7}}));

    // One went: from it to the end of what differs.
    std::vector<sdl::DrawCommand> fewer{last[0], last[2]};
    EXPECT_EQ(Rects(sdl::Damage(last, fewer, 200, 200)), (Expected{{9, 9, 7, 7}}));
    // One came, off the screen but for a corner.
    auto more = last;
    more.push_back(Fill(190, 190, 30, 30));
    EXPECT_EQ(Rects(sdl::Damage(last, more, 200, 200)), (Expected{{189, 189, 11, 11}}));

    // One came among others far apart, and the last changed: where each is, not all between.
    std::vector<sdl::DrawCommand> apart;
    for (int i = 0; i < 10; ++i)
        apart.push_back(Fill(static_cast<float>(i * 100), static_cast<float>(i * 100), 5, 5));
    auto inserted = apart;
    inserted.insert(inserted.begin() + 5, Fill(500, 50, 5, 5));
    inserted.back().color.g = 99;
    EXPECT_EQ(Rects(sdl::Damage(apart, inserted, 1000, 1000)), (Expected{{499, 49, 7, 7}, {899, 899, 7, 7}}));
    EXPECT_EQ(Rects(sdl::Damage(inserted, apart, 1000, 1000)), (Expected{{499, 49, 7, 7}, {899, 899, 7, 7}}));

    // A stretched texture it reaches into is inside it whole; one it does not reach stays out.
    sdl::DrawCommand stretched = Fill(12, 12, 60, 30);
    stretched.scaled = true;
    sdl::DrawCommand far = stretched;
    far.dst = {150, 150, 20, 20};
    std::vector<sdl::DrawCommand> withStretched{last[0], last[1], stretched, far, last[2]};
    auto recoloured = withStretched;
    recoloured[1].color.g = 99;
    EXPECT_EQ(Rects(sdl::Damage(withStretched, recoloured, 200, 200)), (Expected{{9, 9, 64, 34}}));
    // A change close below it joins it; the far one still stays out.
    recoloured[4].color.g = 99;
    EXPECT_EQ(Rects(sdl::Damage(withStretched, recoloured, 200, 200)), (Expected{{9, 9, 64, 52}}));

    // A clip cuts what a command reaches.
    auto clipped = last;
    clipped[2].clip = SDL_Rect{55, 55, 100, 100};
    EXPECT_EQ(Rects(sdl::Damage(last, clipped, 200, 200)), (Expected{{49, 49, 12, 12}}));

    // Many changes side by side: one rectangle round them.
    std::vector<sdl::DrawCommand> dots, lit;
    for (int i = 0; i < 20; ++i)
        dots.push_back(Fill(static_cast<float>(i * 9), 100, 2, 2));
    lit = dots;
    for (sdl::DrawCommand& dot : lit)
        dot.color.g = 200;
    EXPECT_EQ(Rects(sdl::Damage(dots, lit, 200, 200)), (Expected{{0, 99, 174, 4}}));
}

// A tap changes a key, a cell or two, a life: small changes far apart. They are drawn as a few
// rectangles that hold each of them, not as the window-sized box round them all.
TEST(PartialRedraw, ChangesFarApartKeepRectanglesOfTheirOwn) {
    std::vector<sdl::DrawCommand> dots;
    for (int i = 0; i < 40; ++i) // eight rows of five, 100 pixels apart
        dots.push_back(
            Fill(static_cast<float>(20 + (i % 5) * 100), static_cast<float>(20 + (i / 5) * 100), 2, 2));
    auto lit = dots;
    for (sdl::DrawCommand& dot : lit)
        dot.color.g = 200;
    std::vector<SDL_Rect> damage = sdl::Damage(dots, lit, 1000, 1000);

    EXPECT_GT(damage.size(), 1u);
    EXPECT_LE(damage.size(), 8u);
    long area = 0;
    for (size_t i = 0; i < damage.size(); ++i) {
        area += static_cast<long>(damage[i].w) * damage[i].h;
        for (size_t j = i + 1; j < damage.size(); ++j)
            EXPECT_FALSE(SDL_HasIntersection(&damage[i], &damage[j]));
    }
    for (const sdl::DrawCommand& dot : lit) {
        SDL_Rect reach = sdl::Reach(dot, 1000, 1000), inside{};
        EXPECT_TRUE(std::any_of(damage.begin(), damage.end(), [&](const SDL_Rect& rect) {
            return SDL_IntersectRect(&rect, &reach, &inside) && SDL_RectEquals(&inside, &reach);
        }));
    }
    EXPECT_LT(area, 404 * 704 / 10) << "the box round them all is 404 x 704";
}

// What lies outside some holes is covered once by the parts, and nothing inside a hole is: holes
// apart, overlapping, reaching past the whole, covering it all, or none.
TEST(PartialRedraw, ThePartsOutsideHolesCoverTheRestOnce) {
    const SDL_Rect whole{0, 0, 40, 30};
    const std::vector<std::vector<SDL_Rect>> cases{
        {},
        {{5, 5, 10, 10}},
        {{5, 5, 10, 10}, {30, 20, 5, 5}},
        {{5, 5, 10, 10}, {10, 8, 20, 15}},
        {{-5, -5, 12, 50}, {35, 0, 10, 10}},
        {{0, 0, 40, 30}},
    };
    for (size_t c = 0; c < cases.size(); ++c) {
        std::vector<SDL_Rect> parts = sdl::Outside(whole, cases[c]);
        for (int y = 0; y < whole.h; ++y)
            for (int x = 0; x < whole.w; ++x) {
                SDL_Point at{x, y};
                bool inHole = std::any_of(cases[c].begin(), cases[c].end(),
                                          [&](const SDL_Rect& hole) { return SDL_PointInRect(&at, &hole); });
                long covering = std::count_if(parts.begin(), parts.end(), [&](const SDL_Rect& part) {
                    return SDL_PointInRect(&at, &part);
                });
                ASSERT_EQ(covering, inHole ? 0 : 1) << "case " << c << " at " << x << "," << y;
            }
    }
}

} // namespace
