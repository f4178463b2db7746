// Timings of the real game in its real window, each run a fresh process (driven by measure.sh):
//   bench_window prepare      a game in progress in ZOBRINEL_DATA_DIR, played headless;
//   bench_window first-frame  start-up as the game starts, until its first frame is presented;
//   bench_window opening      the work of each frame of a resumed game's opening animation;
//   bench_window play         ten won terms, tapped as a player taps them: tap to the frame that
//                             shows its effect presented, CPU while a term gives way to the next,
//                             the work of every frame, peak resident memory.
// Not a Google Benchmark: start-up only happens once per process.

#include "sdl/Window.h"

#include "engine/Core/Engine.h"
#include "engine/Store/KeyValueStore.h"
#include "engine/UI/Text.h"
#include "game/Controllers/Game/GameVC.h"
#include "game/Model/Keyboard.h"
#include "game/Model/Term.h"
#include "game/PlayerPrefsUtils.h"
#include "support/GameProbe.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <mutex>
#include <sys/resource.h>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double MillisSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// CPU of every thread of the process (the GL driver's too), in seconds.
double ProcessCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](timeval t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Whether the process has the OpenGL library mapped: the software path must not load it.
bool GlMapped() {
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line))
        if (line.find("/libGL.so") != std::string::npos)
            return true;
    return false;
}

// A figure of /proc/self/status in kilobytes: "VmRSS" (resident now), "VmHWM" (its peak).
long StatusKilobytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.starts_with(field) && line.size() > field.size() && line[field.size()] == ':')
            return std::strtol(line.c_str() + field.size() + 1, nullptr, 10);
    return 0;
}

long long RealtimeNanos() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

double TicksToMs(uint64_t ticks) {
    return 1000.0 * static_cast<double>(ticks) / static_cast<double>(SDL_GetPerformanceFrequency());
}

double Median(std::vector<double> values) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void PushQuit() {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
}

// ---- Reading the game ----

// The key of the first letter of the term not yet found; none when all are found.
engine::GameObject* NextHiddenKey(const testsupport::GameProbe& game, engine::Scene& scene) {
    engine::GameObject* keys = scene.Find("KeyboardGridGO");
    if (!game.theTerm || !keys)
        return nullptr;
    for (const TermLetter& cell : game.theTerm->GetLetters()) {
        if (!cell.HasValue() || cell.IsGuessed() || Term::IsSpecialTermSign(cell.GetValue()))
            continue;
        for (size_t i = 0; i < keys->ChildCount(); ++i) {
            auto* text = keys->Child(i)->GetComponentInChildren<engine::Text>();
            if (text && text->text == cell.GetValue())
                return keys->Child(i);
        }
    }
    return nullptr;
}

const KeyboardLetter* KeyOf(std::u16string_view value) {
    for (const KeyboardLetter& key : GameVC::keyboard->GetLetters())
        if (key.GetValue() == value)
            return &key;
    return nullptr;
}

// ---- Tapping from outside, as a player does ----

// Pushes a press and release into SDL's queue from its own thread, a while after it is asked, so
// the tap finds the frame loop as a player's tap would: asleep when nothing moves.
class Finger {
public:
    Finger() : thread([this] { Run(); }) {}
    ~Finger() {
        {
            std::lock_guard lock(mutex);
            stopping = true;
        }
        wake.notify_all();
        thread.join();
    }

    // `x`, `y` in window pixels.
    void TapAfter(std::chrono::milliseconds delay, int x, int y) {
        std::lock_guard lock(mutex);
        pending = Request{Clock::now() + delay, x, y};
        wake.notify_all();
    }
    // On SDL's performance counter, as the window's presentation times are.
    uint64_t LastTapAt() const { return lastTap.load(); }

private:
    struct Request {
        Clock::time_point at;
        int x, y;
    };

    void Run() {
        std::unique_lock lock(mutex);
        while (!stopping) {
            if (!pending) {
                wake.wait(lock);
                continue;
            }
            if (Clock::now() < pending->at) {
                wake.wait_until(lock, pending->at);
                continue;
            }
            Request request = *pending;
            pending.reset();
            lastTap = SDL_GetPerformanceCounter();
            for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
                SDL_Event event{};
                event.type = type;
                event.button.button = SDL_BUTTON_LEFT;
                event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
                event.button.x = request.x;
                event.button.y = request.y;
                SDL_PushEvent(&event);
            }
        }
    }

    std::mutex mutex;
    std::condition_variable wake;
    std::optional<Request> pending;
    std::atomic<uint64_t> lastTap{0};
    bool stopping = false;
    std::thread thread;
};

// ---- A player of ten won terms ----

class Player : public engine::Behaviour {
public:
    Player(engine::Engine& engine, const sdl::Window& window, testsupport::GameProbe game, Finger& finger,
           uint32_t wakeType)
        : engine(engine), window(window), game(game), finger(finger), wakeType(wakeType) {}

    void Update() override {
        // The frame before this one; the first frame's work is start-up, counted apart.
        if (++frames > 2)
            frameWorkMs.push_back(TicksToMs(window.LastFrameWork()));
        if (state != State::Done && MillisSince(started) > 120000) {
            std::fprintf(stderr, "stuck: gave up after two minutes\n");
            state = State::Done;
            PushQuit();
        }
        if (effectShown) {
            // The frame that showed the tap's effect has been presented: this is the next one.
            effectShown = false;
            tapToFrameMs.push_back(1000.0 * static_cast<double>(window.PresentedAt() - finger.LastTapAt()) /
                                   static_cast<double>(SDL_GetPerformanceFrequency()));
        }
        switch (state) {
        case State::Guess:
            Guess();
            break;
        case State::AwaitEffect:
            if (tappedKey && tappedKey->IsUsed()) {
                effectShown = true;
                Wake(); // draw the next frame at once, whatever the game does
                state = State::Guess;
            } else if (MillisSince(tappedAt) > 1000) {
                state = State::Guess; // the tap came before the gate opened
            } else {
                PollLater();
            }
            break;
        case State::AwaitDialog:
            if (engine.GetScene().Find("TermDialogPanelGO")->IsActiveSelf() && !engine.IsAnimating()) {
                TapAt(engine.GetScene().Find("TermDialogPanelGO/Container/OK")->GetWorldRect().Center(),
                      std::chrono::milliseconds(50));
                transitionStart = Clock::now();
                transitionCpu = ProcessCpuSeconds();
                transitionFrames = frames;
                state = State::AwaitNextTerm;
            } else {
                PollLater();
            }
            break;
        case State::AwaitNextTerm:
            if (!engine.GetScene().Find("TermDialogPanelGO")->IsActiveSelf() && game.keyboardClicksAllowed &&
                game.theTerm && !game.theTerm->IsGuessed() && !engine.IsAnimating()) {
                double wall = MillisSince(transitionStart) / 1000;
                transitionCpuShare.push_back((ProcessCpuSeconds() - transitionCpu) / wall);
                transitionWallMs.push_back(wall * 1000);
                transitionFrameCounts.push_back(frames - transitionFrames);
                state = State::Guess;
                Guess();
            } else {
                PollLater();
            }
            break;
        case State::Done:
            break;
        }
    }

    int wins = 0;
    int frames = 0;
    std::vector<double> tapToFrameMs, transitionCpuShare, transitionWallMs, frameWorkMs;
    std::vector<long> residentAtWin;
    std::vector<int> transitionFrameCounts;

private:
    enum class State { Guess, AwaitEffect, AwaitDialog, AwaitNextTerm, Done };

    void Guess() {
        if (game.theTerm && game.theTerm->IsGuessed()) {
            residentAtWin.push_back(StatusKilobytes("VmRSS"));
            if (++wins == 10) {
                state = State::Done;
                PushQuit();
                return;
            }
            state = State::AwaitDialog;
            PollLater();
            return;
        }
        engine::GameObject* key =
            game.keyboardClicksAllowed ? NextHiddenKey(game, engine.GetScene()) : nullptr;
        if (!key) {
            PollLater();
            return;
        }
        tappedKey = KeyOf(key->GetComponentInChildren<engine::Text>()->text);
        TapAt(key->GetWorldRect().Center(), std::chrono::milliseconds(100));
        tappedAt = Clock::now();
        state = State::AwaitEffect;
    }

    void TapAt(engine::Vec2 at, std::chrono::milliseconds delay) {
        int height = engine.GetApplication().ScreenHeight();
        finger.TapAfter(delay, static_cast<int>(at.x), height - static_cast<int>(at.y));
    }

    void Wake() {
        SDL_Event wake{};
        wake.type = wakeType;
        SDL_PushEvent(&wake);
    }

    // Waiting on the game: looks again a little later even if nothing moves meanwhile.
    void PollLater() {
        if (pollScheduled)
            return;
        pollScheduled = true;
        // The timer runs after this frame's look, so it asks for one more frame.
        engine.GetTimers().After(100, [this] {
            pollScheduled = false;
            Wake();
        });
    }

    engine::Engine& engine;
    const sdl::Window& window;
    testsupport::GameProbe game;
    Finger& finger;
    uint32_t wakeType;
    State state = State::Guess;
    Clock::time_point started = Clock::now(), tappedAt;
    const KeyboardLetter* tappedKey = nullptr;
    bool effectShown = false;
    bool pollScheduled = false;
    Clock::time_point transitionStart;
    double transitionCpu = 0;
    int transitionFrames = 0;
};

// ---- The opening animation of a resumed game ----

// Takes each frame's work from the second frame until nothing moves, then quits.
class Opening : public engine::Behaviour {
public:
    Opening(engine::Engine& engine, const sdl::Window& window) : engine(engine), window(window) {}

    void Update() override {
        if (++frames > 2)
            frameWorkMs.push_back(TicksToMs(window.LastFrameWork()));
        // Still, the loop would sleep: this frame is the last.
        if (!done && frames > 1 && (!engine.IsAnimating() || frames > 600)) {
            done = true;
            PushQuit();
        }
        // The animation may end within this frame, after this look, and the loop then sleeps: it
        // is looked at again a little later, until it has ended.
        if (!done && !lookScheduled) {
            lookScheduled = true;
            LookLater();
        }
    }
    // The last frame's work, once the loop has ended.
    void Ended() {
        if (frames > 1)
            frameWorkMs.push_back(TicksToMs(window.LastFrameWork()));
    }

    std::vector<double> frameWorkMs;

private:
    engine::Engine& engine;
    const sdl::Window& window;
    void LookLater() {
        engine.GetTimers().After(100, [this] {
            if (done)
                return;
            if (engine.IsAnimating() && frames <= 600) {
                LookLater();
                return;
            }
            done = true;
            PushQuit();
        });
    }

    int frames = 0;
    bool done = false;
    bool lookScheduled = false;
};

void PrintFrameWork(const char* what, const std::vector<double>& ms) {
    double worst = ms.empty() ? 0 : *std::max_element(ms.begin(), ms.end());
    long over = std::count_if(ms.begin(), ms.end(), [](double work) { return work > 1000.0 / 60; });
    std::printf("%-30s median %.2f ms, worst %.2f ms, %ld over 16.7 ms of %zu frames\n", what, Median(ms),
                worst, over, ms.size());
}

// ---- Modes ----

// Headless: past the welcome panel, the first term drawn and one letter pressed, all saved.
int Prepare(const std::filesystem::path& assets) {
    engine::Engine engine(assets);
    engine.SetScreen(1920, 1080);
    engine::KeyValueStore store(engine::KeyValueStore::DefaultDataDirectory() /
                                engine::KeyValueStore::fileName);
    PlayerPrefsUtils::SetStore(&store);
    if (PlayerPrefsUtils::GetTermsPlayedCount() == 0)
        PlayerPrefsUtils::IncrementTermsPlayedCount();
    engine.GetScene().Load(assets / "Scenes" / "Game.json", engine.GetResources());
    auto controller = std::make_unique<GameVC>(engine);
    testsupport::GameProbe game(*controller);
    engine.Attach(std::move(controller));
    for (int frame = 0; frame < 600 && !game.keyboardClicksAllowed; ++frame)
        engine.Tick(0.016);
    engine::GameObject* key = NextHiddenKey(game, engine.GetScene());
    if (!key) {
        std::fprintf(stderr, "no term in play to press a letter of\n");
        return 1;
    }
    engine.GetInput().PointerDown(key->GetWorldRect().Center());
    engine.GetInput().PointerUp(key->GetWorldRect().Center());
    for (int frame = 0; frame < 100; ++frame)
        engine.Tick(0.016);
    PlayerPrefsUtils::SetStore(nullptr);
    return 0;
}

// As the game's own main, with the clock read between the steps.
enum class Mode { FirstFrame, Opening, Play };

int Run(const std::filesystem::path& assets, Mode mode) {
    Clock::time_point start = Clock::now();
    std::vector<std::pair<const char*, double>> steps;
    auto step = [&](const char* name) { steps.emplace_back(name, MillisSince(start)); };

    sdl::System system;
    if (!system.Ok())
        return 1;
    step("sdl");
    engine::Engine engine(assets);
    step("engine");
    sdl::Window window(engine, engine::KeyValueStore::DefaultDataDirectory());
    if (!window.IsOpen())
        return 1;
    step("window");
    engine::KeyValueStore store(engine::KeyValueStore::DefaultDataDirectory() /
                                engine::KeyValueStore::fileName);
    PlayerPrefsUtils::SetStore(&store);
    step("store");
    engine.GetScene().Load(assets / "Scenes" / "Game.json", engine.GetResources());
    step("scene");
    auto controller = std::make_unique<GameVC>(engine);
    testsupport::GameProbe game(*controller);
    engine.Attach(std::move(controller));
    step("controller");

    if (mode == Mode::Opening) {
        auto opening = std::make_unique<Opening>(engine, window);
        Opening& o = *opening;
        engine.Attach(std::move(opening));
        int result = window.Run();
        o.Ended();
        std::printf("screen                         %dx%d\n", engine.GetApplication().ScreenWidth(),
                    engine.GetApplication().ScreenHeight());
        PrintFrameWork("opening frame work", o.frameWorkMs);
        PlayerPrefsUtils::SetStore(nullptr);
        return result;
    }

    if (mode == Mode::FirstFrame) {
        // Runs within the first frame; the loop then draws and presents that frame and stops.
        engine.GetQueue().Post([&] {
            step("first tick");
            PushQuit();
        });
        int result = window.Run();
        long long presentedAt = RealtimeNanos();
        step("first frame presented");
        for (auto& [name, ms] : steps)
            std::printf("%-22s %8.1f ms\n", name, ms);
        std::printf("presented_at_ns %lld\n", presentedAt);
        std::printf("opengl_mapped %s\n", GlMapped() ? "yes" : "no");
        PlayerPrefsUtils::SetStore(nullptr);
        return result;
    }

    Finger finger;
    uint32_t wakeType = SDL_RegisterEvents(1);
    auto player = std::make_unique<Player>(engine, window, game, finger, wakeType);
    Player& p = *player;
    engine.Attach(std::move(player));
    Clock::time_point playStart = Clock::now();
    int result = window.Run();
    double seconds = MillisSince(playStart) / 1000;
    std::vector<double> frames(p.transitionFrameCounts.begin(), p.transitionFrameCounts.end());
    std::printf("won terms                      %d in %.1f s, %d frames\n", p.wins, seconds, p.frames);
    std::printf("tap to frame presented         median %.1f ms, worst %.1f ms over %zu taps\n",
                Median(p.tapToFrameMs),
                p.tapToFrameMs.empty() ? 0 : *std::max_element(p.tapToFrameMs.begin(), p.tapToFrameMs.end()),
                p.tapToFrameMs.size());
    std::printf("term transition                median %.0f ms, %.0f frames, CPU %.0f%% of one core\n",
                Median(p.transitionWallMs), Median(frames), 100 * Median(p.transitionCpuShare));
    PrintFrameWork("frame work", p.frameWorkMs);
    std::printf("peak resident memory           %ld KB (VmHWM)\n", StatusKilobytes("VmHWM"));
    if (!p.residentAtWin.empty())
        std::printf("resident memory                %ld KB at the first won term, %ld KB at the last\n",
                    p.residentAtWin.front(), p.residentAtWin.back());
    PlayerPrefsUtils::SetStore(nullptr);
    return p.wins == 10 ? result : 1;
}

} // namespace

int main(int argc, char** argv) {
    std::filesystem::path assets = ZOBRINEL_SOURCE_ASSETS;
    if (const char* folder = std::getenv("ZOBRINEL_ASSETS"); folder && *folder)
        assets = folder;
    std::string mode = argc > 1 ? argv[1] : "";
    try {
        if (mode == "prepare")
            return Prepare(assets);
        if (mode == "first-frame")
            return Run(assets, Mode::FirstFrame);
        if (mode == "opening")
            return Run(assets, Mode::Opening);
        if (mode == "play")
            return Run(assets, Mode::Play);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    std::fprintf(stderr, "usage: %s prepare|first-frame|opening|play\n", argv[0]);
    return 2;
}
