#include "game/Model/CurrentKeyboard.h"

std::unique_ptr<Keyboard> CurrentKeyboard::keyboard;
