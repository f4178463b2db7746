#pragma once

#include "engine/Core/Application.h"

#include <SDL.h>

namespace sdl {

// The desktop's device services for the window.
class DesktopPlatform : public engine::Platform {
public:
    explicit DesktopPlatform(SDL_Window* window) : window(window) {}

    // The address goes to the system's browser as one argument, never through a shell.
    void OpenUrl(const std::string& url) override;
    void MoveToBackground() override;

private:
    SDL_Window* window;
};

} // namespace sdl
