#include "services/ads/CallbackThread.h"

#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <utility>

namespace services {

using Clock = std::chrono::steady_clock;

struct CallbackThread::State {
    std::mutex mutex;
    std::condition_variable wake;
    // Keyed by due time, then by posting order.
    std::map<std::pair<Clock::time_point, std::uint64_t>, std::function<void()>> jobs;
    std::uint64_t posted = 0;
    bool stopping = false;
};

CallbackThread::CallbackThread() : state(std::make_shared<State>()) {
    thread = std::thread(&CallbackThread::Run, state);
    id = thread.get_id();
}

CallbackThread::~CallbackThread() {
    Stop();
}

void CallbackThread::Post(std::function<void()> job, std::chrono::milliseconds delay) {
    {
        std::lock_guard lock(state->mutex);
        if (state->stopping) {
            return;
        }
        state->jobs.emplace(std::make_pair(Clock::now() + delay, state->posted++), std::move(job));
    }
    state->wake.notify_one();
}

void CallbackThread::Stop() {
    std::map<std::pair<Clock::time_point, std::uint64_t>, std::function<void()>> dropped;
    {
        std::lock_guard lock(state->mutex);
        state->stopping = true;
        dropped.swap(state->jobs);
    }
    state->wake.notify_one();
    if (thread.joinable()) {
        // A job may end the client that owns this thread; the thread then finishes on its own.
        if (std::this_thread::get_id() == id) {
            thread.detach();
        } else {
            thread.join();
        }
    }
    // Dropped jobs are destroyed here, outside the lock, since they may own things that post.
}

void CallbackThread::Run(std::shared_ptr<State> state) {
    std::unique_lock lock(state->mutex);
    for (;;) {
        if (state->stopping) {
            return;
        }
        if (state->jobs.empty()) {
            state->wake.wait(lock);
            continue;
        }
        auto first = state->jobs.begin();
        if (first->first.first > Clock::now()) {
            state->wake.wait_until(lock, first->first.first);
            continue;
        }
        auto job = std::move(first->second);
        state->jobs.erase(first);
        lock.unlock();
        job();
        job = nullptr; // released before the lock is taken again
        lock.lock();
    }
}

} // namespace services
