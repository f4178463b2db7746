#pragma once

#include "engine/Core/Application.h"

#include <optional>
#include <string_view>

namespace engine {
class Settings;
}

namespace sdl {

struct WindowSize {
    int width = 1280, height = 720;
    friend bool operator==(WindowSize, WindowSize) = default;
};

// "1920x1080"; none unless both sides are positive whole numbers.
std::optional<WindowSize> ParseWindowSize(std::string_view text);
// ZOBRINEL_WINDOW, else the "window" setting, else 1280 x 720.
WindowSize WindowSizeFrom(const engine::Settings& settings);

// ZOBRINEL_SAFE_AREA_WIDTH, else the "safeAreaWidth" setting; 0 or less leaves the whole window.
float SafeAreaWidthFrom(const engine::Settings& settings);
// The whole screen, or a centred band `width` wide, as a phone with cut-outs at both ends has.
engine::SafeArea SafeAreaFor(int screenWidth, int screenHeight, float width);

} // namespace sdl
