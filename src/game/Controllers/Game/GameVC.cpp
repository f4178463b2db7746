#include "game/Controllers/Game/GameVC.h"

#include <memory>

std::unique_ptr<Keyboard> GameVC::keyboard;
