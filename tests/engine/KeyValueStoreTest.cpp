#include "engine/Store/KeyValueStore.h"

#include "engine/Log.h"
#include "support/TempDir.h"

#include <csignal>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using engine::KeyValueStore;

TEST(KeyValueStore, KeepsIntsAndStringsApartWithDefaults) {
    testsupport::TempDir dir;
    KeyValueStore store(dir.Path() / "prefs.sqlite3");
    EXPECT_EQ(store.GetInt("HANGMAN.tokens", 7), 7);
    EXPECT_EQ(store.GetString("HANGMAN.tokens", "none"), "none");
    store.SetInt("HANGMAN.tokens", 120);
    store.SetString("HANGMAN.name", "Ђорђе ß");
    EXPECT_EQ(store.GetInt("HANGMAN.tokens", 0), 120);
    EXPECT_EQ(store.GetString("HANGMAN.tokens", "none"), "none"); // an int read as a string
    EXPECT_EQ(store.GetInt("HANGMAN.name", -1), -1);              // a string read as an int
    EXPECT_EQ(store.GetString("HANGMAN.name", ""), "Ђорђе ß");
    store.SetString("HANGMAN.name", "");
    EXPECT_EQ(store.GetString("HANGMAN.name", "x"), "");
}

TEST(KeyValueStore, KeysAreDataNotSql) {
    testsupport::TempDir dir;
    KeyValueStore store(dir.Path() / "prefs.sqlite3");
    std::string hostile = "a'); DROP TABLE ints; --";
    store.SetInt(hostile, 1);
    store.SetInt("other", 2);
    EXPECT_EQ(store.GetInt(hostile, 0), 1);
    EXPECT_EQ(store.GetInt("other", 0), 2);
}

TEST(KeyValueStore, EveryWriteSurvivesAKilledProcess) {
    testsupport::TempDir dir;
    auto file = dir.Path() / "prefs.sqlite3";
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        KeyValueStore store(file);
        for (int i = 0; i < 200; ++i) {
            store.SetInt("int." + std::to_string(i), i * 3);
            store.SetString("string." + std::to_string(i), std::string(static_cast<size_t>(i), 'x'));
        }
        raise(SIGKILL); // no destructor, no checkpoint, no clean close
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    KeyValueStore store(file);
    for (int i = 0; i < 200; ++i) {
        ASSERT_EQ(store.GetInt("int." + std::to_string(i), -1), i * 3) << i;
        ASSERT_EQ(store.GetString("string." + std::to_string(i), "?"),
                  std::string(static_cast<size_t>(i), 'x'));
    }
}

TEST(KeyValueStore, AnUnreadableFileIsMovedAsideAndAFreshStoreStarts) {
    testsupport::TempDir dir;
    auto file = dir.Path() / "prefs.sqlite3";
    {
        std::ofstream garbage(file, std::ios::binary);
        for (int i = 0; i < 4096; ++i)
            garbage.put(static_cast<char>(i * 37));
    }
    std::vector<std::string> lines;
    engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
    {
        KeyValueStore store(file);
        store.SetInt("HANGMAN.tokens", 5);
        EXPECT_EQ(store.GetInt("HANGMAN.tokens", 0), 5);
    }
    engine::SetLogSink({});
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("moved aside"), std::string::npos) << lines[0];
    int asideFiles = 0;
    for (auto& entry : std::filesystem::directory_iterator(dir.Path()))
        asideFiles += entry.path().filename().string().find(".unreadable-") != std::string::npos;
    EXPECT_EQ(asideFiles, 1);
    KeyValueStore reopened(file);
    EXPECT_EQ(reopened.GetInt("HANGMAN.tokens", 0), 5);
}

} // namespace
