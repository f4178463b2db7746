#include "sdl/Coverage.h"

#include "Pixels.h"
#include "sdl/AheadRasteriser.h"
#include "sdl/TextureCache.h"
#include "support/TempDir.h"

#include <fstream>
#include <gtest/gtest.h>
#include <string_view>

namespace {

namespace fs = std::filesystem;

std::string WriteSvg(const fs::path& folder, const std::string& name, const std::string& body) {
    fs::path file = folder / (name + ".svg");
    std::ofstream(file) << "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 800 450'>" << body
                        << "</svg>";
    return file.string();
}

// A few stars and a moon over nothing, as the sky layer is.
const char* stars =
    "<circle cx='600' cy='100' r='40' fill='#fbcf99'/><circle cx='90' cy='60' r='2' fill='#fff'/>"
    "<circle cx='300' cy='380' r='3' fill='#fff' opacity='0.5'/>";
// A panel: a translucent rim round an opaque face, rounded corners.
const char* panel = "<rect width='800' height='450' rx='60' fill='#3a1648' opacity='0.9'/>"
                    "<rect x='16' y='16' width='768' height='418' rx='48' fill='#3a1648'/>";

bool Painted(const SDL_Surface& surface, int x, int y) {
    auto* row = static_cast<const uint8_t*>(surface.pixels) + y * surface.pitch;
    uint32_t pixel;
    SDL_memcpy(&pixel, row + x * 4, 4);
    return (pixel & surface.format->Amask) != 0;
}

bool Opaque(const SDL_Surface& surface, int x, int y) {
    auto* row = static_cast<const uint8_t*>(surface.pixels) + y * surface.pitch;
    uint32_t pixel;
    SDL_memcpy(&pixel, row + x * 4, 4);
    return (pixel & surface.format->Amask) == surface.format->Amask;
}

bool InAny(const std::vector<SDL_Rect>& rects, int x, int y) {
    SDL_Point point{x, y};
    return std::any_of(rects.begin(), rects.end(),
                       [&](const SDL_Rect& rect) { return SDL_PointInRect(&point, &rect); });
}

// Drawn over a patterned window, once whole and blended, once as the renderer draws it in parts:
// the painted parts blended, or the rim blended round the face copied.
int DifferingWhenDrawnInParts(const SDL_Surface& picture, const sdl::Coverage& coverage) {
    sdl::SurfacePtr whole(SDL_CreateRGBSurfaceWithFormat(0, 900, 500, 32, SDL_PIXELFORMAT_RGB888)),
        parts(SDL_CreateRGBSurfaceWithFormat(0, 900, 500, 32, SDL_PIXELFORMAT_RGB888));
    for (int i = 0; i < 900 * 500; ++i)
        static_cast<uint32_t*>(whole->pixels)[i] = static_cast<uint32_t*>(parts->pixels)[i] =
            0x102030u + 7919u * i;
    // Whole, from a texture of the whole picture; in parts, from the texture made with its coverage,
    // which holds only the painted parts of a mostly empty picture.
    auto draw = [&](SDL_Surface* into, const sdl::Coverage& madeWith, auto issue) {
        sdl::RendererPtr software(SDL_CreateSoftwareRenderer(into));
        sdl::TextureCache::Entry entry = sdl::MakeEntry(
            software.get(), sdl::SurfacePtr(SDL_DuplicateSurface(const_cast<SDL_Surface*>(&picture))),
            madeWith);
        if (!madeWith.painted.empty()) {
            EXPECT_EQ(entry.packed.size(), madeWith.painted.size());
            EXPECT_LT(entry.bytes * 2, static_cast<size_t>(picture.w) * picture.h * 4)
                << "the painted parts alone";
        }
        issue(software.get(), entry);
        SDL_RenderPresent(software.get());
    };
    auto copy = [](SDL_Renderer* software, SDL_Texture* texture, const SDL_Rect& from, const SDL_Rect& part,
                   SDL_BlendMode mode) {
        SDL_SetTextureBlendMode(texture, mode);
        SDL_Rect at{30 + part.x, 20 + part.y, part.w, part.h};
        SDL_RenderCopy(software, texture, &from, &at);
    };
    draw(whole.get(), sdl::Coverage{}, [&](SDL_Renderer* software, const sdl::TextureCache::Entry& entry) {
        copy(software, entry.texture.get(), {0, 0, picture.w, picture.h}, {0, 0, picture.w, picture.h},
             SDL_BLENDMODE_BLEND);
    });
    draw(parts.get(), coverage, [&](SDL_Renderer* software, const sdl::TextureCache::Entry& entry) {
        SDL_Texture* texture = entry.texture.get();
        for (size_t i = 0; i < coverage.painted.size(); ++i)
            copy(software, texture, entry.packed.empty() ? coverage.painted[i] : entry.packed[i],
                 coverage.painted[i], SDL_BLENDMODE_BLEND);
        if (SDL_RectEmpty(&coverage.solid))
            return;
        const SDL_Rect& face = coverage.solid;
        int right = face.x + face.w, bottom = face.y + face.h;
        for (SDL_Rect rim : {SDL_Rect{0, 0, picture.w, face.y}, SDL_Rect{0, face.y, face.x, face.h},
                             SDL_Rect{right, face.y, picture.w - right, face.h},
                             SDL_Rect{0, bottom, picture.w, picture.h - bottom}})
            copy(software, texture, rim, rim, SDL_BLENDMODE_BLEND);
        copy(software, texture, face, face, SDL_BLENDMODE_NONE);
    });
    return sdltest::Differing(whole.get(), parts.get(), {0, 0, 900, 500});
}

// A large picture that is mostly empty is drawn only where it has pixels; a panel's face is found
// and copied. Either way the window shows what drawing it whole shows.
TEST(Coverage, APictureIsDrawnOnlyWhereItIsPaintedAndAFaceIsCopiedWithTheSamePixels) {
    testsupport::TempDir folder;
    sdl::Rasterised sky = sdl::RasteriseSvg(WriteSvg(folder.Path(), "Stars", stars), 800, 450);
    ASSERT_TRUE(sky.surface);
    const sdl::Coverage& sparse = sky.coverage;
    ASSERT_FALSE(sparse.painted.empty());
    EXPECT_TRUE(SDL_RectEmpty(&sparse.solid));
    long area = 0;
    for (const SDL_Rect& part : sparse.painted)
        area += static_cast<long>(part.w) * part.h;
    EXPECT_LT(area * 4, 800L * 450) << "a small part of the picture";
    for (int y = 0; y < 450; ++y)
        for (int x = 0; x < 800; ++x) {
            if (Painted(*sky.surface, x, y)) {
                ASSERT_TRUE(InAny(sparse.painted, x, y)) << x << "," << y << " is painted and left out";
            }
        }
    EXPECT_EQ(DifferingWhenDrawnInParts(*sky.surface, sparse), 0);

    sdl::Rasterised frame = sdl::RasteriseSvg(WriteSvg(folder.Path(), "Panel", panel), 800, 450);
    ASSERT_TRUE(frame.surface);
    const SDL_Rect& face = frame.coverage.solid;
    ASSERT_FALSE(SDL_RectEmpty(&face));
    EXPECT_TRUE(frame.coverage.painted.empty());
    EXPECT_GE(static_cast<long>(face.w) * face.h * 2, 800L * 450);
    for (int y = face.y; y < face.y + face.h; ++y)
        for (int x = face.x; x < face.x + face.w; ++x)
            ASSERT_TRUE(Opaque(*frame.surface, x, y)) << x << "," << y;
    EXPECT_EQ(DifferingWhenDrawnInParts(*frame.surface, frame.coverage), 0);
}

TEST(Coverage, PicturesThatWouldNotGainAreDrawnWhole) {
    testsupport::TempDir folder;
    struct Case {
        const char* name;
        std::string body;
        int width, height;
    } cases[] = {
        {"small", stars, 160, 90},
        {"opaque", "<rect width='800' height='450' fill='#3a1648'/>", 800, 450},
        // A face with a window through it: no rectangle of it is opaque whole.
        {"holed",
         "<rect width='800' height='450' rx='60' fill='#3a1648' opacity='0.9'/>"
         "<path fill-rule='evenodd' fill='#3a1648' d='M16 16 H784 V434 H16 Z M300 150 H500 V300 H300 Z'/>",
         800, 450},
        {"mostly painted", "<circle cx='400' cy='225' r='300' fill='#fbcf99' opacity='0.6'/>", 800, 450},
    };
    for (const Case& c : cases) {
        fs::path file = WriteSvg(folder.Path(), c.name, c.body);
        sdl::Rasterised picture = sdl::RasteriseSvg(file.string(), c.width, c.height);
        ASSERT_TRUE(picture.surface) << c.name;
        EXPECT_TRUE(picture.coverage.painted.empty()) << c.name;
        EXPECT_TRUE(SDL_RectEmpty(&picture.coverage.solid)) << c.name;
        EXPECT_EQ(picture.coverage.opaque.value_or(false), std::string_view(c.name) == "opaque") << c.name;
    }
}

} // namespace
