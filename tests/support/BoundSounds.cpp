#include "support/BoundSounds.h"

#include "game/Sounds.h"
#include "game/Utils.h"

namespace testsupport {

BoundSounds::BoundSounds(engine::Engine& engine)
    : device(static_cast<engine::HeadlessAudioDevice&>(engine.GetAudio())) {
    Sounds::SetEngine(&engine);
    Utils::SetEngine(&engine);
    Sounds::InitSounds();
}

BoundSounds::~BoundSounds() {
    Sounds::SetEngine(nullptr);
    Utils::SetEngine(nullptr);
}

} // namespace testsupport
