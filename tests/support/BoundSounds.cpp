#include "support/BoundSounds.h"

#include "game/Sounds.h"
#include "game/Utils.h"
#include "support/Harness.h"

namespace testsupport {

BoundSounds::BoundSounds(engine::Engine& engine) : device(HeadlessAudio(engine)) {
    Sounds::SetEngine(&engine);
    Utils::SetEngine(&engine);
    Sounds::InitSounds();
}

BoundSounds::~BoundSounds() {
    Sounds::SetEngine(nullptr);
    Utils::SetEngine(nullptr);
}

} // namespace testsupport
