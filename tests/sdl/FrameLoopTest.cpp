#include "engine/Core/Engine.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "sdl/Window.h"
#include "support/Bounded.h"
#include "support/Harness.h"

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <gtest/gtest.h>
#include <mutex>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

void Push(SDL_Event event) {
    SDL_PushEvent(&event);
}

void Quit() {
    SDL_Event event{};
    event.type = SDL_QUIT;
    Push(event);
}

struct CountFrames : engine::Behaviour {
    explicit CountFrames(engine::Engine& engine) : engine(engine) {}
    void Update() override {
        ++frames;
        if (engine.GetInput().IsBackPressed()) {
            ++backs;
            Quit();
        }
    }
    engine::Engine& engine;
    int frames = 0, backs = 0;
};

// A real window on SDL's display-less driver, with the packed assets and no sound.
class FrameLoop : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
        setenv("ZOBRINEL_WINDOW", "640x360", 1);
    }

    void SetUp() override {
        ASSERT_TRUE(system.Ok());
        engine = std::make_unique<engine::Engine>(testsupport::SourceAssets());
        window = std::make_unique<sdl::Window>(*engine);
        ASSERT_TRUE(window->IsOpen());
        auto counter = std::make_unique<CountFrames>(*engine);
        frames = counter.get();
        engine->Attach(std::move(counter));
        // Never hang the suite: the window closes after ten seconds whatever happens.
        watchdog = std::thread([this] {
            std::unique_lock lock(mutex);
            if (!done.wait_for(lock, std::chrono::seconds(10), [this] { return finished; }))
                Quit();
        });
    }

    void TearDown() override {
        {
            std::lock_guard lock(mutex);
            finished = true;
        }
        done.notify_all();
        watchdog.join();
        window.reset();
        engine.reset();
    }

    // Runs the loop to its end; the seconds it took.
    double Run() {
        auto start = Clock::now();
        EXPECT_EQ(window->Run(), 0);
        return std::chrono::duration<double>(Clock::now() - start).count();
    }

    sdl::System system;
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<sdl::Window> window;
    CountFrames* frames = nullptr;
    std::thread watchdog;
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
};

TEST_F(FrameLoop, TheScreenIsTheWindowOnePixelPerUnit) {
    EXPECT_EQ(engine->GetApplication().ScreenWidth(), 640);
    EXPECT_EQ(engine->GetApplication().ScreenHeight(), 360);
    EXPECT_EQ(engine->GetApplication().GetSafeArea().width, 640);
    EXPECT_EQ(engine->GetScene().Root().GetSize(), (engine::Vec2{640, 360}));
    EXPECT_EQ(engine->GetApplication().Kind(), engine::PlatformKind::Desktop);
}

// A click, then a touch, on a button in the lower-left corner (window y runs down), then Escape.
TEST_F(FrameLoop, ClicksTouchesAndEscapeReachTheEngineInItsCoordinates) {
    auto& button = engine->GetScene().Root().AddChild(std::make_unique<engine::GameObject>("Button"));
    button.SetSize({100, 100});
    button.SetPosition({50, 50});
    button.AddComponent<engine::Image>();
    int clicks = 0;
    button.AddComponent<engine::Button>().SetOnClick([&] {
        if (++clicks == 1) {
            SDL_Event finger{};
            finger.tfinger.fingerId = 3;
            finger.tfinger.x = 20.f / 640;
            finger.tfinger.y = 330.f / 360;
            finger.type = SDL_FINGERDOWN;
            Push(finger);
            finger.type = SDL_FINGERUP;
            Push(finger);
        } else {
            SDL_Event key{};
            key.type = SDL_KEYDOWN;
            key.key.keysym.sym = SDLK_ESCAPE;
            Push(key);
        }
    });
    // Above the button: no click.
    SDL_Event mouse{};
    mouse.button.button = SDL_BUTTON_LEFT;
    mouse.button.x = 50;
    mouse.button.y = 200;
    mouse.type = SDL_MOUSEBUTTONDOWN;
    Push(mouse);
    mouse.type = SDL_MOUSEBUTTONUP;
    Push(mouse);
    mouse.button.y = 310;
    mouse.type = SDL_MOUSEBUTTONDOWN;
    Push(mouse);
    mouse.type = SDL_MOUSEBUTTONUP;
    Push(mouse);

    Run();
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(frames->backs, 1);
}

TEST_F(FrameLoop, AnIdleLoopSleepsUntilTheNextTimedTask) {
    engine->GetTimers().After(300, [] { Quit(); });
    double seconds = Run();
    EXPECT_GE(seconds, 0.3);
    EXPECT_LT(frames->frames, 10);
}

// Something new to do every frame, and no vsync on this display: the loop keeps the display's pace
// (60 Hz when it is not known) instead of drawing as fast as it can.
TEST_F(FrameLoop, WithoutVsyncFramesAreCappedAtTheDisplaysRate) {
    struct Busy : engine::Behaviour {
        explicit Busy(engine::Engine& engine) : engine(engine) {}
        void Update() override {
            engine.GetQueue().Post([] {});
        }
        engine::Engine& engine;
    };
    engine->Attach(std::make_unique<Busy>(*engine));
    engine->GetTimers().After(500, [] { Quit(); });
    SDL_DisplayMode mode{};
    ASSERT_EQ(SDL_GetCurrentDisplayMode(0, &mode), 0);
    double rate = mode.refresh_rate > 0 ? mode.refresh_rate : 60;
    double seconds = Run();
    EXPECT_GT(frames->frames, 5);
    EXPECT_LE(frames->frames, seconds * rate + 3);
}

TEST_F(FrameLoop, APostFromAnotherThreadWakesTheSleepingLoop) {
    testsupport::Thread poster([this] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        engine->GetQueue().Post([] { Quit(); });
    });
    double seconds = Run();
    poster.Join("the posting thread");
    EXPECT_LT(seconds, 5);
    EXPECT_LT(frames->frames, 10);
}

} // namespace
