// The codecs' source and sink over a file of the C library's <stdio.h>: on
// DOS its calls reach DOS, on the host the emulated DOS (this file's object
// is pointed at gfx13's C library, see gfx13_c_library()).
#pragma once
#include <stdint.h>
#include <stdio.h>

namespace image {

class file_source {
public:
    explicit file_source(FILE* file) : file_(file) {
        if (fseek(file, 0, SEEK_END) == 0) {
            const long end = ftell(file);
            if (end > 0) length_ = uint32_t(end);
        }
        fseek(file, 0, SEEK_SET);
    }
    bool read(uint8_t* out, uint32_t count) { return count == 0 || fread(out, 1, count, file_) == count; }
    bool seek(uint32_t to) { return to <= length_ && fseek(file_, long(to), SEEK_SET) == 0; }
    uint32_t length() const { return length_; }

private:
    FILE* file_;
    uint32_t length_ = 0;
};

struct file_sink {
    FILE* file;
    bool write(const uint8_t* data, uint32_t count) { return count == 0 || fwrite(data, 1, count, file) == count; }
};

}  // namespace image
