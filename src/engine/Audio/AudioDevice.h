#pragma once

#include "engine/Core/Resources.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

// Plays clips on channels; one channel plays one clip at a time, and playing again restarts it.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    virtual int OpenChannel() = 0;
    virtual void Play(int channel, const AudioClip& clip, float volume) = 0;
    virtual bool IsPlaying(int channel) const = 0;
};

// Plays nothing, but reports a clip as playing for its length on the engine's clock, so the game
// behaves as it does with sound. Keeps what it was asked to play for tests.
class HeadlessAudioDevice : public AudioDevice {
public:
    struct Played {
        std::string path;
        float volume;
        double at;
    };

    explicit HeadlessAudioDevice(std::function<double()> clock) : clock(std::move(clock)) {}

    int OpenChannel() override;
    void Play(int channel, const AudioClip& clip, float volume) override;
    bool IsPlaying(int channel) const override;

    const std::vector<Played>& History() const { return history; }
    void ClearHistory() { history.clear(); }

private:
    std::function<double()> clock;
    std::vector<double> playingUntil;
    std::vector<Played> history;
};

} // namespace engine
