#include "engine/Core/Engine.h"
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
    sdl::Window window(engine);
    if (!window.IsOpen())
        return 1;

    std::filesystem::path sceneFile = assets / "Scenes" / "Game.json";
    if (std::filesystem::exists(sceneFile)) {
        try {
            engine.GetScene().Load(sceneFile, engine.GetResources());
        } catch (const engine::SceneError& error) {
            std::fprintf(stderr, "%s\n", error.what());
            return 1;
        }
    }

    // ---- The game controller ----
    // engine.Attach(...) goes here, once the controller exists; until then the window shows the
    // scene (or only the background) and nothing plays.

    return window.Run();
}
