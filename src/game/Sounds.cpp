#include "game/Sounds.h"

#include "engine/Audio/AudioSource.h"
#include "engine/Core/Engine.h"
#include "engine/Text/Unicode.h"
#include "game/Model/LanguagesAndCategories.h"
#include "game/PlayerPrefsUtils.h"

engine::Engine* Sounds::engine = nullptr;
engine::GameObject* Sounds::kangarooAudio = nullptr;
engine::GameObject* Sounds::goodLetterAudio = nullptr;
engine::GameObject* Sounds::badLetterAudio = nullptr;
engine::GameObject* Sounds::goodTermAudio = nullptr;
engine::GameObject* Sounds::badTermAudio = nullptr;
engine::GameObject* Sounds::winAudio = nullptr;
engine::GameObject* Sounds::buttonAudio = nullptr;
engine::GameObject* Sounds::revealAudio = nullptr;
engine::GameObject* Sounds::swooshAudio = nullptr;
int Sounds::kangarooGoodSoundsCounter = 0;
int Sounds::kangarooBadSoundsCounter = 0;

void Sounds::SetEngine(engine::Engine* value) {
    engine = value;
    for (engine::GameObject** field : {&kangarooAudio, &goodLetterAudio, &badLetterAudio, &goodTermAudio,
                                       &badTermAudio, &winAudio, &buttonAudio, &revealAudio, &swooshAudio})
        *field = nullptr;
}

// ---- Sound objects

void Sounds::InitSounds() {
    goodLetterAudio = SetAudioGO("guess");
    badLetterAudio = SetAudioGO("error");
    goodTermAudio = SetAudioGO("goodTerm");
    badTermAudio = SetAudioGO("badTerm");
    winAudio = SetAudioGO("win");
    buttonAudio = SetAudioGO("button");
    revealAudio = SetAudioGO("reveal");
    swooshAudio = SetAudioGO("swoosh");
    SetVolume(swooshAudio, 0.2f);
    SetVolume(badTermAudio, 0.4f);
    SetVolume(badLetterAudio, 0.5f);
}

engine::GameObject* Sounds::SetAudioGO(const std::string& name) {
    if (!engine)
        return nullptr;
    auto& object = engine->GetScene().Root().AddChild(std::make_unique<engine::GameObject>("Sound_" + name));
    auto& source = object.AddComponent<engine::AudioSource>(engine->GetAudio());
    // A missing clip comes back empty and plays silently.
    source.clip = engine->GetResources().LoadAudio("Audio/" + name);
    return &object;
}

void Sounds::SetVolume(engine::GameObject* obj, float volume) {
    if (auto* source = obj ? obj->GetComponent<engine::AudioSource>() : nullptr)
        source->volume = volume;
}

void Sounds::PlaySound(engine::GameObject* sound) {
    if (!PlayerPrefsUtils::ShouldPlaySounds())
        return;
    if (auto* source = sound ? sound->GetComponent<engine::AudioSource>() : nullptr)
        source->Play();
}

// ---- The kangaroo's voice

void Sounds::PlayKangarooSound(bool isGood) {
    if (!PlayerPrefsUtils::ShouldPlayKangarooSounds())
        return;
    if (auto* playing = kangarooAudio ? kangarooAudio->GetComponent<engine::AudioSource>() : nullptr;
        playing && playing->IsPlaying())
        return;
    SetKangarooSoundCounter(isGood);
    Language folder =
        PlayerPrefsUtils::GetLanguage() == Language::serbian ? Language::serbian : Language::english;
    std::string path = "Kangaroo/" + engine::ToUtf8(LanguagesAndCategories::GetLanguageCode(folder)) + "/" +
                       (isGood ? "Good" : "Bad");
    int number = isGood ? kangarooGoodSoundsCounter : kangarooBadSoundsCounter;
    // Earlier lines' objects stay in the scene; the clip itself is loaded once per path.
    kangarooAudio = SetAudioGO(path + "/" + std::to_string(number));
    PlaySound(kangarooAudio);
}

void Sounds::SetKangarooSoundCounter(bool isGood) {
    int& counter = isGood ? kangarooGoodSoundsCounter : kangarooBadSoundsCounter;
    ++counter;
    if (counter > GetMaxNumberForKangarooSound(isGood))
        counter = 1;
}

int Sounds::GetMaxNumberForKangarooSound(bool isGood) {
    if (PlayerPrefsUtils::GetLanguage() == Language::serbian)
        return isGood ? 4 : 9;
    return isGood ? 8 : 16;
}
