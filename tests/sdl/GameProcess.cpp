#include "GameProcess.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace testsupport {

using Clock = std::chrono::steady_clock;

GameProcess::GameProcess(const std::filesystem::path& dataFolder, const Environment& environment) {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0)
        return;
    pid = fork();
    if (pid == 0) {
        dup2(ends[1], STDOUT_FILENO);
        dup2(ends[1], STDERR_FILENO);
        setenv("ZOBRINEL_DATA_DIR", dataFolder.c_str(), 1);
        for (const auto& [name, value] : environment)
            value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
        execl(ZOBRINEL_GAME_BINARY, ZOBRINEL_GAME_BINARY, nullptr);
        _exit(127);
    }
    close(ends[1]);
    out = ends[0];
}

GameProcess::~GameProcess() {
    if (pid > 0 && !status) {
        kill(pid, SIGKILL);
        Ended(std::chrono::seconds(10));
    }
    if (out >= 0)
        close(out);
}

size_t GameProcess::Read(std::chrono::milliseconds wait) {
    if (out < 0 || outputEnded) {
        std::this_thread::sleep_for(wait);
        return 0;
    }
    pollfd readable{out, POLLIN, 0};
    if (poll(&readable, 1, static_cast<int>(wait.count())) <= 0)
        return 0;
    char buffer[4096];
    ssize_t got = read(out, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR)
        return 0;
    if (got <= 0) {
        outputEnded = true;
        return 0;
    }
    output.append(buffer, static_cast<size_t>(got));
    return static_cast<size_t>(got);
}

std::optional<int> GameProcess::Ended(std::chrono::milliseconds patience) {
    auto until = Clock::now() + patience;
    while (!status && pid > 0) {
        if (int got = 0; waitpid(pid, &got, WNOHANG) == pid) {
            status = got;
            // What it printed last; a process it started may still hold the output open.
            while (Read(std::chrono::milliseconds(0)) > 0) {
            }
            break;
        }
        if (Clock::now() >= until)
            break;
        Read(std::chrono::milliseconds(20));
    }
    return status;
}

int GameProcess::ExitCode(std::chrono::milliseconds patience) {
    std::optional<int> ended = Ended(patience);
    return ended && WIFEXITED(*ended) ? WEXITSTATUS(*ended) : -1;
}

bool GameProcess::Printed(const std::string& text, std::chrono::milliseconds patience) {
    auto until = Clock::now() + patience;
    while (output.find(text) == std::string::npos) {
        if (Clock::now() >= until || outputEnded)
            return false;
        Read(std::chrono::milliseconds(20));
    }
    return true;
}

void GameProcess::Signal(int signal) {
    if (pid > 0 && !status)
        kill(pid, signal);
}

} // namespace testsupport
