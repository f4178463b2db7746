#include "support/StoreHeldElsewhere.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <thread>

namespace testsupport {

StoreHeldElsewhere::StoreHeldElsewhere(const std::filesystem::path& file, Hold hold) {
    const char* take =
        hold == Hold::writes ? "BEGIN IMMEDIATE" : "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE";
    held = sqlite3_open(file.c_str(), &db) == SQLITE_OK &&
           sqlite3_exec(db, take, nullptr, nullptr, nullptr) == SQLITE_OK;
    EXPECT_TRUE(held) << "cannot hold " << file << ": " << sqlite3_errmsg(db);
}

StoreHeldElsewhere::~StoreHeldElsewhere() {
    freer.reset();
    Free();
    sqlite3_close(db);
}

// Closing is what lets go of a file held in exclusive mode.
void StoreHeldElsewhere::Free() {
    if (!held.exchange(false))
        return;
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    db = nullptr;
}

void StoreHeldElsewhere::FreeAfter(std::chrono::milliseconds delay) {
    freer.emplace([this, delay] {
        std::this_thread::sleep_for(delay);
        Free();
    });
}

bool StoreHeldElsewhere::Run(const std::filesystem::path& file, const char* sql) {
    sqlite3* db = nullptr;
    bool done = sqlite3_open(file.c_str(), &db) == SQLITE_OK &&
                sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    EXPECT_TRUE(done) << sql << ": " << sqlite3_errmsg(db);
    sqlite3_close(db);
    return done;
}

} // namespace testsupport
