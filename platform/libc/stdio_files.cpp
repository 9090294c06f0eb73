// <stdio.h>'s streams: the standard three and the files a program opens, and
// the calls on them. Each FILE* a client holds points at one of these
// streams (the client's FILE is an opaque type to it).
#include <errno.h>

#include "pc/constants.h"
#include "platform/libc/c_name.h"
#include "platform/libc/dos_files.h"
#include "platform/libc/errors.h"
#include "platform/libc/stdio_streams.h"

namespace c_stdio {

namespace {

// Keeps a fixed table of streams and puts the C calls on top of it. Slots 0, 1 and 2 are opened as
// standard input, output and error on first use; fopen takes the first slot that is not open and
// hands out its address. Calls that read, write or seek run standard_streams() first, because the
// client's stdin, stdout and stderr point into the table before those slots are open. Buffering
// and position are the stream's own work, while the wrappers check arguments and turn results into
// C return values.
constexpr unsigned kFileBufferBytes = 512;

constexpr unsigned kStandardBufferBytes = 128;

stream streams[kMostStreams];
char standard_input_buffer[kStandardBufferBytes];
char standard_output_buffer[kStandardBufferBytes];
// Set on the first use and not reset here, so a standard stream that the program closes is not
// opened again by a later call.
bool standard_open;

// What "r", "w+", "ab" and the rest ask for; false for any other mode.
struct open_mode {
    bool read, write, append, create, truncate;
};
// The first letter picks the access; after it may come one + and any number of b or t, in any
// order. So "rb+" equals "r+b", and "r++" is refused. The + adds the direction the letter lacks:
// "r+" also writes, "w+" and "a+" also read.
bool parse_mode(const char* text, open_mode& mode) {
    bool plus = false;
    for (const char* c = text + 1; *c != '\0'; ++c) {
        if (*c == '+' && !plus)
            plus = true;
        else if (*c != 'b' && *c != 't')
            return false;
    }
    switch (text[0]) {
    case 'r': mode = {true, plus, false, false, false}; return true;
    case 'w': mode = {plus, true, false, true, true}; return true;
    case 'a': mode = {plus, true, true, true, false}; return true;
    default: return false;
    }
}

}  // namespace

stream* standard_streams() {
    if (!standard_open) {
        standard_open = true;
        streams[0].open(0, true, false, false, true, stream::buffering::line, standard_input_buffer,
                        kStandardBufferBytes);
        streams[1].open(1, false, true, false, true, stream::buffering::line, standard_output_buffer,
                        kStandardBufferBytes);
        // Unbuffered, unlike the two above, so error text does not wait for a newline or a flush.
        streams[2].open(2, false, true, false, true, stream::buffering::none, nullptr, 0);
    }
    return streams;
}

stream* open_file(const char* name, const char* mode_text) {
    // Must come before the search for a slot: otherwise a file could take slot 0, 1 or 2 and then
    // be overwritten when the standard streams are opened.
    standard_streams();
    open_mode mode;
    if (name == nullptr || mode_text == nullptr || !parse_mode(mode_text, mode)) {
        c_errors::set(EINVAL);
        return nullptr;
    }
    stream* s = nullptr;
    for (stream& candidate : streams)
        if (!candidate.is_open()) {
            s = &candidate;
            break;
        }
    if (s == nullptr) {
        c_errors::set(EMFILE);
        return nullptr;
    }
    uint16_t handle = 0, error;
    if (mode.truncate) {
        error = dos_files::create(name, handle);
    } else {
        const uint8_t access = mode.read && mode.write ? dos_files::kReadWrite
                               : mode.write            ? dos_files::kWrite
                                                       : dos_files::kRead;
        error = dos_files::open(name, access, handle);
        // Only a missing file leads to create. Any other error is kept, and an existing file
        // opened with "a" never reaches the call that "w" uses to empty one.
        if (error == DOS_ERROR_FILE_NOT_FOUND && mode.create) error = dos_files::create(name, handle);
    }
    if (error) {
        c_errors::from_dos(error);
        return nullptr;
    }
    // The slot is claimed only once DOS has given a handle, so a failed open leaves it free for
    // the next call.
    s->open(handle, mode.read, mode.write, mode.append, false, stream::buffering::full, nullptr, kFileBufferBytes);
    return s;
}

// Goes on after a failure, so one stream that cannot be written does not keep the others from
// being flushed; the result is still -1.
int flush_all() {
    int result = 0;
    for (stream& s : streams)
        if (s.is_open() && s.flush() != 0) result = -1;
    return result;
}

}  // namespace c_stdio

using c_stdio::stream;
constexpr int kEndOfFile = -1;  // <stdio.h>'s EOF

extern "C" {

// The program's end writes out every stream (on DOS, platform/dos/program_run.h).
void c_library_flush_streams(void) { c_stdio::flush_all(); }
// console_printf and error_printf write out what printf left in stdout's
// buffer first, so that the two kinds of output keep the order they were made in.
void c_library_flush_output(void) {
    // Does not open the standard streams itself: if stdout has not been opened yet, nothing can be
    // waiting in its buffer.
    if (c_stdio::streams[1].is_open()) c_stdio::streams[1].flush();
}

// These are plain addresses in the table, valid before the slots are opened, and they stay the
// same for the whole run.
stream* C_NAME(stdin) = &c_stdio::streams[0];
stream* C_NAME(stdout) = &c_stdio::streams[1];
stream* C_NAME(stderr) = &c_stdio::streams[2];

stream* C_NAME(fopen)(const char* name, const char* mode) { return c_stdio::open_file(name, mode); }

int C_NAME(fclose)(stream* s) {
    c_stdio::standard_streams();
    return s->close() == 0 ? 0 : kEndOfFile;
}

size_t C_NAME(fread)(void* data, size_t size, size_t count, stream* s) {
    c_stdio::standard_streams();
    if (size == 0 || count == 0) return 0;
    // Keeps size * count from wrapping; the line above has ruled out a division by zero. With a
    // 32-bit size_t and size 4, the largest count is 1073741823, and one more would make the
    // product 0.
    if (count > size_t(-1) / size) return c_errors::set(EINVAL), 0;
    // Counts whole items only: 10 bytes read with size 4 give 2, though the last 2 bytes have been
    // consumed.
    return s->read(data, size * count) / size;
}

size_t C_NAME(fwrite)(const void* data, size_t size, size_t count, stream* s) {
    c_stdio::standard_streams();
    if (size == 0 || count == 0) return 0;
    if (count > size_t(-1) / size) return c_errors::set(EINVAL), 0;
    return s->write(data, size * count) / size;
}

int C_NAME(fgetc)(stream* s) {
    c_stdio::standard_streams();
    return s->get();
}
int C_NAME(getc)(stream* s) { return C_NAME(fgetc)(s); }
int C_NAME(getchar)(void) { return c_stdio::standard_streams()[0].get(); }

int C_NAME(ungetc)(int c, stream* s) {
    c_stdio::standard_streams();
    return s->unget(c);
}

char* C_NAME(fgets)(char* text, int size, stream* s) {
    c_stdio::standard_streams();
    if (size <= 0) return nullptr;
    if (size == 1) {  // room for the 0 alone, as glibc has it
        text[0] = '\0';
        return text;
    }
    int n = 0;
    // One place is kept for the terminating 0, so size 4 takes at most 3 characters. The newline
    // is stored before the loop ends.
    while (n < size - 1) {
        const int c = s->get();
        if (c < 0) break;
        text[n++] = char(c);
        if (c == '\n') break;
    }
    // End of input after some characters still returns them as a last line without a newline; a
    // stream in its failed state returns null even then.
    if (n == 0 || s->failed()) return nullptr;
    text[n] = '\0';
    return text;
}

int C_NAME(fputc)(int c, stream* s) {
    c_stdio::standard_streams();
    return s->put(c);
}
int C_NAME(putc)(int c, stream* s) { return C_NAME(fputc)(c, s); }
int C_NAME(putchar)(int c) { return c_stdio::standard_streams()[1].put(c); }

int C_NAME(fputs)(const char* text, stream* s) {
    c_stdio::standard_streams();
    size_t length = 0;
    while (text[length] != '\0') ++length;
    return s->write(text, length) == length ? 0 : kEndOfFile;
}

int C_NAME(puts)(const char* text) {
    stream& out = c_stdio::standard_streams()[1];
    size_t length = 0;
    while (text[length] != '\0') ++length;
    // The newline is tried only after the whole text has been written.
    if (out.write(text, length) != length || out.put('\n') < 0) return kEndOfFile;
    return 0;
}

int C_NAME(fseek)(stream* s, long offset, int origin) {
    c_stdio::standard_streams();
    // The stream seeks with 32 bits. Where long is wider, an offset such as 0x100000000 would be
    // cut to 0, so it is refused instead.
    if (long(int32_t(offset)) != offset) return c_errors::set(EINVAL);
    return s->seek(int32_t(offset), origin) == 0 ? 0 : -1;
}

long C_NAME(ftell)(stream* s) {
    c_stdio::standard_streams();
    return s->tell();
}

void C_NAME(rewind)(stream* s) {
    c_stdio::standard_streams();
    s->seek(0, 0);
    // Comes after the seek, whose result is dropped, so that an error the seek leaves on the
    // stream is cleared too.
    s->clear();
}

int C_NAME(feof)(stream* s) { return s->at_end() ? 1 : 0; }
int C_NAME(ferror)(stream* s) { return s->failed() ? 1 : 0; }
void C_NAME(clearerr)(stream* s) { s->clear(); }

int C_NAME(fflush)(stream* s) {
    c_stdio::standard_streams();
    if (s == nullptr) return c_stdio::flush_all() == 0 ? 0 : kEndOfFile;
    return s->flush() == 0 ? 0 : kEndOfFile;
}

int C_NAME(remove)(const char* name) {
    if (const uint16_t error = dos_files::remove(name)) return c_errors::from_dos(error);
    return 0;
}

int C_NAME(rename)(const char* from, const char* to) {
    if (const uint16_t error = dos_files::rename(from, to)) return c_errors::from_dos(error);
    return 0;
}

}  // extern "C"
