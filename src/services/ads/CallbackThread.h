#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

namespace services {

// The advertising client's own thread: runs posted jobs one at a time, each when its delay is
// over, in order of their due time (posting order among equals).
class CallbackThread {
public:
    CallbackThread();
    // Stops the thread: jobs not yet run are dropped.
    ~CallbackThread();
    CallbackThread(const CallbackThread&) = delete;
    CallbackThread& operator=(const CallbackThread&) = delete;

    // Ignored once stopped.
    void Post(std::function<void()> job, std::chrono::milliseconds delay = std::chrono::milliseconds(0));
    // Drops every job not yet run and ends the thread; a job under way on another thread is waited
    // for. From inside a job the thread ends once that job returns.
    void Stop();
    std::thread::id Id() const { return id; }

private:
    struct State;
    static void Run(std::shared_ptr<State> state);

    std::shared_ptr<State> state;
    std::thread thread;
    std::thread::id id;
};

} // namespace services
