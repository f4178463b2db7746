#pragma once

#include "support/Bounded.h"

#include <atomic>
#include <chrono>
#include <filesystem>
#include <optional>

struct sqlite3;

namespace testsupport {

// Another program's connection to a store file, holding its write lock (or, with `everything`, the
// whole file, readers too) until it is freed or goes.
class StoreHeldElsewhere {
public:
    enum class Hold { writes, everything };
    explicit StoreHeldElsewhere(const std::filesystem::path& file, Hold hold = Hold::writes);
    ~StoreHeldElsewhere();
    StoreHeldElsewhere(const StoreHeldElsewhere&) = delete;
    StoreHeldElsewhere& operator=(const StoreHeldElsewhere&) = delete;

    bool Held() const { return held; }
    void Free();
    // Frees it from a thread of its own after `delay`, as a program done with its work.
    void FreeAfter(std::chrono::milliseconds delay);

    // Runs `sql` on the file as another program would (a trigger that refuses a key, say).
    static bool Run(const std::filesystem::path& file, const char* sql);

private:
    sqlite3* db = nullptr;
    std::atomic<bool> held{false};
    std::optional<Thread> freer;
};

} // namespace testsupport
