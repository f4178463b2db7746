#include "engine/Store/KeptFiles.h"

#include "engine/Log.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

// A temporary file is its kept file's name and this, then six letters or digits: a name no one
// else gives a file.
constexpr std::string_view temporaryMark = ".zobrinel-new-";
constexpr std::string_view letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr size_t randomLength = 6;

std::string RandomLetters() {
    unsigned char bytes[randomLength];
    if (getrandom(bytes, sizeof bytes, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof bytes)) {
        // Only unlikely to repeat: the exclusive create catches the rest.
        static std::atomic<uint64_t> counter{0};
        uint64_t seed = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
                        (static_cast<uint64_t>(getpid()) << 32) ^ counter.fetch_add(0x9e3779b97f4a7c15);
        for (unsigned char& byte : bytes) {
            byte = static_cast<unsigned char>(seed);
            seed >>= 8;
        }
    }
    std::string text;
    for (unsigned char byte : bytes)
        text += letters[byte % letters.size()];
    return text;
}

bool IsTemporaryName(std::string_view name) {
    if (name.size() <= temporaryMark.size() + randomLength)
        return false;
    std::string_view tail = name.substr(name.size() - randomLength);
    name.remove_suffix(randomLength);
    return name.ends_with(temporaryMark) && tail.find_first_not_of(letters) == std::string_view::npos;
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t wrote = write(fd, bytes.data(), bytes.size());
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0)
            return false;
        bytes.remove_prefix(static_cast<size_t>(wrote));
    }
    return true;
}

} // namespace

KeptFile::KeptFile(const std::filesystem::path& file, int flags) {
    fd = open(file.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) {
        missing = errno == ENOENT || errno == ENOTDIR;
        problem = errno == ELOOP ? "a link" : std::strerror(errno);
        return;
    }
    struct stat status {};
    if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        problem = "not a regular file";
        close(fd);
        fd = -1;
        return;
    }
    size = static_cast<uint64_t>(status.st_size);
}

KeptFile::~KeptFile() {
    if (fd >= 0)
        close(fd);
}

KeptFile::KeptFile(KeptFile&& other) noexcept
    : fd(other.fd), size(other.size), missing(other.missing), problem(std::move(other.problem)) {
    other.fd = -1;
}

bool KeptFile::ReadAt(uint64_t offset, void* into, size_t bytes) const {
    auto* at = static_cast<char*>(into);
    while (bytes > 0) {
        ssize_t got = pread(fd, at, bytes, static_cast<off_t>(offset));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        at += got;
        offset += static_cast<uint64_t>(got);
        bytes -= static_cast<size_t>(got);
    }
    return true;
}

std::optional<KeptFile> OpenKeptFile(const std::filesystem::path& file, uint64_t maxBytes) {
    KeptFile kept(file, O_RDONLY);
    if (kept.Missing())
        return std::nullopt;
    if (kept.IsOpen() && kept.Size() > maxBytes)
        Log("Data folder: ignoring " + file.string() + " (larger than " + std::to_string(maxBytes) +
            " bytes)");
    else if (!kept.IsOpen())
        Log("Data folder: ignoring " + file.string() + " (" + kept.Problem() + ")");
    else
        return kept;
    return std::nullopt;
}

std::optional<std::string> ReadKeptFile(const std::filesystem::path& file, uint64_t maxBytes) {
    auto kept = OpenKeptFile(file, maxBytes);
    if (!kept)
        return std::nullopt;
    std::string text(static_cast<size_t>(kept->Size()), '\0');
    if (!kept->ReadAt(0, text.data(), text.size()))
        return std::nullopt;
    return text;
}

bool WriteKeptFile(const std::filesystem::path& file, std::initializer_list<std::string_view> pieces) {
    std::filesystem::path temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
        temporary = file;
        temporary += std::string(temporaryMark) + RandomLetters();
        fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd < 0 && errno != EEXIST)
            return false;
    }
    if (fd < 0)
        return false;
    bool written = true;
    for (std::string_view piece : pieces)
        written = written && WriteAll(fd, piece);
    // Not synced: a kept file is checked whole when read, and one lost to a crash is made again.
    written = close(fd) == 0 && written;
    if (written && rename(temporary.c_str(), file.c_str()) == 0)
        return true;
    unlink(temporary.c_str());
    return false;
}

void RemoveKeptLeftovers(const std::filesystem::path& folder) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.symlink_status(error).type() == std::filesystem::file_type::regular &&
            IsTemporaryName(entry.path().filename().string()))
            std::filesystem::remove(entry.path(), error);
}

} // namespace engine
