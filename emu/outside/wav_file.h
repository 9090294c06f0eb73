// A WAV file of 16-bit mono samples, written as they come; its sizes are
// filled in when it is closed.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>

namespace emu {

class WavFile {
public:
    WavFile() = default;
    WavFile(const WavFile&) = delete;
    WavFile& operator=(const WavFile&) = delete;
    ~WavFile() { close(); }

    // false (with `error`) if the file cannot be made.
    bool open(const std::string& path, unsigned sample_rate, std::string& error);
    void write(const int16_t* samples, size_t count);
    void close();
    bool is_open() const { return file_ != nullptr; }

private:
    std::FILE* file_ = nullptr;
    uint32_t data_bytes_ = 0;
    unsigned rate_ = 0;
};

}  // namespace emu
