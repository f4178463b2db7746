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

// The keys of the vector pictures at or below `object`, shown or hidden, at their sizes now.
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

// Frames drawn, each after a tick of `ms`, for `total` ms.
void Play(testsupport::GameHarness& h, Target& target, int total, int ms = 16) {
    for (int left = total; left > 0; left -= ms) {
        h.Frame(std::min(left, ms));
        target.Draw();
    }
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
        testsupport::GameProbe& game = h.Launch();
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
        EXPECT_EQ(stretched(), std::vector<std::string>{}) << screen.name << ": the term in play";
        h.TapAt(game.ShopButtonGO->GetWorldRect().Center());
        Play(h, target, 1500, 40);
        ASSERT_TRUE(game.ShopPanelGO->IsActiveSelf());
        EXPECT_EQ(stretched(), std::vector<std::string>{}) << screen.name << ": the shop";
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
        ++sizes[key.substr(0, key.rfind('@'))];
    for (const auto& [file, count] : sizes)
        EXPECT_LE(count, 2) << file;
}

// The term dialog opens over a won term: its frame, title and button were rasterised on a worker
// once the first frame was drawn, and the frame that shows them only copies them.
TEST(DrawingWork, APanelThatOpensLaterFindsItsPicturesMade) {
    testsupport::GameHarness h(1280, 720);
    PlayerPrefsUtils::IncrementTermsPlayedCount();
    testsupport::GameProbe& game = h.Launch();
    Target target(h.Engine(), true);
    Play(h, target, 16);
    ASSERT_FALSE(game.TermDialogPanelGO->IsActiveSelf());
    std::set<std::string> dialog = PictureKeys(*game.TermDialogPanelGO);
    ASSERT_FALSE(dialog.empty());
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (target.renderer.RasterisingAhead() && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        target.Draw();
    }
    ASSERT_FALSE(target.renderer.RasterisingAhead());

    testsupport::SolveTerm(h);
    for (int frame = 0; frame < 200 && !game.TermDialogPanelGO->IsActiveSelf(); ++frame)
        Play(h, target, 16);
    Play(h, target, 1000);
    ASSERT_TRUE(game.TermDialogPanelGO->IsActiveSelf());
    size_t drawn = 0;
    for (const std::string& key : dialog) {
        drawn += target.renderer.SpriteTextures().Contains(key);
        EXPECT_EQ(target.renderer.RasterisedByFrames().count(key), 0u) << key;
    }
    EXPECT_GE(drawn, 3u) << "the frame, the title and the button at least";
}

} // namespace
