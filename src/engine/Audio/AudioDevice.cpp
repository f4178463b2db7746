#include "engine/Audio/AudioDevice.h"

namespace engine {

int HeadlessAudioDevice::OpenChannel() {
    playingUntil.push_back(0);
    return static_cast<int>(playingUntil.size()) - 1;
}

void HeadlessAudioDevice::Play(int channel, const AudioClip& clip, float volume) {
    if (channel < 0 || channel >= static_cast<int>(playingUntil.size()) || clip.Empty())
        return;
    double now = clock();
    playingUntil[static_cast<size_t>(channel)] = now + clip.lengthSeconds;
    history.push_back({clip.path, volume, now});
}

bool HeadlessAudioDevice::IsPlaying(int channel) const {
    if (channel < 0 || channel >= static_cast<int>(playingUntil.size()))
        return false;
    return clock() < playingUntil[static_cast<size_t>(channel)];
}

} // namespace engine
