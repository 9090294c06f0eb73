// The codecs over bytes in memory.
#include "gfx13/image.h"
#include "gfx13/image/bmp.h"
#include "gfx13/image/pcx.h"
#include "gfx13/image/streams.h"

namespace {

// A caller may pass null for the error and go by the return value alone.
void report(image_error* to, image_error error) {
    if (to != nullptr) *to = error;
}

// Runs `body` over a sink on `out` and returns the bytes written, or 0 on failure. After
// IMAGE_NO_ROOM, `out` may already hold the header and some rows.
template <class Encode>
uint32_t encode(const bitmap* b, uint8_t* out, uint32_t capacity, image_error* error, Encode&& body) {
    // Must come before `body` runs: the callers' lambdas dereference `b` only once called.
    if (b == nullptr || out == nullptr) {
        report(error, IMAGE_BAD_SIZE);
        return 0;
    }
    image::memory_sink sink{out, capacity};
    if (!body(sink)) {
        report(error, IMAGE_NO_ROOM);
        return 0;
    }
    report(error, IMAGE_OK);
    return sink.position;
}

}  // namespace

extern "C" {

bitmap* decode_pcx(const uint8_t* bytes, uint32_t size, image_palette palette, image_error* error) {
    image_error e = IMAGE_TRUNCATED;
    // Null bytes count as length 0, so the header read fails with IMAGE_TRUNCATED before anything
    // is copied from them.
    image::memory_source source{bytes, bytes ? size : 0};
    bitmap* b = image::decode_pcx_from(source, palette, e);
    report(error, e);
    return b;
}

bitmap* decode_bmp(const uint8_t* bytes, uint32_t size, image_palette palette, image_error* error) {
    image_error e = IMAGE_TRUNCATED;
    image::memory_source source{bytes, bytes ? size : 0};
    bitmap* b = image::decode_bmp_from(source, palette, e);
    report(error, e);
    return b;
}

uint32_t encode_pcx(const bitmap* b, const image_palette palette, uint8_t* out, uint32_t capacity, image_error* error) {
    return encode(b, out, capacity, error, [&](image::memory_sink& sink) { return image::encode_pcx_to(*b, palette, sink); });
}

uint32_t encode_bmp(const bitmap* b, const image_palette palette, uint8_t* out, uint32_t capacity, image_error* error) {
    return encode(b, out, capacity, error, [&](image::memory_sink& sink) { return image::encode_bmp_to(*b, palette, sink); });
}

// Worst case of two bytes per pixel, with odd widths padded to even: 320 x 200 gives 128 + 2 * 320
// * 200 + 769 = 128897.
uint32_t encode_pcx_bound(const bitmap* b) { return b ? image::pcx_bound(*b) : 0; }
uint32_t encode_bmp_bound(const bitmap* b) { return b ? image::bmp_size(*b) : 0; }
}
