// Where the formatter's characters go: a small buffer handed to the writer
// whenever it fills, so that a text of any length costs no more stack than
// this. The length is counted as each buffer goes out, in 64 bits, so that a
// text longer than an int can count is told apart (glibc's EOVERFLOW).
#pragma once
#include <stdint.h>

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
    }
    void put(const char* text, unsigned count) {
        for (unsigned i = 0; i < count; ++i) put(text[i]);
    }
    // A buffer's worth at a time: a width of any size costs a pass per buffer.
    void repeat(char c, unsigned count) {
        while (count > 0) {
            if (used_ == sizeof buffer_) flush();
            unsigned n = unsigned(sizeof buffer_) - used_;
            if (n > count) n = count;
            for (unsigned i = 0; i < n; ++i) buffer_[used_ + i] = c;
            used_ += n;
            count -= n;
        }
    }
    // The text cannot be written as asked (a width or precision no int holds).
    void fail() { failed_ = true; }
    // Hands over what is left; returns the length of the whole text, or -1
    // where it exceeds INT_MAX or the text failed.
    int finish() {
        flush();
        return failed_ || length_ > uint64_t(kMostLength) ? -1 : int(length_);
    }

    static constexpr int kMostLength = 0x7FFFFFFF;  // INT_MAX, where the text's length must fit

private:
    void flush() {
        if (used_ != 0) write_(context_, buffer_, used_);
        length_ += used_;
        used_ = 0;
    }

    format_writer write_;
    void* context_;
    char buffer_[64];
    unsigned used_ = 0;
    uint64_t length_ = 0;
    bool failed_ = false;
};

}  // namespace format
