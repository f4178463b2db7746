#include "Pixels.h"
#include "Screens.h"
#include "SoftwareTarget.h"
#include "engine/UI/Image.h"
#include "game/PlayerPrefsUtils.h"
#include "sdl/KeptPictures.h"
#include "support/GameHarness.h"
#include "support/Play.h"

#include <chrono>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <thread>

namespace {

using Target = sdltest::SoftwareTarget;

// The vector pictures at or below `object`, shown or hidden, at their sizes now: "file@WxH".
std::set<std::string> PictureKeys(const engine::GameObject& object) {
    std::set<std::string> keys;
    if (auto* image = object.GetComponent<engine::Image>();
        image && image->sprite && image->sprite->IsVector())
        keys.insert(sdl::PictureKey(image->sprite->file.string(),
                                    static_cast<int>(std::lround(std::fabs(object.GetSize().x))),
                                    static_cast<int>(std::lround(std::fabs(object.GetSize().y)))));
    for (size_t i = 0; i < object.ChildCount(); ++i)
        keys.merge(PictureKeys(*object.Child(i)));
    return keys;
}

// The picture of `key` (drawn at its own size or cut to a whole pixel less) is among `keys`.
bool HasPicture(const std::set<std::string>& keys, const std::string& key) {
    auto at = keys.lower_bound(key);
    return at != keys.end() && (*at == key || at->starts_with(key + ">"));
}

// Frames drawn, each after a tick of `ms`, for `total` ms.
void Play(testsupport::GameHarness& h, Target& target, int total, int ms = 16) {
    for (int left = total; left > 0; left -= ms) {
        h.Frame(std::min(left, ms));
        target.Draw();
    }
}

// Frames drawn until nothing moves (at most 10 s of the game's time), then one more.
void Settle(testsupport::GameHarness& h, Target& target) {
    for (int ms = 0; ms < 10000 && h.Engine().IsAnimating(); ms += 40)
        Play(h, target, 40, 40);
    Play(h, target, 40, 40);
}

// What the frame's commands give drawn one after another, each where it reaches, over the background:
// the screen as it would be if nothing hidden were left out. The target keeps what it showed.
sdl::SurfacePtr PaintedInOrder(Target& target) {
    sdl::SurfacePtr shown(SDL_DuplicateSurface(target.surface.get()));
    SDL_Renderer* software = target.software.get();
    SDL_RenderSetClipRect(software, nullptr);
    SDL_Color background = sdl::Renderer::background;
    SDL_SetRenderDrawColor(software, background.r, background.g, background.b, background.a);
    SDL_RenderClear(software);
    for (const sdl::DrawCommand& command : target.renderer.Commands().Frame()) {
        SDL_RenderSetClipRect(software, command.clip ? &*command.clip : nullptr);
        const SDL_Color& color = command.color;
        if (!command.texture) {
            SDL_SetRenderDrawBlendMode(software, command.blend);
            SDL_SetRenderDrawColor(software, color.r, color.g, color.b, color.a);
            SDL_RenderFillRectF(software, &command.dst);
            continue;
        }
        SDL_SetTextureColorMod(command.texture, color.r, color.g, color.b);
        SDL_SetTextureAlphaMod(command.texture, color.a);
        SDL_SetTextureBlendMode(command.texture, command.blend);
        SDL_RenderCopyF(software, command.texture, SDL_RectEmpty(&command.src) ? nullptr : &command.src,
                        &command.dst);
    }
    SDL_RenderPresent(software);
    sdl::SurfacePtr painted(SDL_DuplicateSurface(target.surface.get()));
    SDL_BlitSurface(shown.get(), nullptr, target.surface.get(), nullptr);
    return painted;
}

long Pixels(const std::vector<SDL_Rect>& areas) {
    long pixels = 0;
    for (const SDL_Rect& area : areas)
        pixels += static_cast<long>(area.w) * area.h;
    return pixels;
}

// Once the screen has settled, nothing is drawn stretched: every picture was made at the size it is
// drawn at, whatever proportions or rounding the rasteriser gave, so a damaged area never grows to
// the whole of a stretched picture.
TEST(DrawingWork, AtRestNothingIsDrawnStretchedAtAnyWindowSize) {
    std::vector<sdltest::Screen> screens(std::begin(sdltest::playerScreens),
                                         std::end(sdltest::playerScreens));
    screens.push_back({2560, 1440, 0, "2560x1440"});
    for (const sdltest::Screen& screen : screens) {
        testsupport::GameHarness h(screen.width, screen.height, screen.safeAreaWidth);
        PlayerPrefsUtils::IncrementTermsPlayedCount();
        h.Launch();
        Target target(h.Engine(), true);
        auto stretched = [&] {
            std::vector<std::string> found;
            for (const sdl::DrawCommand& command : target.renderer.Commands().Frame())
                if (command.scaled)
                    found.push_back(std::to_string(static_cast<int>(command.dst.w)) + "x" +
                                    std::to_string(static_cast<int>(command.dst.h)));
            return found;
        };
        Play(h, target, 3000, 40);
        Settle(h, target);
        EXPECT_EQ(stretched(), std::vector<std::string>{}) << screen.name << ": the term in play";
        h.TapAt(h.Get("OptionsGridGO/ShopButtonGO").GetWorldRect().Center());
        Settle(h, target);
        ASSERT_TRUE(h.Get("ShopPanelGO").IsActiveSelf());
        EXPECT_EQ(stretched(), std::vector<std::string>{}) << screen.name << ": the shop";
    }
}

// A tap changes its key, the cells of its letter or a life: the frame that shows it draws those
// places, not the box round them all, which is most of the window.
TEST(DrawingWork, TheFrameAfterATapDrawsWhereItChanged) {
    testsupport::GameHarness h(1280, 720);
    PlayerPrefsUtils::IncrementTermsPlayedCount();
    testsupport::GameProbe& game = h.Launch();
    Target target(h.Engine(), true);
    Play(h, target, 3000);
    ASSERT_TRUE(testsupport::WaitForGate(h));
    for (auto letters : {testsupport::HiddenLetters(game), testsupport::WrongLetters(game)}) {
        ASSERT_FALSE(letters.empty());
        ASSERT_TRUE(h.TapKey(letters.front()));
        Play(h, target, 16);
        EXPECT_LT(Pixels(target.renderer.DrawnAreas()), 1280 * 720 / 4)
            << "after a tap on " << std::string(letters.front().begin(), letters.front().end()) << " in "
            << target.renderer.DrawnAreas().size() << " rectangles";
        Play(h, target, 2000);
        ASSERT_TRUE(testsupport::WaitForGate(h));
    }
}

// Cells scale in at a new term and out at its end, and pulse when found: each picture is rasterised
// once, at its size at rest, and drawn scaled while it moves.
TEST(DrawingWork, AScaleInMotionDrawsThePictureMadeAtRest) {
    testsupport::GameHarness h(1280, 720);
    PlayerPrefsUtils::IncrementTermsPlayedCount();
    testsupport::GameProbe& game = h.Launch();
    Target target(h.Engine(), true);
    Play(h, target, 3000);
    bool scaledWhileMoving = false;
    for (const std::u16string& letter : testsupport::HiddenLetters(game)) {
        h.TapKey(letter);
        for (int frame = 0; frame < 30; ++frame) {
            Play(h, target, 16);
            for (const sdl::DrawCommand& command : target.renderer.Commands().Frame())
                scaledWhileMoving = scaledWhileMoving || command.scaled;
        }
    }
    testsupport::ConfirmTermDialog(h);
    Play(h, target, 3000);
    EXPECT_TRUE(scaledWhileMoving);

    std::map<std::string, int> sizes; // of each picture, rasterised by a frame
    for (const std::string& key : target.renderer.RasterisedByFrames())
        ++sizes[key.substr(0, key.find('@'))];
    for (const auto& [file, count] : sizes)
        EXPECT_LE(count, 2) << file;
}

// The term dialog opens over a won term: its frame, title and button were rasterised on a worker
// once the first frame was shown, and the frame that shows them only copies them.
TEST(DrawingWork, APanelThatOpensLaterFindsItsPicturesMade) {
    testsupport::GameHarness h(1280, 720);
    PlayerPrefsUtils::IncrementTermsPlayedCount();
    h.Launch();
    Target target(h.Engine(), true);
    Play(h, target, 32); // the first frame shown, the second starts on what opens later
    ASSERT_FALSE(h.Get("TermDialogPanelGO").IsActiveSelf());
    std::set<std::string> dialog = PictureKeys(h.Get("TermDialogPanelGO"));
    ASSERT_FALSE(dialog.empty());
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (target.renderer.RasterisingAhead() && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        target.Draw();
    }
    ASSERT_FALSE(target.renderer.RasterisingAhead());

    testsupport::SolveTerm(h);
    uint64_t made = target.renderer.SpriteTextures().Made();
    for (int frame = 0; frame < 200 && !h.Get("TermDialogPanelGO").IsActiveSelf(); ++frame)
        Play(h, target, 16);
    Play(h, target, 1000);
    ASSERT_TRUE(h.Get("TermDialogPanelGO").IsActiveSelf());
    EXPECT_GE(target.renderer.SpriteTextures().Made() - made, 3u)
        << "the frame, the title and the button at least";
    for (const std::string& key : dialog)
        EXPECT_FALSE(HasPicture(target.renderer.RasterisedByFrames(), key)) << key;
}

// Plays a term to its win and draws frames until the one in which the term dialog shows.
void PlayToTheTermDialog(testsupport::GameHarness& h, Target& target) {
    Play(h, target, 3000);
    testsupport::SolveTerm(h);
    const engine::GameObject& dialog = h.Get("TermDialogPanelGO");
    for (int frame = 0; frame < 200 && !dialog.IsActiveSelf(); ++frame)
        Play(h, target, 16);
    ASSERT_TRUE(dialog.IsActiveSelf());
}

// The term dialog's face is copied, not blended, and what it hides (the play area, the backdrop
// beneath it) is not drawn there; the screen is what drawing every command whole would give, frame
// by frame while the dialog comes and once it has settled.
TEST(DrawingWork, WhatAPanelsFaceHidesIsLeftOutAndTheScreenIsTheSame) {
    for (bool partial : {false, true}) {
        testsupport::GameHarness h(1280, 720);
        PlayerPrefsUtils::IncrementTermsPlayedCount();
        h.Launch();
        Target target(h.Engine(), partial);
        ASSERT_NO_FATAL_FAILURE(PlayToTheTermDialog(h, target));
        for (int frame = 0; frame < 5; ++frame) {
            Play(h, target, 48);
            sdl::SurfacePtr painted = PaintedInOrder(target);
            EXPECT_EQ(sdltest::Differing(target.surface.get(), painted.get(), {0, 0, 1280, 720}), 0)
                << (partial ? "drawn where it changed" : "drawn whole") << ", frame " << frame;
        }
        Settle(h, target);
        long copied = 0;
        for (const sdl::DrawCommand& command : target.renderer.Commands().Frame())
            if (command.texture && command.blend == SDL_BLENDMODE_NONE)
                copied = std::max(copied, static_cast<long>(command.dst.w * command.dst.h));
        EXPECT_GT(copied, 1280L * 720 / 4) << "the dialog's face, copied";
        sdl::SurfacePtr painted = PaintedInOrder(target);
        EXPECT_EQ(sdltest::Differing(target.surface.get(), painted.get(), {0, 0, 1280, 720}), 0)
            << (partial ? "drawn where it changed" : "drawn whole") << ", settled";
    }
}

// The frame in which the term dialog comes lays its backdrop over the whole play area: the window
// already shows the play area, so only where it changed since the last frame (the counters of the
// won term) is it drawn again, and the dialog is drawn over the rest. The same pixels as drawing
// every command.
TEST(DrawingWork, ADialogComingOverTheScreenIsDrawnOverWhatTheWindowShows) {
    testsupport::GameHarness h(1280, 720);
    PlayerPrefsUtils::IncrementTermsPlayedCount();
    h.Launch();
    Target target(h.Engine(), true);
    ASSERT_NO_FATAL_FAILURE(PlayToTheTermDialog(h, target));
    EXPECT_EQ(Pixels(target.renderer.DrawnAreas()), 1280L * 720);
    EXPECT_LT(Pixels(target.renderer.RepaintedAreas()), 1280L * 720 / 16);
    sdl::SurfacePtr painted = PaintedInOrder(target);
    EXPECT_EQ(sdltest::Differing(target.surface.get(), painted.get(), {0, 0, 1280, 720}), 0);
}

} // namespace
