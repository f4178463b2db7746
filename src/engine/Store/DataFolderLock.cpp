#include "engine/Store/DataFolderLock.h"

#include "engine/Log.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>

namespace engine {

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    std::filesystem::path path = folder / fileName;
    file.emplace(path, O_RDWR | O_CREAT);
    if (!file->IsOpen()) {
        Log("Data folder: cannot make " + path.string() + " (" + file->Problem() + "); playing unlocked");
        file.reset();
        return;
    }
    int result;
    do
        result = flock(file->Descriptor(), LOCK_EX | LOCK_NB);
    while (result != 0 && errno == EINTR);
    if (result == 0) {
        // Ours alone now: what a game ended mid-write left behind can go.
        RemoveKeptLeftovers(folder);
        return;
    }
    heldElsewhere = errno == EWOULDBLOCK;
    if (!heldElsewhere)
        Log("Data folder: cannot lock " + path.string() + " (" + std::strerror(errno) +
            "); playing unlocked");
    file.reset();
}

DataFolderLock::~DataFolderLock() = default;

} // namespace engine
