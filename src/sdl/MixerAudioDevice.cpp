#include "sdl/MixerAudioDevice.h"

#include "engine/Log.h"

#include <algorithm>
#include <cmath>

namespace sdl {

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
    return std::unique_ptr<MixerAudioDevice>(new MixerAudioDevice());
}

MixerAudioDevice::~MixerAudioDevice() {
    Mix_HaltChannel(-1);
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
    if (Mix_PlayChannel(channel, chunk, 0) < 0)
        engine::Log(std::string("Audio: ") + Mix_GetError());
}

bool MixerAudioDevice::IsPlaying(int channel) const {
    return channel >= 0 && channel < channels && Mix_Playing(channel) != 0;
}

} // namespace sdl
