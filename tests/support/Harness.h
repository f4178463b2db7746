#pragma once

#include "engine/Core/Engine.h"
#include "engine/Store/KeyValueStore.h"
#include "support/Printers.h"
#include "support/TempDir.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace testsupport {

// The packed assets of the source tree.
std::filesystem::path SourceAssets();

// An object's path below the scene's root, as Harness::Get takes it ("DialogPanelGO/Container/Title").
std::string PathOf(const engine::GameObject& object);

// The engine's audio device, which in tests is the headless one that records what it was asked to play.
engine::HeadlessAudioDevice& HeadlessAudio(engine::Engine& engine);

// A headless engine for tests: a screen of a chosen size, a store in a fresh temporary folder, the
// log captured, taps on objects by path and the clock advanced by hand.
class Harness {
public:
    explicit Harness(int width = 1920, int height = 1080, std::filesystem::path assets = SourceAssets());
    ~Harness();

    engine::Engine& Engine() { return *engine; }
    engine::Scene& Scene() { return engine->GetScene(); }
    engine::KeyValueStore& Store() { return *store; }
    engine::HeadlessAudioDevice& Audio() { return HeadlessAudio(*engine); }
    const std::filesystem::path& DataDir() const { return dataDir.Path(); }
    // The store file's place, for a second process or a reopened store.
    std::filesystem::path StoreFile() const { return storeFile; }

    void LoadScene(const std::string& relative = "Scenes/Game.json");
    // As if the process had ended and started again: a new engine on the same store file.
    void Restart();
    // Moves the store to another file (a store another process wrote); Restart keeps it there.
    void UseStoreAt(const std::filesystem::path& file);
    void SetSafeAreaWidth(float width);

    // Presses and releases at the centre of the object's rect in one frame. False when the object
    // is absent or hidden (then nothing is sent).
    bool Tap(std::string_view path);
    // Taps and then runs one more frame, for what the tap's handler started.
    bool TapThenFrame(std::string_view path);
    void TapAt(engine::Vec2 position);
    void Drag(engine::Vec2 from, engine::Vec2 to, int steps = 8);
    void PressBack();

    // One frame of `ms` milliseconds.
    void Frame(int ms = 16);
    // Frames of 16 ms (the last one shorter) until `ms` have passed.
    void Advance(int ms);

    engine::GameObject& Get(std::string_view path) const; // fails the test when absent
    const std::vector<std::string>& Log() const { return logLines; }
    bool Logged(std::string_view line) const;
    void ClearLog() { logLines.clear(); }
    // Called with each log line as it comes, once it is kept.
    std::function<void(std::string_view)> onLog;

private:
    TempDir dataDir;
    std::filesystem::path assets;
    std::filesystem::path storeFile = dataDir.Path() / engine::KeyValueStore::fileName;
    int width, height;
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<engine::KeyValueStore> store;
    std::vector<std::string> logLines;
};

} // namespace testsupport
