#include "engine/Store/DataFolderLock.h"
#include "engine/Store/KeyValueStore.h"
#include "support/Bounded.h"
#include "support/TempDir.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The game binary on `dataFolder`, with no display: what it printed and how it ended. A game that
// does not leave by itself is killed after a few seconds.
testsupport::ChildRun RunGame(const std::filesystem::path& dataFolder) {
    return testsupport::RunChild(
        [&] {
            setenv("ZOBRINEL_DATA_DIR", dataFolder.c_str(), 1);
            setenv("SDL_VIDEODRIVER", "dummy", 1);
            setenv("SDL_AUDIODRIVER", "dummy", 1);
            execl(ZOBRINEL_GAME_BINARY, ZOBRINEL_GAME_BINARY, nullptr);
        },
        "the second game");
}

TEST(SecondGame, ASecondGameOnTheSameDataFolderLeavesBeforeTouchingIt) {
    testsupport::TempDir dir;
    engine::DataFolderLock running(dir.Path()); // the first game
    ASSERT_TRUE(running.Held());
    testsupport::ChildRun second = RunGame(dir.Path());
    EXPECT_TRUE(second.status && WIFEXITED(*second.status) && WEXITSTATUS(*second.status) == 1)
        << second.output;
    EXPECT_NE(second.output.find("already running on " + dir.Path().string()), std::string::npos)
        << second.output;
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / engine::KeyValueStore::fileName));
}

} // namespace
