#include "engine/Store/DataFolderLock.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

using engine::DataFolderLock;

TEST(DataFolderLock, OneHolderAtATimeAndTheFolderIsFreeAgainWhenItGoes) {
    testsupport::TempDir dir;
    auto folder = dir.Path() / "data";
    {
        DataFolderLock first(folder);
        EXPECT_TRUE(first.Acquired());
        EXPECT_TRUE(first.Held());
        DataFolderLock second(folder);
        EXPECT_FALSE(second.Acquired());
        EXPECT_FALSE(second.Held());
        DataFolderLock elsewhere(dir.Path() / "other");
        EXPECT_TRUE(elsewhere.Acquired());
    }
    DataFolderLock later(folder);
    EXPECT_TRUE(later.Acquired());
    EXPECT_TRUE(std::filesystem::exists(folder / DataFolderLock::fileName));
}

TEST(DataFolderLock, AFolderThatCannotHoldTheLockRefusesNobody) {
    testsupport::TempDir dir;
    auto notAFolder = dir.Path() / "file";
    std::filesystem::create_directories(notAFolder / DataFolderLock::fileName); // a folder in its place
    DataFolderLock lock(notAFolder);
    EXPECT_TRUE(lock.Acquired());
    EXPECT_FALSE(lock.Held());
}

} // namespace
