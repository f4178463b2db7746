#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <sys/resource.h>

// Files of every kind planted where the game keeps its own, and a disk that fills up.
namespace testsupport {

void WriteText(const std::filesystem::path& file, const std::string& text);
void MakeFifo(const std::filesystem::path& file);

// Every entry under `folder` (links as links, not followed) with what it holds: a file's bytes, a
// link's target, "<fifo>" or "<folder>".
std::map<std::string, std::string> Snapshot(const std::filesystem::path& folder);

// The process's peak resident memory, in kilobytes, since the last reset (or its start).
long PeakResidentKilobytes();
void ResetPeakResident();

// While it lives, no file of this process grows past `bytes`: writes fail as on a full disk.
class FullDisk {
public:
    explicit FullDisk(uint64_t bytes = 0);
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit before{};
    void (*handler)(int) = nullptr;
};

} // namespace testsupport
