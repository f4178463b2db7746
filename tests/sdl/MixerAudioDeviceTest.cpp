#include "sdl/MixerAudioDevice.h"

#include "engine/Audio/AudioSource.h"
#include "support/TempDir.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <thread>

namespace {

// A mono 16-bit PCM WAV of silence.
std::filesystem::path WriteWav(const std::filesystem::path& folder, double seconds) {
    auto file = folder / "tone.wav";
    const uint32_t rate = 22050, samples = static_cast<uint32_t>(rate * seconds), bytes = samples * 2;
    std::ofstream out(file, std::ios::binary);
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out << "RIFF";
    u32(36 + bytes);
    out << "WAVEfmt ";
    u32(16), u16(1), u16(1), u32(rate), u32(rate * 2), u16(2), u16(16);
    out << "data";
    u32(bytes);
    std::string silence(bytes, '\0');
    out.write(silence.data(), static_cast<std::streamsize>(silence.size()));
    return file;
}

bool BecomesSilent(const engine::AudioSource& source, std::chrono::seconds within) {
    auto until = std::chrono::steady_clock::now() + within;
    while (source.IsPlaying())
        if (std::chrono::steady_clock::now() > until)
            return false;
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return true;
}

// The device the mixer opened, as SDL reports it; stopped when none is open.
SDL_AudioStatus DeviceStatus() {
    for (SDL_AudioDeviceID device = 1; device <= 16; ++device)
        if (SDL_AudioStatus status = SDL_GetAudioDeviceStatus(device); status != SDL_AUDIO_STOPPED)
            return status;
    return SDL_AUDIO_STOPPED;
}

TEST(MixerAudioDevice, WithoutAnAudioDeviceThereIsNone) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    EXPECT_EQ(sdl::MixerAudioDevice::Open(), nullptr);
}

TEST(MixerAudioDevice, ChannelsPlayTheirClipToTheEndAndAgainFromTheStart) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto device = sdl::MixerAudioDevice::Open();
    ASSERT_NE(device, nullptr);
    testsupport::TempDir folder;
    auto clip = std::make_shared<engine::AudioClip>(
        engine::AudioClip{"Audio/tone", WriteWav(folder.Path(), 0.2), 0.2});

    engine::AudioSource source(*device), other(*device), silent(*device);
    source.clip = clip;
    other.clip = clip;
    silent.clip = std::make_shared<engine::AudioClip>(engine::AudioClip{"Audio/missing", {}, 0});
    source.volume = 0.5f;
    // Paused while nothing plays, so the mixer does no work for silence.
    EXPECT_EQ(DeviceStatus(), SDL_AUDIO_PAUSED);
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(DeviceStatus(), SDL_AUDIO_PLAYING);
    EXPECT_FALSE(other.IsPlaying());
    silent.Play();
    EXPECT_FALSE(silent.IsPlaying());
    EXPECT_TRUE(BecomesSilent(source, std::chrono::seconds(5)));
    EXPECT_EQ(DeviceStatus(), SDL_AUDIO_PAUSED);
    source.Play();
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME / 2);
}

} // namespace
