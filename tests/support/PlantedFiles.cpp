#include "support/PlantedFiles.h"

#include <csignal>
#include <fstream>
#include <stdexcept>
#include <sys/stat.h>

namespace testsupport {

namespace fs = std::filesystem;

void WriteText(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

void MakeFifo(const fs::path& file) {
    if (mkfifo(file.c_str(), 0644) != 0)
        throw std::runtime_error("cannot make a FIFO at " + file.string());
}

std::map<std::string, std::string> Snapshot(const fs::path& folder) {
    std::map<std::string, std::string> entries;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        std::string name = entry.path().lexically_relative(folder).string();
        switch (entry.symlink_status().type()) {
        case fs::file_type::symlink:
            entries[name] = "-> " + fs::read_symlink(entry.path()).string();
            break;
        case fs::file_type::fifo:
            entries[name] = "<fifo>";
            break;
        case fs::file_type::directory:
            entries[name] = "<folder>";
            break;
        default: {
            std::ifstream in(entry.path(), std::ios::binary);
            entries[name] = {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        }
        }
    }
    return entries;
}

long PeakResidentKilobytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:"))
            return std::stol(line.substr(6));
    return 0;
}

void ResetPeakResident() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

FullDisk::FullDisk(uint64_t bytes) {
    // Past the limit a write fails with EFBIG, as one fails with ENOSPC, once the signal is ignored.
    handler = std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &before);
    rlimit limit = before;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
}

FullDisk::~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, handler);
}

} // namespace testsupport
