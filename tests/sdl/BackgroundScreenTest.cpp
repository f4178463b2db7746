#include "Pixels.h"
#include "Screens.h"
#include "game/PlayerPrefsUtils.h"
#include "sdl/Screenshot.h"
#include "support/GameHarness.h"
#include "support/GameProbe.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using engine::GameObject;

// The moon's light is warm where the night sky is purple: the warm pixels reached from `start`, in
// the upper part of the picture (the dunes below are warm too), apart from the stars around it.
SDL_Rect WarmBlob(SDL_Surface* s, SDL_Point start) {
    std::vector<char> seen(static_cast<size_t>(s->w) * s->h, 0);
    auto warm = [&](int x, int y) {
        engine::Color c = sdltest::PixelAt(s, x, y);
        return c.r > c.b + 10;
    };
    int left = start.x, right = start.x, top = start.y, bottom = start.y;
    std::vector<SDL_Point> todo{start};
    seen[static_cast<size_t>(start.y) * s->w + start.x] = 1;
    while (!todo.empty()) {
        SDL_Point p = todo.back();
        todo.pop_back();
        left = std::min(left, p.x), right = std::max(right, p.x);
        top = std::min(top, p.y), bottom = std::max(bottom, p.y);
        for (SDL_Point n : {SDL_Point{p.x + 1, p.y}, SDL_Point{p.x - 1, p.y}, SDL_Point{p.x, p.y + 1},
                            SDL_Point{p.x, p.y - 1}}) {
            if (n.x < 0 || n.y < 0 || n.x >= s->w || n.y >= s->h * 45 / 100)
                continue;
            char& mark = seen[static_cast<size_t>(n.y) * s->w + n.x];
            if (!mark && warm(n.x, n.y)) {
                mark = 1;
                todo.push_back(n);
            }
        }
    }
    return {left, top, right - left + 1, bottom - top + 1};
}

// The brightest pixel of the picture: the middle of the moon.
SDL_Point Brightest(SDL_Surface* s) {
    SDL_Point best{0, 0};
    int most = -1;
    for (int y = 0; y < s->h / 2; ++y)
        for (int x = 0; x < s->w; ++x) {
            engine::Color c = sdltest::PixelAt(s, x, y);
            if (c.r + c.g + c.b > most) {
                most = c.r + c.g + c.b;
                best = {x, y};
            }
        }
    return best;
}

// The sky and the dunes stretch to the screen, but the moon keeps its round shape on every screen
// shape, and its glow stays clear of the category label hanging from the top edge.
TEST(BackgroundScreen, TheMoonIsRoundAndClearOfTheCategoryLabel) {
    for (const sdltest::Screen& screen : sdltest::playerScreens) {
        SCOPED_TRACE(screen.name);
        testsupport::GameHarness h(screen.width, screen.height, screen.safeAreaWidth);
        PlayerPrefsUtils::IncrementTermsPlayedCount();
        h.Launch();
        h.Advance(3000);
        ASSERT_TRUE(sdl::RenderToPng(h.Engine(), sdltest::ShotFile("background", screen.name)));

        // The background alone: its picture and its sky.
        for (GameObject* part : {&h.Get("TermGridGO"), &h.Get("KeyboardGridGO"), &h.Get("TokenButtonGO"),
                                 &h.Get("OptionsGridGO")})
            part->SetActive(false);
        engine::Rect label = h.Get("BackgroundGO").FindChild("Category")->GetWorldRect();
        for (size_t i = 0; i < h.Get("BackgroundGO").ChildCount(); ++i)
            h.Get("BackgroundGO").Child(i)->SetActive(h.Get("BackgroundGO").Child(i)->Name() == "Sky");
        auto background = sdl::RenderToSurface(h.Engine());
        ASSERT_TRUE(background);
        SDL_Rect moon = WarmBlob(background.get(), Brightest(background.get()));
        EXPECT_GT(moon.w, screen.height / 20);
        EXPECT_NEAR(moon.w, moon.h, 2) << "the moon is " << moon.w << " wide and " << moon.h << " high";

        SDL_Rect tab{static_cast<int>(label.x), screen.height - static_cast<int>(label.Top()),
                     static_cast<int>(label.width), static_cast<int>(label.height)};
        EXPECT_FALSE(SDL_HasIntersection(&moon, &tab))
            << "the moon's glow reaches " << moon.y << " from the top, the label " << tab.y + tab.h;
    }
}

} // namespace
