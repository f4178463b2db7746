#pragma once

#include "sdl/AheadRasteriser.h"

#include <filesystem>
#include <string>

namespace sdl {

// A vector picture rasterised at a size: its file and that size, "file@WxH". The frame's cache
// knows it by this key, and a kept picture's name and header are made from it, so two pictures are
// never taken for one.
std::string PictureKey(const std::string& file, int width, int height);

// Large vector pictures kept as rasterised in a folder of the game's own, by picture and size:
// reading one back costs a fraction of rasterising it, so the first frame need not wait for its
// background. One size is kept per picture, the one drawn last. The folder is used only when it is a
// real folder, and a kept file only when it is a regular file of exactly its header's length.
inline constexpr long keptFromPixels = 128 * 1024;

std::filesystem::path KeptPictureFile(const std::filesystem::path& folder, const std::string& file, int width,
                                      int height);

// Removes what a game ended mid-write left in `folder`: at the start, before any picture is kept.
void RemoveUnfinishedPictures(const std::filesystem::path& folder);

// The picture as kept in `folder` when it was kept from this very file (same modification time and
// length) at this size; else rasterised and, when it is large, kept there for the next start.
Rasterised RasteriseKept(const std::filesystem::path& folder, const std::string& file, int width, int height);

} // namespace sdl
