#include "sdl/TtfFonts.h"

#include "support/Harness.h"

#include <gtest/gtest.h>
#include <string_view>

namespace {

TEST(TtfFonts, LayoutMeasuresWithThePackedFaceAndItsBoldFile) {
    testsupport::Harness h;
    sdl::TtfFonts& fonts = sdl::InstallFonts(h.Engine());
    EXPECT_EQ(&sdl::InstallFonts(h.Engine()), &fonts);
    TTF_Font* regular = fonts.Get("Fonts/DejaVuSans", 32, false);
    TTF_Font* bold = fonts.Get("Fonts/DejaVuSans", 32, true);
    ASSERT_TRUE(regular);
    ASSERT_TRUE(bold);
    // The bold file itself, not the regular face emboldened.
    EXPECT_EQ(std::string_view(TTF_FontFaceStyleName(bold)), "Bold");
    EXPECT_GT(fonts.Advance("Fonts/DejaVuSans", 32, true, u"Ђура Größe"),
              fonts.Advance("Fonts/DejaVuSans", 32, false, u"Ђура Größe"));
    EXPECT_EQ(fonts.LineHeight("Fonts/DejaVuSans", 32), static_cast<float>(TTF_FontLineSkip(regular)));
    EXPECT_EQ(fonts.Advance("Fonts/DejaVuSans", 32, false, u""), 0);
}

TEST(TtfFonts, AMissingFontIsLoggedOnceMeasuresLikeTheStandInAndDrawsNothing) {
    testsupport::Harness h;
    sdl::TtfFonts& fonts = sdl::InstallFonts(h.Engine());
    engine::ApproximateFontMetrics standIn;
    EXPECT_EQ(fonts.Get("Fonts/Missing", 20, false), nullptr);
    EXPECT_EQ(fonts.Get("Fonts/Missing", 24, true), nullptr);
    EXPECT_EQ(fonts.Advance("Fonts/Missing", 20, false, u"word"),
              standIn.Advance("Fonts/Missing", 20, false, u"word"));
    EXPECT_EQ(fonts.LineHeight("Fonts/Missing", 20), standIn.LineHeight("Fonts/Missing", 20));
    int lines = 0;
    for (const std::string& line : h.Log())
        lines += line.find("Fonts/Missing") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

// A long session measures and draws at ever more sizes; the faces no frame has asked for in a while
// are closed, and open again, measuring the same, when asked for.
TEST(TtfFonts, FacesNoFrameAskedForAreClosedAndOpenAgainWhenAsked) {
    testsupport::Harness h;
    sdl::TtfFonts& fonts = sdl::InstallFonts(h.Engine());
    size_t before = fonts.FaceCount();
    float wide = fonts.Advance("Fonts/DejaVuSans", 41, false, u"Ђура Größe");
    fonts.Get("Fonts/DejaVuSans", 43, true);
    fonts.Get("Fonts/Missing", 41, false);
    for (uint64_t i = 0; i <= sdl::TtfFonts::keepFrames; ++i) {
        fonts.Get("Fonts/DejaVuSans", 43, true); // drawn every frame
        fonts.EndFrame();
    }
    EXPECT_EQ(fonts.FaceCount(), before + 3);
    fonts.EndFrame();
    // The unused face is gone; the drawn one and the one that never opened stay.
    EXPECT_EQ(fonts.FaceCount(), before + 2);
    EXPECT_EQ(fonts.Advance("Fonts/DejaVuSans", 41, false, u"Ђура Größe"), wide);
    EXPECT_EQ(fonts.FaceCount(), before + 3);
    int lines = 0;
    for (const std::string& line : h.Log())
        lines += line.find("Fonts/Missing") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

} // namespace
