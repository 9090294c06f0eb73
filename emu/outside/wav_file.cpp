/*
 * Streams mono PCM whose length is unknown until the end. open() writes a header with a zero data
 * size, write() appends samples and counts their bytes, and close() seeks back to the start and
 * writes the header again with the final count.
 */
#include "emu/outside/wav_file.h"

#include <cerrno>
#include <cstring>

namespace emu {

namespace {

// Lowest byte first whatever the host's byte order, as RIFF requires: 44100 (AC44h) is stored as
// 44 AC 00 00.
void put32(uint8_t* at, uint32_t v) {
    for (int i = 0; i < 4; ++i) at[i] = uint8_t(v >> (8 * i));
}
void put16(uint8_t* at, uint16_t v) {
    at[0] = uint8_t(v);
    at[1] = uint8_t(v >> 8);
}

constexpr size_t kHeaderBytes = 44;

void header(uint8_t* h, unsigned rate, uint32_t data_bytes) {
    std::memcpy(h, "RIFF", 4);
    // The RIFF size excludes its own tag and size field, so 44 - 8 = 36 header bytes count.
    put32(h + 4, uint32_t(36 + data_bytes));
    std::memcpy(h + 8, "WAVEfmt ", 8);
    put32(h + 16, 16);
    put16(h + 20, 1);  // PCM
    put16(h + 22, 1);  // mono
    put32(h + 24, rate);
    put32(h + 28, rate * 2);
    put16(h + 32, 2);
    put16(h + 34, 16);
    std::memcpy(h + 36, "data", 4);
    put32(h + 40, data_bytes);
}

}  // namespace

bool WavFile::open(const std::string& path, unsigned rate, std::string& error) {
    // A file still open gets its final sizes before its handle is replaced.
    close();
    file_ = std::fopen(path.c_str(), "wb");
    if (!file_) {
        error = path + ": " + std::strerror(errno);
        return false;
    }
    uint8_t h[kHeaderBytes];
    header(h, rate, 0);
    std::fwrite(h, 1, sizeof h, file_);
    data_bytes_ = 0;
    rate_ = rate;
    return true;
}

void WavFile::write(const int16_t* samples, size_t count) {
    if (!file_) return;
    for (size_t i = 0; i < count; ++i) {
        uint8_t b[2];
        put16(b, uint16_t(samples[i]));
        std::fwrite(b, 1, 2, file_);
    }
    data_bytes_ += uint32_t(count * 2);
}

void WavFile::close() {
    if (!file_) return;
    uint8_t h[kHeaderBytes];
    header(h, rate_, data_bytes_);
    std::fseek(file_, 0, SEEK_SET);
    std::fwrite(h, 1, sizeof h, file_);
    std::fclose(file_);
    file_ = nullptr;
}

}  // namespace emu
