#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

// The files the game keeps in its data folder beside the store. Anything else found under their
// names (a FIFO, a device, a link to elsewhere, a file of gigabytes) is never waited on, followed or
// read whole, and a write never lands outside the folder nor leaves half a file under the name.
namespace engine {

// One of them, open.
class KeptFile {
public:
    // Opens `file` with `flags` (O_RDONLY, or O_RDWR | O_CREAT to make it) only as a regular file:
    // never through a link, never waiting for a FIFO's other end or a device.
    KeptFile(const std::filesystem::path& file, int flags);
    ~KeptFile();
    KeptFile(KeptFile&& other) noexcept;
    KeptFile& operator=(KeptFile&&) = delete;
    KeptFile(const KeptFile&) = delete;

    bool IsOpen() const { return fd >= 0; }
    bool Missing() const { return missing; }
    // Why it is not open ("a link", "not a regular file", the system's error); empty when it is.
    const std::string& Problem() const { return problem; }
    int Descriptor() const { return fd; }
    uint64_t Size() const { return size; }
    // Exactly `bytes` from `offset`, else false.
    bool ReadAt(uint64_t offset, void* into, size_t bytes) const;

private:
    int fd = -1;
    uint64_t size = 0;
    bool missing = false;
    std::string problem;
};

// `file` open for reading when it is a regular file of at most `maxBytes`; none when there is no
// such file, and none with one log line when it is anything else.
std::optional<KeptFile> OpenKeptFile(const std::filesystem::path& file, uint64_t maxBytes);
// The whole of it, as OpenKeptFile would give it.
std::optional<std::string> ReadKeptFile(const std::filesystem::path& file, uint64_t maxBytes);

// `pieces`, one after the other, as the whole of `file`: written into a temporary file made afresh in
// the same folder, then renamed over `file`, so that a reader finds the old file or the new one and a
// link planted at either name is replaced, never followed. False when it cannot be written, and then
// no temporary file is left; `file` is as it was.
bool WriteKeptFile(const std::filesystem::path& file, std::initializer_list<std::string_view> pieces);

// Removes the temporary files that WriteKeptFile left in `folder` when the process ended before
// renaming them: regular files of its own naming only. Only the folder's one user may call it, at its
// start: another could be writing them.
void RemoveKeptLeftovers(const std::filesystem::path& folder);

} // namespace engine
