// The host's memory paths: the window for plain stores, the checked paths that
// wrap, fault and log as the machine does, and the FS segment register.
#include "platform/memory.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "emu/fault.h"
#include "emu/machine.h"
#include "platform/host/program_thread.h"

namespace platform {

namespace {
// With a fast end of 0 no access of a byte or more fits the window.
const uint32_t kNoFastPath = 0;
}

// Until start-up has run every access takes the checked path.
memory_window host_memory = {nullptr, &kNoFastPath};
// Starts as the null selector, so an FS access before the first load_fs faults.
segment_register fs = {0, false, 0, 0};

void real_store_slow(uint16_t segment, uint16_t offset, unsigned width, uint32_t value) {
    program_machine().memory.store_real(segment, offset, width, value);
}

uint32_t real_load_slow(uint16_t segment, uint16_t offset, unsigned width) {
    return program_machine().memory.load_real(segment, offset, width);
}

void load_fs(uint16_t selector) {
    emu::Machine& m = program_machine();
    m.trace.segment_load(selector);
    // The low two bits are the requested privilege level, so selectors 0 to 3 are all null.
    if ((selector & ~3u) == 0) {
        fs = {selector, false, 0, 0};
        return;
    }
    const emu::Descriptor* d = m.descriptors.find(selector);
    if (!d) {
        char text[96];
        std::snprintf(text, sizeof text, "general protection fault: load of FS with unknown selector %04Xh",
                      unsigned(selector));
        emu::fault(text);
    }
    // Copies base and limit: a descriptor changed later takes effect in FS only at the next load.
    fs = {selector, true, d->base, d->limit};
}

static uint32_t fs_linear(uint32_t offset, unsigned width) {
    char text[128];
    if (!fs.usable) {
        std::snprintf(text, sizeof text, "general protection fault: access through null selector in FS at offset %08Xh",
                      unsigned(offset));
        emu::fault(text);
    }
    // Tests the last byte's offset, in 64 bits so that the sum cannot wrap. With limit FFFFh, four
    // bytes at FFFCh pass; at FFFDh they end at 10000h and fault.
    if (uint64_t(offset) + (width - 1) > fs.limit) {
        std::snprintf(text, sizeof text,
                      "general protection fault: offset %08Xh (%u bytes) past limit %08Xh of selector %04Xh",
                      unsigned(offset), width, unsigned(fs.limit), unsigned(fs.selector));
        emu::fault(text);
    }
    return fs.base + offset;
}

// fs_linear makes its tests before the store, so a faulting one writes nothing.
void fs_store_slow(uint32_t offset, unsigned width, uint32_t value) {
    program_machine().memory.store_linear(fs_linear(offset, width), width, value);
}

// Goes through fs_store, so a store that fits the window by itself is still plain although its
// span failed.
void fs_store_checked(uint32_t offset, unsigned width, uint32_t value) {
    switch (width) {
    case 1: fs_store<uint8_t>(offset, uint8_t(value)); break;
    case 2: fs_store<uint16_t>(offset, uint16_t(value)); break;
    default: fs_store<uint32_t>(offset, value); break;
    }
}

uint32_t fs_load_slow(uint32_t offset, unsigned width) {
    return program_machine().memory.load_linear(fs_linear(offset, width), width);
}

namespace {

// On the host a pm32 program's buffer is host memory, which the emulated PC
// cannot check byte by byte as it checks its own. What it can tell, it
// refuses as a fault: a null pointer, and a range with a page the process
// has not mapped (a small number, a freed or made-up address). A buffer
// shorter than it should be inside mapped memory is read past its end, as on
// DOS (the address sanitizer reports that).
//
// A program copies the same buffer frame after frame, and the check is a
// system call: a buffer that passed is not asked about again until another
// one is passed.
void check_program_buffer(const void* source, uint32_t bytes) {
    static const void* last_checked = nullptr;
    static uint32_t last_bytes = 0;
    if (source == last_checked && bytes == last_bytes && source != nullptr) return;
    const uintptr_t start = reinterpret_cast<uintptr_t>(source);
    bool mapped = source != nullptr && start + bytes >= start;
    const uintptr_t page = uintptr_t(::sysconf(_SC_PAGESIZE));
    for (uintptr_t at = start & ~(page - 1); mapped && at < start + bytes;) {
        unsigned char resident[64];
        const uintptr_t span = std::min<uintptr_t>(start + bytes - at, sizeof resident * page);
        if (::mincore(reinterpret_cast<void*>(at), span, resident) != 0) mapped = false;
        at += (span + page - 1) & ~(page - 1);
    }
    if (mapped) {
        last_checked = source;
        last_bytes = bytes;
        return;
    }
    char what[160];
    std::snprintf(what, sizeof what, "a buffer at %p of %u bytes is not memory the program has (%s)", source,
                  unsigned(bytes), source == nullptr ? "a null pointer" : "an address the process has not mapped");
    emu::fault(what);
}

}  // namespace

void fs_copy_in(uint32_t offset, const void* source, uint32_t bytes) {
    check_program_buffer(source, bytes);
    const uint8_t* from = static_cast<const uint8_t*>(source);
    const fs_span span = fs_check_span(offset, offset + bytes);
    if (span.all_plain()) {
        std::memcpy(span.bytes, from, bytes);
        return;
    }
    for (uint32_t i = 0; i < bytes; i += 4) {
        uint32_t unit;
        std::memcpy(&unit, from + i, 4);
        fs_store_checked(offset + i, 4, unit);
    }
}

void real_copy_words(uint16_t to_segment, uint16_t from_segment, uint16_t words) {
    const uint32_t to = uint32_t(to_segment) << 4, from = uint32_t(from_segment) << 4, bytes = uint32_t(words) * 2;
    const uint32_t end = *host_memory.fast_end;
    // A destination that starts inside the source must go word by word, because later reads see
    // words already stored. From 1000h to 1001h, 16 words: the second 16 bytes are read from where
    // the first were just stored, so the first 16 repeat, while memmove would keep the original
    // bytes.
    const bool cannot_overtake = to <= from || to >= from + bytes;
    if (to + bytes <= end && from + bytes <= end && cannot_overtake) {
        std::memmove(host_memory.bytes + to, host_memory.bytes + from, bytes);
        return;
    }
    for (uint32_t i = 0; i < bytes; i += 2)
        real_store<uint16_t>(to_segment, uint16_t(i), real_load<uint16_t>(from_segment, uint16_t(i)));
}

namespace {

// Whether the run [linear, linear + count) lies in the plain window.
bool real_run_plain(uint16_t segment, uint16_t offset, uint32_t count) {
    const uint32_t linear = (uint32_t(segment) << 4) + offset;
    return uint32_t(offset) + count <= 0x10000 && linear + count <= *host_memory.fast_end;
}

// A move byte by byte in the direction that reads every byte before it is
// overwritten, as memmove does.
template <class Load, class Store>
void move_bytes(bool backward, uint32_t count, Load load, Store store) {
    if (backward)
        for (uint32_t i = count; i-- > 0;) store(i, load(i));
    else
        for (uint32_t i = 0; i < count; ++i) store(i, load(i));
}

}  // namespace

void fs_fill(uint32_t offset, uint8_t value, uint32_t count) {
    if (count == 0) return;
    const fs_span span = fs_check_span(offset, offset + count);
    if (span.all_plain()) {
        std::memset(span.bytes, value, count);
        return;
    }
    for (uint32_t i = 0; i < count; ++i) fs_store<uint8_t>(offset + i, value);
}

void fs_copy_bytes_in(uint32_t offset, const void* source, uint32_t count) {
    if (count == 0) return;
    const uint8_t* from = static_cast<const uint8_t*>(source);
    const fs_span span = fs_check_span(offset, offset + count);
    if (span.all_plain()) {
        std::memcpy(span.bytes, from, count);
        return;
    }
    for (uint32_t i = 0; i < count; ++i) fs_store<uint8_t>(offset + i, from[i]);
}

void fs_copy_bytes_out(void* destination, uint32_t offset, uint32_t count) {
    if (count == 0) return;
    uint8_t* to = static_cast<uint8_t*>(destination);
    const fs_span span = fs_check_span(offset, offset + count);
    if (span.all_plain()) {
        std::memcpy(to, span.bytes, count);
        return;
    }
    for (uint32_t i = 0; i < count; ++i) to[i] = fs_load<uint8_t>(offset + i);
}

void fs_move(uint32_t to, uint32_t from, uint32_t count) {
    if (count == 0) return;
    const uint32_t first = to < from ? to : from, last = (to < from ? from : to) + count;
    const fs_span span = fs_check_span(first, last);
    if (span.all_plain()) {
        std::memmove(span.bytes + (to - first), span.bytes + (from - first), count);
        return;
    }
    move_bytes(to > from, count, [&](uint32_t i) { return fs_load<uint8_t>(from + i); },
               [&](uint32_t i, uint8_t b) { fs_store<uint8_t>(to + i, b); });
}

void real_fill(uint16_t segment, uint16_t offset, uint8_t value, uint32_t count) {
    if (real_run_plain(segment, offset, count)) {
        std::memset(host_memory.bytes + (uint32_t(segment) << 4) + offset, value, count);
        return;
    }
    for (uint32_t i = 0; i < count; ++i) real_store<uint8_t>(segment, uint16_t(offset + i), value);
}

void real_move(uint16_t to_segment, uint16_t to_offset, uint16_t from_segment, uint16_t from_offset, uint32_t count) {
    const uint32_t to = (uint32_t(to_segment) << 4) + to_offset, from = (uint32_t(from_segment) << 4) + from_offset;
    if (real_run_plain(to_segment, to_offset, count) && real_run_plain(from_segment, from_offset, count)) {
        std::memmove(host_memory.bytes + to, host_memory.bytes + from, count);
        return;
    }
    move_bytes(to > from, count, [&](uint32_t i) { return real_load<uint8_t>(from_segment, uint16_t(from_offset + i)); },
               [&](uint32_t i, uint8_t b) { real_store<uint8_t>(to_segment, uint16_t(to_offset + i), b); });
}

}  // namespace platform
