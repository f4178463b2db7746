#include "sdl/MixerAudioDevice.h"

#include "engine/Log.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace sdl {

namespace {

// The mixer's device: SDL_mixer is one per process, and so is this.
std::atomic<SDL_AudioDeviceID> mixerDevice{0};

// On the audio thread, as a channel ends. A paused device mixes nothing.
void SDLCALL PauseWhenSilent(int) {
    if (SDL_AudioDeviceID device = mixerDevice.load(); device && Mix_Playing(-1) == 0)
        SDL_PauseAudioDevice(device, 1);
}

// The mixer does not say which device it opened; it is the only one open, and SDL keeps 16 at most.
SDL_AudioDeviceID OpenDevice() {
    for (SDL_AudioDeviceID device = 1; device <= 16; ++device)
        if (SDL_GetAudioDeviceStatus(device) != SDL_AUDIO_STOPPED)
            return device;
    return 0;
}

} // namespace

std::unique_ptr<MixerAudioDevice> MixerAudioDevice::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return nullptr;
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(0);
    mixerDevice = OpenDevice();
    Mix_ChannelFinished(PauseWhenSilent);
    if (mixerDevice)
        SDL_PauseAudioDevice(mixerDevice, 1);
    return std::unique_ptr<MixerAudioDevice>(new MixerAudioDevice());
}

MixerAudioDevice::~MixerAudioDevice() {
    Mix_HaltChannel(-1);
    Mix_ChannelFinished(nullptr);
    mixerDevice = 0;
    for (auto& [file, chunk] : chunks)
        if (chunk)
            Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int MixerAudioDevice::OpenChannel() {
    Mix_AllocateChannels(channels + 1);
    return channels++;
}

Mix_Chunk* MixerAudioDevice::Chunk(const engine::AudioClip& clip) {
    std::string file = clip.file.string();
    if (auto it = chunks.find(file); it != chunks.end())
        return it->second;
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    if (!chunk)
        engine::Log("Audio: cannot read " + clip.path + ": " + Mix_GetError());
    chunks.emplace(file, chunk);
    return chunk;
}

void MixerAudioDevice::Play(int channel, const engine::AudioClip& clip, float volume) {
    if (channel < 0 || channel >= channels || clip.Empty())
        return;
    Mix_Chunk* chunk = Chunk(clip);
    if (!chunk)
        return;
    Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME)));
    // On a busy channel this halts the clip there first, so playing again starts from the beginning.
    if (Mix_PlayChannel(channel, chunk, 0) < 0) {
        engine::Log(std::string("Audio: ") + Mix_GetError());
        return;
    }
    // After the clip is on its channel, so the end of another cannot pause it again unheard.
    if (SDL_AudioDeviceID device = mixerDevice.load())
        SDL_PauseAudioDevice(device, 0);
}

bool MixerAudioDevice::IsPlaying(int channel) const {
    return channel >= 0 && channel < channels && Mix_Playing(channel) != 0;
}

} // namespace sdl
