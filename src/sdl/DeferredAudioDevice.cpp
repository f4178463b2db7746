#include "sdl/DeferredAudioDevice.h"

#include "sdl/MixerAudioDevice.h"

#include <SDL.h>

namespace sdl {

DeferredAudioDevice::Opener DeferredAudioDevice::MixerOpener() {
    return []() -> std::unique_ptr<engine::AudioDevice> { return MixerAudioDevice::Open(); };
}

DeferredAudioDevice::DeferredAudioDevice(std::function<double()> clock, Opener open)
    : silent(std::move(clock)), worker([opening = opening, open = std::move(open)] {
          std::unique_ptr<engine::AudioDevice> opened = open();
          // SDL frees its per-thread state (the error text) only on threads it made itself.
          SDL_TLSCleanup();
          std::lock_guard lock(opening->mutex);
          if (opening->abandoned)
              // Nobody takes it up any more, and closing it could meet SDL's own teardown: it stays
              // open until the process ends.
              static_cast<void>(opened.release());
          else
              opening->opened = std::move(opened);
          opening->finished.store(true, std::memory_order_release);
          opening->ended.notify_all();
      }) {}

DeferredAudioDevice::~DeferredAudioDevice() {
    if (!worker.joinable())
        return;
    bool leave = false;
    if (StillOpening()) {
        std::lock_guard lock(opening->mutex);
        leave = opening->abandoned = !opening->finished.load(std::memory_order_acquire);
    }
    if (leave)
        worker.detach();
    else
        worker.join();
}

bool DeferredAudioDevice::StillOpening() {
    std::unique_lock lock(opening->mutex);
    return !opening->ended.wait_for(lock, grace,
                                    [&] { return opening->finished.load(std::memory_order_acquire); });
}

engine::AudioDevice& DeferredAudioDevice::Current() {
    if (!takenUp && opening->finished.load(std::memory_order_acquire)) {
        takenUp = true;
        worker.join();
        device = std::move(opening->opened);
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
