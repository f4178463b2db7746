#pragma once

#include "support/Bounded.h"

#include <functional>
#include <httplib.h>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace servicestest {

// A real HTTP server on 127.0.0.1 and a free port, for as long as the object lives; every GET and
// PUT is recorded and then answered by the handler.
class LoopbackServer {
public:
    struct Seen {
        std::string method;
        std::string path; // decoded, as the server routes it
        std::string auth;
        std::string body;
    };

    using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

    explicit LoopbackServer(Handler handler);
    ~LoopbackServer();

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port); }
    // Every request so far, in arrival order.
    std::vector<Seen> Requests();

private:
    httplib::Server server;
    std::mutex mutex;
    std::vector<Seen> requests;
    int port = 0;
    std::optional<testsupport::Thread> thread;
};

// A port on 127.0.0.1 that takes connections and never answers them.
class SilentPort {
public:
    SilentPort();
    ~SilentPort();
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port); }

private:
    int socket = -1;
    int port = 0;
};

// A port on 127.0.0.1 that nothing listens on.
int ClosedPort();

} // namespace servicestest
