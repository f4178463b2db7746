#pragma once

#include <functional>

namespace services {

// The demo advertisement's panel over the game. Both calls may come from any thread; the panel
// itself lives on the main thread.
class DemoAdPresenter {
public:
    virtual ~DemoAdPresenter() = default;

    // Shows the panel with a countdown from `countdownSeconds`. When the countdown runs out the
    // panel goes and `onFinished` is called; when the player closes it first, `onClosedEarly`.
    // Exactly one of them, on the main thread, unless Dismiss comes first.
    virtual void Present(int countdownSeconds, std::function<void()> onFinished,
                         std::function<void()> onClosedEarly) = 0;
    // Takes a panel still up away, without either callback; nothing when none is up.
    virtual void Dismiss() = 0;
};

} // namespace services
