#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Settings;
}

namespace sdl {

// What the window draws with: the GPU through SDL's accelerated renderer, or SDL's software
// renderer straight into the window's framebuffer.
enum class DrawingPath { Gpu, Software };

// ZOBRINEL_RENDERER, else the "renderer" setting: "gpu" or "software" force that path; "auto" (or
// nothing) lets the machine decide. Anything else is logged and decides as "auto".
std::optional<DrawingPath> ForcedDrawingPath(const engine::Settings& settings);

// An emulated GPU: OpenGL drawn by the CPU, slower and far heavier than SDL's own software renderer.
bool IsSoftwareRasteriser(std::string_view glRenderer);

// A library the GL driver brought in, as it was when the choice was made.
struct LibraryStamp {
    std::filesystem::path path;
    int64_t modified = 0; // the file clock's ticks
    friend bool operator==(const LibraryStamp&, const LibraryStamp&) = default;
};

// A decision kept in the data folder. It holds while the video driver is the same and every
// library is still there with its modification time: a driver update or a new driver decides again.
struct KeptChoice {
    std::string videoDriver;
    std::string renderer; // GL_RENDERER, empty when no accelerated renderer could be made
    DrawingPath path = DrawingPath::Software;
    std::vector<LibraryStamp> libraries;
    friend bool operator==(const KeptChoice&, const KeptChoice&) = default;
};

std::string FormatKeptChoice(const KeptChoice& choice);
// None for anything that is not a whole kept choice.
std::optional<KeptChoice> ParseKeptChoice(std::string_view text);
bool StillHolds(const KeptChoice& choice, std::string_view videoDriver);

// What the probe found, from its output; none when it did not report.
struct ProbeReport {
    std::string renderer;
    std::vector<std::filesystem::path> libraries;
};
std::optional<ProbeReport> ParseProbeReport(std::string_view output);
// The decision of a report: the GPU only when a real one draws.
KeptChoice ChoiceOf(const ProbeReport& report, std::string videoDriver);

// A probe says a couple of kilobytes; more is not a probe's report.
inline constexpr size_t probeOutputLimit = 16 * 1024;

// Runs the probe program and reads its report. None unless it ends by itself within `patience`,
// successfully and having said at most probeOutputLimit. Whatever the outcome, it and what it
// started in its process group have ended when this returns, it reaped; and it ends with the game
// should the game end first.
std::optional<ProbeReport> RunProbe(const std::filesystem::path& program,
                                    std::chrono::milliseconds patience = std::chrono::seconds(5));
// The probe beside the game's own executable, where the two are built and go together.
std::filesystem::path ProbeProgram();

// The file the choice is kept in, and the most it can hold: a report's libraries with their times.
inline constexpr const char* keptChoiceFileName = "renderer-choice.txt";
inline constexpr size_t keptChoiceLimit = 4 * probeOutputLimit;

// Forced by the setting, else kept in `dataFolder` and still holding, else found out by the probe
// and kept there (written only here, where the folder is the game's own; an empty folder or one
// that cannot be written just means finding out at every start). When nothing can be found out,
// the GPU path is tried as it always was. Call after SDL's video is up.
DrawingPath ChooseDrawingPath(const engine::Settings& settings, const std::filesystem::path& dataFolder,
                              const std::filesystem::path& probe = ProbeProgram());

} // namespace sdl
