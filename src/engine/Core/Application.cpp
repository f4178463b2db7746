#include "engine/Core/Application.h"

namespace engine {

void Application::SetScreen(int screenWidth, int screenHeight) {
    width = screenWidth;
    height = screenHeight;
    safeArea = {0, 0, static_cast<float>(width), static_cast<float>(height)};
}

void Application::OpenUrl(const std::string& url) {
    openedUrls.push_back(url);
    if (platform)
        platform->OpenUrl(url);
}

void Application::MoveToBackground() {
    ++backgroundMoves;
    if (platform)
        platform->MoveToBackground();
}

} // namespace engine
