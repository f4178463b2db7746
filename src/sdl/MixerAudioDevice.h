#pragma once

#include "engine/Audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <map>
#include <memory>
#include <string>

namespace sdl {

// The engine's channels as SDL_mixer channels, one each; clips are decoded once per file. The device
// is paused while no channel plays.
class MixerAudioDevice : public engine::AudioDevice {
public:
    // None when there is no audio device; the game then keeps the silent headless one.
    static std::unique_ptr<MixerAudioDevice> Open();
    ~MixerAudioDevice() override;
    MixerAudioDevice(const MixerAudioDevice&) = delete;
    MixerAudioDevice& operator=(const MixerAudioDevice&) = delete;

    int OpenChannel() override;
    void Play(int channel, const engine::AudioClip& clip, float volume) override;
    bool IsPlaying(int channel) const override;

private:
    MixerAudioDevice() = default;
    Mix_Chunk* Chunk(const engine::AudioClip& clip);

    int channels = 0;
    std::map<std::string, Mix_Chunk*> chunks; // by file; none: could not be decoded (logged once)
};

} // namespace sdl
