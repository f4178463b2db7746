#pragma once

#include <string>

namespace engine {
class Engine;
class GameObject;
} // namespace engine

// The game's sound effects and the kangaroo's voice. A sound object is a scene object with one
// audio source; each sound has its own, so starting it again restarts it instead of overlapping.
struct Sounds {
    // Binds the engine whose scene, resources and audio device the sounds use. The controller calls
    // it at its creation, before InitSounds. A new engine drops the objects of the old one's scene;
    // the voice counters stay.
    static void SetEngine(engine::Engine* engine);

    // ---- Sound objects
    static engine::GameObject* kangarooAudio; // the newest voice line; none before the first
    static engine::GameObject* goodLetterAudio;
    static engine::GameObject* badLetterAudio;
    static engine::GameObject* goodTermAudio;
    static engine::GameObject* badTermAudio;
    static engine::GameObject* winAudio;
    static engine::GameObject* buttonAudio;
    static engine::GameObject* revealAudio;
    static engine::GameObject* swooshAudio;

    static void InitSounds();
    // A new object "Sound_" + name at the top of the scene, playing the clip "Audio/" + name.
    static engine::GameObject* SetAudioGO(const std::string& name);
    static void SetVolume(engine::GameObject* obj, float volume);
    // Plays from the start while the sound setting is on.
    static void PlaySound(engine::GameObject* sound);

    // ---- The kangaroo's voice
    static void PlayKangarooSound(bool isGood);
    static void SetKangarooSoundCounter(bool isGood);
    static int GetMaxNumberForKangarooSound(bool isGood);

private:
    static engine::Engine* engine;
    // The number of the last line of each kind; in memory only, never reset.
    static int kangarooGoodSoundsCounter;
    static int kangarooBadSoundsCounter;
};
