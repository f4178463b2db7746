#pragma once

#include <chrono>
#include <string_view>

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
    int countdownSeconds = 5;
};

} // namespace services
