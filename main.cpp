#include "engine/Core/Engine.h"
#include "engine/Store/DataFolderLock.h"
#include "engine/Store/KeyValueStore.h"
#include "game/Controllers/Game/GameVC.h"
#include "game/PlayerPrefsUtils.h"
#include "sdl/Window.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>

namespace {

// The packed assets of the source tree, unless ZOBRINEL_ASSETS points elsewhere.
std::filesystem::path AssetsFolder() {
    if (const char* assets = std::getenv("ZOBRINEL_ASSETS"); assets && *assets)
        return assets;
    return ZOBRINEL_SOURCE_ASSETS;
}

} // namespace

int main(int, char**) {
    // A second game on the same folder would mix its writes with ours: it leaves before it has a
    // window or has touched the store.
    const std::filesystem::path dataFolder = engine::KeyValueStore::DefaultDataDirectory();
    std::optional<engine::DataFolderLock> lock(std::in_place, dataFolder);
    if (!lock->Acquired()) {
        std::fprintf(stderr, "Zobrinel is already running on %s; only one game can use a data folder.\n",
                     dataFolder.c_str());
        return 1;
    }

    // SDL outlives the engine, whose fonts and sound close through it.
    sdl::System system;
    if (!system.Ok())
        return 1;
    std::filesystem::path assets = AssetsFolder();
    engine::Engine engine(assets);
    std::optional<sdl::Window> window(std::in_place, engine, dataFolder);
    if (!window->IsOpen())
        return 1;

    // Everything the game keeps between runs; each step of the game is committed as it ends.
    std::optional<engine::KeyValueStore> store(std::in_place, dataFolder / engine::KeyValueStore::fileName);
    PlayerPrefsUtils::SetStore(&*store);

    try {
        engine.GetScene().Load(assets / "Scenes" / "Game.json", engine.GetResources());
        engine.Attach(std::make_unique<GameVC>(engine));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }

    int code = window->Run();
    // A sound driver stuck in its open must not keep the game, and its data folder, from ending. SDL
    // cannot be torn down under the worker still inside it: once nothing is left to write (the
    // rasterisers' kept pictures, the store), the process ends here as it is.
    if (window->SoundStillOpening()) {
        window.reset();
        PlayerPrefsUtils::SetStore(nullptr);
        store.reset();
        lock.reset();
        std::fflush(nullptr);
        std::_Exit(code);
    }
    return code;
}
