#pragma once

#include <filesystem>

namespace engine {

// One game per data folder: an advisory lock (flock) on a file in the folder, held for the life of
// this object and let go by the system when the process ends, however it ends. The lock file itself
// stays.
class DataFolderLock {
public:
    // Takes the lock, never waiting. A folder that cannot hold the lock file (a read-only disk) gives
    // no lock but no refusal either: nothing can be written there anyway.
    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // False only when another process holds the folder.
    bool Acquired() const { return !heldElsewhere; }
    bool Held() const { return fd >= 0; }

    static constexpr const char* fileName = "zobrinel.lock";

private:
    int fd = -1;
    bool heldElsewhere = false;
};

} // namespace engine
