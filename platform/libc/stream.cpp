/*
 * Gives a DOS handle buffered reads, writes and seeks. One buffer serves both directions, and
 * last_ records which one is using it, so a change from writing to reading first sends the waiting
 * bytes through flush() and emit(), and a change back first moves the DOS position over the unread
 * bytes in drop_read_ahead(). Input comes in through fill() or straight into the caller's memory.
 * DOS errors set the stream's error flag as well as errno, and the calls return a short count or a
 * failure result.
 */
#include "platform/libc/stream.h"

#include <errno.h>
#include <stdlib.h>

#include "platform/libc/dos_files.h"
#include "platform/libc/errors.h"

namespace c_stdio {

namespace {

void copy(char* to, const char* from, size_t count) {
    for (size_t i = 0; i < count; ++i) to[i] = from[i];
}

bool holds_line_end(const char* data, size_t size) {
    for (size_t i = 0; i < size; ++i)
        if (data[i] == '\n') return true;
    return false;
}

}  // namespace

// Overwrites the whole object without releasing an earlier handle or heap buffer, so a stream in
// use has to be closed first.
void stream::open(uint16_t handle, bool can_read, bool can_write, bool append, bool text, buffering how,
                  char* buffer, unsigned capacity) {
    *this = stream{};
    handle_ = handle;
    open_ = true;
    can_read_ = can_read;
    can_write_ = can_write;
    append_ = append;
    text_ = text;
    how_ = how;
    buffer_ = buffer;
    requested_ = capacity;
    capacity_ = buffer != nullptr ? capacity : 0;
    // capacity_ stays 0 until take_buffer() succeeds, which is why read and write call that before
    // they look at it.
    wants_buffer_ = buffer == nullptr && how != buffering::none && capacity > 0;
    if (buffer == nullptr && !wants_buffer_) how_ = buffering::none;
}

void stream::take_buffer() {
    // Cleared before the attempt, so a failed malloc is not repeated at every call.
    wants_buffer_ = false;
    buffer_ = static_cast<char*>(malloc(requested_));
    if (buffer_ == nullptr) {
        how_ = buffering::none;  // the heap is full: the stream still works, a call at a time
        return;
    }
    owns_buffer_ = true;
    capacity_ = requested_;
}

int stream::fail(uint16_t dos_error) {
    error_ = true;
    return c_errors::from_dos(dos_error);
}

int stream::close() {
    if (!open_) return c_errors::set(EBADF);
    // A failed flush does not stop the close: the handle and buffer are released all the same, and
    // the failure is still returned.
    int result = flush();
    if (const uint16_t error = dos_files::close(handle_)) result = c_errors::from_dos(error);
    if (owns_buffer_) free(buffer_);
    *this = stream{};
    return result;
}

bool stream::fill() {
    next_ = end_ = 0;
    // Loops because a text chunk made up only of CRs leaves nothing after filtering, and returning
    // then would look like the end of input.
    for (;;) {
        uint32_t got = 0;
        if (const uint16_t error = dos_files::read(handle_, buffer_, capacity_, got)) {
            fail(error);
            return false;
        }
        if (got == 0) {
            end_of_file_ = true;
            return false;
        }
        end_ = unsigned(got);
        if (!text_) return true;
        unsigned kept = 0;
        // Compacts in place: "a\r\nb" comes in as 4 bytes and leaves 3, with end_ lowered to
        // match.
        for (unsigned i = 0; i < end_; ++i)
            if (buffer_[i] != '\r') buffer_[kept++] = buffer_[i];
        end_ = kept;
        if (end_ > 0) return true;
    }
}

size_t stream::read(void* data, size_t size) {
    if (!open_ || !can_read_) {
        error_ = true;
        c_errors::set(EBADF);
        return 0;
    }
    if (wants_buffer_) take_buffer();
    if (last_ == last::writing && flush() != 0) return 0;
    last_ = last::reading;
    char* out = static_cast<char*>(data);
    size_t done = 0;
    // The pushed-back byte precedes anything in the buffer, so it has to go out first.
    if (size > 0 && pushed_back_ >= 0) {
        out[done++] = char(pushed_back_);
        pushed_back_ = -1;
    }
    // With 100 bytes ahead, a 512-byte buffer and a binary request for 1000, the first pass copies
    // 100 and the second reads the other 900 directly, as 900 >= 512.
    while (done < size) {
        if (next_ < end_) {
            size_t part = end_ - next_;
            if (part > size - done) part = size - done;
            copy(out + done, buffer_ + next_, part);
            next_ += unsigned(part);
            done += part;
            continue;
        }
        // A read as large as the buffer, or a stream without one, goes
        // straight into the caller's memory.
        if (capacity_ == 0 || (!text_ && size - done >= capacity_)) {
            uint32_t got = 0;
            if (const uint16_t error = dos_files::read(handle_, out + done, uint32_t(size - done), got)) {
                fail(error);
                break;
            }
            done += got;
            // On this direct path a short read already marks the end, even though bytes are
            // returned; fill() marks it only when DOS gives none.
            if (done < size) end_of_file_ = true;
            break;
        }
        if (capacity_ == 0 || !fill()) break;
    }
    return done;
}

size_t stream::emit(const char* data, size_t size) {
    // Moves to the end before each batch, since the position may have changed since the last one.
    if (append_) {
        uint32_t position;
        if (const uint16_t error = dos_files::seek(handle_, dos_files::kFromEnd, 0, position)) {
            fail(error);
            return 0;
        }
    }
    // done counts the caller's bytes, not those DOS received: "ab\ncd" in text goes out as "ab",
    // CR LF, "cd", which is 7 bytes, but returns 5.
    size_t done = 0;
    while (done < size) {
        size_t part = size - done;
        bool line_end = false;
        if (text_) {
            size_t i = done;
            while (i < size && data[i] != '\n') ++i;
            part = i - done;
            line_end = i < size;
        }
        uint32_t put = 0;
        // To DOS a write of zero bytes sets the file's length at the current position, so the
        // empty run before a leading '\n' is not passed on.
        if (part > 0) {
            if (const uint16_t error = dos_files::write(handle_, data + done, uint32_t(part), put)) {
                fail(error);
                return done;
            }
            done += put;
            if (put < part) break;
        }
        if (line_end) {
            static const char kLineEnd[2] = {'\r', '\n'};
            if (const uint16_t error = dos_files::write(handle_, kLineEnd, 2, put)) {
                fail(error);
                return done;
            }
            if (put < 2) break;
            ++done;
        }
    }
    if (done < size) {
        error_ = true;  // DOS took less than it was given: the disk is full
        c_errors::set(ENOSPC);
    }
    return done;
}

int stream::flush() {
    if (!open_) return c_errors::set(EBADF);
    if (last_ == last::reading) return drop_read_ahead() ? 0 : -1;
    if (last_ != last::writing || end_ == 0) return 0;
    const unsigned waiting = end_;
    // Emptied before the outcome is known: bytes that fail to go out are not kept for another try.
    end_ = 0;
    return emit(buffer_, waiting) == waiting ? 0 : -1;
}

bool stream::drop_read_ahead() {
    // A pushed-back byte counts as unread too: with next_ 40, end_ 100 and one byte back, DOS is
    // moved back by 61.
    const int32_t ahead = int32_t(end_ - next_) + (pushed_back_ >= 0 ? 1 : 0);
    next_ = end_ = 0;
    pushed_back_ = -1;
    last_ = last::none;
    if (ahead == 0 || text_) return true;  // a device cannot go back
    uint32_t position;
    if (const uint16_t error = dos_files::seek(handle_, dos_files::kFromPosition, -ahead, position)) {
        fail(error);
        return false;
    }
    return true;
}

size_t stream::write(const void* data, size_t size) {
    if (!open_ || !can_write_) {
        error_ = true;
        c_errors::set(EBADF);
        return 0;
    }
    if (wants_buffer_) take_buffer();
    if (last_ == last::reading && !drop_read_ahead()) return 0;
    last_ = last::writing;
    const char* in = static_cast<const char*>(data);
    // Data that would fill the buffer anyway skips it, but what already waits must go out first to
    // keep the order.
    if (how_ == buffering::none || size >= capacity_) {
        if (flush() != 0) return 0;
        last_ = last::writing;
        return emit(in, size);
    }
    size_t done = 0;
    while (done < size) {
        // A full buffer is flushed only when more bytes arrive, so one that was just filled stays
        // waiting.
        if (end_ == capacity_ && flush() != 0) return done;
        last_ = last::writing;
        size_t part = capacity_ - end_;
        if (part > size - done) part = size - done;
        copy(buffer_ + end_, in + done, part);
        end_ += unsigned(part);
        done += part;
    }
    // One '\n' anywhere in the data sends out the whole buffer, including a partial line after it.
    if (how_ == buffering::line && holds_line_end(in, size) && flush() != 0) return 0;
    return done;
}

int stream::get() {
    // The unsigned cast keeps a 0xFF byte, returned as 255, distinct from the -1 for end or error.
    if (last_ == last::reading && pushed_back_ < 0 && next_ < end_) return static_cast<unsigned char>(buffer_[next_++]);
    unsigned char c;
    return read(&c, 1) == 1 ? c : -1;
}

int stream::unget(int c) {
    if (c < 0 || pushed_back_ >= 0 || !open_ || !can_read_) return -1;
    if (last_ == last::writing && flush() != 0) return -1;
    // Marks the stream as reading even if nothing was read yet, so that tell() and
    // drop_read_ahead() count this byte.
    last_ = last::reading;
    pushed_back_ = static_cast<unsigned char>(c);
    end_of_file_ = false;
    return pushed_back_;
}

int stream::put(int c) {
    const char byte = char(c);
    // last_ being writing means write() has already checked permission and settled the buffer, so
    // neither is repeated here.
    if (last_ == last::writing && how_ == buffering::full && end_ < capacity_) {
        buffer_[end_++] = byte;
        return static_cast<unsigned char>(byte);
    }
    return write(&byte, 1) == 1 ? static_cast<unsigned char>(byte) : -1;
}

int32_t stream::tell() {
    if (!open_) return c_errors::set(EBADF);
    uint32_t position;
    if (const uint16_t error = dos_files::seek(handle_, dos_files::kFromPosition, 0, position)) return fail(error);
    int32_t at = int32_t(position);
    // DOS stands past what was read ahead: at 512 with next_ 100 and end_ 512, a binary stream is
    // at 100. Waiting output is the reverse case and is added.
    if (last_ == last::reading) at -= int32_t(end_ - next_) + (pushed_back_ >= 0 ? 1 : 0);
    if (last_ == last::writing) at += int32_t(end_);
    return at;
}

int stream::seek(int32_t offset, int origin) {
    if (!open_) return c_errors::set(EBADF);
    int32_t target = 0;
    if (origin == 0) {
        target = offset;
    } else if (origin == 1) {
        // Uses tell(), not DOS's own position, so the offset counts from the byte the program
        // would read or write next.
        const int32_t at = tell();
        if (at < 0) return -1;
        target = at + offset;
    } else if (origin == 2) {
        // Waiting bytes may lengthen the file, so they go out before its size is asked for.
        if (flush() != 0) return -1;
        uint32_t here, size;
        if (const uint16_t error = dos_files::seek(handle_, dos_files::kFromPosition, 0, here)) return fail(error);
        if (const uint16_t error = dos_files::seek(handle_, dos_files::kFromEnd, 0, size)) return fail(error);
        target = int32_t(size) + offset;
        // Finding the size moved the DOS position. With size 10 and offset -20 the target is -10,
        // so the old position is restored before EINVAL is returned.
        if (target < 0) dos_files::seek(handle_, dos_files::kFromStart, int32_t(here), here);
    } else {
        return c_errors::set(EINVAL);
    }
    if (target < 0) return c_errors::set(EINVAL);
    // Must come before the move, or waiting output would land at the new position.
    if (flush() != 0) return -1;
    next_ = end_ = 0;
    pushed_back_ = -1;
    last_ = last::none;
    uint32_t position;
    if (const uint16_t error = dos_files::seek(handle_, dos_files::kFromStart, target, position)) return fail(error);
    end_of_file_ = false;
    return 0;
}

}  // namespace c_stdio
