#include "sdl/WindowSettings.h"

#include "engine/Core/Settings.h"
#include "engine/Log.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <limits>
#include <nlohmann/json.hpp>

namespace {

using sdl::WindowSize;

TEST(WindowSettings, SizesParseOnlyAsTwoPositiveWholeNumbers) {
    struct Case {
        const char* text;
        std::optional<WindowSize> size;
    } cases[] = {
        {"1280x720", WindowSize{1280, 720}},
        {"1920x1080", WindowSize{1920, 1080}},
        {"1280", std::nullopt},
        {"x720", std::nullopt},
        {"1280x", std::nullopt},
        {"0x720", std::nullopt},
        {"-1280x720", std::nullopt},
        {"1280x720px", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sdl::ParseWindowSize(c.text), c.size) << c.text;
}

TEST(WindowSettings, TheEnvironmentOverridesTheSettingWhichOverridesTheDefault) {
    engine::Settings none;
    engine::Settings set(nlohmann::json{{"window", "1600x900"}, {"safeAreaWidth", 1400}});
    engine::Settings broken(nlohmann::json{{"window", "big"}});
    unsetenv("ZOBRINEL_WINDOW");
    unsetenv("ZOBRINEL_SAFE_AREA_WIDTH");
    EXPECT_EQ(sdl::WindowSizeFrom(none), (WindowSize{1280, 720}));
    EXPECT_EQ(sdl::WindowSizeFrom(broken), (WindowSize{1280, 720}));
    EXPECT_EQ(sdl::WindowSizeFrom(set), (WindowSize{1600, 900}));
    EXPECT_EQ(sdl::SafeAreaWidthFrom(none), 0);
    EXPECT_EQ(sdl::SafeAreaWidthFrom(set), 1400);
    setenv("ZOBRINEL_WINDOW", "1920x1080", 1);
    setenv("ZOBRINEL_SAFE_AREA_WIDTH", "1700", 1);
    EXPECT_EQ(sdl::WindowSizeFrom(set), (WindowSize{1920, 1080}));
    EXPECT_EQ(sdl::SafeAreaWidthFrom(set), 1700);
    unsetenv("ZOBRINEL_WINDOW");
    unsetenv("ZOBRINEL_SAFE_AREA_WIDTH");
}

TEST(WindowSettings, ASafeAreaWidthThatIsNoNumberLeavesTheWholeWindowWithALogLine) {
    engine::Settings none;
    for (const char* value : {"nan", "inf", "-inf", "NaN(1)"}) {
        setenv("ZOBRINEL_SAFE_AREA_WIDTH", value, 1);
        std::vector<std::string> lines;
        engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
        EXPECT_EQ(sdl::SafeAreaWidthFrom(none), 0) << value;
        engine::SetLogSink({});
        ASSERT_EQ(lines.size(), 1u) << value;
        EXPECT_NE(lines[0].find(value), std::string::npos) << lines[0];
    }
    unsetenv("ZOBRINEL_SAFE_AREA_WIDTH");
    EXPECT_EQ(sdl::SafeAreaFor(1280, 720, std::numeric_limits<float>::quiet_NaN()).width, 1280);
}

TEST(WindowSettings, TheSafeAreaIsTheWholeWindowUnlessNarrowedToACentredBand) {
    auto whole = sdl::SafeAreaFor(1280, 720, 0);
    EXPECT_EQ(whole.x, 0);
    EXPECT_EQ(whole.width, 1280);
    EXPECT_EQ(whole.height, 720);
    EXPECT_EQ(sdl::SafeAreaFor(1280, 720, 2000).width, 1280);
    auto band = sdl::SafeAreaFor(2340, 1080, 2210);
    EXPECT_EQ(band.x, 65);
    EXPECT_EQ(band.y, 0);
    EXPECT_EQ(band.width, 2210);
    EXPECT_EQ(band.height, 1080);
}

} // namespace
