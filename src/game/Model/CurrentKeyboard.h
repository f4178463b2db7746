#pragma once

#include <memory>

class Keyboard;

// The holder of the current keyboard, whose language is the language of play. The controller is
// one (its static `keyboard` is this one) and fills it; the texts and the saved state read it
// without knowing the controller.
struct CurrentKeyboard {
    // Made when the controller is created and replaced on every language change; never null once set.
    static std::unique_ptr<Keyboard> keyboard;
};
