#include "engine/Store/KeyValueStore.h"

#include "engine/Log.h"

#include <chrono>
#include <cstdlib>
#include <sqlite3.h>

namespace engine {

namespace {

sqlite3_stmt* PrepareStatement(sqlite3* db, const char* sql) {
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

// How long a store that another program is using is waited for: at start-up, before anything is
// on screen, and then at each write and step, for no longer than a frame or two.
constexpr int startUpWaitMs = 2000;
constexpr int playWaitMs = 25;

// A path as an SQLite URI, every byte but the unreserved ones and '/' escaped.
std::string FileUri(const std::filesystem::path& file) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string uri = "file:";
    for (unsigned char c : file.string()) {
        bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (plain || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += hex[c >> 4];
            uri += hex[c & 15];
        }
    }
    return uri;
}

} // namespace

// ---- Opening ----------------------------------------------------------------------------------

KeyValueStore::KeyValueStore(std::filesystem::path file) : file(std::move(file)) {
    OpenAtStartUp();
    if (db)
        sqlite3_busy_timeout(db, playWaitMs);
}

void KeyValueStore::OpenAtStartUp() {
    std::error_code ignored;
    std::filesystem::create_directories(this->file.parent_path(), ignored);
    if (std::filesystem::exists(this->file, ignored) &&
        !std::filesystem::is_regular_file(this->file, ignored))
        MoveAside();
    switch (Open()) {
    case Opened::ok:
        if (!IsWritable())
            Log("Store: " + this->file.string() + " is read-only; progress is not being saved");
        return;
    case Opened::damaged:
        Close();
        MoveAside();
        if (Open() == Opened::ok)
            return;
        break;
    case Opened::busy:
        Close();
        Log("Store: " + this->file.string() +
            " is in use by another program; it is left alone and nothing "
            "is saved until the next start");
        return;
    case Opened::unwritable:
        Close();
        if (OpenForReading()) {
            Log("Store: " + this->file.string() + " cannot be written; progress is not being saved");
            return;
        }
        break;
    }
    Close();
    Log("Store: cannot open " + this->file.string() + "; settings will not be kept");
}

KeyValueStore::~KeyValueStore() {
    Close();
}

KeyValueStore::Opened KeyValueStore::Open() {
    int result = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (result == SQLITE_OK) {
        sqlite3_busy_timeout(db, startUpWaitMs);
        // WAL with NORMAL sync: each commit reaches the log before the call returns, so a killed
        // process keeps it; only a power cut could lose the last commits.
        const char* schema = "PRAGMA journal_mode=WAL;"
                             "PRAGMA synchronous=NORMAL;"
                             "CREATE TABLE IF NOT EXISTS ints(key TEXT PRIMARY KEY, value INTEGER NOT NULL);"
                             "CREATE TABLE IF NOT EXISTS strings(key TEXT PRIMARY KEY, value TEXT NOT NULL);";
        result = sqlite3_exec(db, schema, nullptr, nullptr, nullptr);
    }
    if (result != SQLITE_OK)
        return Classify(result);
    // A file that opens but is damaged inside shows it here rather than at a later read.
    sqlite3_stmt* check = PrepareStatement(db, "PRAGMA quick_check");
    result = check ? sqlite3_step(check) : sqlite3_errcode(db);
    bool healthy = result == SQLITE_ROW &&
                   std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) == "ok";
    sqlite3_finalize(check);
    if (result == SQLITE_ROW && !healthy)
        return Opened::damaged;
    if (!healthy)
        return Classify(result);
    // A file the process may only read opens all the same; its writes would fail one by one.
    if (!Prepare(sqlite3_db_readonly(db, "main") == 0))
        return Classify(sqlite3_errcode(db));
    return Opened::ok;
}

// Only a file that is not a database, or one corrupt inside, is damaged; a busy one is someone
// else's for now, and anything else (a read-only or full disk, an I/O error) keeps the file as it is.
KeyValueStore::Opened KeyValueStore::Classify(int result) {
    switch (result & 0xff) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
        return Opened::damaged;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return Opened::busy;
    default:
        return Opened::unwritable;
    }
}

// A saved game on a disk that cannot take a write still resumes. Without a way to make its WAL
// index (a read-only or full disk), the file is read as it stands.
bool KeyValueStore::OpenForReading() {
    for (std::string name : {file.string(), FileUri(file) + "?immutable=1"}) {
        int flags = SQLITE_OPEN_READONLY | (name.starts_with("file:") ? SQLITE_OPEN_URI : 0);
        if (sqlite3_open_v2(name.c_str(), &db, flags, nullptr) == SQLITE_OK) {
            sqlite3_busy_timeout(db, startUpWaitMs);
            if (Prepare(false))
                return true;
        }
        Close();
    }
    return false;
}

bool KeyValueStore::Prepare(bool writable) {
    getInt = PrepareStatement(db, "SELECT value FROM ints WHERE key = ?1");
    getString = PrepareStatement(db, "SELECT value FROM strings WHERE key = ?1");
    if (writable) {
        setInt = PrepareStatement(db, "INSERT INTO ints(key, value) VALUES(?1, ?2) "
                                      "ON CONFLICT(key) DO UPDATE SET value = excluded.value");
        setString = PrepareStatement(db, "INSERT INTO strings(key, value) VALUES(?1, ?2) "
                                         "ON CONFLICT(key) DO UPDATE SET value = excluded.value");
    }
    return getInt && getString && (!writable || (setInt && setString));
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
    auto stamp =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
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
    if (!setInt || stepLost)
        return;
    BindText(setInt, 1, key);
    sqlite3_bind_int(setInt, 2, value);
    Wrote(key, sqlite3_step(setInt));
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
    if (!setString || stepLost)
        return;
    BindText(setString, 1, key);
    BindText(setString, 2, value);
    Wrote(key, sqlite3_step(setString));
    Finish(setString);
}

void KeyValueStore::Wrote(std::string_view key, int result) {
    if (result != SQLITE_DONE) {
        std::string failure = "cannot write " + std::string(key) + ": " + sqlite3_errmsg(db);
        if (transactionDepth > 0)
            LoseStep(failure);
        else
            Log("Store: " + failure);
        return;
    }
    if (afterWrite)
        afterWrite();
}

// ---- Transactions -----------------------------------------------------------------------------

KeyValueStore::Transaction::Transaction(KeyValueStore* store) : store(store) {
    if (store)
        store->Begin();
}

KeyValueStore::Transaction::~Transaction() {
    if (store)
        store->End();
}

void KeyValueStore::Begin() {
    if (transactionDepth++ > 0 || !IsWritable())
        return;
    // IMMEDIATE takes the write lock now, so a busy store shows here rather than halfway through.
    char* error = nullptr;
    inTransaction = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, &error) == SQLITE_OK;
    if (!inTransaction)
        LoseStep(std::string("cannot begin a step: ") + (error ? error : sqlite3_errmsg(db)));
    sqlite3_free(error);
}

// Written one by one, what is left of a step would land without what went before; so none of it
// is written, and what is read for the rest of the step is what the store keeps.
void KeyValueStore::LoseStep(const std::string& why) {
    Log("Store: " + why + "; none of the step's writes are kept");
    stepLost = true;
    if (inTransaction && !sqlite3_get_autocommit(db))
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    inTransaction = false;
}

void KeyValueStore::End() {
    if (--transactionDepth > 0)
        return;
    stepLost = false;
    if (!inTransaction)
        return;
    inTransaction = false;
    char* error = nullptr;
    if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, &error) != SQLITE_OK) {
        Log(std::string("Store: cannot commit; the step is not saved: ") + (error ? error : ""));
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    sqlite3_free(error);
}

} // namespace engine
