// Asks OpenGL which renderer would draw the game, in a process of its own, so the game never maps
// the GL driver (with a software rasteriser, tens of megabytes of it) when it will not draw with
// it. The game starts this only when it has no choice kept for the machine's libraries.
// Prints, one a line:
//   renderer <GL_RENDERER>   or "renderer" alone when no accelerated renderer can be made
//   library <path>           each library that making the renderer brought into the process

#include <SDL.h>
#include <cstdio>
#include <fstream>
#include <set>
#include <string>

namespace {

std::set<std::string> MappedFiles() {
    std::set<std::string> files;
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line))
        if (size_t slash = line.find('/'); slash != std::string::npos)
            files.insert(line.substr(slash));
    return files;
}

} // namespace

int main(int, char**) {
    std::string renderer;
    std::set<std::string> brought;
    if (SDL_Init(SDL_INIT_VIDEO) == 0) {
        std::set<std::string> before = MappedFiles();
        if (SDL_Window* window = SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_HIDDEN);
            window && SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) &&
            SDL_GL_GetCurrentContext()) {
            using GetString = const unsigned char* (*)(unsigned);
            constexpr unsigned glRenderer = 0x1F01;
            auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
            if (const unsigned char* name = getString ? getString(glRenderer) : nullptr)
                renderer = reinterpret_cast<const char*>(name);
        }
        for (const std::string& file : MappedFiles())
            if (!before.count(file))
                brought.insert(file);
    }
    std::printf("renderer%s%s\n", renderer.empty() ? "" : " ", renderer.c_str());
    for (const std::string& file : brought)
        std::printf("library %s\n", file.c_str());
    std::fflush(stdout);
    // Tearing the driver down would only cost time.
    std::_Exit(0);
}
