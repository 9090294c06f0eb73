// What the codecs read from and write to: bytes in memory here, a file in
// image/file_streams.h. A source reads a run of bytes at its position or
// fails without reading past its end; it seeks within its size. A sink takes
// bytes until it is full, and then fails. The codecs are templates over them,
// so that one codec serves memory and files alike.
#pragma once
#include <cstdint>
#include <cstring>

namespace image {

struct memory_source {
    const uint8_t* bytes;
    uint32_t size, position = 0;

    bool read(uint8_t* out, uint32_t count) {
        if (count > size - position) return false;
        std::memcpy(out, bytes + position, count);
        position += count;
        return true;
    }
    bool seek(uint32_t to) {
        if (to > size) return false;
        position = to;
        return true;
    }
    uint32_t length() const { return size; }
};

struct memory_sink {
    uint8_t* bytes;
    uint32_t capacity, position = 0;

    bool write(const uint8_t* data, uint32_t count) {
        if (count > capacity - position) return false;
        std::memcpy(bytes + position, data, count);
        position += count;
        return true;
    }
};

// Little-endian fields of a header.
inline uint16_t le16(const uint8_t* p) { return uint16_t(p[0] | p[1] << 8); }
inline uint32_t le32(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }
inline void put16(uint8_t* p, uint32_t v) {
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
}
inline void put32(uint8_t* p, uint32_t v) {
    put16(p, v);
    put16(p + 2, v >> 16);
}

// A DAC component from a file's 8 bits, and back so that 63 is 255 and
// every 6-bit value comes back unchanged.
inline uint8_t to_dac(uint8_t file_value) { return uint8_t(file_value >> 2); }
inline uint8_t from_dac(uint8_t dac_value) { return uint8_t((dac_value & 63) << 2 | (dac_value & 63) >> 4); }

}  // namespace image
