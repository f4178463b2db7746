#pragma once

#include "engine/Anim/Tweens.h"
#include "engine/Audio/AudioDevice.h"
#include "engine/Core/Application.h"
#include "engine/Core/Behaviour.h"
#include "engine/Core/Input.h"
#include "engine/Core/MainThreadQueue.h"
#include "engine/Core/Resources.h"
#include "engine/Core/Settings.h"
#include "engine/Scene/Scene.h"
#include "engine/Text/FontMetrics.h"
#include "engine/Time/Timers.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

// Owns the scene and every engine service and runs the frame. Everything here is main-thread
// only but the main-thread queue.
class Engine {
public:
    // `assets` is the folder of packed resources; its settings.json is read here.
    explicit Engine(std::filesystem::path assets);
    ~Engine();

    Scene& GetScene() { return scene; }
    Tweens& GetTweens() { return tweens; }
    Timers& GetTimers() { return timers; }
    MainThreadQueue& GetQueue() { return queue; }
    Input& GetInput() { return input; }
    Application& GetApplication() { return application; }
    Resources& GetResources() { return resources; }
    const Settings& GetSettings() const { return settings; }
    AudioDevice& GetAudio() { return *audio; }
    FontMetrics& GetFontMetrics() { return *fontMetrics; }

    // The back end replaces the headless defaults before anything is made with them.
    void SetAudioDevice(std::unique_ptr<AudioDevice> device) { audio = std::move(device); }
    void SetFontMetrics(std::unique_ptr<FontMetrics> metrics) { fontMetrics = std::move(metrics); }
    // Sets the screen and sizes the scene's root to it.
    void SetScreen(int width, int height);

    // Awakes the behaviour at once; it starts at the beginning of the next frame.
    void Attach(std::unique_ptr<Behaviour> behaviour);

    // One frame, `seconds` after the last. The order, kept here and nowhere else:
    //   1. start behaviours attached since the last frame;
    //   2. input: queued pointer events, one at a time, and the back key's edge;
    //   3. each behaviour's per-frame step;
    //   4. timed tasks that are due, by due time and then in order;
    //   5. callbacks handed over from other threads;
    //   6. tweens;
    //   7. layout;
    //   8. freeing of destroyed objects.
    // The back end draws after it returns.
    void Tick(double seconds);

    // The engine clock, advanced only by Tick.
    double Now() const { return static_cast<double>(nowMicros) / 1e6; }
    int64_t NowMicros() const { return nowMicros; }

    // For the frame loop: true while something moves on screen.
    bool IsAnimating() const;
    // Seconds until the next timed task or tween start; none when nothing waits.
    std::optional<double> SecondsUntilNextWork() const;
    // Runs layout now (after code that changed sizes needs positions before the next frame).
    void Layout();

private:
    std::filesystem::path assets;
    Settings settings;
    Resources resources;
    Application application;
    Scene scene;
    Input input;
    Tweens tweens;
    Timers timers;
    MainThreadQueue queue;
    std::unique_ptr<AudioDevice> audio;
    std::unique_ptr<FontMetrics> fontMetrics;
    std::vector<std::unique_ptr<Behaviour>> behaviours;
    size_t started = 0;
    int64_t nowMicros = 0;
};

} // namespace engine
