#include "sdl/DesktopPlatform.h"

#include "engine/Log.h"

namespace sdl {

void DesktopPlatform::OpenUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0)
        engine::Log(std::string("Cannot open a browser: ") + SDL_GetError());
}

void DesktopPlatform::MoveToBackground() {
    SDL_MinimizeWindow(window);
}

} // namespace sdl
