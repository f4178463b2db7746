#include "engine/Store/KeyValueStore.h"

#include "engine/Log.h"
#include "support/Bounded.h"
#include "support/StoreHeldElsewhere.h"
#include "support/TempDir.h"

#include <csignal>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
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

// Runs `work` on the store at `file` in a child process that is killed when it is done: no
// destructor, no checkpoint, no clean close. False when the child ended otherwise.
bool WriteAndDie(const std::filesystem::path& file, const std::function<void(KeyValueStore&)>& work) {
    pid_t child = fork();
    if (child == 0) {
        KeyValueStore store(file);
        work(store);
        raise(SIGKILL);
    }
    auto status = testsupport::WaitForChild(child, "the writing process");
    return status && WIFSIGNALED(*status);
}

TEST(KeyValueStore, EveryWriteSurvivesAKilledProcess) {
    testsupport::TempDir dir;
    auto file = dir.Path() / "prefs.sqlite3";
    ASSERT_TRUE(WriteAndDie(file, [](KeyValueStore& store) {
        for (int i = 0; i < 200; ++i) {
            store.SetInt("int." + std::to_string(i), i * 3);
            store.SetString("string." + std::to_string(i), std::string(static_cast<size_t>(i), 'x'));
        }
    }));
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

// ---- Transactions -----------------------------------------------------------------------------

TEST(KeyValueStore, ATransactionsWritesCommitTogetherAndInnerScopesJoinTheOuterOne) {
    testsupport::TempDir dir;
    auto file = dir.Path() / "prefs.sqlite3";
    ASSERT_TRUE(WriteAndDie(file, [](KeyValueStore& store) {
        store.SetInt("before", 1);
        {
            KeyValueStore::Transaction done(&store);
            store.SetInt("done.a", 1);
            {
                KeyValueStore::Transaction inner(&store);
                store.SetString("done.b", "b");
            }
            store.SetInt("done.c", 3);
        }
        KeyValueStore::Transaction step(&store);
        store.SetInt("step.a", 1);
        {
            KeyValueStore::Transaction inner(&store);
            store.SetString("step.b", "b");
        } // an inner scope's end commits nothing
        if (store.GetInt("step.a", 0) != 1 || store.GetString("step.b", "") != "b")
            _exit(3);   // the step's own writes must read back inside it
        raise(SIGKILL); // inside the step
    })) << "the step did not read its own writes back";
    KeyValueStore store(file);
    EXPECT_EQ(store.GetInt("before", 0), 1);
    EXPECT_EQ(store.GetInt("done.a", 0), 1);
    EXPECT_EQ(store.GetString("done.b", ""), "b");
    EXPECT_EQ(store.GetInt("done.c", 0), 3);
    EXPECT_EQ(store.GetInt("step.a", 0), 0);
    EXPECT_EQ(store.GetString("step.b", "none"), "none");
    KeyValueStore::Transaction nothing(nullptr); // no store: nothing to do, nothing to fail
}

// ---- Files that cannot be used as they are ------------------------------------------------------

// What a store opened on a troubled file logs, and whether it reads the saved values and keeps writes.
struct Opened {
    std::vector<std::string> log;
    int saved = -1;
    bool writable = false;
};

Opened OpenAndRead(const std::filesystem::path& file) {
    Opened opened;
    engine::SetLogSink([&](std::string_view line) { opened.log.emplace_back(line); });
    {
        KeyValueStore store(file);
        opened.saved = store.GetInt("HANGMAN.tokens", -1);
        opened.writable = store.IsWritable();
        store.SetInt("HANGMAN.tokens", 999);
    }
    engine::SetLogSink({});
    return opened;
}

int AsideFiles(const std::filesystem::path& dir) {
    int count = 0;
    for (auto& entry : std::filesystem::directory_iterator(dir))
        count += entry.path().filename().string().find(".unreadable-") != std::string::npos;
    return count;
}

void SaveTokens(const std::filesystem::path& file, int tokens) {
    KeyValueStore store(file);
    store.SetInt("HANGMAN.tokens", tokens);
}

TEST(KeyValueStore, APathThatIsNoFileIsMovedAside) {
    testsupport::TempDir dir;
    auto file = dir.Path() / "prefs.sqlite3";
    std::filesystem::create_directories(file / "inside");
    Opened opened = OpenAndRead(file);
    ASSERT_EQ(opened.log.size(), 1u);
    EXPECT_NE(opened.log[0].find("moved aside"), std::string::npos) << opened.log[0];
    EXPECT_TRUE(opened.writable);
    EXPECT_EQ(AsideFiles(dir.Path()), 1);
    EXPECT_TRUE(std::filesystem::is_regular_file(file));
}

TEST(KeyValueStore, AStoreInUseElsewhereIsLeftAloneAndReadsAsDefaults) {
    testsupport::TempDir dir;
    auto file = dir.Path() / "prefs.sqlite3";
    SaveTokens(file, 40);
    // Another program holds the file exclusively for longer than the store waits.
    std::optional<testsupport::StoreHeldElsewhere> other(std::in_place, file,
                                                         testsupport::StoreHeldElsewhere::Hold::everything);
    ASSERT_TRUE(other->Held());
    Opened opened = OpenAndRead(file);
    other.reset();

    ASSERT_EQ(opened.log.size(), 1u);
    EXPECT_NE(opened.log[0].find("in use"), std::string::npos) << opened.log[0];
    EXPECT_EQ(opened.saved, -1);
    EXPECT_FALSE(opened.writable);
    EXPECT_EQ(AsideFiles(dir.Path()), 0);
    EXPECT_EQ(OpenAndRead(file).saved, 40) << "a later start finds the store whole";
}

// Runs `check` in a child process that `cannotWrite` has made unable to write, and expects it true.
void InChildThatCannotWrite(const std::function<void()>& cannotWrite, const std::function<bool()>& check) {
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        cannotWrite();
        _exit(check() ? 0 : 1);
    }
    auto status = testsupport::WaitForChild(child, "the process that cannot write");
    ASSERT_TRUE(status && WIFEXITED(*status));
    EXPECT_EQ(WEXITSTATUS(*status), 0) << "see the child's output above";
}

// A store that can only be read still gives the saved game back, with one line saying that
// progress is not being kept.
bool ReadsButDoesNotWrite(const std::filesystem::path& file) {
    Opened opened = OpenAndRead(file);
    bool said = opened.log.size() == 1 && opened.log[0].find("not being saved") != std::string::npos;
    for (const std::string& line : opened.log)
        std::fprintf(stderr, "log: %s\n", line.c_str());
    std::fprintf(stderr, "saved %d, writable %d\n", opened.saved, opened.writable);
    return said && opened.saved == 40 && !opened.writable && OpenAndRead(file).saved == 40;
}

TEST(KeyValueStore, AReadOnlyStoreIsReadAndNeverMovedAside) {
    testsupport::TempDir dir;
    auto file = dir.Path() / "prefs.sqlite3";
    SaveTokens(file, 40);
    InChildThatCannotWrite(
        [&] {
            // The folder and the file become read-only; root ignores that, so the child becomes nobody.
            chmod(file.c_str(), 0444);
            chmod(dir.Path().c_str(), 0555);
            if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
                _exit(2);
        },
        [&] { return ReadsButDoesNotWrite(file); });
    chmod(dir.Path().c_str(), 0755);
    EXPECT_EQ(AsideFiles(dir.Path()), 0);
    EXPECT_EQ(OpenAndRead(file).saved, 40);
}

TEST(KeyValueStore, AStoreOnAFullDiskIsReadAndNeverMovedAside) {
    testsupport::TempDir dir;
    auto file = dir.Path() / "prefs.sqlite3";
    SaveTokens(file, 40);
    InChildThatCannotWrite(
        [] {
            // No file may grow: neither the WAL index nor the log can be made.
            signal(SIGXFSZ, SIG_IGN);
            rlimit none{0, 0};
            setrlimit(RLIMIT_FSIZE, &none);
        },
        [&] { return ReadsButDoesNotWrite(file); });
    EXPECT_EQ(AsideFiles(dir.Path()), 0);
    EXPECT_EQ(OpenAndRead(file).saved, 40);
}

// ---- A store another program holds during play --------------------------------------------------

using testsupport::StoreHeldElsewhere;

// The log lines of the store while `work` runs.
std::vector<std::string> Logged(const std::function<void()>& work) {
    std::vector<std::string> lines;
    engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
    work();
    engine::SetLogSink({});
    return lines;
}

// What another program finds in the file: the value under `key`, or -1.
int Kept(const std::filesystem::path& file, const std::string& key) {
    KeyValueStore reader(file);
    return reader.GetInt(key, -1);
}

TEST(KeyValueStore, AStepThatCannotHaveTheStoreKeepsNoneOfItsWritesThoughTheStoreIsFreedInsideIt) {
    testsupport::TempDir dir;
    auto file = dir.Path() / "prefs.sqlite3";
    KeyValueStore store(file);
    store.SetInt("before", 1);
    auto log = Logged([&] {
        StoreHeldElsewhere other(file);
        KeyValueStore::Transaction step(&store);
        store.SetInt("step.a", 1);
        other.Free();
        store.SetInt("step.b", 2);
        {
            KeyValueStore::Transaction inner(&store);
            store.SetInt("step.c", 3);
        }
        EXPECT_EQ(store.GetInt("step.b", -1), -1) << "a read inside the step sees what is kept";
        EXPECT_EQ(store.GetInt("before", -1), 1);
    });
    ASSERT_EQ(log.size(), 1u) << "one line for the step, none for each of its writes";
    EXPECT_NE(log[0].find("none of the step's writes"), std::string::npos) << log[0];
    for (const char* key : {"step.a", "step.b", "step.c"})
        EXPECT_EQ(Kept(file, key), -1) << key;

    {
        KeyValueStore::Transaction next(&store);
        store.SetInt("next.a", 1);
        store.SetInt("next.b", 2);
    }
    EXPECT_EQ(Kept(file, "next.a"), 1) << "the next step, with the store free, is kept";
    EXPECT_EQ(Kept(file, "next.b"), 2);
}

TEST(KeyValueStore, AStepInWhichAWriteFailsIsRolledBackWhole) {
    testsupport::TempDir dir;
    auto file = dir.Path() / "prefs.sqlite3";
    KeyValueStore store(file);
    store.SetInt("before", 1);
    // Another program's trigger refuses one key, as any failing write would.
    ASSERT_TRUE(StoreHeldElsewhere::Run(file, "CREATE TRIGGER refuse BEFORE INSERT ON ints WHEN NEW.key = "
                                              "'refused' BEGIN SELECT RAISE(ABORT, 'refused'); END;"));
    auto log = Logged([&] {
        KeyValueStore::Transaction step(&store);
        store.SetInt("step.a", 1);
        store.SetInt("refused", 2);
        store.SetInt("step.c", 3);
        store.SetString("step.d", "d");
        EXPECT_EQ(store.GetInt("step.a", -1), -1) << "a read after the failure sees what is kept";
    });
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("refused"), std::string::npos) << log[0];
    EXPECT_NE(log[0].find("none of the step's writes"), std::string::npos) << log[0];
    for (const char* key : {"step.a", "refused", "step.c"})
        EXPECT_EQ(Kept(file, key), -1) << key;
    EXPECT_EQ(KeyValueStore(file).GetString("step.d", "none"), "none");
    EXPECT_EQ(Kept(file, "before"), 1);

    {
        KeyValueStore::Transaction next(&store);
        store.SetInt("next", 4);
    }
    EXPECT_EQ(Kept(file, "next"), 4) << "a later step without the refused key is kept";
}

// A write that waited for the store as long as the program holds it would freeze the window for
// that long; it gives up long before the store is freed and is not kept.
TEST(KeyValueStore, AWriteOutsideAStepGivesUpOnAHeldStoreWithinAFrameOrTwo) {
    testsupport::TempDir dir;
    auto file = dir.Path() / "prefs.sqlite3";
    KeyValueStore store(file);
    auto log = Logged([&] {
        StoreHeldElsewhere other(file);
        other.FreeAfter(std::chrono::milliseconds(1000));
        store.SetInt("held", 1);
    });
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("cannot write held"), std::string::npos) << log[0];
    EXPECT_EQ(Kept(file, "held"), -1);
    store.SetInt("free", 2);
    EXPECT_EQ(Kept(file, "free"), 2);
}

// At start-up nothing is on screen yet: a store that another program frees soon is waited for.
TEST(KeyValueStore, AtStartUpAStoreFreedSoonIsWaitedFor) {
    testsupport::TempDir dir;
    auto file = dir.Path() / "prefs.sqlite3";
    SaveTokens(file, 40);
    std::optional<Opened> opened;
    {
        StoreHeldElsewhere other(file, StoreHeldElsewhere::Hold::everything);
        other.FreeAfter(std::chrono::milliseconds(300));
        opened = OpenAndRead(file);
    }
    EXPECT_TRUE(opened->log.empty()) << opened->log[0];
    EXPECT_EQ(opened->saved, 40);
    EXPECT_TRUE(opened->writable);
}

} // namespace
