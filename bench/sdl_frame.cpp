#include "BenchStore.h"
#include "engine/Core/Engine.h"
#include "engine/Text/Unicode.h"
#include "engine/UI/Image.h"
#include "engine/UI/Shadow.h"
#include "engine/UI/Text.h"
#include "game/Controllers/Game/GameVC.h"
#include "sdl/Renderer.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

// A 1920 x 1080 screen of 300 objects: 200 rectangles (a third of them faded) and 100 texts of a
// few words, a tenth of them shadowed, drawn by the software renderer as screenshots are.
struct Frame {
    Frame() : engine(ZOBRINEL_SOURCE_ASSETS) {
        engine.SetScreen(1920, 1080);
        surface.reset(SDL_CreateRGBSurfaceWithFormat(0, 1920, 1080, 32, SDL_PIXELFORMAT_ARGB8888));
        software.reset(SDL_CreateSoftwareRenderer(surface.get()));
        renderer = std::make_unique<sdl::Renderer>(software.get(), engine);
        auto& root = engine.GetScene().Root();
        for (int i = 0; i < 300; ++i) {
            auto& object = root.AddChild(std::make_unique<engine::GameObject>("Object" + std::to_string(i)));
            float x = static_cast<float>((i % 15) * 128), y = static_cast<float>((i / 15) * 54);
            object.SetSize({120, 50});
            object.SetPosition({x + 64, y + 27});
            if (i % 3 == 2) {
                auto& text = object.AddComponent<engine::Text>();
                text.text = u"Term " + engine::ToUtf16(std::to_string(i)) + u" Ђура Größe";
                text.fontSize = 16;
                if (i % 30 == 2)
                    object.AddComponent<engine::Shadow>();
            } else {
                auto& image = object.AddComponent<engine::Image>();
                image.color = {static_cast<uint8_t>(i), 120, 200, static_cast<uint8_t>(i % 3 ? 255 : 128)};
            }
        }
        engine.Layout();
    }

    engine::Engine engine;
    sdl::SurfacePtr surface;
    sdl::RendererPtr software;
    std::unique_ptr<sdl::Renderer> renderer;
};

void DrawFrameWithTheTextCacheWarm(benchmark::State& state) {
    Frame frame;
    frame.renderer->Draw();
    for (auto _ : state) {
        frame.renderer->Draw();
        SDL_RenderPresent(frame.software.get());
    }
}
BENCHMARK(DrawFrameWithTheTextCacheWarm)->Unit(benchmark::kMillisecond);

// Every text rasterised anew, as on the first frame of a panel.
void DrawFrameWithTheTextCacheCold(benchmark::State& state) {
    Frame frame;
    for (auto _ : state) {
        frame.renderer->DropTextTextures();
        frame.renderer->Draw();
        SDL_RenderPresent(frame.software.get());
    }
}
BENCHMARK(DrawFrameWithTheTextCacheCold)->Unit(benchmark::kMillisecond);

// The game's own screen, a term in play, at the window's default 1280 x 720, drawn into a surface of
// the window framebuffer's format (no alpha) as SDL's software renderer draws the window: the cost
// of every frame that moves.
void DrawTheGameScreen(benchmark::State& state) {
    BenchStore store;
    PlayerPrefsUtils::IncrementTermsPlayedCount();
    engine::Engine engine(ZOBRINEL_SOURCE_ASSETS);
    engine.SetScreen(1280, 720);
    sdl::SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_RGB888));
    sdl::RendererPtr software(SDL_CreateSoftwareRenderer(surface.get()));
    sdl::Renderer renderer(software.get(), engine);
    engine.GetScene().Load(engine.GetResources().Root() / "Scenes/Game.json", engine.GetResources());
    engine.Attach(std::make_unique<GameVC>(engine));
    for (int i = 0; i < 300; ++i)
        engine.Tick(0.016);
    renderer.Draw();
    for (auto _ : state) {
        renderer.Draw();
        SDL_RenderPresent(software.get());
    }
}
BENCHMARK(DrawTheGameScreen)->Unit(benchmark::kMillisecond);

} // namespace
