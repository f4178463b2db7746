#include "engine/Store/KeyValueStore.h"

#include "engine/Log.h"

#include <sqlite3.h>

#include <chrono>
#include <cstdlib>

namespace engine {

namespace {

sqlite3_stmt* Prepare(sqlite3* db, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) != SQLITE_OK)
        return nullptr;
    return statement;
}

void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

void Finish(sqlite3_stmt* statement) {
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
}

} // namespace

// ---- Opening ----------------------------------------------------------------------------------

KeyValueStore::KeyValueStore(std::filesystem::path file) : file(std::move(file)) {
    std::error_code ignored;
    std::filesystem::create_directories(this->file.parent_path(), ignored);
    if (Open())
        return;
    Close();
    MoveAside();
    if (!Open()) {
        Close();
        Log("Store: cannot open " + this->file.string() + "; settings will not be kept");
    }
}

KeyValueStore::~KeyValueStore() { Close(); }

bool KeyValueStore::Open() {
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
        return false;
    sqlite3_busy_timeout(db, 2000);
    // WAL with NORMAL sync: each write is committed to the log before the call returns, so a
    // killed process keeps it; only a power cut could lose the last commits.
    const char* schema = "PRAGMA journal_mode=WAL;"
                         "PRAGMA synchronous=NORMAL;"
                         "CREATE TABLE IF NOT EXISTS ints(key TEXT PRIMARY KEY, value INTEGER NOT NULL);"
                         "CREATE TABLE IF NOT EXISTS strings(key TEXT PRIMARY KEY, value TEXT NOT NULL);";
    if (sqlite3_exec(db, schema, nullptr, nullptr, nullptr) != SQLITE_OK)
        return false;
    // A file that opens but is damaged inside shows it here rather than at a later read.
    sqlite3_stmt* check = Prepare(db, "PRAGMA quick_check");
    bool healthy = check && sqlite3_step(check) == SQLITE_ROW &&
                   std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) == "ok";
    sqlite3_finalize(check);
    if (!healthy)
        return false;
    getInt = Prepare(db, "SELECT value FROM ints WHERE key = ?1");
    setInt = Prepare(db, "INSERT INTO ints(key, value) VALUES(?1, ?2) "
                         "ON CONFLICT(key) DO UPDATE SET value = excluded.value");
    getString = Prepare(db, "SELECT value FROM strings WHERE key = ?1");
    setString = Prepare(db, "INSERT INTO strings(key, value) VALUES(?1, ?2) "
                            "ON CONFLICT(key) DO UPDATE SET value = excluded.value");
    return getInt && setInt && getString && setString;
}

void KeyValueStore::Close() {
    for (sqlite3_stmt** statement : {&getInt, &setInt, &getString, &setString}) {
        sqlite3_finalize(*statement);
        *statement = nullptr;
    }
    sqlite3_close(db);
    db = nullptr;
}

void KeyValueStore::MoveAside() {
    auto stamp = std::chrono::duration_cast<std::chrono::seconds>(
                     std::chrono::system_clock::now().time_since_epoch())
                     .count();
    std::filesystem::path aside = file;
    aside += ".unreadable-" + std::to_string(stamp);
    std::error_code error;
    std::filesystem::rename(file, aside, error);
    for (const char* suffix : {"-wal", "-shm"}) {
        std::filesystem::path companion = file;
        companion += suffix;
        std::filesystem::path companionAside = aside;
        companionAside += suffix;
        std::error_code ignored;
        if (std::filesystem::exists(companion, ignored))
            std::filesystem::rename(companion, companionAside, ignored);
    }
    if (error)
        Log("Store: " + file.string() + " is unreadable and could not be moved aside: " + error.message());
    else
        Log("Store: " + file.string() + " was unreadable; moved aside to " + aside.string());
}

std::filesystem::path KeyValueStore::DefaultDataDirectory() {
    if (const char* dir = std::getenv("ZOBRINEL_DATA_DIR"); dir && *dir)
        return dir;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "zobrinel";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home && *home ? home : ".") / ".local" / "share" / "zobrinel";
}

// ---- Reads and writes -------------------------------------------------------------------------

int KeyValueStore::GetInt(std::string_view key, int defaultValue) const {
    if (!getInt)
        return defaultValue;
    BindText(getInt, 1, key);
    int value = defaultValue;
    if (sqlite3_step(getInt) == SQLITE_ROW && sqlite3_column_type(getInt, 0) == SQLITE_INTEGER) {
        sqlite3_int64 stored = sqlite3_column_int64(getInt, 0);
        if (stored >= INT32_MIN && stored <= INT32_MAX)
            value = static_cast<int>(stored);
    }
    Finish(getInt);
    return value;
}

void KeyValueStore::SetInt(std::string_view key, int value) {
    if (!setInt)
        return;
    BindText(setInt, 1, key);
    sqlite3_bind_int(setInt, 2, value);
    if (sqlite3_step(setInt) != SQLITE_DONE)
        Log("Store: cannot write " + std::string(key) + ": " + sqlite3_errmsg(db));
    Finish(setInt);
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view defaultValue) const {
    if (!getString)
        return std::string(defaultValue);
    BindText(getString, 1, key);
    std::string value(defaultValue);
    if (sqlite3_step(getString) == SQLITE_ROW && sqlite3_column_type(getString, 0) == SQLITE_TEXT) {
        auto text = reinterpret_cast<const char*>(sqlite3_column_text(getString, 0));
        value.assign(text, static_cast<size_t>(sqlite3_column_bytes(getString, 0)));
    }
    Finish(getString);
    return value;
}

void KeyValueStore::SetString(std::string_view key, std::string_view value) {
    if (!setString)
        return;
    BindText(setString, 1, key);
    BindText(setString, 2, value);
    if (sqlite3_step(setString) != SQLITE_DONE)
        Log("Store: cannot write " + std::string(key) + ": " + sqlite3_errmsg(db));
    Finish(setString);
}

} // namespace engine
