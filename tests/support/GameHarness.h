#pragma once

#include "services/ads/DemoAdSettings.h"
#include "support/GameProbe.h"
#include "support/Harness.h"

#include <chrono>
#include <functional>
#include <optional>
#include <string_view>

namespace testsupport {

// The real controller on the real scene, headless: a screen of a chosen size and safe area, a store
// in a fresh folder (fill it before Launch for a saved game), taps on objects by path and the clock
// advanced by hand. The game's static state (the store binding, the sounds' and device services'
// engine, the current keyboard, the remote counter's reference) lasts only as long as the harness.
class GameHarness : public Harness {
public:
    explicit GameHarness(int width = 1920, int height = 1080, float safeAreaWidth = 0);
    ~GameHarness();

    // Creates the controller (its creation step runs at once) and runs the first frame, which starts
    // it: set-up, then a new game, a resumed one or the welcome panel.
    GameProbe& Launch();
    GameProbe& Game() { return *game; }
    bool Launched() const { return game.has_value(); }
    // Ends this run and launches again on the same store, as after a killed process.
    GameProbe& Relaunch();

    // The controller's demo advertising network, handed in before start-up. By default its start-up
    // never completes, so nothing loads and nothing calls back from its thread; the advertisement
    // tests set what they need.
    services::DemoAdSettings adSettings{.initializeDelay = std::chrono::hours(1)};
    // Runs on each new controller before its start-up (to hand in another advertising client).
    std::function<void(GameProbe&)> beforeStart;

    // Before Launch: play on the store at `file` (one another process wrote).
    void UseStoreAt(const std::filesystem::path& file);

    // Keys by letter ("A", "Ж"); false when the key is absent.
    bool TapKey(std::u16string_view letter);

private:
    void Prepare();

    float safeAreaWidth;
    std::optional<GameProbe> game;
};

} // namespace testsupport
