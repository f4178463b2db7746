#include "support/Harness.h"

#include "engine/Log.h"

#include <gtest/gtest.h>

namespace testsupport {

std::filesystem::path SourceAssets() {
    return ZOBRINEL_SOURCE_ASSETS;
}

std::string PathOf(const engine::GameObject& object) {
    std::string path = object.Name();
    for (const engine::GameObject* parent = object.Parent(); parent && parent->Parent();
         parent = parent->Parent())
        path = parent->Name() + "/" + path;
    return path;
}

engine::HeadlessAudioDevice& HeadlessAudio(engine::Engine& engine) {
    // A device handed in by a test would not record; that test must not ask for this one.
    return dynamic_cast<engine::HeadlessAudioDevice&>(engine.GetAudio());
}

Harness::Harness(int width, int height, std::filesystem::path assets)
    : assets(assets), width(width), height(height),
      engine(std::make_unique<engine::Engine>(std::move(assets))),
      store(std::make_unique<engine::KeyValueStore>(storeFile)) {
    engine->SetScreen(width, height);
    engine::SetLogSink([this](std::string_view line) {
        logLines.emplace_back(line);
        if (onLog)
            onLog(line);
    });
}

Harness::~Harness() {
    engine.reset();
    engine::SetLogSink({});
}

void Harness::LoadScene(const std::string& relative) {
    engine->GetScene().Load(engine->GetResources().Root() / relative, engine->GetResources());
    engine->Layout();
}

void Harness::Restart() {
    engine.reset();
    store.reset();
    store = std::make_unique<engine::KeyValueStore>(StoreFile());
    engine = std::make_unique<engine::Engine>(assets);
    engine->SetScreen(width, height);
}

void Harness::UseStoreAt(const std::filesystem::path& file) {
    storeFile = file;
    store = std::make_unique<engine::KeyValueStore>(storeFile);
}

void Harness::SetSafeAreaWidth(float width) {
    auto area = engine->GetApplication().GetSafeArea();
    area.width = width;
    engine->GetApplication().SetSafeArea(area);
}

bool Harness::Tap(std::string_view path) {
    engine::GameObject* object = Scene().Find(path);
    if (!object || !object->IsActiveInHierarchy())
        return false;
    TapAt(object->GetWorldRect().Center());
    return true;
}

bool Harness::TapThenFrame(std::string_view path) {
    bool tapped = Tap(path);
    Frame();
    return tapped;
}

void Harness::TapAt(engine::Vec2 position) {
    engine->GetInput().PointerDown(position);
    engine->GetInput().PointerUp(position);
    Frame();
}

void Harness::Drag(engine::Vec2 from, engine::Vec2 to, int steps) {
    auto& input = engine->GetInput();
    input.PointerDown(from);
    for (int i = 1; i <= steps; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(steps);
        input.PointerMove({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
    }
    input.PointerUp(to);
    Frame();
}

void Harness::PressBack() {
    engine->GetInput().BackKey();
    Frame();
}

void Harness::Frame(int ms) {
    engine->Tick(ms / 1000.0);
}

void Harness::Advance(int ms) {
    while (ms > 0) {
        int step = std::min(ms, 16);
        Frame(step);
        ms -= step;
    }
}

engine::GameObject& Harness::Get(std::string_view path) const {
    engine::GameObject* object = engine->GetScene().Find(path);
    if (!object) {
        ADD_FAILURE() << "no object at " << path;
        static engine::GameObject missing("missing");
        return missing;
    }
    return *object;
}

bool Harness::Logged(std::string_view line) const {
    for (const std::string& logged : logLines)
        if (logged == line)
            return true;
    return false;
}

} // namespace testsupport
