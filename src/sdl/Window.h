#pragma once

#include "sdl/DesktopPlatform.h"
#include "sdl/Handles.h"
#include "sdl/Renderer.h"

#include <cstdint>
#include <filesystem>
#include <memory>

namespace engine {
class Engine;
}

namespace sdl {

class DeferredAudioDevice;

// SDL itself, for the life of the process: made before the engine and gone after it, so the
// engine's fonts and sound close while SDL is still up.
class System {
public:
    System();
    ~System();
    System(const System&) = delete;
    System& operator=(const System&) = delete;
    bool Ok() const { return ok; }

private:
    bool ok;
};

// The game's one window: fixed size, one pixel per unit, at the display's pace (vsync, else a
// frame cap). Installs the back end into the engine (screen, safe area, fonts, sound, device
// services) and runs the frame loop. Draws with the GPU when there is a real one, else with SDL's
// software renderer; the choice is kept in `dataFolder` (none: decided at every start), which must
// be the game's own, its lock held.
class Window {
public:
    explicit Window(engine::Engine& engine, const std::filesystem::path& dataFolder = {});
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    bool IsOpen() const { return renderer != nullptr; }
    // Until the window is closed; the process's exit code.
    int Run();
    // When the last frame was presented, on SDL's performance counter.
    uint64_t PresentedAt() const { return presentedAt; }
    // How long the last frame worked, from the end of its wait to its present, in the same ticks.
    uint64_t LastFrameWork() const { return lastFrameWork; }
    // True when the sound device is still opening after a short grace: its worker is inside SDL,
    // which must then not be torn down before the process ends.
    bool SoundStillOpening() const;

private:
    void Handle(const SDL_Event& event, bool& running);
    // Window coordinates (y down) to the engine's screen (y up).
    engine::Vec2 ToEngine(float x, float y) const;
    // A touch's place, given as fractions of the window.
    engine::Vec2 ToScreenFraction(float x, float y) const;

    engine::Engine& engine;
    WindowPtr window;
    RendererPtr target;
    std::unique_ptr<Renderer> renderer;
    std::unique_ptr<DesktopPlatform> platform;
    DeferredAudioDevice* sound = nullptr; // the engine's
    uint32_t wakeEvent = 0;
    uint64_t frameTicks = 0; // the shortest frame without vsync; 0 with it
    uint64_t presentedAt = 0;
    uint64_t lastFrameWork = 0;
    int width = 0, height = 0;
    SDL_FingerID finger = 0;
    bool fingerDown = false;
};

} // namespace sdl
