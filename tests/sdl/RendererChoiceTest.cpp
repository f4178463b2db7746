#include "sdl/RendererChoice.h"

#include "engine/Core/Settings.h"
#include "engine/Log.h"
#include "sdl/Window.h"
#include "support/PlantedFiles.h"
#include "support/TempDir.h"

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using sdl::DrawingPath;
namespace fs = std::filesystem;

void Write(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A stand-in for the probe: a script that reports `renderer` and one library, and counts its runs.
fs::path FakeProbe(const fs::path& folder, const std::string& renderer, const fs::path& library) {
    fs::path script = folder / ("probe-" + std::to_string(std::hash<std::string>{}(renderer)));
    Write(script, "#!/bin/sh\necho run >> '" + (folder / "runs").string() + "'\nprintf 'renderer " +
                      renderer + "\\nlibrary " + library.string() + "\\n'\n");
    fs::permissions(script, fs::perms::owner_all);
    return script;
}

fs::path Script(const fs::path& file, const std::string& body) {
    Write(file, "#!/bin/sh\n" + body);
    fs::permissions(file, fs::perms::owner_all);
    return file;
}

std::vector<pid_t> Pids(const fs::path& file) {
    std::ifstream in(file);
    std::vector<pid_t> pids;
    for (pid_t pid; in >> pid;)
        pids.push_back(pid);
    return pids;
}

// Ended within a few seconds: gone, or a zombie only waiting for whoever reaps it.
bool Ends(pid_t pid) {
    for (int wait = 0; wait < 500; ++wait) {
        std::ifstream status("/proc/" + std::to_string(pid) + "/status");
        std::string line;
        while (std::getline(status, line) && !line.starts_with("State:")) {
        }
        if (line.empty() || line.find("zombie") != std::string::npos)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

int Runs(const fs::path& folder) {
    std::ifstream in(folder / "runs");
    int runs = 0;
    for (std::string line; std::getline(in, line);)
        ++runs;
    return runs;
}

TEST(RendererChoice, OnlyEmulatedGpusCountAsSoftwareRasterisers) {
    struct Case {
        const char* renderer;
        bool software;
    } cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Software Rasterizer", true},
        {"Mesa X11 swrast", true},
        {"zink (llvmpipe (LLVM 15.0.6, 256 bits))", true},
        {"AMD Radeon RX 580 Series (polaris10, LLVM 15.0.6, DRM 3.49, 6.1.0)", false},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sdl::IsSoftwareRasteriser(c.renderer), c.software) << c.renderer;
}

TEST(RendererChoice, TheEnvironmentOverridesTheSettingAndUnknownValuesDecideAsAuto) {
    std::vector<std::string> logged;
    engine::SetLogSink([&](std::string_view line) { logged.emplace_back(line); });
    unsetenv("ZOBRINEL_RENDERER");
    EXPECT_EQ(sdl::ForcedDrawingPath(engine::Settings()), std::nullopt);
    EXPECT_EQ(sdl::ForcedDrawingPath(engine::Settings(nlohmann::json{{"renderer", "auto"}})), std::nullopt);
    EXPECT_EQ(sdl::ForcedDrawingPath(engine::Settings(nlohmann::json{{"renderer", "Software"}})),
              DrawingPath::Software);
    engine::Settings gpu(nlohmann::json{{"renderer", "gpu"}});
    EXPECT_EQ(sdl::ForcedDrawingPath(gpu), DrawingPath::Gpu);
    setenv("ZOBRINEL_RENDERER", "software", 1);
    EXPECT_EQ(sdl::ForcedDrawingPath(gpu), DrawingPath::Software);
    EXPECT_TRUE(logged.empty());
    setenv("ZOBRINEL_RENDERER", "vulkan", 1);
    EXPECT_EQ(sdl::ForcedDrawingPath(gpu), std::nullopt);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("vulkan"), std::string::npos);
    unsetenv("ZOBRINEL_RENDERER");
    engine::SetLogSink({});
}

TEST(RendererChoice, AKeptChoiceReadsBackAsWrittenAndAnythingElseIsNone) {
    sdl::KeptChoice choice{"x11",
                           "llvmpipe (LLVM 15.0.6, 256 bits)",
                           DrawingPath::Software,
                           {{"/usr/lib/libGL.so.1", 1699999999123456789}, {"/opt/a driver/lib x.so", -42}}};
    EXPECT_EQ(sdl::ParseKeptChoice(sdl::FormatKeptChoice(choice)), choice);
    sdl::KeptChoice none{"wayland", "", DrawingPath::Gpu, {{"/lib/libEGL.so.1", 7}}};
    EXPECT_EQ(sdl::ParseKeptChoice(sdl::FormatKeptChoice(none)), none);

    for (const char* broken : {
             "",
             "video x11\nrenderer r\nlibrary 1 /lib/libGL.so.1\n",              // no path
             "video x11\nrenderer r\npath fast\nlibrary 1 /lib/libGL.so.1\n",   // unknown path
             "video x11\nrenderer r\npath gpu\n",                               // nothing to key it by
             "video x11\nrenderer r\npath gpu\nlibrary soon /lib/libGL.so.1\n", // not a time
             "video x11\nrenderer r\npath gpu\nlibrary 1\n",                    // no file
             "video x11\nrenderer r\npath gpu\nlibrary 1 /lib/libGL.so.1\ncolour blue\n",
         })
        EXPECT_EQ(sdl::ParseKeptChoice(broken), std::nullopt) << broken;
}

TEST(RendererChoice, AChoiceHoldsUntilTheVideoDriverOrALibraryChanges) {
    testsupport::TempDir folder;
    fs::path library = folder.Path() / "libGL.so.1";
    Write(library, "driver");
    sdl::KeptChoice choice = sdl::ChoiceOf({"llvmpipe", {library}}, "x11");
    ASSERT_EQ(choice.libraries.size(), 1u);
    EXPECT_TRUE(sdl::StillHolds(choice, "x11"));
    EXPECT_FALSE(sdl::StillHolds(choice, "wayland"));

    fs::last_write_time(library, fs::last_write_time(library) + std::chrono::seconds(1));
    EXPECT_FALSE(sdl::StillHolds(choice, "x11"));
    fs::remove(library);
    choice = sdl::ChoiceOf({"llvmpipe", {}}, "x11");
    EXPECT_FALSE(sdl::StillHolds(choice, "x11"));
}

TEST(RendererChoice, TheGpuIsChosenOnlyForARealOneAndKeyedByItsSharedLibraries) {
    testsupport::TempDir folder;
    fs::path library = folder.Path() / "swrast_dri.so", versioned = folder.Path() / "libLLVM-15.so.1",
             cache = folder.Path() / "index";
    for (const fs::path& file : {library, versioned, cache})
        Write(file, "x");
    fs::create_directory(folder.Path() / "device.so");
    std::vector<fs::path> mapped{library,
                                 versioned,
                                 cache,
                                 folder.Path() / "device.so",
                                 folder.Path() / "gone.so",
                                 "/SYSV00000000 (deleted)"};

    sdl::KeptChoice software = sdl::ChoiceOf({"llvmpipe (LLVM 15.0.6, 256 bits)", mapped}, "x11");
    EXPECT_EQ(software.path, DrawingPath::Software);
    ASSERT_EQ(software.libraries.size(), 2u);
    EXPECT_EQ(software.libraries[0].path, library);
    EXPECT_EQ(software.libraries[1].path, versioned);
    EXPECT_EQ(sdl::ChoiceOf({"Mesa Intel(R) UHD Graphics 620", mapped}, "x11").path, DrawingPath::Gpu);
    EXPECT_EQ(sdl::ChoiceOf({"", mapped}, "x11").path, DrawingPath::Software);
}

TEST(RendererChoice, AProbeReportsItsRendererOrIsNone) {
    auto report = sdl::ParseProbeReport(
        "renderer llvmpipe (LLVM 15.0.6)\nlibrary /lib/libGL.so.1\nlibrary /lib/a b.so\n");
    ASSERT_TRUE(report);
    EXPECT_EQ(report->renderer, "llvmpipe (LLVM 15.0.6)");
    EXPECT_EQ(report->libraries, (std::vector<fs::path>{"/lib/libGL.so.1", "/lib/a b.so"}));
    auto nothing = sdl::ParseProbeReport("renderer\n");
    ASSERT_TRUE(nothing);
    EXPECT_EQ(nothing->renderer, "");
    EXPECT_EQ(sdl::ParseProbeReport("Segmentation fault\n"), std::nullopt);
    EXPECT_EQ(sdl::ParseProbeReport(""), std::nullopt);
}

TEST(RendererChoice, AProbeThatCannotRunOrHangsGivesNoReport) {
    testsupport::TempDir folder;
    EXPECT_EQ(sdl::RunProbe(folder.Path() / "missing"), std::nullopt);
    fs::path hanging = folder.Path() / "hanging";
    Write(hanging, "#!/bin/sh\nexec sleep 30\n");
    fs::permissions(hanging, fs::perms::owner_all);
    auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(sdl::RunProbe(hanging, std::chrono::milliseconds(200)), std::nullopt);
    // Ended, not waited for.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
}

TEST(RendererChoice, AProbeThatMisbehavesGivesNoReportAndLeavesNothingRunning) {
    testsupport::TempDir folder;
    fs::path pids = folder.Path() / "pids";
    std::string note = "echo $$ >> '" + pids.string() + "'\n";
    struct Case {
        const char* what;
        std::string body;
    } cases[] = {
        {"closes its output and keeps running", note + "exec >&-\nexec sleep 60\n"},
        {"answers and hangs", note + "echo renderer llvmpipe\nexec sleep 60\n"},
        {"answers and crashes", "echo renderer llvmpipe\nkill -SEGV $$\n"},
        {"answers and fails", "echo renderer llvmpipe\nexit 3\n"},
        {"prints without end", "exec yes 'library /lib/x86_64-linux-gnu/libGL.so.1'\n"},
    };
    for (const Case& c : cases) {
        fs::remove(pids);
        fs::path probe = Script(folder.Path() / "probe", c.body);
        testsupport::ResetPeakResident();
        long before = testsupport::PeakResidentKilobytes();
        auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(sdl::RunProbe(probe, std::chrono::seconds(2)), std::nullopt) << c.what;
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20)) << c.what;
        EXPECT_LT(testsupport::PeakResidentKilobytes() - before, 64 * 1024) << c.what;
        for (pid_t pid : Pids(pids))
            EXPECT_TRUE(Ends(pid)) << c.what;
    }
}

TEST(RendererChoice, AProbeIsTakenAtItsWordWhenItEndsAndWhatItStartedEndsWithIt) {
    testsupport::TempDir folder;
    fs::path pids = folder.Path() / "pids";
    fs::path probe =
        Script(folder.Path() / "probe", "sleep 60 &\necho $! >> '" + pids.string() +
                                            "'\nprintf 'renderer Mesa Intel(R) UHD Graphics 620\\n"
                                            "library /lib/libGL.so.1\\nlibrary /lib/libGL.so.1\\n'\n");
    auto report = sdl::RunProbe(probe, std::chrono::seconds(10));
    ASSERT_TRUE(report);
    EXPECT_EQ(report->renderer, "Mesa Intel(R) UHD Graphics 620");
    EXPECT_EQ(report->libraries, std::vector<fs::path>{"/lib/libGL.so.1"});
    ASSERT_EQ(Pids(pids).size(), 1u);
    EXPECT_TRUE(Ends(Pids(pids)[0]));
}

TEST(RendererChoice, AGamePausedPastTheDeadlineTakesTheAnswerGivenBeforeIt) {
    testsupport::TempDir folder;
    // It answers only once the game is paused; the game carries on after its deadline.
    fs::path probe = Script(folder.Path() / "probe",
                            "while ! grep -q '^State:.*stopped' /proc/$PPID/status; do sleep 0.01; done\n"
                            "echo renderer llvmpipe\n");
    pid_t game = fork();
    if (game == 0)
        _exit(sdl::RunProbe(probe, std::chrono::seconds(1)) ? 0 : 1);
    ASSERT_GT(game, 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    kill(game, SIGSTOP);
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    kill(game, SIGCONT);
    int status = 0;
    ASSERT_EQ(waitpid(game, &status, 0), game);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

// The whole decision, with SDL's video up and stand-in probes.
class ChoosingTheDrawingPath : public ::testing::Test {
protected:
    static void SetUpTestSuite() { setenv("SDL_VIDEODRIVER", "dummy", 1); }
    void SetUp() override {
        ASSERT_TRUE(system.Ok());
        unsetenv("ZOBRINEL_RENDERER");
        library = folder.Path() / "libGL.so.1";
        Write(library, "driver");
        engine::SetLogSink([this](std::string_view line) { logged.emplace_back(line); });
    }
    void TearDown() override { engine::SetLogSink({}); }

    sdl::System system;
    testsupport::TempDir folder;
    fs::path library;
    fs::path data() const { return folder.Path() / "data"; }
    std::vector<std::string> logged;
};

TEST_F(ChoosingTheDrawingPath, TheProbeIsAskedOnceAndAgainOnlyWhenItsLibrariesChange) {
    engine::Settings settings;
    fs::path emulated = FakeProbe(folder.Path(), "llvmpipe (LLVM 15.0.6, 256 bits)", library);
    fs::path real = FakeProbe(folder.Path(), "Mesa Intel(R) UHD Graphics 620", library);

    EXPECT_EQ(sdl::ChooseDrawingPath(settings, data(), emulated), DrawingPath::Software);
    EXPECT_EQ(Runs(folder.Path()), 1);
    auto kept = sdl::ParseKeptChoice(Read(data() / sdl::keptChoiceFileName));
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->videoDriver, "dummy");
    EXPECT_EQ(kept->path, DrawingPath::Software);

    // The kept choice stands: the probe that would say otherwise is not asked.
    EXPECT_EQ(sdl::ChooseDrawingPath(settings, data(), real), DrawingPath::Software);
    EXPECT_EQ(Runs(folder.Path()), 1);

    fs::last_write_time(library, fs::last_write_time(library) + std::chrono::seconds(1));
    EXPECT_EQ(sdl::ChooseDrawingPath(settings, data(), real), DrawingPath::Gpu);
    EXPECT_EQ(Runs(folder.Path()), 2);
    EXPECT_EQ(sdl::ParseKeptChoice(Read(data() / sdl::keptChoiceFileName))->path, DrawingPath::Gpu);
    EXPECT_FALSE(fs::exists(data() / (std::string(sdl::keptChoiceFileName) + ".new")));
}

TEST_F(ChoosingTheDrawingPath, OnlyASaneRegularChoiceFileIsReadAndAnythingElseIsDecidedAgain) {
    fs::path emulated = FakeProbe(folder.Path(), "llvmpipe", library);
    fs::path outside = folder.Path() / "outside", file = data() / sdl::keptChoiceFileName;
    fs::create_directories(outside);
    fs::create_directories(data());
    // A choice the probe would not make, which holds on this machine: followed, it would be taken.
    Write(outside / "choice.txt",
          sdl::FormatKeptChoice(sdl::ChoiceOf({"Mesa Intel(R) UHD Graphics 620", {library}}, "dummy")));
    auto outsideBefore = testsupport::Snapshot(outside);
    struct Case {
        const char* what;
        std::function<void()> plant;
    } cases[] = {
        {"a FIFO", [&] { testsupport::MakeFifo(file); }},
        {"a link to a choice elsewhere", [&] { fs::create_symlink(outside / "choice.txt", file); }},
        {"a link to a device", [&] { fs::create_symlink("/dev/zero", file); }},
        {"a file of 2 GiB",
         [&] {
             Write(file, "");
             fs::resize_file(file, uint64_t(2) << 30);
         }},
    };
    int runs = 0;
    for (const Case& c : cases) {
        fs::remove(file);
        c.plant();
        logged.clear();
        testsupport::ResetPeakResident();
        long before = testsupport::PeakResidentKilobytes();
        EXPECT_EQ(sdl::ChooseDrawingPath(engine::Settings(), data(), emulated), DrawingPath::Software)
            << c.what;
        EXPECT_EQ(Runs(folder.Path()), ++runs) << c.what;
        EXPECT_LT(testsupport::PeakResidentKilobytes() - before, 64 * 1024) << c.what;
        // Said once, then decided as with no file, and kept in its place.
        EXPECT_EQ(logged.size(), 2u) << c.what;
        EXPECT_NE(logged.empty() ? std::string::npos : logged[0].find(file.string()), std::string::npos)
            << c.what;
        EXPECT_EQ(fs::symlink_status(file).type(), fs::file_type::regular) << c.what;
        auto kept = sdl::ParseKeptChoice(Read(file));
        EXPECT_EQ(kept ? kept->renderer : "", "llvmpipe") << c.what;
    }
    EXPECT_EQ(testsupport::Snapshot(outside), outsideBefore);
}

TEST_F(ChoosingTheDrawingPath, AChoiceIsWrittenOnlyInsideTheDataFolderAndOnlyWhole) {
    fs::path emulated = FakeProbe(folder.Path(), "llvmpipe", library);
    fs::path outside = folder.Path() / "outside", file = data() / sdl::keptChoiceFileName;
    fs::create_directories(outside);
    fs::create_directories(data());
    Write(outside / "mine.txt", "someone else's");
    auto outsideBefore = testsupport::Snapshot(outside);
    fs::path fresh = file;
    fresh += ".new";
    for (const fs::path& target : {outside / "mine.txt", outside / "made.txt"}) {
        fs::remove(file);
        fs::remove(fresh);
        fs::create_symlink(target, fresh);
        EXPECT_EQ(sdl::ChooseDrawingPath(engine::Settings(), data(), emulated), DrawingPath::Software);
        EXPECT_TRUE(sdl::ParseKeptChoice(Read(file))) << target;
        EXPECT_EQ(testsupport::Snapshot(outside), outsideBefore) << target;
    }

    // A full disk keeps nothing, not even part of a file.
    fs::remove(file);
    fs::remove(fresh);
    logged.clear();
    {
        testsupport::FullDisk full;
        EXPECT_EQ(sdl::ChooseDrawingPath(engine::Settings(), data(), emulated), DrawingPath::Software);
    }
    ASSERT_FALSE(logged.empty());
    EXPECT_NE(logged.back().find("cannot keep"), std::string::npos) << logged.back();
    EXPECT_TRUE(fs::is_empty(data()));
}

TEST_F(ChoosingTheDrawingPath, WithoutAFolderToKeepItTheProbeIsAskedEveryTime) {
    fs::path emulated = FakeProbe(folder.Path(), "llvmpipe", library);
    EXPECT_EQ(sdl::ChooseDrawingPath(engine::Settings(), {}, emulated), DrawingPath::Software);
    EXPECT_EQ(sdl::ChooseDrawingPath(engine::Settings(), {}, emulated), DrawingPath::Software);
    EXPECT_EQ(Runs(folder.Path()), 2);

    // A folder that cannot be written: said once a start, and decided all the same.
    Write(folder.Path() / "file", "");
    logged.clear();
    EXPECT_EQ(sdl::ChooseDrawingPath(engine::Settings(), folder.Path() / "file" / "data", emulated),
              DrawingPath::Software);
    EXPECT_EQ(Runs(folder.Path()), 3);
    ASSERT_EQ(logged.size(), 2u);
    EXPECT_NE(logged[1].find("cannot keep"), std::string::npos);
}

TEST_F(ChoosingTheDrawingPath, AForcedPathAsksNothingAndKeepsNothing) {
    fs::path emulated = FakeProbe(folder.Path(), "llvmpipe", library);
    engine::Settings gpu(nlohmann::json{{"renderer", "gpu"}});
    EXPECT_EQ(sdl::ChooseDrawingPath(gpu, data(), emulated), DrawingPath::Gpu);
    setenv("ZOBRINEL_RENDERER", "software", 1);
    EXPECT_EQ(sdl::ChooseDrawingPath(gpu, data(), emulated), DrawingPath::Software);
    unsetenv("ZOBRINEL_RENDERER");
    EXPECT_EQ(Runs(folder.Path()), 0);
    EXPECT_FALSE(fs::exists(data() / sdl::keptChoiceFileName));
}

TEST_F(ChoosingTheDrawingPath, WhenNothingCanBeFoundOutTheGpuIsTriedAsBefore) {
    EXPECT_EQ(sdl::ChooseDrawingPath(engine::Settings(), data(), folder.Path() / "missing"),
              DrawingPath::Gpu);
    EXPECT_FALSE(fs::exists(data() / sdl::keptChoiceFileName));
    // The real probe, on a display with no OpenGL at all: software, and nothing to key a choice by.
    EXPECT_EQ(sdl::ChooseDrawingPath(engine::Settings(), data()), DrawingPath::Software);
    EXPECT_FALSE(fs::exists(data() / sdl::keptChoiceFileName));
}

// The game moved to a folder of its own, with a stand-in probe beside it.
class AMovedGame : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(bin);
        std::error_code error;
        fs::create_hard_link(ZOBRINEL_GAME_BINARY, bin / "zobrinel", error);
        if (error)
            fs::copy_file(ZOBRINEL_GAME_BINARY, bin / "zobrinel");
        library = folder.Path() / "libGL.so.1";
        Write(library, "driver");
    }
    void TearDown() override {
        if (game > 0) {
            kill(game, SIGKILL);
            waitpid(game, nullptr, 0);
        }
    }

    void Probe(const std::string& body) { Script(bin / sdl::ProbeProgram().filename(), body); }
    void Start() {
        game = fork();
        if (game == 0) {
            int log = open((folder.Path() / "log").c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
            dup2(log, STDOUT_FILENO);
            dup2(log, STDERR_FILENO);
            setenv("ZOBRINEL_DATA_DIR", data.c_str(), 1);
            setenv("SDL_VIDEODRIVER", "dummy", 1);
            setenv("SDL_AUDIODRIVER", "dummy", 1);
            unsetenv("ZOBRINEL_RENDERER");
            execl((bin / "zobrinel").c_str(), "zobrinel", nullptr);
            _exit(127);
        }
        ASSERT_GT(game, 0);
    }
    // Waits a while for `done`.
    static bool Eventually(const std::function<bool()>& done) {
        for (int wait = 0; wait < 3000 && !done(); ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        return done();
    }

    testsupport::TempDir folder;
    fs::path bin = folder.Path() / "bin", data = folder.Path() / "data", library;
    pid_t game = -1;
};

TEST_F(AMovedGame, AsksTheProbeBesideIt) {
    Probe("printf 'renderer A GPU beside the game\\nlibrary " + library.string() + "\\n'\n");
    Start();
    EXPECT_TRUE(Eventually([&] {
        auto kept = sdl::ParseKeptChoice(Read(data / sdl::keptChoiceFileName));
        return kept && kept->renderer == "A GPU beside the game";
    })) << Read(folder.Path() / "log");
}

TEST_F(AMovedGame, ItsProbeEndsWhenTheGameIsKilled) {
    fs::path pids = folder.Path() / "pids";
    Probe("echo $$ >> '" + pids.string() + "'\nexec sleep 60\n");
    Start();
    ASSERT_TRUE(Eventually([&] { return !Pids(pids).empty(); })) << Read(folder.Path() / "log");
    kill(game, SIGKILL);
    waitpid(game, nullptr, 0);
    game = -1;
    EXPECT_TRUE(Ends(Pids(pids)[0]));
}

} // namespace
