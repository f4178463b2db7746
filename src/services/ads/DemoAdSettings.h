#pragma once

#include <chrono>
#include <string_view>
#include <vector>

namespace services {

// What the demo network does, so the game's error paths can be tried by hand.
enum class DemoAdBehaviour {
    alwaysFill,
    neverFill,  // every load fails
    failToShow, // loads succeed, every show fails
};

// By name as in the settings file; a name that does not parse gives alwaysFill.
DemoAdBehaviour ParseDemoAdBehaviour(std::string_view name);

struct DemoAdSettings {
    DemoAdBehaviour behaviour = DemoAdBehaviour::alwaysFill;
    std::chrono::milliseconds initializeDelay{200};
    std::chrono::milliseconds loadDelay{1000};
    // When not empty, successive loads take these delays in turn (the first again after the last)
    // in place of loadDelay, so that loads under way together complete in another order.
    std::vector<std::chrono::milliseconds> loadDelays;
    int countdownSeconds = 5;
};

} // namespace services
