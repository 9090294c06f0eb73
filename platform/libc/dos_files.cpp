/*
 * Turns file operations into DOS interrupts: each fills a register block, and a single helper
 * issues the interrupt and reduces carry and AX to one error code. Names and data are first placed
 * in the shared buffer, so a block's segment and offset are those of the buffer, not of the
 * caller's pointer. Transfers larger than the buffer are cut into parts, each placed, moved and
 * counted before the next reuses the space.
 */
#include "platform/libc/dos_files.h"

#include "pc/constants.h"
#include "platform/libc/dos_buffer.h"
#include "platform/target.h"

namespace dos_files {

namespace {

// Stops after kLongestName bytes, so a result of 128 means no terminator was found there; 127
// characters plus the 0 still fit.
unsigned name_length(const char* name) {
    unsigned n = 0;
    while (n < kLongestName && name[n] != '\0') ++n;
    return n;
}

// The name, terminated, into the buffer at `at`; kNameTooLong if DOS could not hold it.
uint16_t hand_out_name(const char* name, unsigned at, dos_buffer::real_address& where) {
    const unsigned length = name_length(name);
    if (length == kLongestName) return kNameTooLong;
    if (!dos_buffer::hand_out(name, length + 1, at, where)) return kNoBuffer;
    return 0;
}

// A set carry with AX = 0 would read as success to callers, so it becomes
// DOS_ERROR_INVALID_FUNCTION.
uint16_t call(platform::interrupt_registers& r) {
    platform::interrupt_call(INT_DOS, r);
    return r.carry ? (r.ax != 0 ? r.ax : DOS_ERROR_INVALID_FUNCTION) : 0;
}

// `result` receives AX even when DOS refuses, where it is no handle; a name refused beforehand
// leaves it untouched.
uint16_t named_call(uint16_t ax, uint16_t cx, const char* name, uint16_t& result) {
    dos_buffer::real_address at;
    if (const uint16_t refused = hand_out_name(name, 0, at)) return refused;
    platform::interrupt_registers r;
    r.ax = ax;
    r.cx = cx;
    r.ds = at.segment;
    r.dx = at.offset;
    const uint16_t error = call(r);
    result = r.ax;
    return error;
}

}  // namespace

uint16_t open(const char* name, uint8_t access, uint16_t& handle) {
    return named_call(uint16_t(DOS_OPEN_FILE << 8 | access), 0, name, handle);
}

uint16_t create(const char* name, uint16_t& handle) {
    return named_call(uint16_t(DOS_CREATE_FILE << 8), 0, name, handle);  // CX = 0: normal attributes
}

uint16_t close(uint16_t handle) {
    platform::interrupt_registers r;
    r.ax = DOS_CLOSE_FILE << 8;
    r.bx = handle;
    return call(r);
}

// An error leaves `done` at the bytes moved by earlier parts. With a capacity of 16384, 40000
// bytes go as 16384, 16384 and 7232.
uint16_t read(uint16_t handle, void* data, uint32_t size, uint32_t& done) {
    char* into = static_cast<char*>(data);
    done = 0;
    while (done < size) {
        const uint32_t left = size - done;
        const unsigned part = left < dos_buffer::capacity() ? unsigned(left) : dos_buffer::capacity();
        dos_buffer::real_address at;
        if (part == 0 || !dos_buffer::room_for(into + done, part, at)) return kNoBuffer;
        platform::interrupt_registers r;
        r.ax = DOS_READ_FILE << 8;
        r.bx = handle;
        r.cx = uint16_t(part);
        r.ds = at.segment;
        r.dx = at.offset;
        if (const uint16_t error = call(r)) return error;
        // The clamp keeps the copy inside this part and `done` within `size`.
        const unsigned got = r.ax < part ? r.ax : part;
        dos_buffer::take_back(into + done, got);
        done += got;
        if (got < part) break;  // the end of the file, or of the line a device gave
    }
    return 0;
}

// A size of 0 makes no DOS call, which matters because DOS takes a write of 0 bytes as a request
// to cut the file at its position.
uint16_t write(uint16_t handle, const void* data, uint32_t size, uint32_t& done) {
    const char* from = static_cast<const char*>(data);
    done = 0;
    while (done < size) {
        const uint32_t left = size - done;
        const unsigned part = left < dos_buffer::capacity() ? unsigned(left) : dos_buffer::capacity();
        dos_buffer::real_address at;
        if (part == 0 || !dos_buffer::hand_out(from + done, part, 0, at)) return kNoBuffer;
        platform::interrupt_registers r;
        r.ax = DOS_WRITE_HANDLE << 8;
        r.bx = handle;
        r.cx = uint16_t(part);
        r.ds = at.segment;
        r.dx = at.offset;
        if (const uint16_t error = call(r)) return error;
        const unsigned put = r.ax < part ? r.ax : part;
        done += put;
        if (put < part) break;  // the disk is full
    }
    return 0;
}

uint16_t seek(uint16_t handle, uint8_t origin, int32_t offset, uint32_t& position) {
    platform::interrupt_registers r;
    r.ax = uint16_t(DOS_SEEK << 8 | origin);
    r.bx = handle;
    // The signed offset travels as two halves, CX high and DX low: -1 becomes FFFFh:FFFFh.
    r.cx = uint16_t(uint32_t(offset) >> 16);
    r.dx = uint16_t(offset);
    const uint16_t error = call(r);
    // Meaningful only when `error` is 0, since AX otherwise holds the error code.
    position = uint32_t(r.dx) << 16 | r.ax;
    return error;
}

uint16_t remove(const char* name) {
    uint16_t ignored;
    return named_call(uint16_t(DOS_DELETE_FILE << 8), 0, name, ignored);
}

uint16_t rename(const char* from, const char* to) {
    dos_buffer::real_address old_name, new_name;
    if (const uint16_t refused = hand_out_name(from, 0, old_name)) return refused;
    // Both names must be in the buffer at once; the first fills at most bytes 0 to 127, so the
    // second starts at 128.
    if (const uint16_t refused = hand_out_name(to, kLongestName, new_name)) return refused;
    platform::interrupt_registers r;
    r.ax = uint16_t(DOS_RENAME_FILE << 8);
    r.ds = old_name.segment;
    r.dx = old_name.offset;
    r.es = new_name.segment;
    r.di = new_name.offset;
    return call(r);
}

bool is_device(uint16_t handle) {
    platform::interrupt_registers r;
    r.ax = uint16_t(DOS_IOCTL << 8 | DOS_IOCTL_DEVICE_INFORMATION);
    r.bx = handle;
    // A failed query answers false, so a bad handle counts as a file.
    return call(r) == 0 && (r.dx & DOS_DEVICE_INFO_IS_DEVICE) != 0;
}

}  // namespace dos_files
