// Reaching memory from the library. Real mode forms 20-bit addresses from
// segment:offset; protected mode goes through the FS segment register, whose
// hidden part caches the base and limit of the descriptor it was loaded with.
//
// An access that fits the host window is a plain store; every other access
// takes the checked path, which wraps, faults or logs exactly as the machine
// does. (On a DOS build these are ordinary far pointer accesses.)
#pragma once
#include <cstdint>
#include <cstring>

namespace platform {

struct memory_window {
    uint8_t* bytes;
    const uint32_t* fast_end;  // accesses wholly below this take the plain path
};
extern memory_window host_memory;

constexpr uint32_t kRealMemorySize = 0x100000;

void real_store_slow(uint16_t segment, uint16_t offset, unsigned width, uint32_t value);
uint32_t real_load_slow(uint16_t segment, uint16_t offset, unsigned width);

template <class T>
inline void real_store(uint16_t segment, uint16_t offset, T value) {
    const uint32_t linear = (uint32_t(segment) << 4) + offset;
    if (uint32_t(offset) + sizeof(T) <= 0x10000 && linear + sizeof(T) <= *host_memory.fast_end)
        std::memcpy(host_memory.bytes + linear, &value, sizeof(T));
    else
        real_store_slow(segment, offset, sizeof(T), value);
}

template <class T>
inline T real_load(uint16_t segment, uint16_t offset) {
    const uint32_t linear = (uint32_t(segment) << 4) + offset;
    if (uint32_t(offset) + sizeof(T) <= 0x10000 && linear + sizeof(T) <= *host_memory.fast_end) {
        T value;
        std::memcpy(&value, host_memory.bytes + linear, sizeof(T));
        return value;
    }
    return T(real_load_slow(segment, offset, sizeof(T)));
}

// The FS segment register: a visible selector and its cached descriptor.
struct segment_register {
    uint16_t selector;
    bool usable;  // false while it holds the null selector
    uint32_t base;
    uint32_t limit;
};
extern segment_register fs;

// Loads FS. The null selector loads (and faults on use); an unknown one faults here.
void load_fs(uint16_t selector);

void fs_store_slow(uint32_t offset, unsigned width, uint32_t value);
uint32_t fs_load_slow(uint32_t offset, unsigned width);

template <class T>
inline bool fs_fast(uint32_t offset, uint32_t linear) {
    return fs.usable && uint64_t(offset) + (sizeof(T) - 1) <= fs.limit &&
           uint64_t(linear) + sizeof(T) <= *host_memory.fast_end;
}

// A run of FS offsets [first, end) that a batch routine knows it stays inside,
// checked once against all that fs_store checks per access. If the whole run
// passes, `bytes` is the host byte of FS offset `first` and every access inside
// the run is a plain store. If any part fails (null selector, limit, memory the
// machine lacks, tracing, a watch), `bytes` is null and each access is checked
// on its own, so a fault or a logged store comes at exactly the access it
// always did. Valid while nothing loads FS or changes the host window, which
// holds for one library routine.
struct fs_span {
    uint8_t* bytes;
    bool all_plain() const { return bytes != nullptr; }
};

inline fs_span fs_check_span(uint32_t first, uint32_t end) {
    const bool whole = fs.usable && first < end && end - 1 <= fs.limit &&
                       uint64_t(fs.base) + end <= *host_memory.fast_end;
    uint8_t* bytes = whole ? host_memory.bytes + fs.base + first : nullptr;
    // One value from here on: left as a sum, it would be added up again in
    // every store of the loop that uses it.
    asm("" : "+r"(bytes));
    return {bytes};
}

// A plain store at `offset` from the span's first byte (the span is all plain,
// and the unit lies inside it). Volatile: the frame is device memory, so every
// store is made as written, never merged into a wider or a block store.
template <class T>
inline void fs_store_plain(const fs_span& span, uint32_t offset, T value) {
    typedef T __attribute__((may_alias, aligned(1))) unit;
    *reinterpret_cast<volatile unit*>(span.bytes + offset) = value;
}

// fs_store out of line: every store of a span that did not pass, kept out of
// the routine's loop so that the plain path holds nothing else in registers.
void fs_store_checked(uint32_t offset, unsigned width, uint32_t value);

template <class T>
inline void fs_store(uint32_t offset, T value) {
    const uint32_t linear = fs.base + offset;
    if (fs_fast<T>(offset, linear))
        std::memcpy(host_memory.bytes + linear, &value, sizeof(T));
    else
        fs_store_slow(offset, sizeof(T), value);
}

template <class T>
inline T fs_load(uint32_t offset) {
    const uint32_t linear = fs.base + offset;
    if (fs_fast<T>(offset, linear)) {
        T value;
        std::memcpy(&value, host_memory.bytes + linear, sizeof(T));
        return value;
    }
    return T(fs_load_slow(offset, sizeof(T)));
}

// The DOS build orders its register use around this; nothing to do here.
inline uint32_t formed_address(uint32_t address) { return address; }

// `bytes` (a multiple of 4) of host memory to FS:offset: one copy when the
// whole run passes fs_check_span, else 32-bit stores each checked on its own.
void fs_copy_in(uint32_t offset, const void* source, uint32_t bytes);

// `words` words from from_segment:0 to to_segment:0, ascending, each word read
// before it is stored, as a string move does: one copy when both runs lie in
// the plain window and the move cannot overtake itself, else word by word on
// the checked paths (which wrap at 1 MB and log).
void real_copy_words(uint16_t to_segment, uint16_t from_segment, uint16_t words);

// Runs of bytes for bitmaps, plain when the whole run lies in the window (and,
// through FS, passes fs_check_span), else byte by byte on the checked paths.
// Moves copy as memmove does.
void fs_fill(uint32_t offset, uint8_t value, uint32_t count);
void fs_copy_bytes_in(uint32_t offset, const void* source, uint32_t count);
void fs_copy_bytes_out(void* destination, uint32_t offset, uint32_t count);
void fs_move(uint32_t to, uint32_t from, uint32_t count);
// At segment:offset; the run stays inside the segment.
void real_fill(uint16_t segment, uint16_t offset, uint8_t value, uint32_t count);
void real_move(uint16_t to_segment, uint16_t to_offset, uint16_t from_segment, uint16_t from_offset, uint32_t count);

}  // namespace platform
