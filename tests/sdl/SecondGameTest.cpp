#include "GameProcess.h"
#include "engine/Store/DataFolderLock.h"
#include "engine/Store/KeyValueStore.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <string>

namespace {

TEST(SecondGame, ASecondGameOnTheSameDataFolderLeavesBeforeTouchingIt) {
    testsupport::TempDir dir;
    engine::DataFolderLock running(dir.Path()); // the first game
    ASSERT_TRUE(running.Held());
    testsupport::GameProcess second(dir.Path(), {{"SDL_VIDEODRIVER", "dummy"}, {"SDL_AUDIODRIVER", "dummy"}});
    EXPECT_EQ(second.ExitCode(), 1) << second.Output();
    EXPECT_NE(second.Output().find("already running on " + dir.Path().string()), std::string::npos)
        << second.Output();
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / engine::KeyValueStore::fileName));
}

} // namespace
