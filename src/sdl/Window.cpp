#include "sdl/Window.h"

#include "engine/Core/Engine.h"
#include "engine/Log.h"
#include "sdl/DeferredAudioDevice.h"
#include "sdl/RendererChoice.h"
#include "sdl/WindowSettings.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string_view>
#include <thread>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace sdl {

// ---- SDL for the process ----

System::System() {
#ifdef __GLIBC__
    // Pictures and their textures are large and made at passing moments, many on worker threads.
    // Mapped and unmapped whole, a freed one goes back to the system at once; left to the
    // allocator, whose threshold for that grows with each large block freed, they stay resident in
    // the workers' heaps (3 to 4 MB at 1280x720 once the hidden panels are rasterised).
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
    // A touch arrives once, as a finger, not again as a synthesised mouse click.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    ok = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
    if (!ok)
        engine::Log(std::string("SDL: ") + SDL_GetError());
    // SDL works out the CPU's features on first use, unguarded. Two threads asking first at once
    // (the sound's worker and a rasteriser's) can leave it sure there is no SSE2, and on x86-64 it
    // then has no audio converter at all: every clip fails to load. Asked here, before any thread.
    SDL_HasSSE2();
}

System::~System() {
    SDL_Quit();
}

// ---- The window ----

namespace {

// The video drivers that draw into memory: nobody sees them. Tests and tools name them on purpose.
bool DrawsNowhere(std::string_view driver) {
    return driver == "offscreen" || driver == "dummy";
}

// SDL_VIDEODRIVER (or its hint) names `driver`, alone or in its comma-separated list.
bool AskedFor(std::string_view driver) {
    const char* hint = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    for (std::string_view asked = hint ? hint : ""; !asked.empty();) {
        size_t comma = asked.find(',');
        std::string_view name = asked.substr(0, comma);
        if (name.size() == driver.size() && SDL_strncasecmp(name.data(), driver.data(), name.size()) == 0)
            return true;
        asked = comma == std::string_view::npos ? std::string_view{} : asked.substr(comma + 1);
    }
    return false;
}

} // namespace

Window::Window(engine::Engine& engine, const std::filesystem::path& dataFolder) : engine(engine) {
    // Without a display SDL falls back to a driver that draws nowhere: the game would run unseen,
    // holding its data folder. It says so and opens nothing, before anything is kept.
    if (const char* driver = SDL_GetCurrentVideoDriver();
        !driver || (DrawsNowhere(driver) && !AskedFor(driver))) {
        engine::Log(
            std::string("Cannot open the window: there is no display to draw on (SDL's video driver is ") +
            (driver ? driver : "none") + "); set DISPLAY or WAYLAND_DISPLAY to the display to play on");
        return;
    }
    // The software renderer copies straight into the window: through a GL texture it would map the
    // whole GL driver for one copy a frame.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    DrawingPath path = ChooseDrawingPath(engine.GetSettings(), dataFolder);
    WindowSize size = WindowSizeFrom(engine.GetSettings());
    window.reset(SDL_CreateWindow("Zobrinel", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                  size.height, SDL_WINDOW_SHOWN));
    if (!window) {
        engine::Log(std::string("Cannot open the window: ") + SDL_GetError());
        return;
    }
    if (path == DrawingPath::Gpu)
        target.reset(
            SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    if (!target)
        target.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE));
    // A video driver with no framebuffer of its own for software drawing still has OpenGL.
    if (!target && path == DrawingPath::Software)
        target.reset(
            SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    if (!target) {
        engine::Log(std::string("Cannot draw in the window: ") + SDL_GetError());
        return;
    }
    // Made after the renderer, which sets SDL's hints as it goes: SDL does not guard them between
    // threads, and the sound's worker reads them.
    auto deferred = std::make_unique<DeferredAudioDevice>([&engine] { return engine.Now(); });
    sound = deferred.get();
    engine.SetAudioDevice(std::move(deferred));

    // SDL's software renderer claims vsync whatever it draws into; into the window's own
    // framebuffer it has none.
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(target.get(), &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE) ||
        !(info.flags & SDL_RENDERER_PRESENTVSYNC)) {
        // Without vsync nothing else holds the loop to the display's pace.
        SDL_DisplayMode mode{};
        int rate = 60;
        if (SDL_GetCurrentDisplayMode(std::max(0, SDL_GetWindowDisplayIndex(window.get())), &mode) == 0 &&
            mode.refresh_rate > 0)
            rate = mode.refresh_rate;
        frameTicks = SDL_GetPerformanceFrequency() / static_cast<uint64_t>(rate);
    }
    // One pixel per unit: the screen is what the renderer draws on, whatever the window reports.
    SDL_GetRendererOutputSize(target.get(), &width, &height);
    engine.SetScreen(width, height);
    auto& application = engine.GetApplication();
    application.SetSafeArea(SafeAreaFor(width, height, SafeAreaWidthFrom(engine.GetSettings())));
    application.SetKind(engine::PlatformKind::Desktop);
    platform = std::make_unique<DesktopPlatform>(window.get());
    application.SetPlatform(platform.get());
    renderer = std::make_unique<Renderer>(target.get(), engine,
                                          dataFolder.empty() ? dataFolder : dataFolder / "pictures");
    // Into the window's own framebuffer, what the last frame drew stays there.
    if (info.flags & SDL_RENDERER_SOFTWARE)
        renderer->DrawOnlyWhatChanges();

    wakeEvent = SDL_RegisterEvents(1);
    engine.GetQueue().SetWakeHandler([type = wakeEvent] {
        SDL_Event wake{};
        wake.type = type;
        SDL_PushEvent(&wake);
    });
}

Window::~Window() {
    engine.GetQueue().SetWakeHandler({});
    engine.GetApplication().SetPlatform(nullptr);
    renderer.reset();
    target.reset();
    window.reset();
}

int Window::Run() {
    if (!IsOpen())
        return 1;
    // The pictures on screen rasterise on workers while the first frame's tick runs.
    renderer->RasteriseAhead();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    uint64_t last = SDL_GetPerformanceCounter();
    bool running = true, drawn = false;
    while (running) {
        SDL_Event event;
        // Nothing moves: sleep until input, a post from another thread, or the next due work.
        bool busy = engine.IsAnimating() || engine.GetInput().HasQueued() || !engine.GetQueue().Empty();
        if (!busy) {
            std::optional<double> next = engine.SecondsUntilNextWork();
            // Rounded up, so the frame after the wait finds the work due, never a moment early.
            int got = next ? SDL_WaitEventTimeout(&event, static_cast<int>(std::ceil(*next * 1000)))
                           : SDL_WaitEvent(&event);
            if (got)
                Handle(event, running);
        }
        uint64_t woke = SDL_GetPerformanceCounter();
        while (SDL_PollEvent(&event))
            Handle(event, running);
        if (!running)
            break;
        uint64_t now = SDL_GetPerformanceCounter();
        // The first frame waits for nothing.
        if (frameTicks && drawn && now - last < frameTicks) {
            std::this_thread::sleep_for(
                std::chrono::duration<double>(static_cast<double>(frameTicks - (now - last)) / frequency));
            while (SDL_PollEvent(&event))
                Handle(event, running);
            if (!running)
                break;
            now = SDL_GetPerformanceCounter();
            woke = now;
        }
        engine.Tick(static_cast<double>(now - last) / frequency);
        last = now;
        renderer->Draw();
        renderer->Present();
        presentedAt = SDL_GetPerformanceCounter();
        lastFrameWork = presentedAt - woke;
        drawn = true;
    }
    return 0;
}

bool Window::SoundStillOpening() const {
    return sound && sound->StillOpening();
}

engine::Vec2 Window::ToEngine(float x, float y) const {
    int windowWidth = width, windowHeight = height;
    SDL_GetWindowSize(window.get(), &windowWidth, &windowHeight);
    float sx = windowWidth > 0 ? static_cast<float>(width) / static_cast<float>(windowWidth) : 1;
    float sy = windowHeight > 0 ? static_cast<float>(height) / static_cast<float>(windowHeight) : 1;
    return {x * sx, static_cast<float>(height) - y * sy};
}

void Window::Handle(const SDL_Event& event, bool& running) {
    engine::Input& input = engine.GetInput();
    switch (event.type) {
    case SDL_QUIT:
        running = false;
        break;
    case SDL_WINDOWEVENT:
        // Shown again or resized: the framebuffer may not hold the last frame any more.
        if (event.window.event == SDL_WINDOWEVENT_SHOWN || event.window.event == SDL_WINDOWEVENT_EXPOSED ||
            event.window.event == SDL_WINDOWEVENT_RESTORED ||
            event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            renderer->RedrawAll();
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT)
            break;
        // The middle of the pixel under the pointer.
        engine::Vec2 at =
            ToEngine(static_cast<float>(event.button.x) + 0.5f, static_cast<float>(event.button.y) + 0.5f);
        if (event.type == SDL_MOUSEBUTTONDOWN)
            input.PointerDown(at);
        else
            input.PointerUp(at);
        break;
    }
    case SDL_MOUSEMOTION:
        if (event.motion.which != SDL_TOUCH_MOUSEID && (event.motion.state & SDL_BUTTON_LMASK))
            input.PointerMove(ToEngine(static_cast<float>(event.motion.x) + 0.5f,
                                       static_cast<float>(event.motion.y) + 0.5f));
        break;
    case SDL_MOUSEWHEEL: {
        if (event.wheel.which == SDL_TOUCH_MOUSEID)
            break;
        float lines = event.wheel.preciseY * (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f);
        input.Wheel(ToEngine(static_cast<float>(event.wheel.mouseX) + 0.5f,
                             static_cast<float>(event.wheel.mouseY) + 0.5f),
                    lines);
        break;
    }
    // Only the first finger down taps and drags; others are ignored until it lifts.
    case SDL_FINGERDOWN:
        if (!fingerDown) {
            fingerDown = true;
            finger = event.tfinger.fingerId;
            input.PointerDown(ToScreenFraction(event.tfinger.x, event.tfinger.y));
        }
        break;
    case SDL_FINGERMOTION:
        if (fingerDown && event.tfinger.fingerId == finger)
            input.PointerMove(ToScreenFraction(event.tfinger.x, event.tfinger.y));
        break;
    case SDL_FINGERUP:
        if (fingerDown && event.tfinger.fingerId == finger) {
            fingerDown = false;
            input.PointerUp(ToScreenFraction(event.tfinger.x, event.tfinger.y));
        }
        break;
    case SDL_KEYDOWN:
        if (!event.key.repeat &&
            (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK))
            input.BackKey();
        break;
    default:
        break;
    }
}

engine::Vec2 Window::ToScreenFraction(float x, float y) const {
    return {x * static_cast<float>(width), static_cast<float>(height) * (1 - y)};
}

} // namespace sdl
