#include "game/Model/CurrentKeyboard.h"

#include "game/Model/Keyboard.h"

std::unique_ptr<Keyboard> CurrentKeyboard::keyboard;
