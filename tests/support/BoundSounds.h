#pragma once

#include "engine/Core/Engine.h"

namespace testsupport {

// Binds Sounds and Utils to an engine and makes the game sounds, as the controller does at its
// creation; unbinds both for the fixture's end, so no later test sees a dead engine.
class BoundSounds {
public:
    explicit BoundSounds(engine::Engine& engine);
    ~BoundSounds();
    BoundSounds(const BoundSounds&) = delete;
    BoundSounds& operator=(const BoundSounds&) = delete;

    // What the headless device was asked to play.
    engine::HeadlessAudioDevice& Device() { return device; }

private:
    engine::HeadlessAudioDevice& device;
};

} // namespace testsupport
