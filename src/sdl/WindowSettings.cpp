#include "sdl/WindowSettings.h"

#include "engine/Core/Settings.h"
#include "engine/Log.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace sdl {

namespace {

std::optional<int> ParsePositive(std::string_view text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value <= 0)
        return std::nullopt;
    return value;
}

} // namespace

std::optional<WindowSize> ParseWindowSize(std::string_view text) {
    size_t x = text.find('x');
    if (x == std::string_view::npos)
        return std::nullopt;
    auto width = ParsePositive(text.substr(0, x)), height = ParsePositive(text.substr(x + 1));
    if (!width || !height)
        return std::nullopt;
    return WindowSize{*width, *height};
}

WindowSize WindowSizeFrom(const engine::Settings& settings) {
    if (auto size = ParseWindowSize(settings.GetStringOrEnv("ZOBRINEL_WINDOW", "window")))
        return *size;
    return {};
}

float SafeAreaWidthFrom(const engine::Settings& settings) {
    if (const char* value = std::getenv("ZOBRINEL_SAFE_AREA_WIDTH"); value && *value) {
        float width = std::strtof(value, nullptr);
        if (std::isfinite(width))
            return width;
        engine::Log(std::string("ZOBRINEL_SAFE_AREA_WIDTH=") + value +
                    " is not a width; the whole window is used");
        return 0;
    }
    return static_cast<float>(settings.GetInt("safeAreaWidth", 0));
}

engine::SafeArea SafeAreaFor(int screenWidth, int screenHeight, float width) {
    float screen = static_cast<float>(screenWidth);
    if (!std::isfinite(width) || width <= 0 || width >= screen)
        return {0, 0, screen, static_cast<float>(screenHeight)};
    return {(screen - width) / 2, 0, width, static_cast<float>(screenHeight)};
}

} // namespace sdl
