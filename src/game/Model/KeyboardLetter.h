#pragma once

#include "game/Model/Letter.h"

#include <string>
#include <utility>

// One key of the keyboard; used from its press until the next term starts.
class KeyboardLetter : public Letter {
public:
    explicit KeyboardLetter(std::u16string value) : Letter(std::move(value)) {}

    bool IsUsed() const { return used; }
    void SetAsUsed() { used = true; }
    void SetAsNotUsed() { used = false; }

private:
    bool used = false;
};
