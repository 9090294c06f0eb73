// libFuzzer target for the image codecs of one target's library: the input is
// read as a PCX file and as a BMP file. Either must refuse it with a reason or
// give a bitmap that comes back unchanged, pixels and palette, through an
// encoding of the same format; a sanitizer report, a leak of DOS memory or an
// unknown error stops the run with the input.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "emu/machine.h"
#include "gfx13/bitmap.h"
#include "gfx13/image.h"
#include "pc/constants.h"
#include "platform/host/startup.h"

namespace {

using Decoder = bitmap* (*)(const uint8_t*, uint32_t, image_palette, image_error*);
using Encoder = uint32_t (*)(const bitmap*, const image_palette, uint8_t*, uint32_t, image_error*);
using Bound = uint32_t (*)(const bitmap*);

constexpr uint64_t kLargestRoundTrip = 1u << 20;  // pixels

[[noreturn]] void fail(const char* format, const char* what) {
    std::fprintf(stderr, "gfx13 image fuzz (%s): ", GFX13_TARGET_NAME);
    std::fprintf(stderr, format, what);
    std::fputc('\n', stderr);
    std::abort();
}

bool same_pixels(const bitmap* a, const bitmap* b) {
    if (a->width != b->width || a->height != b->height) return false;
    for (int y = 0; y < a->height; ++y)
        for (int x = 0; x < a->width; ++x)
            if (bitmap_get_pixel(a, x, y) != bitmap_get_pixel(b, x, y)) return false;
    return true;
}

void check(const char* format, Decoder decode, Encoder encode, Bound bound, const uint8_t* data, size_t size) {
    image_palette palette;
    image_error error = IMAGE_NO_ROOM;  // never a decoder's answer
    bitmap* b = decode(data, uint32_t(size), palette, &error);
    if (b == nullptr) {
        if (error == IMAGE_OK || error == IMAGE_NO_ROOM || error > IMAGE_FILE_ERROR) fail("%s: refused without a reason", format);
        return;
    }
    if (error != IMAGE_OK) fail("%s: a bitmap with an error", format);
    for (auto& entry : palette)
        for (uint8_t c : entry)
            if (c > 63) fail("%s: a palette component past the DAC's 6 bits", format);
    // A few bytes of RLE8 may describe a picture of hundreds of megabytes,
    // almost all of it skipped; its decoding is the test, not its round trip.
    if (uint64_t(b->width) * uint64_t(b->height) > kLargestRoundTrip) {
        destroy_bitmap(b);
        return;
    }
    std::vector<uint8_t> file(bound(b));
    const uint32_t n = encode(b, palette, file.data(), uint32_t(file.size()), &error);
    if (n == 0 || error != IMAGE_OK) fail("%s: the decoded bitmap does not encode", format);
    image_palette again;
    bitmap* back = decode(file.data(), n, again, &error);
    if (back == nullptr) fail("%s: its own encoding is refused", format);
    if (!same_pixels(b, back) || std::memcmp(palette, again, sizeof palette) != 0)
        fail("%s: the encoding does not come back unchanged", format);
    destroy_bitmap(back);
    destroy_bitmap(b);
}

// The largest block DOS could hand out now: what it says when asked for more
// than there is.
uint32_t largest_free_block() {
    emu::Registers r;
    r.set_ax(DOS_ALLOCATE_MEMORY << 8);
    r.ebx = 0xFFFF;
    emu::machine().interrupt(INT_DOS, r);
    return r.ebx & 0xFFFF;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    platform::host_stop();
    platform::host_start();
    emu::machine().console.echo_to_host(false);
    const uint32_t free_before = largest_free_block();
    check("PCX", decode_pcx, encode_pcx, encode_pcx_bound, data, size);
    check("BMP", decode_bmp, encode_bmp, encode_bmp_bound, data, size);
    if (largest_free_block() != free_before) fail("%s: DOS memory left allocated", "a decoder");
    return 0;
}
