#pragma once

#include "engine/Scene/Component.h"

#include <functional>

namespace engine {

// Fires its handler when tapped. Wiring it again replaces the handler.
class Button : public ComponentOf<Button> {
public:
    Button() = default;
    // A copy (instantiation) starts without a handler: handlers belong to the code, not the look.
    Button(const Button&) : ComponentOf<Button>() {}

    void SetOnClick(std::function<void()> handler) { onClick = std::move(handler); }
    bool HasHandler() const { return static_cast<bool>(onClick); }
    // Runs a copy, so a handler may rewire or destroy its own button.
    void Click() const {
        if (auto handler = onClick)
            handler();
    }

private:
    std::function<void()> onClick;
};

} // namespace engine
