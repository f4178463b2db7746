#include "support/Bounded.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

namespace {

using Clock = std::chrono::steady_clock;

std::string Seconds(std::chrono::milliseconds limit) {
    return std::to_string(limit.count() / 1000.0).substr(0, 4) + " s";
}

// Kills a child that outlived its limit and reaps it, so that nothing of it outlives the test.
void Kill(pid_t child) {
    kill(child, SIGKILL);
    int ignored = 0;
    while (waitpid(child, &ignored, 0) < 0 && errno == EINTR) {
    }
}

} // namespace

void GiveUp(std::string_view what) {
    ADD_FAILURE() << what << "; the test program ends here";
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(1);
}

// ---- Threads ----------------------------------------------------------------------------------

Thread::Thread(std::function<void()> work) {
    std::promise<void> done;
    ended = done.get_future();
    thread = std::thread([work = std::move(work), done = std::move(done)]() mutable {
        work();
        done.set_value();
    });
}

Thread::~Thread() {
    if (thread.joinable())
        Join();
}

void Thread::Join(std::string_view what, std::chrono::milliseconds limit) {
    if (ended.wait_for(limit) != std::future_status::ready)
        GiveUp(std::string(what) + " did not end within " + Seconds(limit));
    thread.join();
}

// ---- Child processes --------------------------------------------------------------------------

std::optional<int> WaitForChild(pid_t child, std::string_view what, std::chrono::milliseconds limit) {
    if (child <= 0) {
        ADD_FAILURE() << what << ": no child process was started";
        return std::nullopt;
    }
    const auto deadline = Clock::now() + limit;
    for (;;) {
        int status = 0;
        pid_t ended = waitpid(child, &status, WNOHANG);
        if (ended == child)
            return status;
        if (ended < 0 && errno != EINTR) {
            ADD_FAILURE() << what << ": cannot wait for it: " << std::strerror(errno);
            return std::nullopt;
        }
        if (Clock::now() > deadline) {
            Kill(child);
            ADD_FAILURE() << what << " did not end within " << Seconds(limit) << "; killed";
            return std::nullopt;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

ChildRun RunChild(const std::function<void()>& body, std::string_view what, std::chrono::milliseconds limit) {
    ChildRun run;
    int ends[2];
    if (pipe(ends) != 0) {
        ADD_FAILURE() << what << ": no pipe: " << std::strerror(errno);
        return run;
    }
    pid_t child = fork();
    if (child == 0) {
        dup2(ends[1], STDOUT_FILENO);
        dup2(ends[1], STDERR_FILENO);
        close(ends[0]);
        close(ends[1]);
        body();
        _exit(127);
    }
    close(ends[1]);
    if (child < 0) {
        close(ends[0]);
        ADD_FAILURE() << what << ": cannot start it: " << std::strerror(errno);
        return run;
    }
    // Reads until the pipe closes; a child that ends while something it started still holds the
    // pipe open ends the reading too.
    const auto deadline = Clock::now() + limit;
    int status = 0;
    bool ended = false;
    for (bool open = true; open && !ended;) {
        if (Clock::now() > deadline) {
            close(ends[0]);
            Kill(child);
            ADD_FAILURE() << what << " did not end within " << Seconds(limit) << "; killed. It wrote:\n"
                          << run.output;
            return run;
        }
        pollfd readable{ends[0], POLLIN, 0};
        if (poll(&readable, 1, 50) > 0) {
            char buffer[4096];
            ssize_t n = read(ends[0], buffer, sizeof buffer);
            if (n > 0)
                run.output.append(buffer, static_cast<size_t>(n));
            else if (n == 0 || errno != EINTR)
                open = false;
        }
        ended = waitpid(child, &status, WNOHANG) == child;
    }
    if (ended) {
        // What it wrote just before it ended is still in the pipe.
        pollfd readable{ends[0], POLLIN, 0};
        char buffer[4096];
        for (ssize_t n; poll(&readable, 1, 0) > 0 && (n = read(ends[0], buffer, sizeof buffer)) > 0;)
            run.output.append(buffer, static_cast<size_t>(n));
    }
    close(ends[0]);
    run.status =
        ended ? std::optional<int>(status)
              : WaitForChild(child, what,
                             std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()));
    if (!run.status)
        ADD_FAILURE() << "It wrote:\n" << run.output;
    return run;
}

} // namespace testsupport
