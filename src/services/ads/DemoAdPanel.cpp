#include "services/ads/DemoAdPanel.h"

#include "engine/Core/Engine.h"
#include "engine/Text/Unicode.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace services {

// ---- Main-thread state

struct DemoAdPanel::State {
    engine::Engine& engine;
    engine::GameObject* panel = nullptr;
    std::weak_ptr<void> panelLife;
    engine::Text* countdown = nullptr;
    int secondsLeft = 0;
    int countdownStart = 0;
    int64_t shownMicros = 0;
    // Moves on with every panel, so a tick of a panel already gone does nothing.
    unsigned generation = 0;
    std::function<void()> onFinished;
    std::function<void()> onClosedEarly;

    explicit State(engine::Engine& engine) : engine(engine) {}

    bool IsUp() const { return panel != nullptr && !panelLife.expired(); }
    void Show(const std::shared_ptr<State>& self, int seconds);
    void ScheduleTick(const std::shared_ptr<State>& self);
    // Takes the panel down; the callback that was due, if any, is handed back to run afterwards.
    std::function<void()> Remove(bool finished);
};

namespace {

engine::GameObject& AddArea(engine::GameObject& parent, const char* name, engine::Vec2 from,
                            engine::Vec2 to) {
    auto& area = parent.AddChild(std::make_unique<engine::GameObject>(name));
    area.anchorMin = from;
    area.anchorMax = to;
    area.anchoredPosition = {0, 0};
    area.sizeDelta = {0, 0};
    return area;
}

engine::Text& AddText(engine::GameObject& object, std::u16string text, int maxSize) {
    auto& label = object.AddComponent<engine::Text>();
    label.text = std::move(text);
    label.bestFit = true;
    label.maxSize = maxSize;
    return label;
}

std::u16string CountdownText(int seconds) {
    return u"Reward in " + engine::ToUtf16(std::to_string(seconds));
}

} // namespace

void DemoAdPanel::State::Show(const std::shared_ptr<State>& self, int seconds) {
    ++generation;
    secondsLeft = seconds;
    countdownStart = seconds;
    shownMicros = engine.NowMicros();
    auto& root = engine.GetScene().Root();
    auto& made = root.AddChild(std::make_unique<engine::GameObject>(panelName));
    made.StretchToParent();
    made.AddComponent<engine::Image>().color = {12, 12, 16, 240}; // a raycast target: blocks the game

    AddText(AddArea(made, "Title", {0.2f, 0.8f}, {0.8f, 0.92f}), u"DEMO ADVERTISEMENT", 48);
    auto& video = AddArea(made, "Video", {0.2f, 0.3f}, {0.8f, 0.76f});
    video.AddComponent<engine::Image>().color = {40, 44, 56, 255};
    AddText(AddArea(video, "Caption", {0.05f, 0.05f}, {0.95f, 0.95f}),
            u"A short demo video would play here.\nWatch to the end to earn the reward.", 40);
    countdown = &AddText(AddArea(made, "Countdown", {0.3f, 0.1f}, {0.7f, 0.24f}), CountdownText(seconds), 44);

    auto& close = made.AddChild(std::make_unique<engine::GameObject>("CloseButton"));
    close.anchorMin = close.anchorMax = close.pivot = {1, 1};
    close.anchoredPosition = {-24, -24};
    close.sizeDelta = {96, 96};
    close.AddComponent<engine::Image>().color = {90, 90, 100, 255};
    std::weak_ptr<State> weak = self;
    close.AddComponent<engine::Button>().SetOnClick([weak] {
        if (auto state = weak.lock()) {
            if (auto callback = state->Remove(false)) {
                callback();
            }
        }
    });
    auto& cross = AddArea(close, "Label", {0, 0}, {1, 1});
    AddText(cross, u"X", 48);

    panel = &made;
    panelLife = made.Life();
    ScheduleTick(self);
}

void DemoAdPanel::State::ScheduleTick(const std::shared_ptr<State>& self) {
    std::weak_ptr<State> weak = self;
    unsigned ticking = generation;
    // Each second counted from the moment the panel came up, so frame lengths never add up.
    int elapsedSeconds = countdownStart - secondsLeft + 1;
    int64_t due = shownMicros + int64_t{elapsedSeconds} * 1'000'000;
    int ms = static_cast<int>(std::max<int64_t>(1, (due - engine.NowMicros() + 999) / 1000));
    engine.GetTimers().After(ms, [weak, ticking] {
        auto state = weak.lock();
        if (!state || state->generation != ticking || !state->IsUp()) {
            return;
        }
        if (--state->secondsLeft > 0) {
            state->countdown->text = CountdownText(state->secondsLeft);
            state->ScheduleTick(state);
        } else if (auto callback = state->Remove(true)) {
            callback();
        }
    });
}

std::function<void()> DemoAdPanel::State::Remove(bool finished) {
    auto callback = finished ? std::move(onFinished) : std::move(onClosedEarly);
    onFinished = nullptr;
    onClosedEarly = nullptr;
    if (IsUp()) {
        panel->Destroy();
    }
    panel = nullptr;
    countdown = nullptr;
    ++generation;
    return callback;
}

// ---- Any thread

DemoAdPanel::DemoAdPanel(engine::Engine& engine) : engine(engine), state(std::make_shared<State>(engine)) {}

DemoAdPanel::~DemoAdPanel() {
    engine.GetQueue().Post([state = state] { state->Remove(false); });
}

void DemoAdPanel::Present(int countdownSeconds, std::function<void()> onFinished,
                          std::function<void()> onClosedEarly) {
    std::weak_ptr<State> weak = state;
    engine.GetQueue().Post([weak, countdownSeconds, onFinished = std::move(onFinished),
                            onClosedEarly = std::move(onClosedEarly)]() mutable {
        auto state = weak.lock();
        if (!state) {
            return;
        }
        std::function<void()> previous = state->IsUp() ? state->Remove(false) : nullptr;
        state->onFinished = std::move(onFinished);
        state->onClosedEarly = std::move(onClosedEarly);
        state->Show(state, countdownSeconds);
        if (previous) {
            previous();
        }
    });
}

void DemoAdPanel::Dismiss() {
    std::weak_ptr<State> weak = state;
    engine.GetQueue().Post([weak] {
        if (auto state = weak.lock()) {
            state->Remove(false);
        }
    });
}

} // namespace services
