#include "sdl/DeferredAudioDevice.h"

#include <chrono>
#include <future>
#include <gtest/gtest.h>
#include <thread>

namespace {

struct Played {
    int channel;
    std::string path;
};

// A device that keeps what it is asked.
struct FakeDevice : engine::AudioDevice {
    explicit FakeDevice(std::vector<Played>& played) : played(played) {}
    int OpenChannel() override { return channels++; }
    void Play(int channel, const engine::AudioClip& clip, float) override {
        played.push_back({channel, clip.path});
    }
    bool IsPlaying(int channel) const override { return !played.empty() && played.back().channel == channel; }
    int channels = 0;
    std::vector<Played>& played;
};

// Until `within` has passed; false if it never became open.
bool BecomesOpen(const sdl::DeferredAudioDevice& device,
                 std::chrono::seconds within = std::chrono::seconds(10)) {
    auto until = std::chrono::steady_clock::now() + within;
    while (!device.IsOpen()) {
        if (std::chrono::steady_clock::now() > until)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

const engine::AudioClip clip{"Audio/guess", "guess.ogg", 0.5};

TEST(DeferredAudioDevice, PlaysSilentlyForEachClipsLengthUntilOpenThenHandsItsChannelsOver) {
    double now = 0;
    std::promise<void> allowed;
    std::vector<Played> played;
    FakeDevice* fake = nullptr;
    sdl::DeferredAudioDevice device([&] { return now; },
                                    [&, gate = allowed.get_future().share()] {
                                        gate.wait();
                                        auto opened = std::make_unique<FakeDevice>(played);
                                        fake = opened.get();
                                        return std::unique_ptr<engine::AudioDevice>(std::move(opened));
                                    });

    EXPECT_EQ(device.OpenChannel(), 0);
    EXPECT_EQ(device.OpenChannel(), 1);
    device.Play(1, clip, 1);
    EXPECT_TRUE(device.IsPlaying(1));
    EXPECT_FALSE(device.IsPlaying(0));
    now = 0.5;
    EXPECT_FALSE(device.IsPlaying(1));
    EXPECT_FALSE(device.IsOpen());

    allowed.set_value();
    ASSERT_TRUE(BecomesOpen(device));
    EXPECT_EQ(fake->channels, 2);
    EXPECT_TRUE(played.empty()); // what played before was not heard, and is not played late
    EXPECT_EQ(device.OpenChannel(), 2);
    EXPECT_EQ(fake->channels, 3);
    device.Play(2, clip, 1);
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0].channel, 2);
    EXPECT_TRUE(device.IsPlaying(2));
}

TEST(DeferredAudioDevice, WithNoDeviceToOpenItStaysTheSilentOneForGood) {
    double now = 0;
    std::atomic<bool> tried{false};
    sdl::DeferredAudioDevice device([&] { return now; },
                                    [&] {
                                        tried = true;
                                        return std::unique_ptr<engine::AudioDevice>();
                                    });
    int channel = device.OpenChannel();
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!tried && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_TRUE(tried) << "the device was never tried";
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(device.IsOpen());
    device.Play(channel, clip, 1);
    EXPECT_TRUE(device.IsPlaying(channel));
    now = 1;
    EXPECT_FALSE(device.IsPlaying(channel));
}

TEST(DeferredAudioDevice, GoingAwayWaitsForAnOpeningStillUnderWay) {
    std::atomic<bool> ended{false};
    {
        sdl::DeferredAudioDevice device([] { return 0.0; },
                                        [&] {
                                            std::this_thread::sleep_for(std::chrono::milliseconds(100));
                                            ended = true;
                                            return std::unique_ptr<engine::AudioDevice>();
                                        });
        device.OpenChannel();
    }
    EXPECT_TRUE(ended);
}

// A driver can hang in its open for good; the game must still be able to quit.
TEST(DeferredAudioDevice, AnOpeningThatNeverEndsHoldsUpGoingAwayOnlyForTheGrace) {
    std::promise<void> released;
    auto device =
        std::make_unique<sdl::DeferredAudioDevice>([] { return 0.0; },
                                                   [gate = released.get_future().share()] {
                                                       gate.wait();
                                                       return std::unique_ptr<engine::AudioDevice>();
                                                   });
    int channel = device->OpenChannel();
    device->Play(channel, clip, 1);
    EXPECT_TRUE(device->StillOpening());
    EXPECT_FALSE(device->IsOpen());

    auto gone = std::async(std::launch::async, [&] { device.reset(); });
    bool wentAway = gone.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
    released.set_value(); // the worker, left to itself, ends now
    gone.wait();
    EXPECT_TRUE(wentAway);
}

} // namespace
