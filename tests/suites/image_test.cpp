// PCX and BMP on every target: round trips through both codecs, files made
// apart from the library (tests/fixtures/images/make_images.py, Python's standard
// library) read as they were written, and bad files refused with the error
// that says why.
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "bitmap_model.h"
#include "gfx13/bitmap.h"
#include "gfx13/image.h"
#include "machine_fixture.h"

namespace {

using Bytes = std::vector<uint8_t>;
using Decoder = bitmap* (*)(const uint8_t*, uint32_t, image_palette, image_error*);

// A missing fixture comes back empty, so callers assert on that before they trust an offset into
// it.
Bytes fixture(const std::string& name) {
    std::ifstream in(std::string(GFX13_IMAGE_FIXTURES) + "/" + name, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// The fixtures' picture and palette, as make_images.py makes them.
uint8_t fixture_pixel(int x, int y) { return uint8_t(((x / 3) * 11 + y * 7) % 256); }
// Eight-bit components, red, green, blue: entry 10 is 10, 245 and 370 % 256 = 114. The decoders
// give six bits, so a test compares with these shifted right by two: 2, 61, 28.
uint8_t fixture_colour(int i, int c) { return uint8_t(c == 0 ? i : c == 1 ? 255 - i : (i * 37) % 256); }

class ImageTest : public MachineTest {
protected:
    // The parameter is an array type and so arrives as a pointer: the caller's own palette is
    // filled. Values stay below 64, as in entry 1 with 3, 20, 37, so they must come back exactly.
    static void fill_palette(image_palette p) {
        for (int i = 0; i < 256; ++i)
            for (int c = 0; c < 3; ++c) p[i][c] = uint8_t((i * 3 + c * 17) % 64);
    }

    // Gives the file at its exact length. The checks are EXPECT because ASSERT returns without a
    // value, which a function returning Bytes cannot do.
    static Bytes encoded(const bitmap* b, const image_palette palette, bool as_pcx) {
        Bytes out(as_pcx ? encode_pcx_bound(b) : encode_bmp_bound(b));
        image_error e = IMAGE_NO_MEMORY;
        const uint32_t n = as_pcx ? encode_pcx(b, palette, out.data(), uint32_t(out.size()), &e)
                                  : encode_bmp(b, palette, out.data(), uint32_t(out.size()), &e);
        EXPECT_EQ(e, IMAGE_OK) << image_error_text(e);
        EXPECT_GT(n, 0u);
        // Bytes left over from the bound would spoil a PCX, whose palette is found by counting 769
        // bytes back from the end of the file.
        out.resize(n);
        return out;
    }
};

// A picture with runs longer than 63, lone bytes at C0h and above, and both
// odd and even widths.
model::Picture round_trip_picture(int w, int h) {
    // A PCX run counts to 63 at most, so the 70 equal bytes need two runs, 63 and 7. C7h has both
    // top bits set, the mark of a run, so even a single one has to be written as a run of one.
    // Narrower pictures consist of C7h alone; only from column 70 on do the bytes vary, with a
    // lone D7h at column 73 of row 0.
    model::Picture p(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) p.bytes[size_t(y) * w + x] = uint8_t(x < 70 ? 0xC7 : (x * 31 + y * 3) % 256);
    return p;
}

TEST_F(ImageTest, EveryBitmapComesBackThroughBothFormatsWithItsPalette) {
    image_palette palette;
    fill_palette(palette);
    struct Size {
        int w, h;
    };
    // The widths exercise the padding of rows, to an even count in PCX and to a multiple of four
    // in BMP: 65 becomes 66 and 68. The largest has 64000 pixels, which still fits one 64 KB
    // segment.
    for (const Size s : {Size{1, 1}, Size{2, 1}, Size{7, 3}, Size{65, 2}, Size{150, 40}, Size{320, 200}})
        for (const bool as_pcx : {true, false}) {
            bitmap* b = create_bitmap(s.w, s.h);
            ASSERT_NE(b, nullptr);
            const model::Picture want = round_trip_picture(s.w, s.h);
            model::write(b, want);
            bitmap_set_clip(b, 0, 0, 0, 0);  // the whole bitmap is saved, whatever its clip
            const Bytes file = encoded(b, palette, as_pcx);
            image_palette back;
            // No six-bit component is FFh, so an entry the decoder leaves unwritten fails the
            // comparison below.
            std::memset(back, 0xFF, sizeof back);
            // Starts as an error, so the check for IMAGE_OK proves that the decoder sets it on
            // success too.
            image_error e = IMAGE_NO_MEMORY;
            bitmap* read = (as_pcx ? decode_pcx : decode_bmp)(file.data(), uint32_t(file.size()), back, &e);
            ASSERT_NE(read, nullptr) << (as_pcx ? "PCX " : "BMP ") << s.w << " x " << s.h << ": " << image_error_text(e);
            EXPECT_EQ(e, IMAGE_OK);
            EXPECT_EQ(read->width, s.w);
            EXPECT_EQ(read->height, s.h);
            EXPECT_EQ(model::read(read).bytes, want.bytes) << (as_pcx ? "PCX " : "BMP ") << s.w << " x " << s.h;
            EXPECT_EQ(std::memcmp(back, palette, sizeof back), 0) << "palette, " << (as_pcx ? "PCX" : "BMP");
            destroy_bitmap(read);
            destroy_bitmap(b);
        }
}

TEST_F(ImageTest, FilesWrittenApartFromTheLibraryReadAsWritten) {
    struct Case {
        const char* name;
        Decoder decode;
        int colours;        // palette entries the file holds
        int skipped_row;    // the row whose columns 10 to 19 the file skips, or -1
    };
    for (const Case& c : {Case{"stripes.pcx", decode_pcx, 256, -1}, Case{"bottomup.bmp", decode_bmp, 256, -1},
                          Case{"topdown.bmp", decode_bmp, 200, -1}, Case{"rle8.bmp", decode_bmp, 256, 7}}) {
        const Bytes file = fixture(c.name);
        ASSERT_FALSE(file.empty()) << c.name;
        image_palette palette;
        image_error e = IMAGE_NO_MEMORY;
        bitmap* b = c.decode(file.data(), uint32_t(file.size()), palette, &e);
        ASSERT_NE(b, nullptr) << c.name << ": " << image_error_text(e);
        ASSERT_EQ(b->width, 37);
        ASSERT_EQ(b->height, 11);
        // Only the first wrong pixel of a file is reported, since a misread row could otherwise
        // give up to 407 messages. The count rises only for wrong pixels, as the && is cut short
        // for right ones.
        int wrong = 0;
        for (int y = 0; y < 11; ++y)
            for (int x = 0; x < 37; ++x) {
                // Pixels the RLE8 data moves over without writing must read as 0, not as whatever
                // the memory held.
                const uint8_t want = y == c.skipped_row && x >= 10 && x < 20 ? 0 : fixture_pixel(x, y);
                if (bitmap_get_pixel(b, x, y) != want && wrong++ == 0)
                    ADD_FAILURE() << c.name << ": pixel " << x << "," << y << " is " << int(bitmap_get_pixel(b, x, y));
            }
        // Entries the file does not hold must be black: in topdown.bmp those from 200 on. The
        // others lose their two low bits, so 255 becomes 63.
        for (int i = 0; i < 256; ++i)
            for (int k = 0; k < 3; ++k)
                ASSERT_EQ(palette[i][k], i < c.colours ? fixture_colour(i, k) >> 2 : 0) << c.name << " entry " << i;
        destroy_bitmap(b);
    }
}

// A copy of a file with bytes changed.
Bytes patched(Bytes file, size_t at, std::vector<uint8_t> bytes) {
    // The file is a copy, so the fixture stays whole for the next case. A patch past the end
    // lengthens it, which the case of cut PCX rows uses to append a palette.
    if (file.size() < at + bytes.size()) file.resize(at + bytes.size());
    std::copy(bytes.begin(), bytes.end(), file.begin() + long(at));
    return file;
}
Bytes cut(Bytes file, size_t size) {
    file.resize(size);
    return file;
}

TEST_F(ImageTest, BadFilesAreRefusedWithTheirReason) {
    // All three hold the same picture, 37 by 11. The table below counts back from their ends, and
    // for an empty file size() - 769 would wrap, so the asserts have to come first.
    const Bytes pcx = fixture("stripes.pcx"), bmp = fixture("bottomup.bmp"), rle = fixture("rle8.bmp");
    ASSERT_FALSE(pcx.empty());
    ASSERT_FALSE(bmp.empty());
    ASSERT_FALSE(rle.empty());
    // The largest side this target cannot hold: past one segment on real mode.
    const uint16_t too_wide = GFX13_PROTECTED_MODE ? IMAGE_LARGEST_SIDE + 1 : 300;
    // Each file is a good one with a single fault, and whatever else would be refused earlier is
    // kept valid. The cut PCX rows get 769 bytes of 0Ch appended, so the palette mark is found and
    // the rows are what fails. The PCX that is too large also gets longer lines, or it would be
    // refused as having lines shorter than its width.
    struct Case {
        const char* name;
        Decoder decode;
        Bytes file;
        // The expected reason also fixes the order of the decoder's checks where a file could be
        // refused on several grounds.
        image_error error;
    };
    // Multi-byte fields are little-endian. PCX holds the last column and row, not the size: 299
    // and 255 mean 300 by 256, or 76800 bytes, past a segment. F5h FFh FFh FFh is -11 as a height,
    // which means top-down; as a header size it would wrap to 3 when added to 14 in 32 bits. RLE8
    // data starts at 14 + 40 + 1024: a run of 38 is one pixel too long for a row of 37, and a move
    // of 11 rows is refused only with the pixel written after it.
    const Case cases[] = {
        {"PCX empty", decode_pcx, {}, IMAGE_TRUNCATED},
        {"PCX not PCX", decode_pcx, bmp, IMAGE_NOT_THIS_FORMAT},
        {"PCX header cut", decode_pcx, cut(pcx, 100), IMAGE_TRUNCATED},
        {"PCX four bits a pixel", decode_pcx, patched(pcx, 3, {4}), IMAGE_UNSUPPORTED},
        {"PCX three planes", decode_pcx, patched(pcx, 65, {3}), IMAGE_UNSUPPORTED},
        {"PCX not encoded", decode_pcx, patched(pcx, 2, {0}), IMAGE_UNSUPPORTED},
        {"PCX lines shorter than the width", decode_pcx, patched(pcx, 66, {20, 0}), IMAGE_UNSUPPORTED},
        {"PCX end before start", decode_pcx, patched(pcx, 4, {50, 0}), IMAGE_BAD_SIZE},
        {"PCX too large", decode_pcx,
         patched(patched(pcx, 8, {uint8_t(too_wide - 1), uint8_t((too_wide - 1) >> 8), 255, 0}), 66,
                 {uint8_t(too_wide + 1), uint8_t((too_wide + 1) >> 8)}),
         IMAGE_TOO_LARGE},
        {"PCX rows too few for its size", decode_pcx, patched(pcx, 10, {200, 0}), IMAGE_TRUNCATED},
        {"PCX palette missing", decode_pcx, cut(pcx, pcx.size() - 769), IMAGE_NO_PALETTE},
        {"PCX palette mark wrong", decode_pcx, patched(pcx, pcx.size() - 769, {0x0B}), IMAGE_NO_PALETTE},
        {"PCX rows cut", decode_pcx, patched(cut(pcx, 128 + 20), 148, Bytes(769, 0x0C)), IMAGE_TRUNCATED},
        {"PCX run past its row", decode_pcx, patched(pcx, 128, {0xFF, 1}), IMAGE_BAD_RUN},
        {"BMP empty", decode_bmp, {}, IMAGE_TRUNCATED},
        {"BMP not BMP", decode_bmp, pcx, IMAGE_NOT_THIS_FORMAT},
        {"BMP header cut", decode_bmp, cut(bmp, 30), IMAGE_TRUNCATED},
        {"BMP four bits a pixel", decode_bmp, patched(bmp, 28, {4}), IMAGE_UNSUPPORTED},
        {"BMP 24 bits a pixel", decode_bmp, patched(bmp, 28, {24}), IMAGE_UNSUPPORTED},
        {"BMP two planes", decode_bmp, patched(bmp, 26, {2}), IMAGE_UNSUPPORTED},
        {"BMP core header", decode_bmp, patched(bmp, 14, {12, 0, 0, 0}), IMAGE_UNSUPPORTED},
        {"BMP bit fields", decode_bmp, patched(bmp, 30, {3}), IMAGE_UNSUPPORTED},
        {"BMP more than 256 colours", decode_bmp, patched(bmp, 46, {1, 1}), IMAGE_UNSUPPORTED},
        {"BMP no width", decode_bmp, patched(bmp, 18, {0, 0, 0, 0}), IMAGE_BAD_SIZE},
        {"BMP negative width", decode_bmp, patched(bmp, 18, {0xFF, 0xFF, 0xFF, 0xFF}), IMAGE_BAD_SIZE},
        {"BMP too large", decode_bmp, patched(bmp, 18, {uint8_t(too_wide), uint8_t(too_wide >> 8), 0, 0, 255, 0, 0, 0}),
         IMAGE_TOO_LARGE},
        {"RLE8 too large", decode_bmp, patched(rle, 18, {uint8_t(too_wide), uint8_t(too_wide >> 8), 0, 0, 255, 0, 0, 0}),
         IMAGE_TOO_LARGE},
        {"BMP rows too few for its size", decode_bmp, patched(bmp, 22, {200, 0, 0, 0}), IMAGE_TRUNCATED},
        {"BMP palette cut", decode_bmp, cut(bmp, 14 + 40 + 500), IMAGE_NO_PALETTE},
        {"BMP header past the file", decode_bmp, patched(bmp, 14, {0xF5, 0xFF, 0xFF, 0xFF}), IMAGE_NO_PALETTE},
        {"BMP rows cut", decode_bmp, cut(bmp, bmp.size() - 1), IMAGE_TRUNCATED},
        {"BMP pixels past the file", decode_bmp, patched(bmp, 10, {0, 0, 0, 0x80}), IMAGE_TRUNCATED},
        {"RLE8 top-down", decode_bmp, patched(rle, 22, {0xF5, 0xFF, 0xFF, 0xFF}), IMAGE_UNSUPPORTED},
        {"RLE8 run past its row", decode_bmp, patched(rle, 14 + 40 + 1024, {38, 5}), IMAGE_BAD_RUN},
        {"RLE8 literal past its row", decode_bmp, patched(rle, 14 + 40 + 1024, {0, 40}), IMAGE_BAD_RUN},
        {"RLE8 move past the image", decode_bmp, patched(rle, 14 + 40 + 1024, {0, 2, 0, 12}), IMAGE_BAD_RUN},
        {"RLE8 rows past the image", decode_bmp, patched(rle, 14 + 40 + 1024, Bytes{0, 2, 0, 11, 1, 7}), IMAGE_BAD_RUN},
        {"RLE8 without its end", decode_bmp, cut(rle, rle.size() - 2), IMAGE_TRUNCATED},
    };
    for (const Case& c : cases) {
        image_palette palette;
        // Starts as OK, so the reason compared below has to come from the decoder.
        image_error e = IMAGE_OK;
        bitmap* b = c.decode(c.file.data(), uint32_t(c.file.size()), palette, &e);
        EXPECT_EQ(b, nullptr) << c.name;
        EXPECT_EQ(e, c.error) << c.name << ": " << image_error_text(e) << ", not " << image_error_text(c.error);
        // Normally null here, which destroy_bitmap has to accept; a bitmap that was wrongly
        // decoded is freed.
        destroy_bitmap(b);
    }
}

// The longest literal run RLE8 has, 255 bytes, and its pad byte.
TEST_F(ImageTest, TheLongestLiteralRunIsReadWithItsPadByte) {
    // Keeps the headers and the palette and drops the pixel data, which is built by hand below.
    Bytes file = cut(fixture("rle8.bmp"), 14 + 40 + 1024);
    ASSERT_EQ(file.size(), 14u + 40 + 1024);
    // Width 255 and height 1, so the single literal run fills the whole image.
    file = patched(file, 18, {255, 0, 0, 0, 1, 0, 0, 0});
    // A zero byte followed by a count of 3 or more starts a literal run; 0, 1 and 2 after it are
    // end of row, end of image and move.
    file.insert(file.end(), {0, 255});
    // The 255 values all differ, so a run read one byte off fails at once.
    for (int x = 0; x < 255; ++x) file.push_back(uint8_t(x ^ 0x5A));
    // A literal run of odd length is padded to an even one. A decoder that did not skip EEh would
    // take it and the 0 after it for a run of 238 pixels. The last two bytes, 0 and 1, end the
    // image.
    file.insert(file.end(), {0xEE, 0, 1});
    image_error e = IMAGE_NO_MEMORY;
    bitmap* b = decode_bmp(file.data(), uint32_t(file.size()), nullptr, &e);
    ASSERT_NE(b, nullptr) << image_error_text(e);
    for (int x = 0; x < 255; ++x) ASSERT_EQ(bitmap_get_pixel(b, x, 0), x ^ 0x5A) << x;
    destroy_bitmap(b);
}

TEST_F(ImageTest, AnEncodingThatDoesNotFitIsRefused) {
    bitmap* b = create_bitmap(20, 10);
    ASSERT_NE(b, nullptr);
    bitmap_clear(b, 1);
    image_palette palette{};
    for (const bool as_pcx : {true, false}) {
        // One colour makes the pixels pack well, but 100 bytes do not even hold PCX's 128-byte
        // header, nor BMP's palette of 1024 bytes.
        Bytes out(100);
        image_error e = IMAGE_OK;
        const uint32_t n = as_pcx ? encode_pcx(b, palette, out.data(), 100, &e) : encode_bmp(b, palette, out.data(), 100, &e);
        // No valid encoding is empty, so 0 bytes can stand for failure.
        EXPECT_EQ(n, 0u);
        EXPECT_EQ(e, IMAGE_NO_ROOM) << image_error_text(e);
    }
    destroy_bitmap(b);
}

}  // namespace
