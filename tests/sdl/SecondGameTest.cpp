#include "engine/Store/DataFolderLock.h"
#include "engine/Store/KeyValueStore.h"
#include "support/TempDir.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct GameRun {
    int status = -1;
    std::string output;
};

// The game binary on `dataFolder`, with no display; what it printed and how it ended.
GameRun RunGame(const std::filesystem::path& dataFolder) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return {};
    pid_t child = fork();
    if (child == 0) {
        dup2(pipeEnds[1], STDOUT_FILENO);
        dup2(pipeEnds[1], STDERR_FILENO);
        close(pipeEnds[0]);
        setenv("ZOBRINEL_DATA_DIR", dataFolder.c_str(), 1);
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        execl(ZOBRINEL_GAME_BINARY, ZOBRINEL_GAME_BINARY, nullptr);
        _exit(127);
    }
    close(pipeEnds[1]);
    GameRun run;
    char buffer[512];
    for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        run.output.append(buffer, static_cast<size_t>(n));
    close(pipeEnds[0]);
    int status = 0;
    if (child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status))
        run.status = WEXITSTATUS(status);
    return run;
}

TEST(SecondGame, ASecondGameOnTheSameDataFolderLeavesBeforeTouchingIt) {
    testsupport::TempDir dir;
    engine::DataFolderLock running(dir.Path()); // the first game
    ASSERT_TRUE(running.Held());
    GameRun second = RunGame(dir.Path());
    EXPECT_EQ(second.status, 1) << second.output;
    EXPECT_NE(second.output.find("already running on " + dir.Path().string()), std::string::npos)
        << second.output;
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / engine::KeyValueStore::fileName));
}

} // namespace
