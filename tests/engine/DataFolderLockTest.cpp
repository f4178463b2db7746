#include "engine/Store/DataFolderLock.h"

#include "support/PlantedFiles.h"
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

TEST(DataFolderLock, SomethingElseInPlaceOfTheLockFileIsNotFollowedNorWaitedOn) {
    testsupport::TempDir dir;
    auto folder = dir.Path() / "data", outside = dir.Path() / "outside";
    std::filesystem::create_directories(folder);
    std::filesystem::create_directories(outside);
    std::filesystem::create_symlink(outside / "made.lock", folder / DataFolderLock::fileName);
    {
        DataFolderLock lock(folder);
        EXPECT_TRUE(lock.Acquired());
        EXPECT_FALSE(lock.Held());
    }
    EXPECT_TRUE(std::filesystem::is_empty(outside));

    std::filesystem::remove(folder / DataFolderLock::fileName);
    testsupport::MakeFifo(folder / DataFolderLock::fileName);
    DataFolderLock lock(folder);
    EXPECT_TRUE(lock.Acquired());
    EXPECT_FALSE(lock.Held());
}

TEST(DataFolderLock, TheHolderRemovesWhatAGameEndedMidWriteLeft) {
    testsupport::TempDir dir;
    auto folder = dir.Path() / "data";
    std::filesystem::create_directories(folder);
    auto leftover = folder / "renderer-choice.txt.zobrinel-new-a1B2c3";
    testsupport::WriteText(leftover, "half");
    testsupport::WriteText(folder / "notes.txt", "mine");
    {
        DataFolderLock first(folder);
        EXPECT_FALSE(std::filesystem::exists(leftover));
        EXPECT_TRUE(std::filesystem::exists(folder / "notes.txt"));
        // A second game refused the folder leaves alone what the first is writing.
        testsupport::WriteText(leftover, "being written");
        DataFolderLock second(folder);
        EXPECT_FALSE(second.Acquired());
        EXPECT_TRUE(std::filesystem::exists(leftover));
    }
}

} // namespace
