#pragma once

#include "engine/Store/KeptFiles.h"

#include <filesystem>
#include <optional>

namespace engine {

// One game per data folder: an advisory lock (flock) on a file in the folder, held for the life of
// this object and let go by the system when the process ends, however it ends. The lock file itself
// stays.
class DataFolderLock {
public:
    // Takes the lock, never waiting, and then removes the temporary files that a game ended mid-write
    // left in the folder.
    // A folder that cannot hold the lock file (a read-only disk, something other than a regular file
    // in its place) gives no lock but no refusal either.
    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // False only when another process holds the folder.
    bool Acquired() const { return !heldElsewhere; }
    bool Held() const { return file.has_value(); }

    static constexpr const char* fileName = "zobrinel.lock";

private:
    std::optional<KeptFile> file;
    bool heldElsewhere = false;
};

} // namespace engine
