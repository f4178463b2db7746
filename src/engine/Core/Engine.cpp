#include "engine/Core/Engine.h"

#include "engine/UI/LayoutPass.h"

#include <cmath>

namespace engine {

Engine::Engine(std::filesystem::path assetsFolder)
    : assets(std::move(assetsFolder)), settings(Settings::Load(assets / "settings.json")), resources(assets),
      audio(std::make_unique<HeadlessAudioDevice>([this] { return Now(); })),
      fontMetrics(std::make_unique<ApproximateFontMetrics>()) {
    application.SetVersion(settings.GetString("appVersion", "1.0.0"));
    SetScreen(application.ScreenWidth(), application.ScreenHeight());
}

// Behaviours go first: they hold handles into the scene and the timers.
Engine::~Engine() {
    behaviours.clear();
}

void Engine::SetScreen(int width, int height) {
    application.SetScreen(width, height);
    scene.Root().SetRootSize({static_cast<float>(width), static_cast<float>(height)});
}

void Engine::Attach(std::unique_ptr<Behaviour> behaviour) {
    behaviours.push_back(std::move(behaviour));
    behaviours.back()->Awake();
}

void Engine::Tick(double seconds) {
    nowMicros += std::max<int64_t>(0, std::llround(seconds * 1e6));
    tweens.SetClock(Now());
    timers.SetClock(nowMicros);

    while (started < behaviours.size())
        behaviours[started++]->Start();
    input.Dispatch(scene.Root());
    for (auto& behaviour : behaviours)
        behaviour->Update();
    timers.RunDue(nowMicros);
    queue.RunPending();
    tweens.Update(Now());
    Layout();
    GameObject::CollectGarbage();
}

void Engine::Layout() {
    RunLayout(scene.Root(), *fontMetrics);
}

bool Engine::IsAnimating() const {
    return tweens.AnyRunning();
}

std::optional<double> Engine::SecondsUntilNextWork() const {
    std::optional<double> next;
    if (auto due = timers.NextDue())
        next = static_cast<double>(*due - nowMicros) / 1e6;
    if (auto start = tweens.NextStart()) {
        double wait = *start - Now();
        if (!next || wait < *next)
            next = wait;
    }
    if (next && *next < 0)
        next = 0;
    return next;
}

} // namespace engine
