// PCX and BMP files on every target, through the C library over the emulated
// DOS's drive C: (a folder of the host): saved and loaded back, a file made
// apart from the library loaded, a missing file and a full disk refused, and
// a failed save leaving the file that was there as it was.
#include <sys/mount.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "bitmap_model.h"
#include "gfx13/bitmap.h"
#include "gfx13/gfx13.h"
#include "gfx13/image.h"
#include "machine_fixture.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

// Each case gets a fresh folder as its drive, so files left by one case are never seen by the
// next. The library reaches the folder through the emulated DOS, the checks reach it directly from
// the host.
class ImageFileTest : public MachineTest {
protected:
    void SetUp() override {
        MachineTest::SetUp();
        // mkdtemp writes the final name over the X's, so this must be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/gfx13-images.XXXXXX";
        drive_ = mkdtemp(pattern);
        m().dos.files.drive.set_folder(drive_.string());
        // Components stay within 0 to 63, the range that survives the trip through a file
        // unchanged. The three of one entry differ (entry 0 is 0, 21, 42), so swapped components
        // show.
        for (int i = 0; i < 256; ++i)
            for (int c = 0; c < 3; ++c) palette_[i][c] = uint8_t((i + c * 21) % 64);
    }
    void TearDown() override {
        // The mount goes first, because a folder that is still a mount point cannot be removed.
        // MNT_DETACH takes it off even while something on it is open.
        if (mounted_) umount2(drive_.c_str(), MNT_DETACH);
        // With an error code remove_all reports instead of throwing, so a failed clean-up does not
        // keep the base class's TearDown from running.
        std::error_code ignored;
        fs::remove_all(drive_, ignored);
        MachineTest::TearDown();
    }

    // A file that is not there gives no bytes rather than an error.
    Bytes on_disk(const std::string& name) const {
        std::ifstream in(drive_ / name, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), {});
    }

    // Null when the bitmap cannot be made, so callers assert before they use it. They also destroy
    // it.
    static bitmap* picture(int w, int h) {
        bitmap* b = create_bitmap(w, h);
        if (b != nullptr) model::write(b, model::patterned(w, h));
        return b;
    }

    fs::path drive_;
    bool mounted_ = false;
    image_palette palette_;
};

TEST_F(ImageFileTest, SavedFilesLoadBackAndHoldTheEncodersBytes) {
    bitmap* b = picture(50, 30);
    ASSERT_NE(b, nullptr);
    struct Case {
        const char* name;
        bool as_pcx;
    };
    for (const Case c : {Case{"PIC.PCX", true}, Case{"PIC.BMP", false}}) {
        ASSERT_EQ(c.as_pcx ? save_pcx(c.name, b, palette_) : save_bmp(c.name, b, palette_), IMAGE_OK) << c.name;
        // The bound is only room enough. The encoder returns the bytes it used and the vector is
        // cut to that, so the comparison covers the file's length too.
        Bytes expected(c.as_pcx ? encode_pcx_bound(b) : encode_bmp_bound(b));
        expected.resize(c.as_pcx ? encode_pcx(b, palette_, expected.data(), uint32_t(expected.size()), nullptr)
                                 : encode_bmp(b, palette_, expected.data(), uint32_t(expected.size()), nullptr));
        EXPECT_EQ(on_disk(c.name), expected) << c.name << ": the file is the encoding";
        EXPECT_FALSE(fs::exists(drive_ / "PIC.$$$")) << "the file written first is gone";
        image_palette back{};
        image_error e = IMAGE_NO_MEMORY;
        bitmap* read = (c.as_pcx ? load_pcx : load_bmp)(c.name, back, &e);
        ASSERT_NE(read, nullptr) << c.name << ": " << image_error_text(e);
        EXPECT_EQ(model::read(read).bytes, model::patterned(50, 30).bytes) << c.name;
        EXPECT_EQ(std::memcmp(back, palette_, sizeof back), 0) << c.name;
        destroy_bitmap(read);
    }
    // Saved again over itself: replaced.
    bitmap_clear(b, 9);
    ASSERT_EQ(save_bmp("PIC.BMP", b, palette_), IMAGE_OK);
    // Palette and error are both optional to the loader, hence the two nulls.
    bitmap* again = load_bmp("PIC.BMP", nullptr, nullptr);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(bitmap_get_pixel(again, 49, 29), 9);
    destroy_bitmap(again);
    destroy_bitmap(b);
}

TEST_F(ImageFileTest, AFileMadeApartFromTheLibraryLoads) {
    fs::copy_file(fs::path(GFX13_IMAGE_FIXTURES) / "rle8.bmp", drive_ / "RLE8.BMP");
    fs::copy_file(fs::path(GFX13_IMAGE_FIXTURES) / "stripes.pcx", drive_ / "STRIPES.PCX");
    for (const char* name : {"RLE8.BMP", "STRIPES.PCX"}) {
        image_error e = IMAGE_NO_MEMORY;
        // The first letter picks the loader: R for the BMP, S for the PCX.
        bitmap* b = (name[0] == 'R' ? load_bmp : load_pcx)(name, nullptr, &e);
        ASSERT_NE(b, nullptr) << name << ": " << image_error_text(e);
        EXPECT_EQ(b->width, 37);
        EXPECT_EQ(b->height, 11);
        // The last column of the top row: 36 / 3 * 11 is 132.
        EXPECT_EQ(bitmap_get_pixel(b, 36, 0), (12 * 11) % 256) << name;
        destroy_bitmap(b);
    }
}

TEST_F(ImageFileTest, MissingAndBadFilesAreRefused) {
    image_error e = IMAGE_OK;
    EXPECT_EQ(load_pcx("NONE.PCX", nullptr, &e), nullptr);
    EXPECT_EQ(e, IMAGE_FILE_ERROR);
    EXPECT_EQ(load_bmp(nullptr, nullptr, &e), nullptr);
    EXPECT_EQ(e, IMAGE_FILE_ERROR);
    // Three bytes: the BMP signature and one more, so the format is recognised but the header is
    // cut. The temporary stream closes at the end of the statement, before the load opens the
    // file.
    std::ofstream(drive_ / "CUT.BMP", std::ios::binary) << "BM\x10";
    EXPECT_EQ(load_bmp("CUT.BMP", nullptr, &e), nullptr);
    EXPECT_EQ(e, IMAGE_TRUNCATED);
    // The same short file read as PCX fails on its format, not on its length.
    EXPECT_EQ(load_pcx("CUT.BMP", nullptr, &e), nullptr);
    EXPECT_EQ(e, IMAGE_NOT_THIS_FORMAT);
    bitmap* b = picture(4, 4);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(save_pcx("NOSUCH\\PIC.PCX", b, palette_), IMAGE_FILE_ERROR) << "a folder that is not there";
    // A save writes to the target's name with the extension $$$ first, so here the target and that
    // first file would be one.
    EXPECT_EQ(save_pcx("PIC.$$$", b, palette_), IMAGE_FILE_ERROR) << "the partner's own name";
    destroy_bitmap(b);
}

// A small file system of its own for the drive: tmpfs, which needs the
// superuser; without it the case is skipped and says why.
TEST_F(ImageFileTest, ASaveThatFillsTheDiskFailsAndLeavesTheOldFile) {
    if (geteuid() != 0 || mount("tmpfs", drive_.c_str(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "mounting a small tmpfs needs the superuser";
    // Set only once the mount has succeeded, since TearDown unmounts on it.
    mounted_ = true;
    bitmap* small = picture(8, 8);
    bitmap* large = picture(SCREEN_WIDTH, SCREEN_HEIGHT);
    ASSERT_NE(small, nullptr);
    ASSERT_NE(large, nullptr);
    // The small file matters to the sum: with 4 KB pages it takes one of the disk's sixteen, which
    // leaves 61440 bytes, fewer than the large picture's 64000 pixels.
    ASSERT_EQ(save_bmp("KEEP.BMP", small, palette_), IMAGE_OK);
    const Bytes before = on_disk("KEEP.BMP");
    EXPECT_EQ(save_bmp("KEEP.BMP", large, palette_), IMAGE_FILE_ERROR) << "64000 pixels on a 64 KB disk";
    EXPECT_EQ(on_disk("KEEP.BMP"), before) << "the old file is as it was";
    EXPECT_FALSE(fs::exists(drive_ / "KEEP.$$$")) << "nothing of the failed save is left";
    destroy_bitmap(large);
    destroy_bitmap(small);
}

}  // namespace
