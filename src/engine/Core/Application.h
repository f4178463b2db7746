#pragma once

#include <string>
#include <vector>

namespace engine {

struct SafeArea {
    float x = 0, y = 0, width = 0, height = 0;
};

enum class PlatformKind { Desktop, Android };

// What the device does for the game: the back end's (the window) or, headless, a recorder.
class Platform {
public:
    virtual ~Platform() = default;
    virtual void OpenUrl(const std::string& url) = 0;
    virtual void MoveToBackground() = 0;
};

// The screen, the version and identity of the app, and the device services.
class Application {
public:
    int ScreenWidth() const { return width; }
    int ScreenHeight() const { return height; }
    const SafeArea& GetSafeArea() const { return safeArea; }
    // The safe area follows the screen unless set apart.
    void SetScreen(int screenWidth, int screenHeight);
    void SetSafeArea(SafeArea area) { safeArea = area; }

    const std::string& Version() const { return version; }
    void SetVersion(std::string value) { version = std::move(value); }
    PlatformKind Kind() const { return kind; }
    void SetKind(PlatformKind value) { kind = value; }

    // Handed to the platform as data, never to a shell.
    void OpenUrl(const std::string& url);
    void MoveToBackground();
    void SetPlatform(Platform* value) { platform = value; }

    // Headless runs keep what was asked for.
    const std::vector<std::string>& OpenedUrls() const { return openedUrls; }
    int BackgroundMoves() const { return backgroundMoves; }

private:
    int width = 1280, height = 720;
    SafeArea safeArea{0, 0, 1280, 720};
    std::string version = "1.0.0";
    PlatformKind kind = PlatformKind::Desktop;
    Platform* platform = nullptr;
    std::vector<std::string> openedUrls;
    int backgroundMoves = 0;
};

} // namespace engine
