#include "sdl/DeferredAudioDevice.h"

#include "sdl/MixerAudioDevice.h"

#include <SDL.h>

namespace sdl {

DeferredAudioDevice::Opener DeferredAudioDevice::MixerOpener() {
    return []() -> std::unique_ptr<engine::AudioDevice> { return MixerAudioDevice::Open(); };
}

DeferredAudioDevice::DeferredAudioDevice(std::function<double()> clock, Opener open)
    : silent(std::move(clock)), worker([this, open = std::move(open)] {
          opened = open();
          // SDL frees its per-thread state (the error text) only on threads it made itself.
          SDL_TLSCleanup();
          finished.store(true, std::memory_order_release);
      }) {}

DeferredAudioDevice::~DeferredAudioDevice() {
    if (worker.joinable())
        worker.join();
}

engine::AudioDevice& DeferredAudioDevice::Current() {
    if (!takenUp && finished.load(std::memory_order_acquire)) {
        takenUp = true;
        worker.join();
        device = std::move(opened);
        if (device)
            for (int i = 0; i < channels; ++i)
                device->OpenChannel();
    }
    return device ? *device : silent;
}

int DeferredAudioDevice::OpenChannel() {
    // Both keep the same numbering, so a channel opened now is the same one after the handover.
    silent.OpenChannel();
    Current();
    if (device)
        device->OpenChannel();
    return channels++;
}

void DeferredAudioDevice::Play(int channel, const engine::AudioClip& clip, float volume) {
    Current().Play(channel, clip, volume);
}

// Asking may take the device up, which the engine's const question does not rule out.
bool DeferredAudioDevice::IsPlaying(int channel) const {
    return const_cast<DeferredAudioDevice&>(*this).Current().IsPlaying(channel);
}

bool DeferredAudioDevice::IsOpen() const {
    return &const_cast<DeferredAudioDevice&>(*this).Current() != &silent;
}

} // namespace sdl
