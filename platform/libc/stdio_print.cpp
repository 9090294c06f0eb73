// The printf family, through the one formatter (platform/format/): into a
// stream, or into memory.
#include <stdarg.h>
#include <stddef.h>

#include "platform/format/format.h"
#include "platform/libc/c_name.h"
#include "platform/libc/stdio_streams.h"

using c_stdio::stream;

namespace {

struct stream_output {
    stream* to;
    bool short_write;
};

void to_stream(void* context, const char* text, unsigned length) {
    stream_output& out = *static_cast<stream_output*>(context);
    if (out.to->write(text, length) != length) out.short_write = true;
}

// What the formatter counts is an unsigned; a C caller gets an int, and a
// text longer than an int holds is reported as an error, as glibc does.
constexpr unsigned kLongestText = 0x7FFFFFFF;

}  // namespace

extern "C" {

int C_NAME(vfprintf)(stream* s, const char* format, va_list args) {
    c_stdio::standard_streams();
    stream_output out{s, false};
    const unsigned length = format_to(to_stream, &out, format, args);
    if (out.short_write || length > kLongestText) return -1;
    return int(length);
}

int C_NAME(fprintf)(stream* s, const char* format, ...) {
    va_list args;
    va_start(args, format);
    const int length = C_NAME(vfprintf)(s, format, args);
    va_end(args);
    return length;
}

int C_NAME(vprintf)(const char* format, va_list args) {
    return C_NAME(vfprintf)(&c_stdio::standard_streams()[1], format, args);
}

int C_NAME(printf)(const char* format, ...) {
    va_list args;
    va_start(args, format);
    const int length = C_NAME(vprintf)(format, args);
    va_end(args);
    return length;
}

int C_NAME(vsnprintf)(char* out, size_t size, const char* format, va_list args) {
    const unsigned length = format_text(out, size > kLongestText ? kLongestText : unsigned(size), format, args);
    return length > kLongestText ? -1 : int(length);
}

int C_NAME(snprintf)(char* out, size_t size, const char* format, ...) {
    va_list args;
    va_start(args, format);
    const int length = C_NAME(vsnprintf)(out, size, format, args);
    va_end(args);
    return length;
}

int C_NAME(vsprintf)(char* out, const char* format, va_list args) {
    return C_NAME(vsnprintf)(out, kLongestText, format, args);
}

int C_NAME(sprintf)(char* out, const char* format, ...) {
    va_list args;
    va_start(args, format);
    const int length = C_NAME(vsprintf)(out, format, args);
    va_end(args);
    return length;
}

}  // extern "C"
