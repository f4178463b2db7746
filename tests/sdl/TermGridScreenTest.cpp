#include "Pixels.h"
#include "Screens.h"
#include "game/Model/Keyboard.h"
#include "game/Model/Term.h"
#include "game/PlayerPrefsUtils.h"
#include "sdl/Screenshot.h"
#include "support/GameHarness.h"
#include "support/GameProbe.h"

#include <gtest/gtest.h>

namespace {

struct ScreenSize {
    int width, height;
};

class TermGridScreen : public ::testing::TestWithParam<ScreenSize> {};

engine::Color Mean(SDL_Surface* s, SDL_Rect r) {
    long sum[3] = {0, 0, 0}, n = 0;
    for (int y = r.y; y < r.y + r.h; ++y)
        for (int x = r.x; x < r.x + r.w; ++x, ++n) {
            engine::Color c = sdltest::PixelAt(s, x, y);
            sum[0] += c.r, sum[1] += c.g, sum[2] += c.b;
        }
    return {static_cast<uint8_t>(sum[0] / n), static_cast<uint8_t>(sum[1] / n),
            static_cast<uint8_t>(sum[2] / n), 255};
}

int Brightness(engine::Color c) {
    return c.r + c.g + c.b;
}

// A four-row term with some letters found, and the keyboard with their keys used.
TEST_P(TermGridScreen, FoundHiddenSignAndEmptyCellsLookApart) {
    const ScreenSize size = GetParam();
    testsupport::GameHarness h(size.width, size.height);
    PlayerPrefsUtils::IncrementTermsPlayedCount();
    testsupport::GameProbe& game = h.Launch();
    h.Advance(3000);
    game.theTerm =
        std::make_shared<Term>(TermCategory::proverb, u"Don't put all your eggs in one basket", u"");
    ASSERT_EQ(game.theTerm->GetTermRows().size(), 4u);
    game.pointsCount = 2;
    const std::u16string found = u"TEA";
    for (TermLetter& cell : game.theTerm->GetLetters())
        if (cell.HasValue() && found.find(cell.GetValue()) != std::u16string::npos)
            cell.SetAsGuessed();
    for (KeyboardLetter& key : GameVC::keyboard->GetLetters())
        if (found.find(key.GetValue()) != std::u16string::npos || key.GetValue() == u"Z")
            key.SetAsUsed();
    game.RefreshTermUI(true);
    game.RefreshKeyboardUI();
    h.Advance(3000);

    const std::string name = "term-grid-" + std::to_string(size.width) + "x" + std::to_string(size.height);
    ASSERT_TRUE(sdl::RenderToPng(h.Engine(), sdltest::ShotFile(name)));
    auto shot = sdl::RenderToSurface(h.Engine());
    ASSERT_TRUE(shot);
    SDL_Surface* s = shot.get();

    // A patch of a cell's face left of the middle, clear of the letter's strokes and the slot.
    auto face = [&](size_t i) {
        engine::Rect r = h.Get("TermGridGO").Child(i)->GetWorldRect();
        int left = static_cast<int>(r.x + r.width * 0.1f),
            top = static_cast<int>(size.height - r.y - r.height * 0.55f);
        int side = static_cast<int>(r.width * 0.1f);
        return Mean(s, {left, top, side, side});
    };
    auto cellOf = [&](auto pick) {
        std::span<const TermLetter> cells = game.theTerm->GetLetters();
        for (size_t i = 0; i < cells.size(); ++i)
            if (pick(cells[i]))
                return i;
        ADD_FAILURE() << "no such cell";
        return size_t{0};
    };
    size_t foundCell = cellOf([&](const TermLetter& c) { return c.GetValue() == u"T"; });
    size_t hiddenCell = cellOf([&](const TermLetter& c) { return c.GetValue() == u"D"; });
    size_t signCell = cellOf([&](const TermLetter& c) { return c.GetValue() == u"'"; });
    size_t emptyCell = cellOf([&](const TermLetter& c) { return !c.HasValue(); });

    engine::Color f = face(foundCell), hidden = face(hiddenCell), sign = face(signCell),
                  empty = face(emptyCell);
    EXPECT_GT(Brightness(f), Brightness(hidden) + 300) << "a found letter sits on a light face";
    EXPECT_GT(Brightness(sign), Brightness(hidden) + 200) << "a sign is not a hidden letter";
    EXPECT_FALSE(sdltest::Near(sign, f, 20)) << "a sign is not a found letter";
    EXPECT_FALSE(sdltest::Near(empty, hidden, 20)) << "an empty cell is not a hidden letter";
    EXPECT_FALSE(sdltest::Near(empty, f, 60));

    // The found letter is drawn dark on its face, and its shadow shows beside it.
    engine::Rect r = h.Get("TermGridGO").Child(foundCell)->GetWorldRect();
    SDL_Rect box{static_cast<int>(r.x), static_cast<int>(size.height - r.y - r.height),
                 static_cast<int>(r.width), static_cast<int>(r.height)};
    auto ink = sdltest::Bounds(s, box, [](engine::Color c) { return Brightness(c) < 200; });
    ASSERT_TRUE(ink);
    EXPECT_GT(ink->h, box.h * 0.4) << "a readable letter";
    // The shadow's warm brown, which no blend of the letter and its face comes near.
    auto shade = sdltest::Bounds(s, box, [](engine::Color c) {
        return sdltest::Near(c, {176, 101, 44, 255}, 30);
    });
    EXPECT_TRUE(shade) << "the letter's shadow";
}

INSTANTIATE_TEST_SUITE_P(Sizes, TermGridScreen,
                         ::testing::Values(ScreenSize{1280, 720}, ScreenSize{1920, 1080}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

} // namespace
