#pragma once

#include "engine/Audio/AudioDevice.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace sdl {

// A sound device opened on a worker thread from the moment this is made, since opening one can take
// a tenth of a second (every driver is tried in turn) and the first frame must not wait for it.
// Until it is open, and for good when none opens, clips play as on the headless device: silently,
// reported as playing for their length. The device, once open, is taken up on the main thread by
// the first call after that, with as many channels as were opened meanwhile.
class DeferredAudioDevice : public engine::AudioDevice {
public:
    using Opener = std::function<std::unique_ptr<engine::AudioDevice>()>;

    // How long going away waits for an opening still under way. A driver can hang in its open for
    // good (a device nobody drains, a sound server that never answers); the game must still quit.
    static constexpr std::chrono::milliseconds grace{500};

    // `clock` is the engine's; `open` runs on the worker (the mixer's device unless a test says).
    explicit DeferredAudioDevice(std::function<double()> clock, Opener open = MixerOpener());
    // Waits up to `grace` for the opening to end. Past it the worker is left to itself, and what it
    // opens in the end is never closed: SDL must then stay up until the process ends (StillOpening).
    ~DeferredAudioDevice() override;
    DeferredAudioDevice(const DeferredAudioDevice&) = delete;
    DeferredAudioDevice& operator=(const DeferredAudioDevice&) = delete;

    int OpenChannel() override;
    void Play(int channel, const engine::AudioClip& clip, float volume) override;
    bool IsPlaying(int channel) const override;

    // True once an open device is in use.
    bool IsOpen() const;
    // True while the worker is still opening after waiting up to `grace` for it.
    bool StillOpening();

private:
    static Opener MixerOpener();
    // The open device once there is one, else the silent one.
    engine::AudioDevice& Current();

    // Shared with the worker, which may outlive this.
    struct Opening {
        std::mutex mutex;
        std::condition_variable ended;
        std::atomic<bool> finished{false};
        bool abandoned = false;                      // under `mutex`
        std::unique_ptr<engine::AudioDevice> opened; // the worker's result, handed over by `finished`
    };

    engine::HeadlessAudioDevice silent;
    int channels = 0;
    std::shared_ptr<Opening> opening = std::make_shared<Opening>();
    std::unique_ptr<engine::AudioDevice> device; // main thread only, once taken up
    bool takenUp = false;
    std::thread worker; // last: starts once everything it writes to is made
};

} // namespace sdl
