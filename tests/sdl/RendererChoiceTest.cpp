#include "sdl/RendererChoice.h"

#include "engine/Core/Settings.h"
#include "engine/Log.h"
#include "sdl/Window.h"
#include "support/TempDir.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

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

} // namespace
