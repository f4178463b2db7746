#pragma once

#include <chrono>
#include <cstddef>
#include <string>

namespace services {

// Where the remote database lives and how long a request may take. The game fills it from its
// settings; an empty url means there is no database.
struct DatabaseConfig {
    // "https://<host>[/<prefix>]"; plain "http://" only for a loopback host.
    std::string url;
    // Sent as the `auth` query parameter when not empty; never logged.
    std::string accessToken;
    // Short, so a dead network never keeps requests hanging around.
    std::chrono::milliseconds connectTimeout{5000};
    std::chrono::milliseconds totalTimeout{10000};
    // A larger answer is refused rather than buffered.
    std::size_t maxResponseBytes = 1 << 20;
};

} // namespace services
