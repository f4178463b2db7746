#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

// Hands callbacks from other threads to the main thread, which runs them in the frame.
class MainThreadQueue {
public:
    // Any thread.
    void Post(std::function<void()> callback);
    // Called (from the posting thread) after each post, so a sleeping frame loop wakes.
    void SetWakeHandler(std::function<void()> handler);

    // Main thread: runs what was posted before this call, in order.
    void RunPending();
    bool Empty() const;

private:
    mutable std::mutex mutex;
    std::vector<std::function<void()>> pending;
    std::function<void()> wake;
};

} // namespace engine
