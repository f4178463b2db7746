#pragma once

#include "engine/Core/Engine.h"
#include "sdl/Renderer.h"

#include <SDL.h>

namespace sdltest {

// A software renderer on a surface of the window framebuffer's format, which keeps its pixels as the
// window's does; `partial` draws only what changes, as the game's window does.
struct SoftwareTarget {
    SoftwareTarget(engine::Engine& engine, bool partial)
        : surface(SDL_CreateRGBSurfaceWithFormat(0, engine.GetApplication().ScreenWidth(),
                                                 engine.GetApplication().ScreenHeight(), 32,
                                                 SDL_PIXELFORMAT_RGB888)),
          software(SDL_CreateSoftwareRenderer(surface.get())), renderer(software.get(), engine) {
        if (partial)
            renderer.DrawOnlyWhatChanges();
    }
    void Draw() {
        renderer.Draw();
        SDL_RenderPresent(software.get());
    }
    sdl::SurfacePtr surface;
    sdl::RendererPtr software;
    sdl::Renderer renderer;
};

} // namespace sdltest
