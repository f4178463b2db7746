#include "engine/Time/Timers.h"

#include "engine/Log.h"

#include <algorithm>
#include <exception>

namespace engine {

void Task::promise_type::unhandled_exception() noexcept {
    try {
        throw;
    } catch (const std::exception& e) {
        Log(std::string("A timed sequence failed: ") + e.what());
    } catch (...) {
        Log("A timed sequence failed");
    }
    std::terminate();
}

Timers::~Timers() {
    // Frames still waiting at shutdown are freed without running on.
    for (Entry& entry : entries)
        if (entry.handle)
            entry.handle.destroy();
}

void Timers::Schedule(int ms, std::coroutine_handle<> handle, std::function<void()> callback) {
    entries.push_back({clock + int64_t(ms) * 1000, nextOrder++, handle, std::move(callback)});
}

void Timers::After(int ms, std::function<void()> callback) {
    if (ms <= 0) {
        callback();
        return;
    }
    Schedule(ms, {}, std::move(callback));
}

void Timers::RunDue(int64_t nowMicros) {
    clock = nowMicros;
    std::vector<Entry> due;
    auto split = std::stable_partition(entries.begin(), entries.end(),
                                       [&](const Entry& e) { return e.due > nowMicros; });
    std::move(split, entries.end(), std::back_inserter(due));
    entries.erase(split, entries.end());
    std::sort(due.begin(), due.end(), [](const Entry& a, const Entry& b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    // What these continuations schedule is due later than now, so it waits for a later frame.
    for (Entry& entry : due) {
        if (entry.handle)
            entry.handle.resume();
        else
            entry.callback();
    }
}

std::optional<int64_t> Timers::NextDue() const {
    std::optional<int64_t> next;
    for (const Entry& entry : entries)
        if (!next || entry.due < *next)
            next = entry.due;
    return next;
}

} // namespace engine
