// 8-bit BMP: a 14-byte file header ('BM', the offset of the pixels), an
// information header of at least 40 bytes (width, height, negative for rows
// top-down, planes, bits, compression), up to 256 palette entries of blue,
// green, red and a spare byte, then the rows, each padded to 4 bytes, or RLE8
// codes: a count and a byte; or 0 and an escape: 0 ends a row, 1 the image,
// 2 moves by the next two bytes, 3 or more starts that many literal bytes
// padded to an even count.
#pragma once
#include <cstdint>

#include "gfx13/image.h"
#include "gfx13/image/pixels.h"
#include "gfx13/image/streams.h"

namespace image {

namespace bmp {
constexpr uint32_t kFileHeader = 14, kInfoHeader = 40, kPaletteEntries = 256;
constexpr uint32_t kUncompressed = 0, kRle8 = 1;
constexpr uint8_t kEndOfRow = 0, kEndOfImage = 1, kDelta = 2;
constexpr unsigned kChunk = 64;
}  // namespace bmp

// Every size fits 32 bits here: image_fits holds each side to IMAGE_LARGEST_SIDE, and each
// move is checked before the next.
template <class Source>
bitmap* decode_bmp_rle8(Source& in, bitmap* b, uint32_t width, uint32_t height, image_error& error) {
    uint32_t x = 0, row = 0;  // rows counted from the bottom, as the file stores them
    uint8_t pair[2], chunk[256];  // a literal run of up to 255 and its pad byte
    for (;;) {
        if (!in.read(pair, 2)) return refuse(b, error, IMAGE_TRUNCATED);
        const uint32_t count = pair[0];
        if (count > 0 || pair[1] >= 3) {
            const uint32_t n = count > 0 ? count : pair[1];
            if (row >= height || n > width - x) return refuse(b, error, IMAGE_BAD_RUN);
            const uint32_t at = (height - 1 - row) * width + x;
            if (count > 0) {
                fill_run(b, at, pair[1], n);
            } else {
                if (!in.read(chunk, n + (n & 1))) return refuse(b, error, IMAGE_TRUNCATED);
                store_run(b, at, chunk, n);
            }
            x += n;
        } else if (pair[1] == bmp::kEndOfRow) {
            x = 0;
            ++row;
        } else if (pair[1] == bmp::kEndOfImage) {
            error = IMAGE_OK;
            return b;
        } else {
            uint8_t move[2];
            if (!in.read(move, 2)) return refuse(b, error, IMAGE_TRUNCATED);
            x += move[0];
            row += move[1];
            if (x > width || row > height) return refuse(b, error, IMAGE_BAD_RUN);
        }
    }
}

template <class Source>
bitmap* decode_bmp_from(Source& in, image_palette palette, image_error& error) {
    uint8_t h[bmp::kFileHeader + bmp::kInfoHeader];
    const uint32_t length = in.length();
    if (length >= 2) {
        uint8_t signature[2];
        if (!in.read(signature, 2) || signature[0] != 'B' || signature[1] != 'M')
            return refuse(nullptr, error, IMAGE_NOT_THIS_FORMAT);
        in.seek(0);
    }
    if (!in.read(h, sizeof h)) return refuse(nullptr, error, IMAGE_TRUNCATED);
    const uint8_t* info = h + bmp::kFileHeader;
    const uint32_t pixels_at = le32(h + 10), info_size = le32(info);
    if (info_size < bmp::kInfoHeader) return refuse(nullptr, error, IMAGE_UNSUPPORTED);
    const int64_t width = int32_t(le32(info + 4)), signed_height = int32_t(le32(info + 8));
    const uint32_t compression = le32(info + 16), used = le32(info + 32);
    if (le16(info + 12) != 1 || le16(info + 14) != 8 || used > bmp::kPaletteEntries ||
        (compression != bmp::kUncompressed && compression != bmp::kRle8))
        return refuse(nullptr, error, IMAGE_UNSUPPORTED);
    const bool top_down = signed_height < 0;
    const int64_t height = top_down ? -signed_height : signed_height;
    if (!image_fits(width, height, error)) return nullptr;
    // Run-length encoded rows are bottom-up only.
    if (top_down && compression == bmp::kRle8) return refuse(nullptr, error, IMAGE_UNSUPPORTED);

    const uint32_t entries = used == 0 ? bmp::kPaletteEntries : used;
    uint8_t quads[bmp::kPaletteEntries * 4];
    if (uint64_t(bmp::kFileHeader) + info_size > length || !in.seek(bmp::kFileHeader + info_size) ||
        !in.read(quads, entries * 4))
        return refuse(nullptr, error, IMAGE_NO_PALETTE);
    const uint64_t row_bytes = (uint64_t(width) + 3) & ~uint64_t(3);
    if (compression == bmp::kUncompressed && uint64_t(pixels_at) + row_bytes * uint64_t(height) > length)
        return refuse(nullptr, error, IMAGE_TRUNCATED);
    if (!in.seek(pixels_at)) return refuse(nullptr, error, IMAGE_TRUNCATED);
    bitmap* b = new_image(width, height, error);
    if (b == nullptr) return nullptr;

    const uint32_t columns = uint32_t(width), rows = uint32_t(height), row_size = uint32_t(row_bytes);
    if (compression == bmp::kRle8) {
        fill_run(b, 0, 0, columns * rows);
        if (decode_bmp_rle8(in, b, columns, rows, error) == nullptr) return nullptr;
    } else {
        uint8_t chunk[bmp::kChunk];
        for (uint32_t i = 0; i < rows; ++i) {
            const uint32_t row = (top_down ? i : rows - 1 - i) * columns;
            for (uint32_t done = 0; done < row_size; done += bmp::kChunk) {
                const uint32_t count = row_size - done < bmp::kChunk ? row_size - done : bmp::kChunk;
                if (!in.read(chunk, count)) return refuse(b, error, IMAGE_TRUNCATED);
                if (done < columns) store_run(b, row + done, chunk, columns - done < count ? columns - done : count);
            }
        }
    }
    if (palette != nullptr)
        for (uint32_t i = 0; i < bmp::kPaletteEntries; ++i)
            for (unsigned c = 0; c < 3; ++c) palette[i][c] = i < entries ? to_dac(quads[i * 4 + 2 - c]) : 0;
    error = IMAGE_OK;
    return b;
}

inline uint32_t bmp_row_bytes(const bitmap& b) { return (uint32_t(b.width) + 3) & ~3u; }

inline uint32_t bmp_size(const bitmap& b) {
    return bmp::kFileHeader + bmp::kInfoHeader + bmp::kPaletteEntries * 4 + bmp_row_bytes(b) * uint32_t(b.height);
}

template <class Sink>
bool encode_bmp_to(const bitmap& b, const image_palette palette, Sink& out) {
    uint8_t h[bmp::kFileHeader + bmp::kInfoHeader] = {'B', 'M'};
    uint8_t* info = h + bmp::kFileHeader;
    const uint32_t pixels_at = bmp::kFileHeader + bmp::kInfoHeader + bmp::kPaletteEntries * 4;
    put32(h + 2, bmp_size(b));
    put32(h + 10, pixels_at);
    put32(info, bmp::kInfoHeader);
    put32(info + 4, uint32_t(b.width));
    put32(info + 8, uint32_t(b.height));
    put16(info + 12, 1);
    put16(info + 14, 8);
    put32(info + 20, bmp_row_bytes(b) * uint32_t(b.height));
    put32(info + 24, 2835);  // 72 pixels an inch, in pixels a metre
    put32(info + 28, 2835);
    put32(info + 32, bmp::kPaletteEntries);
    if (!out.write(h, sizeof h)) return false;
    uint8_t quad[4] = {};
    for (uint32_t i = 0; i < bmp::kPaletteEntries; ++i) {
        for (unsigned c = 0; c < 3; ++c) quad[2 - c] = palette ? from_dac(palette[i][c]) : 0;
        if (!out.write(quad, 4)) return false;
    }
    uint8_t chunk[bmp::kChunk];
    const uint32_t row_bytes = bmp_row_bytes(b), width = uint32_t(b.width);
    for (int y = b.height - 1; y >= 0; --y)
        for (uint32_t done = 0; done < row_bytes; done += bmp::kChunk) {
            const uint32_t count = row_bytes - done < bmp::kChunk ? row_bytes - done : bmp::kChunk;
            const uint32_t inside = done >= width ? 0 : (width - done < count ? width - done : count);
            load_run(&b, uint32_t(y) * width + done, chunk, inside);
            for (uint32_t i = inside; i < count; ++i) chunk[i] = 0;
            if (!out.write(chunk, count)) return false;
        }
    return true;
}

}  // namespace image
