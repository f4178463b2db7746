#pragma once

#include "services/ads/DemoAdPresenter.h"

#include <memory>

namespace engine {
class Engine;
}

namespace services {

// The demo advertisement on the engine's screen: a full-screen panel, last child of the scene's
// root so it lies on top and takes every tap, with the text of a demo video, a countdown and a
// close button. Present and Dismiss may come from any thread; the panel's objects are made,
// changed and destroyed on the main thread only (the main-thread queue and timed callbacks).
// Must go before the engine does.
class DemoAdPanel final : public DemoAdPresenter {
public:
    static constexpr const char* panelName = "DemoAdPanel";

    explicit DemoAdPanel(engine::Engine& engine);
    ~DemoAdPanel() override;

    // A panel still up when another is presented ends as closed early.
    void Present(int countdownSeconds, std::function<void()> onFinished,
                 std::function<void()> onClosedEarly) override;
    void Dismiss() override;

private:
    struct State;

    engine::Engine& engine;
    std::shared_ptr<State> state;
};

} // namespace services
