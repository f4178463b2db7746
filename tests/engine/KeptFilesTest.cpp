#include "engine/Store/KeptFiles.h"

#include "engine/Log.h"
#include "support/PlantedFiles.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using testsupport::Snapshot;
using testsupport::WriteText;

class KeptFiles : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(data);
        fs::create_directories(outside);
        WriteText(outside / "mine.txt", "someone else's");
        engine::SetLogSink([this](std::string_view line) { logged.emplace_back(line); });
    }
    void TearDown() override { engine::SetLogSink({}); }

    testsupport::TempDir dir;
    fs::path data = dir.Path() / "data", outside = dir.Path() / "outside";
    std::vector<std::string> logged;
};

TEST_F(KeptFiles, OnlyARegularFileOfASaneSizeIsRead) {
    WriteText(data / "small", "kept");
    WriteText(data / "large", std::string(65, 'x'));
    testsupport::MakeFifo(data / "fifo");
    fs::create_symlink(outside / "mine.txt", data / "link");
    fs::create_symlink("/dev/zero", data / "zero");
    fs::create_directory(data / "folder");

    EXPECT_EQ(engine::ReadKeptFile(data / "small", 64), "kept");
    EXPECT_EQ(engine::ReadKeptFile(data / "large", 65), std::string(65, 'x'));
    EXPECT_EQ(engine::ReadKeptFile(data / "missing", 64), std::nullopt);
    EXPECT_EQ(engine::ReadKeptFile(data / "small" / "under a file", 64), std::nullopt);
    EXPECT_TRUE(logged.empty());
    // Each of these is passed over with one line, without waiting on it or reading it.
    for (const char* name : {"large", "fifo", "link", "zero", "folder"}) {
        logged.clear();
        EXPECT_EQ(engine::ReadKeptFile(data / name, 64), std::nullopt) << name;
        ASSERT_EQ(logged.size(), 1u) << name;
        EXPECT_NE(logged[0].find((data / name).string()), std::string::npos) << logged[0];
    }
}

TEST_F(KeptFiles, AWriteReplacesTheNameWholeAndNeverLandsElsewhere) {
    auto before = Snapshot(outside);
    fs::create_symlink(outside / "mine.txt", data / "linked");
    fs::create_symlink(outside / "none.txt", data / "dangling");
    testsupport::MakeFifo(data / "fifo");
    WriteText(data / "old", "old");
    for (const char* name : {"linked", "dangling", "fifo", "old", "new"}) {
        EXPECT_TRUE(engine::WriteKeptFile(data / name, {"new ", "text"})) << name;
        EXPECT_EQ(engine::ReadKeptFile(data / name, 64), "new text") << name;
    }
    EXPECT_EQ(Snapshot(outside), before);
    EXPECT_EQ(Snapshot(data).size(), 5u); // no temporary file beside them
    EXPECT_TRUE(logged.empty());
}

TEST_F(KeptFiles, AWriteThatFailsLeavesTheFileAsItWasAndNothingBeside) {
    WriteText(data / "kept", "as it was");
    {
        testsupport::FullDisk full(4);
        EXPECT_FALSE(engine::WriteKeptFile(data / "kept", {"longer than the disk has room for"}));
        EXPECT_FALSE(engine::WriteKeptFile(data / "fresh", {"longer than the disk has room for"}));
    }
    fs::create_directory(data / "a folder");
    EXPECT_FALSE(engine::WriteKeptFile(data / "a folder", {"text"}));
    EXPECT_FALSE(engine::WriteKeptFile(data / "missing" / "kept", {"text"}));
    EXPECT_EQ(Snapshot(data),
              (std::map<std::string, std::string>{{"kept", "as it was"}, {"a folder", "<folder>"}}));
}

TEST_F(KeptFiles, LeftoversOfAnInterruptedWriteGoAndNothingElse) {
    fs::create_directory(data / "pictures");
    fs::create_symlink(outside, data / "linked");
    // As a write ended between making its temporary file and renaming it leaves them.
    WriteText(data / "renderer-choice.txt.zobrinel-new-a1B2c3", "half");
    WriteText(data / "pictures" / "Sky.pixels.zobrinel-new-ZZZZZZ", "half, in a folder of its own");
    WriteText(outside / "Sky.pixels.zobrinel-new-ZZZZZZ", "half, beyond a link");
    // Names that are not the writer's, or things that are not regular files.
    for (const char* name :
         {"notes.zobrinel-new-a1B2c", "notes.zobrinel-new-a1B2c3d", "notes.zobrinel-new-a1_2c3",
          ".zobrinel-new-a1B2c3", "notes.new-a1B2c3", "notes.txt"})
        WriteText(data / name, "mine");
    testsupport::MakeFifo(data / "fifo.zobrinel-new-a1B2c3");
    fs::create_symlink(outside / "mine.txt", data / "link.zobrinel-new-a1B2c3");
    fs::create_directories(data / "folder.zobrinel-new-a1B2c3");
    auto outsideBefore = Snapshot(outside);

    engine::RemoveKeptLeftovers(data);
    std::vector<std::string> left;
    for (const auto& [name, contents] : Snapshot(data))
        left.push_back(name);
    EXPECT_EQ(left, (std::vector<std::string>{
                        ".zobrinel-new-a1B2c3", "fifo.zobrinel-new-a1B2c3", "folder.zobrinel-new-a1B2c3",
                        "link.zobrinel-new-a1B2c3", "linked", "notes.new-a1B2c3", "notes.txt",
                        "notes.zobrinel-new-a1B2c", "notes.zobrinel-new-a1B2c3d", "notes.zobrinel-new-a1_2c3",
                        "pictures", "pictures/Sky.pixels.zobrinel-new-ZZZZZZ"}));
    EXPECT_EQ(Snapshot(outside), outsideBefore);
}

} // namespace
