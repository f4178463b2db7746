#pragma once

#include "sdl/Handles.h"

#include <filesystem>

namespace engine {
class Engine;
}

namespace sdl {

// The engine's scene drawn by SDL's software renderer at the engine's screen size, with no window
// and no display. Installs the TTF fonts into the engine first when they are not there.
SurfacePtr RenderToSurface(engine::Engine& engine);
// The same, saved as a PNG; false (with a log line) when it cannot be written.
bool RenderToPng(engine::Engine& engine, const std::filesystem::path& file);

} // namespace sdl
