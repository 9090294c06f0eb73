// The codecs' way into a bitmap: a new one checked against the limits of the
// target, and its pixels a run at a time.
#pragma once
#include <cstdint>

#include "gfx13/access/bitmap_access.h"
#include "gfx13/bitmap.h"
#include "gfx13/image.h"

namespace image {

// Whether an image of width x height can be a bitmap on this target; if not,
// the reason. Asked as soon as the header is read, before the file's length
// is held against the size.
inline bool image_fits(int64_t width, int64_t height, image_error& error) {
    if (width <= 0 || height <= 0) {
        error = IMAGE_BAD_SIZE;
        return false;
    }
    if (width > IMAGE_LARGEST_SIDE || height > IMAGE_LARGEST_SIDE || !bitmap_access::fits(uint32_t(width * height))) {
        error = IMAGE_TOO_LARGE;
        return false;
    }
    return true;
}

// A bitmap for an image of width x height, or null with the reason.
inline bitmap* new_image(int64_t width, int64_t height, image_error& error) {
    if (!image_fits(width, height, error)) return nullptr;
    bitmap* b = create_bitmap(int(width), int(height));
    if (b == nullptr) error = IMAGE_NO_MEMORY;
    return b;
}

inline void store_run(bitmap* b, uint32_t offset, const uint8_t* bytes, uint32_t count) {
    bitmap_access::with_surface(b->pixels, [&](const auto& s) {
        for (uint32_t i = 0; i < count; ++i) s.store(offset + i, bytes[i]);
    });
}

inline void fill_run(bitmap* b, uint32_t offset, uint8_t value, uint32_t count) {
    bitmap_access::with_surface(b->pixels, [&](const auto& s) { s.fill(offset, count, value); });
}

inline void load_run(const bitmap* b, uint32_t offset, uint8_t* bytes, uint32_t count) {
    bitmap_access::with_surface(b->pixels, [&](const auto& s) {
        for (uint32_t i = 0; i < count; ++i) bytes[i] = s.load(offset + i);
    });
}

// Fails with `error`: the bitmap so far given back.
inline bitmap* refuse(bitmap* b, image_error& error, image_error reason) {
    destroy_bitmap(b);
    error = reason;
    return nullptr;
}

}  // namespace image
