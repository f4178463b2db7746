#pragma once

#include <string>

namespace services {

// A load's request: the default one, without targeting or extras.
struct AdRequest {};

struct AdError {
    std::string message;
};

struct Reward {
    std::string type;
    int amount = 0;
};

} // namespace services
