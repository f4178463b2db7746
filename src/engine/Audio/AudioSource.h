#pragma once

#include "engine/Audio/AudioDevice.h"
#include "engine/Scene/Component.h"

#include <memory>

namespace engine {

// One clip on a channel of its own: plays from the start (restarting if still playing).
class AudioSource : public ComponentOf<AudioSource> {
public:
    explicit AudioSource(AudioDevice& device) : device(&device), channel(device.OpenChannel()) {}
    AudioSource(const AudioSource& other)
        : ComponentOf<AudioSource>(), clip(other.clip), volume(other.volume), device(other.device),
          channel(other.device->OpenChannel()) {}

    std::shared_ptr<const AudioClip> clip;
    float volume = 1;

    void Play() {
        if (clip)
            device->Play(channel, *clip, volume);
    }
    bool IsPlaying() const { return device->IsPlaying(channel); }

private:
    AudioDevice* device;
    int channel;
};

} // namespace engine
