/*
 * Tests two ways of having an SVG picture's pixels at hand: made ahead by worker threads, or read
 * back from a file that an earlier call kept on disk. AheadRasteriser gets a list of pictures by
 * key and hands each over once, while RasteriseKept looks in a folder for one picture at one size
 * and rasterises it if nothing usable is there. RasteriseSvg gives the reference pixels for most
 * comparisons. Reading back and rasterising look alike from outside, so several tests alter the
 * kept file's last bytes and expect to meet the change.
 */
#include "sdl/AheadRasteriser.h"

#include "Pixels.h"
#include "engine/Log.h"
#include "sdl/KeptPictures.h"
#include "sdl/TextureCache.h"
#include "support/PlantedFiles.h"
#include "support/TempDir.h"

#include <SDL_image.h>
#include <chrono>
#include <cstring>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <thread>

namespace {

namespace fs = std::filesystem;

// Writes a 4:3 picture and returns its path; the stream is closed by then, so the file is
// complete. Calling it again with the same folder and name replaces the file, which is how a test
// changes a picture. The half-transparent circle adds a blended colour to the flat one.
std::string WriteSvg(const fs::path& folder, const std::string& name, const std::string& colour = "#4a1d5c") {
    fs::path file = folder / (name + ".svg");
    std::ofstream(file) << "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 400 300'>"
                           "<rect width='400' height='300' fill='" +
                               colour +
                               "'/><circle cx='200' cy='150' r='90' fill='#fbcf99' opacity='0.5'/></svg>";
    return file.string();
}

// Compares row by row, because a row may take more bytes in memory than its pixels fill, and those
// spare bytes mean nothing. It is meant for formats of four bytes per pixel: a row 64 wide
// compares 256 bytes.
bool SamePixels(const SDL_Surface& a, const SDL_Surface& b) {
    if (a.w != b.w || a.h != b.h || a.format->format != b.format->format)
        return false;
    for (int y = 0; y < a.h; ++y)
        if (std::memcmp(static_cast<const char*>(a.pixels) + y * a.pitch,
                        static_cast<const char*>(b.pixels) + y * b.pitch, static_cast<size_t>(a.w) * 4) != 0)
            return false;
    return true;
}

TEST(AheadRasteriser, GivesEachPictureOnceAsRasterisedOnTheSpot) {
    testsupport::TempDir folder;
    std::string sky = WriteSvg(folder.Path(), "Sky"), missing = (folder.Path() / "Missing.svg").string();
    // Before the workers start: SDL shares pixel formats between surfaces behind a lock of its own,
    // which ThreadSanitizer cannot see.
    sdl::Rasterised onTheSpot = sdl::RasteriseSvg(sky, 64, 48), whole = sdl::RasteriseSvg(sky, 400, 300);
    // Held as rasterised, and as runs (what hidden panels' pictures are held as until drawn).
    for (bool asRuns : {false, true}) {
        // Three jobs: one file at two sizes under separate keys, and a file that does not exist.
        sdl::AheadRasteriser ahead({{"sky@64x48", sky, {64, 48, 64, 48}},
                                    {"sky@400x300", sky, {400, 300, 400, 300}},
                                    {"missing", missing, {10, 10, 10, 10}}},
                                   {.asRuns = asRuns});
        // Taken once the workers have made them all, else the frame makes what they have not begun.
        for (auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
             asRuns && !ahead.Finished() && std::chrono::steady_clock::now() < until;)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));

        // A picture held as runs comes as them, and is drawn from them.
        auto pixels = [](const sdl::Rasterised& picture) {
            // The surface is duplicated, so the caller owns what it gets in both cases and the
            // picture keeps its own.
            return picture.runs ? picture.runs->Surface()
                                : sdl::SurfacePtr(SDL_DuplicateSurface(picture.surface.get()));
        };
        auto small = ahead.Take("sky@64x48");
        // Either form will do, since a picture may come as a surface or as runs, but one of them
        // has to be there.
        ASSERT_TRUE(small && (small->surface || small->runs));
        sdl::SurfacePtr smallPixels = pixels(*small);
        EXPECT_TRUE(SamePixels(*smallPixels, *onTheSpot.surface));
        EXPECT_EQ(smallPixels->format->format, SDL_PIXELFORMAT_RGBA32); // the one held for the workers
        auto large = ahead.Take("sky@400x300");
        ASSERT_TRUE(large && (large->surface || large->runs));
        EXPECT_TRUE(SamePixels(*pixels(*large), *whole.surface)) << asRuns;
        // Two of the three are taken; the one that could not be read counts as waiting until it is
        // taken as well.
        EXPECT_FALSE(ahead.AllTaken());
        auto unreadable = ahead.Take("missing");
        ASSERT_TRUE(unreadable);
        // A file that can't be read still gives an entry, without a surface but with an error
        // text, so it differs from a key that has nothing to give.
        EXPECT_EQ(unreadable->surface, nullptr);
        EXPECT_FALSE(unreadable->error.empty());
        EXPECT_TRUE(ahead.AllTaken());

        // A key already taken and one never asked for both give nullopt. Has tells them apart,
        // since it goes on knowing the taken one.
        EXPECT_EQ(ahead.Take("sky@64x48"), std::nullopt);
        EXPECT_EQ(ahead.Take("never asked"), std::nullopt);
        EXPECT_TRUE(ahead.Has("sky@64x48"));
        EXPECT_FALSE(ahead.Has("never asked"));
    }
}

// The rasteriser keeps a picture's own proportions and may round a side to a pixel more (a 16:9
// picture asked at 1920x1080 comes 1921 wide): the picture still comes at the size asked, stretched
// once with the filter SDL stretches a drawn texture with, so copying it shows what drawing the
// rasteriser's own stretched showed.
TEST(AheadRasteriser, APictureComesAtTheSizeAskedAsSdlWouldHaveStretchedIt) {
    testsupport::TempDir folder;
    std::string sky = WriteSvg(folder.Path(), "Sky"); // 4:3
    fs::path wide = folder.Path() / "Wide.svg";
    std::ofstream(wide)
        << "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 1600 900' "
           "preserveAspectRatio='none'><rect width='1600' height='900' fill='#4a1d5c'/></svg>";
    // Large enough for the biggest case: drawn at 10, 20, a picture of 1920x1080 ends at 1930,
    // 1100.
    sdl::SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, 1940, 1100, 32, SDL_PIXELFORMAT_RGB888));
    sdl::RendererPtr software(SDL_CreateSoftwareRenderer(target.get()));
    auto draw = [&](const SDL_Surface& picture, int width, int height) {
        // Each draw starts from the same background, so nothing left by the one before can count
        // as a difference.
        SDL_FillRect(target.get(), nullptr, 0x203040);
        // The entry is given a duplicate to own, and the caller's picture stays usable for later
        // checks.
        sdl::TextureCache::Entry entry = sdl::MakeEntry(
            software.get(), sdl::SurfacePtr(SDL_DuplicateSurface(const_cast<SDL_Surface*>(&picture))));
        SDL_FRect dst{10, 20, static_cast<float>(width), static_cast<float>(height)};
        SDL_RenderCopyF(software.get(), entry.texture.get(), nullptr, &dst);
        // SDL may queue draw calls; presenting carries them out, so the target's pixels are
        // complete only after this.
        SDL_RenderPresent(software.get());
        // Handed back as a copy, because the next draw paints over the same target.
        return sdl::SurfacePtr(SDL_DuplicateSurface(target.get()));
    };
    struct Case {
        std::string file;
        int width, height;
    };
    // At 300 high a 4:3 picture is 400 wide, so 520 is far from its proportions, 401 is one pixel
    // off and 64x48 fits exactly.
    for (const Case& asked :
         {Case{sky, 520, 300}, {sky, 401, 300}, {sky, 64, 48}, {wide.string(), 1920, 1080}}) {
        SDL_RWops* source = SDL_RWFromFile(asked.file.c_str(), "rb");
        sdl::SurfacePtr own(IMG_LoadSizedSVG_RW(source, asked.width, asked.height));
        // IMG_LoadSizedSVG_RW leaves its source open, so it is closed here, ahead of the ASSERT
        // that could leave the test.
        SDL_RWclose(source);
        ASSERT_TRUE(own);
        sdl::Rasterised picture = sdl::RasteriseSvg(asked.file, asked.width, asked.height);
        ASSERT_TRUE(picture.surface);
        EXPECT_EQ(picture.surface->w, asked.width);
        EXPECT_EQ(picture.surface->h, asked.height);
        // The first draw lets SDL stretch the rasteriser's own surface, the second copies the
        // finished one at its own size. Both must agree over the whole target, background
        // included.
        sdl::SurfacePtr stretchedBySdl = draw(*own, asked.width, asked.height),
                        copied = draw(*picture.surface, asked.width, asked.height);
        EXPECT_EQ(sdltest::Differing(stretchedBySdl.get(), copied.get(), {0, 0, 1940, 1100}), 0)
            << asked.width << "x" << asked.height << " from " << own->w << "x" << own->h;
    }
}

// Drawn at other proportions than its own, a large picture is kept and read back all the same.
TEST(KeptPictures, APictureOfOtherProportionsIsKeptToo) {
    testsupport::TempDir folder;
    fs::path kept = folder.Path() / "pictures";
    std::string sky = WriteSvg(folder.Path(), "Sky");
    // The picture is 4:3, so 1920x1080 is much wider than its proportions and 641x480 just one
    // pixel wider.
    for (auto [width, height] : {std::pair{1920, 1080}, {641, 480}}) {
        sdl::Rasterised first = sdl::RasteriseKept(kept, sky, width, height);
        ASSERT_TRUE(first.surface);
        fs::path file = sdl::KeptPictureFile(kept, sky, width, height);
        ASSERT_TRUE(fs::exists(file)) << width << "x" << height;
        {
            // The inner block closes the stream, so the change has reached the file before it is
            // read again. Opening it for both reading and writing keeps the rest of its contents.
            std::fstream edit(file, std::ios::binary | std::ios::in | std::ios::out);
            // The pixels stand at the end of the file, four bytes each, so this changes the last
            // pixel and nothing before it.
            edit.seekp(-4, std::ios::end);
            edit.write("\x01\x02\x03\x04", 4);
        }
        sdl::Rasterised read = sdl::RasteriseKept(kept, sky, width, height);
        ASSERT_TRUE(read.surface);
        EXPECT_EQ(read.surface->w, width);
        // Rasterising again would give the first picture's pixels, so a difference means that
        // these came from the file.
        EXPECT_FALSE(SamePixels(*read.surface, *first.surface))
            << width << "x" << height << " was rasterised again";
    }
}

TEST(KeptPictures, ALargePictureIsReadBackAsRasterisedUntilItsFileChanges) {
    testsupport::TempDir folder;
    fs::path kept = folder.Path() / "pictures";
    std::string sky = WriteSvg(folder.Path(), "Sky");
    sdl::Rasterised fresh = sdl::RasteriseSvg(sky, 512, 384);
    ASSERT_TRUE(fresh.surface);

    sdl::Rasterised first = sdl::RasteriseKept(kept, sky, 512, 384);
    fs::path file = sdl::KeptPictureFile(kept, sky, 512, 384);
    ASSERT_TRUE(fs::exists(file));
    // Nothing was kept yet, so this call rasterised the picture and wrote the file, and what it
    // returned must match the plain result.
    EXPECT_TRUE(SamePixels(*first.surface, *fresh.surface));

    // Read back, not rasterised: pixels written into the kept file come back.
    {
        std::fstream edit(file, std::ios::binary | std::ios::in | std::ios::out);
        edit.seekp(-4, std::ios::end);
        edit.write("\x01\x02\x03\x04", 4);
    }
    sdl::Rasterised read = sdl::RasteriseKept(kept, sky, 512, 384);
    ASSERT_TRUE(read.surface);
    EXPECT_FALSE(SamePixels(*read.surface, *fresh.surface));

    // A picture that changed is rasterised again, and kept anew.
    WriteSvg(folder.Path(), "Sky", "#1c0a2b");
    // Dates the picture two seconds after its kept file. Both are written within moments, and
    // without this their times might be too close to show which is newer.
    fs::last_write_time(sky, fs::last_write_time(file) + std::chrono::seconds(2));
    sdl::Rasterised redrawn = sdl::RasteriseKept(kept, sky, 512, 384);
    EXPECT_TRUE(SamePixels(*redrawn.surface, *sdl::RasteriseSvg(sky, 512, 384).surface));
    // This call finds the file kept by the one before and must give the new colour, not the old.
    EXPECT_TRUE(SamePixels(*sdl::RasteriseKept(kept, sky, 512, 384).surface, *redrawn.surface));
}

TEST(KeptPictures, OnlyLargePicturesAreKeptAndOnlyAtTheLastSizeDrawn) {
    testsupport::TempDir folder;
    fs::path kept = folder.Path() / "pictures";
    std::string sky = WriteSvg(folder.Path(), "Sky"), skyline = WriteSvg(folder.Path(), "Sky-line");

    sdl::RasteriseKept(kept, sky, 64, 48);
    // A small picture leaves nothing on disk, not even the folder.
    EXPECT_FALSE(fs::exists(kept));
    sdl::RasteriseKept(kept, sky, 512, 384);
    sdl::RasteriseKept(kept, skyline, 512, 384);
    sdl::RasteriseKept(kept, sky, 640, 480);
    // The new size of Sky took the place of its old file. Sky-line begins with the same letters,
    // so clearing by the start of the name alone would have removed its file too.
    EXPECT_FALSE(fs::exists(sdl::KeptPictureFile(kept, sky, 512, 384)));
    EXPECT_TRUE(fs::exists(sdl::KeptPictureFile(kept, sky, 640, 480)));
    EXPECT_TRUE(fs::exists(sdl::KeptPictureFile(kept, skyline, 512, 384)));
}

TEST(KeptPictures, ABrokenKeptFileIsRasterisedAgain) {
    testsupport::TempDir folder;
    fs::path kept = folder.Path() / "pictures";
    std::string sky = WriteSvg(folder.Path(), "Sky");
    sdl::Rasterised fresh = sdl::RasteriseSvg(sky, 512, 384);
    sdl::RasteriseKept(kept, sky, 512, 384);
    fs::path file = sdl::KeptPictureFile(kept, sky, 512, 384);

    fs::resize_file(file, fs::file_size(file) - 1); // cut short, as by a full disk
    EXPECT_TRUE(SamePixels(*sdl::RasteriseKept(kept, sky, 512, 384).surface, *fresh.surface));
    // Opening the file for writing empties it first, so these two lines are all that is left and
    // no pixels follow them.
    std::ofstream(file, std::ios::binary) << "zobrinel picture 1\nsource elsewhere\n";
    EXPECT_TRUE(SamePixels(*sdl::RasteriseKept(kept, sky, 512, 384).surface, *fresh.surface));
    // The broken file was replaced by a full one: the pixels alone take 512 x 384 x 4 = 786432
    // bytes, and the file holds more than that.
    EXPECT_GT(fs::file_size(file), 512u * 384 * 4);
}

// Kept pictures of a test, beside a folder that is not the game's.
class KeptPicturesBeside : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(kept);
        fs::create_directories(outside);
        testsupport::WriteText(outside / "mine.txt", "someone else's");
        fresh = sdl::RasteriseSvg(sky, 512, 384);
        ASSERT_TRUE(fresh.surface);
        // The sink points at this fixture, so TearDown has to take it out before the members are
        // destroyed. Each line is copied, because a string_view does not own its text.
        engine::SetLogSink([this](std::string_view line) { logged.emplace_back(line); });
    }
    void TearDown() override { engine::SetLogSink({}); }

    // Also false when there is no surface, so a failed picture fails the check and is not read
    // through a null pointer.
    bool Fresh(const sdl::Rasterised& picture) const {
        return picture.surface && SamePixels(*picture.surface, *fresh.surface);
    }

    testsupport::TempDir folder;
    // Members are initialised in the order they are declared, and these build on the ones above:
    // both folders on the temporary one, and the kept file's name on kept and sky. Moving one up
    // would use a member that does not exist yet.
    fs::path kept = folder.Path() / "pictures", outside = folder.Path() / "outside";
    std::string sky = WriteSvg(folder.Path(), "Sky");
    fs::path file = sdl::KeptPictureFile(kept, sky, 512, 384);
    sdl::Rasterised fresh;
    std::vector<std::string> logged;
};

TEST_F(KeptPicturesBeside, AnythingButARegularKeptFileIsRasterisedAgainAndNothingElsewhereIsTouched) {
    fs::path temporary = file;
    temporary += ".new";
    auto before = testsupport::Snapshot(outside);
    struct Case {
        const char* what;
        std::function<void()> plant;
        // How many log lines the call has to write: one for an obstacle in the kept file's own
        // place, none for one at the temporary name or for a full disk.
        size_t lines;
        bool full = false;
    } cases[] = {
        {"a FIFO", [&] { testsupport::MakeFifo(file); }, 1},
        {"a link to a device", [&] { fs::create_symlink("/dev/zero", file); }, 1},
        {"a FIFO at the temporary name", [&] { testsupport::MakeFifo(temporary); }, 0},
        {"a link at the temporary name", [&] { fs::create_symlink(outside / "mine.txt", temporary); }, 0},
        {"a full disk", [] {}, 0, true},
    };
    for (const Case& c : cases) {
        // Clears what the last case planted or kept, so each case starts from an empty folder.
        fs::remove_all(kept);
        fs::create_directories(kept);
        c.plant();
        logged.clear();
        {
            // Lives only as long as the inner block, so the disk takes files again before the
            // folders are examined and the next case is planted.
            std::optional<testsupport::FullDisk> disk;
            if (c.full)
                disk.emplace(4096);
            // Opening a FIFO in the plain way waits for a writer, and /dev/zero has no end, so a
            // call that took either for an ordinary file could hang here.
            EXPECT_TRUE(Fresh(sdl::RasteriseKept(kept, sky, 512, 384))) << c.what;
        }
        EXPECT_EQ(logged.size(), c.lines) << c.what;
        EXPECT_EQ(testsupport::Snapshot(outside), before) << c.what;
        // Kept in its place and nowhere else, unless the disk was full; what was planted beside it stays.
        auto left = testsupport::Snapshot(kept);
        // Erasing a name that is not in the snapshot does nothing, so this line suits the cases
        // that planted elsewhere or nothing at all.
        left.erase(temporary.filename().string());
        EXPECT_EQ(left.size(), c.full ? 0u : 1u) << c.what;
        // symlink_status looks at the entry itself and not at its target, so a link still in place
        // would not pass for a regular file.
        EXPECT_EQ(fs::symlink_status(file).type(), c.full ? fs::file_type::not_found : fs::file_type::regular)
            << c.what;
    }
}

TEST_F(KeptPicturesBeside, PicturesAreKeptOnlyInARealFolder) {
    // Another size of the picture, in the folder the link leads to, would be taken for its own, and a
    // file there named as a kept picture's temporary one for a leftover.
    testsupport::WriteText(sdl::KeptPictureFile(outside, sky, 640, 480), "someone else's");
    fs::path unfinished = file;
    unfinished += ".zobrinel-new-a1B2c3";
    testsupport::WriteText(outside / unfinished.filename(), "someone else's");
    auto before = testsupport::Snapshot(outside);
    fs::remove(kept);
    fs::create_directory_symlink(outside, kept);
    // With kept now a link, neither this cleaning nor the two calls after it may change the folder
    // it leads to.
    sdl::RemoveUnfinishedPictures(kept);
    EXPECT_TRUE(Fresh(sdl::RasteriseKept(kept, sky, 512, 384)));
    // A second call would be the one to read back what the first had kept, so it too must come out
    // as freshly rasterised.
    EXPECT_TRUE(Fresh(sdl::RasteriseKept(kept, sky, 512, 384)));
    EXPECT_EQ(testsupport::Snapshot(outside), before);

    // In a real folder, what a game ended mid-write left goes at the next start.
    fs::remove(kept);
    // Removing kept took away the link and not the folder behind it, so a real folder can now
    // stand under that name.
    fs::create_directory(kept);
    // The same file name that was left alone behind the link; here, in a real folder, the cleaning
    // has to remove it.
    testsupport::WriteText(unfinished, "half");
    sdl::RemoveUnfinishedPictures(kept);
    EXPECT_TRUE(fs::is_empty(kept));
}

TEST(KeptPictures, PicturesOfOneNameInTwoFoldersAreKeptApart) {
    testsupport::TempDir folder;
    fs::path kept = folder.Path() / "pictures";
    fs::create_directories(folder.Path() / "a");
    fs::create_directories(folder.Path() / "b");
    // One name and two colours, so mixing the pictures up would change the pixels.
    std::string a = WriteSvg(folder.Path() / "a", "Sky"), b = WriteSvg(folder.Path() / "b", "Sky", "#1c0a2b");
    // What an earlier game kept by the name alone goes too.
    fs::create_directories(kept);
    testsupport::WriteText(kept / "Sky-512x384.pixels", "kept before");

    sdl::RasteriseKept(kept, a, 512, 384);
    sdl::RasteriseKept(kept, b, 512, 384);
    // Name and size are the same, so only the folder the picture lies in can tell the two files
    // apart.
    ASSERT_NE(sdl::KeptPictureFile(kept, a, 512, 384), sdl::KeptPictureFile(kept, b, 512, 384));
    EXPECT_FALSE(fs::exists(kept / "Sky-512x384.pixels"));
    // Each is read back from its own file.
    for (const std::string& picture : {a, b}) {
        fs::path file = sdl::KeptPictureFile(kept, picture, 512, 384);
        ASSERT_TRUE(fs::exists(file)) << picture;
        {
            std::fstream edit(file, std::ios::binary | std::ios::in | std::ios::out);
            edit.seekp(-4, std::ios::end);
            edit.write("\x01\x02\x03\x04", 4);
        }
        sdl::Rasterised read = sdl::RasteriseKept(kept, picture, 512, 384);
        ASSERT_TRUE(read.surface);
        // Held against the picture's own rasterisation: both kept files had their last pixel
        // changed, so equal pixels would mean that the file had not been read.
        EXPECT_FALSE(SamePixels(*read.surface, *sdl::RasteriseSvg(picture, 512, 384).surface)) << picture;
    }
}

} // namespace
