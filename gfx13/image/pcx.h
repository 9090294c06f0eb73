// 8-bit PCX: a 128-byte header, each row of `bytes per line` run-length
// encoded (a byte with its top two bits set counts the next byte's repeats,
// up to 63; any other byte stands for itself), then 0Ch and 768 bytes of
// palette at the very end of the file.
#pragma once
#include <cstdint>

#include "gfx13/image.h"
#include "gfx13/image/pixels.h"
#include "gfx13/image/streams.h"

namespace image {

namespace pcx {
constexpr uint32_t kHeader = 128, kPaletteTail = 769;
constexpr uint8_t kSignature = 0x0A, kRunLengthEncoding = 1, kPaletteMark = 0x0C, kRunMark = 0xC0, kLongestRun = 63;
constexpr unsigned kChunk = 64;
}  // namespace pcx

template <class Source>
bitmap* decode_pcx_from(Source& in, image_palette palette, image_error& error) {
    uint8_t h[pcx::kHeader];
    const uint32_t length = in.length();
    if (length > 0) {
        uint8_t first;
        if (!in.read(&first, 1) || first != pcx::kSignature) return refuse(nullptr, error, IMAGE_NOT_THIS_FORMAT);
        in.seek(0);
    }
    if (!in.read(h, pcx::kHeader)) return refuse(nullptr, error, IMAGE_TRUNCATED);
    if (h[2] != pcx::kRunLengthEncoding || h[3] != 8 || h[65] != 1) return refuse(nullptr, error, IMAGE_UNSUPPORTED);
    const int64_t width = int64_t(le16(h + 8)) - le16(h + 4) + 1, height = int64_t(le16(h + 10)) - le16(h + 6) + 1;
    const uint32_t per_line = le16(h + 66);
    if (!image_fits(width, height, error)) return nullptr;
    if (per_line < width) return refuse(nullptr, error, IMAGE_UNSUPPORTED);

    // The palette first: a file without one is refused before any pixel.
    uint8_t tail[pcx::kPaletteTail];
    if (length < pcx::kHeader + pcx::kPaletteTail || !in.seek(length - pcx::kPaletteTail) ||
        !in.read(tail, pcx::kPaletteTail) || tail[0] != pcx::kPaletteMark)
        return refuse(nullptr, error, IMAGE_NO_PALETTE);
    // Each code gives at most 63 bytes of a row: a file too short for its
    // rows is refused before their memory is asked for.
    const uint32_t data_end = length - pcx::kPaletteTail;
    if (uint64_t(height) * ((per_line + pcx::kLongestRun - 1) / pcx::kLongestRun) > data_end - pcx::kHeader)
        return refuse(nullptr, error, IMAGE_TRUNCATED);
    bitmap* b = new_image(width, height, error);
    if (b == nullptr) return nullptr;

    in.seek(pcx::kHeader);
    uint32_t position = pcx::kHeader;
    const auto next = [&](uint8_t& byte) { return position++ < data_end && in.read(&byte, 1); };
    // From here on every size fits 32 bits: image_fits holds each side to IMAGE_LARGEST_SIDE.
    const uint32_t columns = uint32_t(width), rows = uint32_t(height);
    uint8_t chunk[pcx::kChunk];
    for (uint32_t y = 0, row = 0; y < rows; ++y, row += columns) {
        uint32_t x = 0, held = 0, chunk_start = 0;
        while (x < per_line) {
            uint8_t code, value;
            if (!next(code)) return refuse(b, error, IMAGE_TRUNCATED);
            uint32_t count = 1;
            value = code;
            if ((code & pcx::kRunMark) == pcx::kRunMark) {
                count = code & pcx::kLongestRun;
                if (!next(value)) return refuse(b, error, IMAGE_TRUNCATED);
                if (count > per_line - x) return refuse(b, error, IMAGE_BAD_RUN);
            }
            for (; count > 0; --count, ++x) {
                if (x >= columns) continue;
                chunk[held++] = value;
                if (held == pcx::kChunk) {
                    store_run(b, row + chunk_start, chunk, held);
                    chunk_start += held;
                    held = 0;
                }
            }
        }
        store_run(b, row + chunk_start, chunk, held);
    }
    if (palette != nullptr)
        for (unsigned i = 0; i < 768; ++i) palette[i / 3][i % 3] = to_dac(tail[1 + i]);
    error = IMAGE_OK;
    return b;
}

inline uint32_t pcx_per_line(const bitmap& b) { return (uint32_t(b.width) + 1) & ~1u; }

inline uint32_t pcx_bound(const bitmap& b) {
    return pcx::kHeader + 2 * pcx_per_line(b) * uint32_t(b.height) + pcx::kPaletteTail;
}

template <class Sink>
bool encode_pcx_to(const bitmap& b, const image_palette palette, Sink& out) {
    uint8_t h[pcx::kHeader] = {};
    h[0] = pcx::kSignature;
    h[1] = 5;  // the version with a 256-colour palette
    h[2] = pcx::kRunLengthEncoding;
    h[3] = 8;
    put16(h + 8, uint32_t(b.width - 1));
    put16(h + 10, uint32_t(b.height - 1));
    put16(h + 12, 72);
    put16(h + 14, 72);
    h[65] = 1;
    const uint32_t per_line = pcx_per_line(b);
    put16(h + 66, per_line);
    put16(h + 68, 1);  // colour
    if (!out.write(h, pcx::kHeader)) return false;
    uint8_t row[pcx::kChunk], codes[2 * pcx::kChunk];
    for (int y = 0; y < b.height; ++y) {
        // A run is cut where a chunk of the row ends: runs stay short, codes simple.
        for (uint32_t start = 0; start < per_line; start += pcx::kChunk) {
            const uint32_t count = per_line - start < pcx::kChunk ? per_line - start : pcx::kChunk;
            const uint32_t inside = start >= uint32_t(b.width) ? 0 : (uint32_t(b.width) - start < count ? uint32_t(b.width) - start : count);
            load_run(&b, uint32_t(y) * uint32_t(b.width) + start, row, inside);
            for (uint32_t i = inside; i < count; ++i) row[i] = 0;
            uint32_t n = 0;
            for (uint32_t i = 0; i < count;) {
                uint32_t run = 1;
                while (i + run < count && row[i + run] == row[i] && run < pcx::kLongestRun) ++run;
                if (run > 1 || (row[i] & pcx::kRunMark) == pcx::kRunMark) codes[n++] = uint8_t(pcx::kRunMark | run);
                codes[n++] = row[i];
                i += run;
            }
            if (!out.write(codes, n)) return false;
        }
    }
    uint8_t tail[pcx::kPaletteTail];
    tail[0] = pcx::kPaletteMark;
    for (unsigned i = 0; i < 768; ++i) tail[1 + i] = palette ? from_dac(palette[i / 3][i % 3]) : 0;
    return out.write(tail, pcx::kPaletteTail);
}

}  // namespace image
