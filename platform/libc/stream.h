// A stream of <stdio.h> (what a client's FILE* points at): a DOS handle and a
// buffer, so that a read or write of a few bytes is not a DOS call. The calls
// of <stdio.h> are made of these.
#pragma once
#include <stddef.h>
#include <stdint.h>

namespace c_stdio {

class stream {
public:
    // How a stream's buffer is emptied: when full (files), at each line end
    // (the standard output on the console), or at once (the standard error).
    enum class buffering : uint8_t { full, line, none };

    // Opens a stream on `handle`, which it then owns. `text`: each "\n"
    // written goes out as CR LF and each CR read is dropped (the standard
    // streams, as DOS's console has its lines). Without a `buffer`, one of
    // `capacity` bytes is taken from the heap at the first read or write; if
    // the heap has none, the stream goes on unbuffered.
    void open(uint16_t handle, bool can_read, bool can_write, bool append, bool text, buffering how, char* buffer,
              unsigned capacity);
    bool is_open() const { return open_; }
    // Writes out what is buffered and closes the handle; -1 on any failure.
    int close();

    size_t read(void* data, size_t size);
    size_t write(const void* data, size_t size);
    int get();                // the next byte, or -1 (EOF)
    int unget(int c);         // one byte back; -1 if c is EOF or one is back already
    int put(int c);           // c as a byte, or -1
    int flush();              // writes out what is buffered: 0, or -1
    int seek(int32_t offset, int origin);
    int32_t tell();

    bool at_end() const { return end_of_file_; }
    bool failed() const { return error_; }
    void clear() { end_of_file_ = error_ = false; }

private:
    void take_buffer();
    bool fill();
    size_t emit(const char* data, size_t size);  // to DOS, line ends as the stream has them; how many went
    // Gives DOS back what was read ahead, so that its position is the stream's.
    bool drop_read_ahead();
    int fail(uint16_t dos_error);

    uint16_t handle_ = 0;
    bool open_ = false, can_read_ = false, can_write_ = false, append_ = false, text_ = false;
    bool owns_buffer_ = false, wants_buffer_ = false, end_of_file_ = false, error_ = false;
    buffering how_ = buffering::full;
    enum class last { none, reading, writing } last_ = last::none;
    char* buffer_ = nullptr;
    unsigned capacity_ = 0, requested_ = 0;
    unsigned next_ = 0, end_ = 0;  // reading: bytes [next_, end_) are ahead; writing: [0, end_) wait
    int pushed_back_ = -1;
};

// The streams a program can have open at once, the standard three included.
constexpr int kMostStreams = 20;

// Every open stream written out (fflush(NULL), and the program's end).
int flush_all();

}  // namespace c_stdio
