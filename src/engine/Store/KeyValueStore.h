#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The persistent key-value store: ints and strings kept apart, every read names its default. A
// write outside a transaction is committed on its own; the writes inside one are committed together
// when it ends, so a killed process keeps either all of them or none. Once open, a store that
// another program holds is waited for a frame or two, never longer: what cannot be written then is
// not kept. Main thread only.
class KeyValueStore {
public:
    // Opens or creates the store at `file`. Only a damaged file (not a database, corrupt inside, or
    // not a regular file) is moved aside, never deleted, and a fresh store starts in its place. A
    // store in use elsewhere is left alone and the game runs on defaults; one that cannot be written
    // (a read-only or full disk) is opened for reading only.
    explicit KeyValueStore(std::filesystem::path file);
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    int GetInt(std::string_view key, int defaultValue) const;
    void SetInt(std::string_view key, int value);
    std::string GetString(std::string_view key, std::string_view defaultValue) const;
    void SetString(std::string_view key, std::string_view value);

    // A scope whose writes commit together when it ends; a scope opened inside another joins the
    // outer one and commits with it. Reads inside see the scope's own writes. A step that cannot
    // have the store within a frame or two, or in which a write fails, keeps none of its writes, and
    // its reads from then on see what the store keeps. A null store makes it do nothing.
    class Transaction {
    public:
        explicit Transaction(KeyValueStore* store);
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;

    private:
        KeyValueStore* store;
    };

    const std::filesystem::path& File() const { return file; }
    // False when writes are dropped: the store could only be read, or not opened at all.
    bool IsWritable() const { return setInt != nullptr; }
    // For tests: called after every write that reached the store, inside a transaction or not.
    void SetAfterWriteHook(std::function<void()> hook) { afterWrite = std::move(hook); }

    // Where the game keeps its store: $ZOBRINEL_DATA_DIR, else $XDG_DATA_HOME/zobrinel, else
    // ~/.local/share/zobrinel.
    static std::filesystem::path DefaultDataDirectory();
    static constexpr const char* fileName = "prefs.sqlite3";

private:
    enum class Opened { ok, damaged, busy, unwritable };
    void OpenAtStartUp();
    Opened Open();
    static Opened Classify(int result);
    bool OpenForReading();
    bool Prepare(bool writable);
    void Close();
    void MoveAside();
    void Wrote(std::string_view key, int result);
    void Begin();
    void LoseStep(const std::string& why);
    void End();

    std::filesystem::path file;
    sqlite3* db = nullptr;
    sqlite3_stmt* getInt = nullptr;
    sqlite3_stmt* setInt = nullptr;
    sqlite3_stmt* getString = nullptr;
    sqlite3_stmt* setString = nullptr;
    int transactionDepth = 0;
    bool inTransaction = false;
    bool stepLost = false; // the step under way keeps nothing: its remaining writes are skipped
    std::function<void()> afterWrite;
};

} // namespace engine
