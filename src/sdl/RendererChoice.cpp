#include "sdl/RendererChoice.h"

#include "engine/Core/Settings.h"
#include "engine/Log.h"
#include "engine/Store/KeptFiles.h"

#include <SDL.h>
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace sdl {

namespace {

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

std::optional<int64_t> Modified(const std::filesystem::path& file) {
    std::error_code error;
    auto time = std::filesystem::last_write_time(file, error);
    if (error)
        return std::nullopt;
    return static_cast<int64_t>(time.time_since_epoch().count());
}

// "key value" of one line; the value is the rest of the line.
std::pair<std::string_view, std::string_view> Split(std::string_view line) {
    size_t space = line.find(' ');
    if (space == std::string_view::npos)
        return {line, {}};
    return {line.substr(0, space), line.substr(space + 1)};
}

std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        size_t end = text.find('\n');
        lines.push_back(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    }
    return lines;
}

} // namespace

std::optional<DrawingPath> ForcedDrawingPath(const engine::Settings& settings) {
    std::string value = Lower(settings.GetStringOrEnv("ZOBRINEL_RENDERER", "renderer", "auto"));
    if (value == "gpu")
        return DrawingPath::Gpu;
    if (value == "software")
        return DrawingPath::Software;
    if (value != "auto")
        engine::Log("Renderer: unknown renderer \"" + value + "\" (gpu, software or auto); deciding as auto");
    return std::nullopt;
}

bool IsSoftwareRasteriser(std::string_view glRenderer) {
    std::string name = Lower(glRenderer);
    for (const char* emulated : {"llvmpipe", "softpipe", "swrast", "software rasterizer"})
        if (name.find(emulated) != std::string::npos)
            return true;
    return false;
}

std::string FormatKeptChoice(const KeptChoice& choice) {
    std::string text = "# How this machine draws the game, found out by asking OpenGL; asked again when the\n"
                       "# video driver or a library below changes. Delete this file to ask again.\n";
    text += "video " + choice.videoDriver + "\n";
    text += "renderer " + choice.renderer + "\n";
    text += std::string("path ") + (choice.path == DrawingPath::Gpu ? "gpu" : "software") + "\n";
    for (const LibraryStamp& library : choice.libraries)
        text += "library " + std::to_string(library.modified) + " " + library.path.string() + "\n";
    return text;
}

std::optional<KeptChoice> ParseKeptChoice(std::string_view text) {
    KeptChoice choice;
    bool video = false, renderer = false, path = false;
    for (std::string_view line : Lines(text)) {
        if (line.empty() || line.front() == '#')
            continue;
        auto [key, value] = Split(line);
        if (key == "video") {
            choice.videoDriver = value;
            video = true;
        } else if (key == "renderer") {
            choice.renderer = value;
            renderer = true;
        } else if (key == "path" && (value == "gpu" || value == "software")) {
            choice.path = value == "gpu" ? DrawingPath::Gpu : DrawingPath::Software;
            path = true;
        } else if (key == "library") {
            auto [stamp, file] = Split(value);
            int64_t modified = 0;
            auto [end, error] = std::from_chars(stamp.data(), stamp.data() + stamp.size(), modified);
            if (error != std::errc{} || end != stamp.data() + stamp.size() || file.empty())
                return std::nullopt;
            choice.libraries.push_back({std::filesystem::path(file), modified});
        } else {
            return std::nullopt;
        }
    }
    if (!video || !renderer || !path || choice.libraries.empty())
        return std::nullopt;
    return choice;
}

bool StillHolds(const KeptChoice& choice, std::string_view videoDriver) {
    if (choice.videoDriver != videoDriver || choice.libraries.empty())
        return false;
    return std::all_of(choice.libraries.begin(), choice.libraries.end(), [](const LibraryStamp& library) {
        return Modified(library.path) == library.modified;
    });
}

std::optional<ProbeReport> ParseProbeReport(std::string_view output) {
    ProbeReport report;
    bool answered = false;
    for (std::string_view line : Lines(output)) {
        auto [key, value] = Split(line);
        if (key == "renderer") {
            report.renderer = value;
            answered = true;
        } else if (key == "library" && !value.empty() &&
                   std::find(report.libraries.begin(), report.libraries.end(), value) ==
                       report.libraries.end()) {
            report.libraries.emplace_back(value);
        }
    }
    if (!answered)
        return std::nullopt;
    return report;
}

KeptChoice ChoiceOf(const ProbeReport& report, std::string videoDriver) {
    KeptChoice choice;
    choice.videoDriver = std::move(videoDriver);
    choice.renderer = report.renderer;
    bool real = !report.renderer.empty() && !IsSoftwareRasteriser(report.renderer);
    choice.path = real ? DrawingPath::Gpu : DrawingPath::Software;
    // Only shared libraries: a driver also maps its shader cache, devices and shared memory, which
    // change with every use and say nothing of its version.
    for (const std::filesystem::path& library : report.libraries) {
        std::string name = library.filename().string();
        bool shared = name.ends_with(".so") || name.find(".so.") != std::string::npos;
        std::error_code error;
        if (!shared || !std::filesystem::is_regular_file(library, error))
            continue;
        if (auto modified = Modified(library))
            choice.libraries.push_back({library, *modified});
    }
    return choice;
}

std::optional<ProbeReport> RunProbe(const std::filesystem::path& program,
                                    std::chrono::milliseconds patience) {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0)
        return std::nullopt;
    // Made before the fork: the child of a process with threads may only make system calls.
    std::string name = program.string();
    char* argv[] = {name.data(), nullptr};
    pid_t game = getpid();
    pid_t child = fork();
    if (child == 0) {
        // A group of its own, so that whatever it starts can be ended with it, and an end of its own
        // when the game's ends first (strictly, when the thread that started it ends).
        setpgid(0, 0);
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != game)
            _exit(127);
        if (fds[1] == STDOUT_FILENO)
            fcntl(STDOUT_FILENO, F_SETFD, 0);
        else
            dup2(fds[1], STDOUT_FILENO);
        execv(name.c_str(), argv);
        _exit(127);
    }
    close(fds[1]);
    if (child < 0) {
        close(fds[0]);
        return std::nullopt;
    }
    setpgid(child, child);
    fcntl(fds[0], F_SETFL, O_NONBLOCK);
    // Its end wakes the wait at once; without pidfds it is looked for every few milliseconds.
    int ended = static_cast<int>(syscall(SYS_pidfd_open, child, 0));

    // Neither a driver that hangs nor one that prints without end may hold up the game's start.
    auto deadline = std::chrono::steady_clock::now() + patience;
    std::string output;
    bool open = true, overflowed = false, exited = false;
    // Takes what the pipe holds now, until it ends or says more than a probe says.
    auto drain = [&] {
        char buffer[4096];
        while (open) {
            ssize_t got = read(fds[0], buffer, sizeof buffer);
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0 && errno == EAGAIN)
                return;
            if (got <= 0) {
                open = false;
            } else if (output.size() + static_cast<size_t>(got) > probeOutputLimit) {
                overflowed = true;
                return;
            } else {
                output.append(buffer, static_cast<size_t>(got));
            }
        }
    };
    while (true) {
        siginfo_t info{};
        exited = waitid(P_PID, static_cast<id_t>(child), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
                 info.si_pid == child;
        // Read whatever the time: a game paused past the deadline still takes an answer given in it.
        drain();
        auto left =
            std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
        if (exited || overflowed || left <= 0)
            break;
        pollfd waits[2];
        nfds_t count = 0;
        if (ended >= 0)
            waits[count++] = {ended, POLLIN, 0};
        if (open)
            waits[count++] = {fds[0], POLLIN, 0};
        poll(waits, count, ended >= 0 ? static_cast<int>(left) : std::min(static_cast<int>(left), 5));
    }
    close(fds[0]);
    // Its group goes before it is reaped, while its id cannot yet be anyone else's.
    kill(-child, SIGKILL);
    kill(child, SIGKILL);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (ended >= 0)
        close(ended);
    // A probe that failed or crashed may have printed anything before it did.
    if (!exited || overflowed || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return ParseProbeReport(output);
}

std::filesystem::path ProbeProgram() {
    std::error_code error;
    std::filesystem::path game = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        return {};
    return game.parent_path() / ZOBRINEL_GL_PROBE_NAME;
}

DrawingPath ChooseDrawingPath(const engine::Settings& settings, const std::filesystem::path& dataFolder,
                              const std::filesystem::path& probe) {
    if (auto forced = ForcedDrawingPath(settings))
        return *forced;
    const char* driver = SDL_GetCurrentVideoDriver();
    std::string video = driver ? driver : "";
    std::filesystem::path file =
        dataFolder.empty() ? std::filesystem::path() : dataFolder / keptChoiceFileName;
    if (!file.empty())
        if (auto text = engine::ReadKeptFile(file, keptChoiceLimit))
            if (auto kept = ParseKeptChoice(*text); kept && StillHolds(*kept, video))
                return kept->path;

    auto report = RunProbe(probe);
    if (!report) {
        engine::Log("Renderer: could not ask OpenGL which renderer draws; trying the GPU");
        return DrawingPath::Gpu;
    }
    KeptChoice choice = ChoiceOf(*report, video);
    engine::Log("Renderer: OpenGL draws with " + (report->renderer.empty() ? "nothing" : report->renderer) +
                (choice.path == DrawingPath::Gpu ? "; drawing with the GPU" : "; drawing in software"));
    // Without libraries to key it by, the choice could never be decided again: it is not kept.
    if (file.empty() || choice.libraries.empty())
        return choice.path;
    std::error_code error;
    std::filesystem::create_directories(dataFolder, error);
    if (!engine::WriteKeptFile(file, {FormatKeptChoice(choice)}))
        engine::Log("Renderer: cannot keep the renderer choice in " + file.string() +
                    "; deciding at every start");
    return choice.path;
}

} // namespace sdl
