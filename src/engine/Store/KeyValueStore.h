#pragma once

#include <filesystem>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The persistent key-value store: ints and strings kept apart, every read names its default, every
// write is its own committed transaction, so a killed process loses nothing already written.
// Main thread only.
class KeyValueStore {
public:
    // Opens or creates the store at `file`. A file that is not a readable store is moved aside
    // (never deleted) and a fresh store starts in its place.
    explicit KeyValueStore(std::filesystem::path file);
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    int GetInt(std::string_view key, int defaultValue) const;
    void SetInt(std::string_view key, int value);
    std::string GetString(std::string_view key, std::string_view defaultValue) const;
    void SetString(std::string_view key, std::string_view value);

    const std::filesystem::path& File() const { return file; }

    // Where the game keeps its store: $ZOBRINEL_DATA_DIR, else $XDG_DATA_HOME/zobrinel, else
    // ~/.local/share/zobrinel.
    static std::filesystem::path DefaultDataDirectory();
    static constexpr const char* fileName = "prefs.sqlite3";

private:
    bool Open();
    void Close();
    void MoveAside();

    std::filesystem::path file;
    sqlite3* db = nullptr;
    sqlite3_stmt* getInt = nullptr;
    sqlite3_stmt* setInt = nullptr;
    sqlite3_stmt* getString = nullptr;
    sqlite3_stmt* setString = nullptr;
};

} // namespace engine
