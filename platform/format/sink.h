// Where the formatter's characters go: a small buffer handed to the writer
// whenever it fills, so that a text of any length costs no more stack than
// this.
#pragma once
#include "platform/format/format.h"

namespace format {

class sink {
public:
    sink(format_writer write, void* context) : write_(write), context_(context) {}
    sink(const sink&) = delete;
    sink& operator=(const sink&) = delete;

    void put(char c) {
        if (used_ == sizeof buffer_) flush();
        buffer_[used_++] = c;
        ++length_;
    }
    void put(const char* text, unsigned count) {
        for (unsigned i = 0; i < count; ++i) put(text[i]);
    }
    void repeat(char c, unsigned count) {
        while (count-- > 0) put(c);
    }
    // Hands over what is left; returns the length of the whole text.
    unsigned finish() {
        flush();
        return length_;
    }

private:
    void flush() {
        if (used_ != 0) write_(context_, buffer_, used_);
        used_ = 0;
    }

    format_writer write_;
    void* context_;
    char buffer_[64];
    unsigned used_ = 0;
    unsigned length_ = 0;
};

}  // namespace format
