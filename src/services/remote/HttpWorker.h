#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace services {

struct HttpRequest {
    enum class Method { get, put };
    Method method = Method::get;
    std::string url;
    std::string body;      // PUT only, sent as application/json
    bool loopback = false; // never through a proxy
};

struct HttpResponse {
    // False when no answer came (refused, timed out, too large, cancelled); `error` says why.
    bool answered = false;
    bool cancelled = false;
    long status = 0;
    std::string body;
    std::string error;
};

// One thread that runs every request of a client side by side, so a slow or dead server never
// holds up the others and never costs a thread per request. Completions run on that thread.
class HttpWorker {
public:
    struct Limits {
        std::chrono::milliseconds connectTimeout;
        std::chrono::milliseconds totalTimeout;
        std::size_t maxResponseBytes;
    };
    using Done = std::function<void(const HttpResponse&)>;

    explicit HttpWorker(Limits limits);
    // Requests still under way complete as cancelled before the thread ends.
    ~HttpWorker();
    HttpWorker(const HttpWorker&) = delete;
    HttpWorker& operator=(const HttpWorker&) = delete;

    void Submit(HttpRequest request, Done done);
    // Runs `job` on the worker thread; used to report a refusal without calling back on the caller's.
    void Post(std::function<void()> job);

private:
    struct State;
    static void Run(std::shared_ptr<State> state);

    std::shared_ptr<State> state;
};

} // namespace services
