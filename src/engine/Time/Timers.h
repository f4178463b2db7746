#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace engine {

// A timed sequence: a coroutine that starts at once, runs on the main thread and is never
// cancelled. Callers do not await it.
struct Task {
    struct promise_type {
        Task get_return_object() { return {}; }
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_never final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() noexcept;
    };
};

// The engine's waits. `co_await timers.WaitFor(ms)` goes on within the same call for 0 ms and
// otherwise in a later frame, once the clock has moved on by at least `ms`. Several continuations
// due in one frame run by due time, then in the order they began to wait.
class Timers {
public:
    class Wait {
    public:
        bool await_ready() const noexcept { return ms <= 0; }
        void await_suspend(std::coroutine_handle<> handle) { timers->Schedule(ms, handle, {}); }
        void await_resume() const noexcept {}

    private:
        friend class Timers;
        Wait(Timers* timers, int ms) : timers(timers), ms(ms) {}
        Timers* timers;
        int ms;
    };

    ~Timers();

    Wait WaitFor(int ms) { return Wait(this, ms); }
    // A plain callback after `ms` on the same terms as WaitFor (0 runs it at once).
    void After(int ms, std::function<void()> callback);

    // Runs every continuation due at `nowMicros`.
    void RunDue(int64_t nowMicros);
    void SetClock(int64_t nowMicros) { clock = nowMicros; }
    std::optional<int64_t> NextDue() const;
    size_t Pending() const { return entries.size(); }

private:
    struct Entry {
        int64_t due;
        uint64_t order;
        std::coroutine_handle<> handle;
        std::function<void()> callback;
    };
    void Schedule(int ms, std::coroutine_handle<> handle, std::function<void()> callback);

    std::vector<Entry> entries;
    int64_t clock = 0;
    uint64_t nextOrder = 0;
};

} // namespace engine
