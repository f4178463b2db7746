#include "engine/Core/Engine.h"
#include "engine/Store/KeyValueStore.h"
#include "game/Controllers/Game/GameVC.h"
#include "game/PlayerPrefsUtils.h"
#include "sdl/Window.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace {

// The packed assets of the source tree, unless ZOBRINEL_ASSETS points elsewhere.
std::filesystem::path AssetsFolder() {
    if (const char* assets = std::getenv("ZOBRINEL_ASSETS"); assets && *assets)
        return assets;
    return ZOBRINEL_SOURCE_ASSETS;
}

} // namespace

int main(int, char**) {
    // SDL outlives the engine, whose fonts and sound close through it.
    sdl::System system;
    if (!system.Ok())
        return 1;
    std::filesystem::path assets = AssetsFolder();
    engine::Engine engine(assets);
    sdl::Window window(engine, engine::KeyValueStore::DefaultDataDirectory());
    if (!window.IsOpen())
        return 1;

    // Everything the game keeps between runs; each write is committed at once.
    engine::KeyValueStore store(engine::KeyValueStore::DefaultDataDirectory() / engine::KeyValueStore::fileName);
    PlayerPrefsUtils::SetStore(&store);

    try {
        engine.GetScene().Load(assets / "Scenes" / "Game.json", engine.GetResources());
        engine.Attach(std::make_unique<GameVC>(engine));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }

    return window.Run();
}
