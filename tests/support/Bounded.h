#pragma once

#include <chrono>
#include <functional>
#include <future>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <thread>

// Waits on other threads and processes that give up in time: a test whose other side never ends
// fails with what it saw instead of hanging the suite.
namespace testsupport {

// How long a test waits for a thread or a child process it started before it gives up. The slowest
// child (a game played to a kill point under the sanitizers) takes well under a second on its own.
inline constexpr std::chrono::milliseconds waitLimit = std::chrono::seconds(10);

// Gives up on a thread that may still touch what the test is about to free: the failure is
// reported and the test program ends at once.
[[noreturn]] void GiveUp(std::string_view what);

// A thread of the test, joined within a limit.
class Thread {
public:
    explicit Thread(std::function<void()> work);
    ~Thread();
    Thread(const Thread&) = delete;
    Thread& operator=(const Thread&) = delete;

    bool Ended() const { return ended.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }
    // Waits for the work to end; past `limit` the test program ends, failed, naming `what`.
    void Join(std::string_view what = "a thread of the test", std::chrono::milliseconds limit = waitLimit);

private:
    std::future<void> ended;
    std::thread thread;
};

// The value of `future` within `limit`; past it the test program ends, failed, naming `what`.
template <class T>
T AwaitValue(std::future<T>& future, std::string_view what, std::chrono::milliseconds limit = waitLimit) {
    if (future.wait_for(limit) != std::future_status::ready)
        GiveUp(std::string(what) + " never came");
    return future.get();
}

// Waits for `child` to end, at most `limit`: its wait status, or none when it was still running and
// has been killed, with a test failure naming `what`.
std::optional<int> WaitForChild(pid_t child, std::string_view what,
                                std::chrono::milliseconds limit = waitLimit);

struct ChildRun {
    std::optional<int> status; // none when it had to be killed
    std::string output;        // its standard output and error, as far as they came
};

// Runs `body` in a child process (which ends it: an exec, _exit or a signal) with its standard
// output and error read back, and waits at most `limit` for it to end.
ChildRun RunChild(const std::function<void()>& body, std::string_view what,
                  std::chrono::milliseconds limit = waitLimit);

} // namespace testsupport
