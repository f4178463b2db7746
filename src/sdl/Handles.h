#pragma once

#include <SDL.h>
#include <memory>

namespace sdl {

// Owning handles for SDL objects, freed with SDL's own functions.
struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
struct TextureDeleter {
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
};
struct RendererDeleter {
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
};
struct FormatDeleter {
    void operator()(SDL_PixelFormat* format) const { SDL_FreeFormat(format); }
};
struct WindowDeleter {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};

using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;
using TexturePtr = std::unique_ptr<SDL_Texture, TextureDeleter>;
using RendererPtr = std::unique_ptr<SDL_Renderer, RendererDeleter>;
using FormatPtr = std::unique_ptr<SDL_PixelFormat, FormatDeleter>;
using WindowPtr = std::unique_ptr<SDL_Window, WindowDeleter>;

} // namespace sdl
