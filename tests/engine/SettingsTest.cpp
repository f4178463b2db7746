#include "engine/Core/Settings.h"

#include "engine/Log.h"
#include "support/TempDir.h"

#include <fstream>
#include <gtest/gtest.h>

namespace {

TEST(Settings, AnyFileThatIsNotASettingsObjectGivesTheDefaultsWithOneLogLine) {
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> make;
    } cases[] = {
        {"missing", [](const std::filesystem::path&) {}},
        {"a folder", [](const std::filesystem::path& file) { std::filesystem::create_directories(file); }},
        {"not JSON", [](const std::filesystem::path& file) { std::ofstream(file) << "{\"window\": "; }},
        {"a JSON array", [](const std::filesystem::path& file) { std::ofstream(file) << "[1, 2]"; }},
    };
    for (const Case& c : cases) {
        testsupport::TempDir dir;
        auto file = dir.Path() / "settings.json";
        c.make(file);
        std::vector<std::string> lines;
        engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
        engine::Settings settings = engine::Settings::Load(file);
        engine::SetLogSink({});
        EXPECT_EQ(settings.GetString("window", "default"), "default") << c.name;
        ASSERT_EQ(lines.size(), 1u) << c.name;
        EXPECT_NE(lines[0].find(file.string()), std::string::npos) << lines[0];
    }
}

TEST(Settings, AReadableFileGivesItsValues) {
    testsupport::TempDir dir;
    auto file = dir.Path() / "settings.json";
    std::ofstream(file) << R"({"window": "1600x900", "safeAreaWidth": 1400})";
    engine::Settings settings = engine::Settings::Load(file);
    EXPECT_EQ(settings.GetString("window"), "1600x900");
    EXPECT_EQ(settings.GetInt("safeAreaWidth", 0), 1400);
}

} // namespace
