#include "engine/Store/DataFolderLock.h"

#include "engine/Log.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace engine {

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    std::filesystem::path file = folder / fileName;
    fd = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        Log("Data folder: cannot make " + file.string() + " (" + std::strerror(errno) +
            "); playing unlocked");
        return;
    }
    int result;
    do
        result = flock(fd, LOCK_EX | LOCK_NB);
    while (result != 0 && errno == EINTR);
    if (result == 0)
        return;
    heldElsewhere = errno == EWOULDBLOCK;
    if (!heldElsewhere)
        Log("Data folder: cannot lock " + file.string() + " (" + std::strerror(errno) +
            "); playing unlocked");
    close(fd);
    fd = -1;
}

DataFolderLock::~DataFolderLock() {
    if (fd >= 0)
        close(fd);
}

} // namespace engine
