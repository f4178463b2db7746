#pragma once

#include <filesystem>
#include <string>

namespace sdltest {

// The screen shapes a player plays on: 16:9 small and large, the phone shape with its cut-out, and
// 21:9.
struct Screen {
    int width, height;
    float safeAreaWidth; // 0: the whole width
    const char* name;
};

inline const Screen playerScreens[] = {{1280, 720, 0, "1280x720"},
                                       {1920, 1080, 0, "1920x1080"},
                                       {2340, 1080, 2210, "2340x1080-safe2210"},
                                       {2560, 1080, 0, "2560x1080"}};

// Where a screenshot is kept for people to look at, under the build folder: "<name>.png", in
// `folder` when one is given.
inline std::filesystem::path ShotFile(const std::string& folder, const std::string& name) {
    auto path = std::filesystem::path(ZOBRINEL_TEST_BINARY_DIR) / "sdl" / folder;
    std::filesystem::create_directories(path);
    return path / (name + ".png");
}
inline std::filesystem::path ShotFile(const std::string& name) {
    return ShotFile("", name);
}

} // namespace sdltest
