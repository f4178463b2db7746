#include "sdl/MixerAudioDevice.h"

#include "engine/Audio/AudioSource.h"
#include "engine/Log.h"
#include "sdl/AheadRasteriser.h"
#include "sdl/DeferredAudioDevice.h"
#include "sdl/Window.h"
#include "support/Bounded.h"
#include "support/Harness.h"
#include "support/TempDir.h"

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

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

// One start's order in a fresh process: SDL up, the sound opening on its worker while the first
// pictures rasterise on theirs, then a packed clip (mono, 22.05 kHz: converted for the device) played
// once the device is taken up. Exits non-zero when the clip could not be loaded.
int OneStart() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::atomic<bool> unreadable{false};
    engine::SetLogSink([&](std::string_view line) {
        if (line.find("Audio: cannot read") != std::string_view::npos) {
            unreadable = true;
            std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
        }
    });
    sdl::System system;
    sdl::DeferredAudioDevice sound([] { return 0.0; });
    std::string images = (testsupport::SourceAssets() / "Images").string() + "/";
    sdl::AheadRasteriser ahead({{"background", images + "Background.svg", 1280, 720},
                                {"frame", images + "DialogFrame.svg", 800, 450},
                                {"flag", images + "EN.svg", 96, 64},
                                {"error", images + "Error.svg", 48, 48}});
    int channel = sound.OpenChannel();
    for (auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20); !sound.IsOpen();)
        if (std::chrono::steady_clock::now() > until)
            return 2;
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    sound.Play(channel, {"Audio/guess", testsupport::SourceAssets() / "Audio" / "guess.ogg", 0.5}, 1);
    return unreadable ? 1 : 0;
}

// How many of `starts` fresh processes running `start` (a few at a time) exit non-zero.
int FailedStarts(int starts, int (*start)()) {
    const int together = 8;
    int failed = 0;
    for (int done = 0; done < starts; done += together) {
        std::vector<pid_t> children;
        for (int i = 0; i < together; ++i)
            if (pid_t child = fork(); child == 0)
                _exit(start());
            else
                children.push_back(child);
        for (pid_t child : children)
            if (std::optional<int> status =
                    testsupport::WaitForChild(child, "a start", std::chrono::seconds(30));
                !status || !WIFEXITED(*status) || WEXITSTATUS(*status) != 0)
                ++failed;
    }
    return failed;
}

// SDL works out the CPU's features once, on first use, unguarded: threads asking first at once can
// leave it sure there is no SSE2, and on x86-64 it then has no audio converter (every clip reads as
// "Unrecognized audio format"). A few starts in a hundred did so.
TEST(SoundAtStartUp, EveryStartCanLoadItsClips) {
    EXPECT_EQ(FailedStarts(200, OneStart), 0) << "of 200 starts";
}

#if defined(__x86_64__)
// What went wrong in those starts, made likely: once SDL is up, threads asking at the same moment
// all find the CPU as it is.
TEST(SoundAtStartUp, SdlKnowsTheCpuBeforeAnyThreadAsks) {
    ASSERT_TRUE(__builtin_cpu_supports("sse2"));
    int failed = FailedStarts(24, [] {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        sdl::System system;
        std::atomic<int> ready{0};
        std::atomic<bool> wrong{false};
        std::vector<std::thread> askers;
        for (int i = 0; i < 8; ++i)
            askers.emplace_back([&] {
                for (++ready; ready < 8;) {
                }
                if (!SDL_HasSSE2())
                    wrong = true;
            });
        for (std::thread& asker : askers)
            asker.join();
        return wrong || !SDL_HasSSE2() ? 1 : 0;
    });
    EXPECT_EQ(failed, 0) << "of 24 starts";
}
#endif

} // namespace
