#include "sdl/Screenshot.h"

#include "engine/Core/Engine.h"
#include "engine/Log.h"
#include "sdl/Renderer.h"

#include <SDL_image.h>

namespace sdl {

SurfacePtr RenderToSurface(engine::Engine& engine) {
    const auto& application = engine.GetApplication();
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(
        0, application.ScreenWidth(), application.ScreenHeight(), 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface) {
        engine::Log(std::string("Screenshot: ") + SDL_GetError());
        return nullptr;
    }
    RendererPtr software(SDL_CreateSoftwareRenderer(surface.get()));
    if (!software) {
        engine::Log(std::string("Screenshot: ") + SDL_GetError());
        return nullptr;
    }
    Renderer renderer(software.get(), engine);
    renderer.Draw();
    SDL_RenderPresent(software.get());
    return surface;
}

bool RenderToPng(engine::Engine& engine, const std::filesystem::path& file) {
    SurfacePtr surface = RenderToSurface(engine);
    if (!surface)
        return false;
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    if (IMG_SavePNG(surface.get(), file.string().c_str()) != 0) {
        engine::Log("Screenshot: cannot write " + file.string() + ": " + IMG_GetError());
        return false;
    }
    return true;
}

} // namespace sdl
