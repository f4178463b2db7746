#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <sys/types.h>
#include <utility>
#include <vector>

namespace testsupport {

// The desktop game itself, started as a player would start it, on `dataFolder`, with its standard
// output and error read here. `environment` changes the test's own: a name with no value unsets it.
class GameProcess {
public:
    using Environment = std::vector<std::pair<std::string, std::optional<std::string>>>;

    explicit GameProcess(const std::filesystem::path& dataFolder, const Environment& environment = {});
    // Kills the game if it still runs.
    ~GameProcess();
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    // How it ended (a waitpid status), once it has within `patience`; none while it runs on.
    std::optional<int> Ended(std::chrono::milliseconds patience);
    // Its exit code when it exited within `patience`; -1 when it was killed or is still running.
    int ExitCode(std::chrono::milliseconds patience = std::chrono::seconds(60));
    // True once `text` is in its output, read for up to `patience`.
    bool Printed(const std::string& text, std::chrono::milliseconds patience);
    void Signal(int signal);
    const std::string& Output() const { return output; }

private:
    // Reads what is there, waiting up to `wait` for something; the bytes read, 0 also at the end.
    size_t Read(std::chrono::milliseconds wait);

    pid_t pid = -1;
    int out = -1;
    bool outputEnded = false;
    std::optional<int> status;
    std::string output;
};

} // namespace testsupport
