#include "emu/memory.h"

#include <sys/mman.h>

#include <cstdio>
#include <cstring>
#include <new>

#include "emu/fault.h"

namespace emu {

namespace {

// The megabyte as anonymous pages, which read as zero until first touched: a
// machine that is made or reset pays only for the pages its program then
// uses, not for zeroing all 256 (a program's start-up would otherwise spend
// more on that than on everything else it does).
uint8_t* map_memory() {
    void* bytes = mmap(nullptr, Memory::kSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (bytes == MAP_FAILED) throw std::bad_alloc();
    return static_cast<uint8_t*>(bytes);
}

}  // namespace

void Memory::Unmapper::operator()(uint8_t* bytes) const { munmap(bytes, Memory::kSize); }

Memory::Memory(Trace& trace) : trace_(trace), bytes_(map_memory()) { unwatch(); }

// Dropping the pages zeroes them: each reads as zero again until touched.
void Memory::reset() {
    if (madvise(bytes_.get(), kSize, MADV_DONTNEED) != 0) std::memset(bytes_.get(), 0, kSize);
    unwatch();
}

void Memory::update_fast_path() {
    uint32_t end = kSize;
    if (watching_) end = watch_lo_;
    if (trace_.stores_enabled()) end = 0;
    fast_end_ = end;
}

void Memory::watch(uint32_t lo, uint32_t hi, std::function<void(const Store&)> hit) {
    watching_ = true;
    watch_lo_ = lo;
    watch_hi_ = hi;
    watch_hit_ = std::move(hit);
    update_fast_path();
}

void Memory::unwatch() {
    watching_ = false;
    watch_hit_ = nullptr;
    update_fast_path();
}

void Memory::stored(uint32_t linear, unsigned width, uint32_t value) {
    trace_.store(linear, uint8_t(width), value);
    if (watching_ && linear <= watch_hi_ && linear + width - 1 >= watch_lo_) {
        Store s{0, linear, uint8_t(width), value};
        watch_hit_(s);
    }
}

void Memory::store_real(uint16_t segment, uint16_t offset, unsigned width, uint32_t value) {
    for (unsigned i = 0; i < width; ++i)
        bytes_[linear(segment, uint16_t(offset + i))] = uint8_t(value >> (8 * i));
    stored(linear(segment, offset), width, value);
}

uint32_t Memory::load_real(uint16_t segment, uint16_t offset, unsigned width) const {
    uint32_t value = 0;
    for (unsigned i = 0; i < width; ++i)
        value |= uint32_t(bytes_[linear(segment, uint16_t(offset + i))]) << (8 * i);
    return value;
}

static void check_present(uint32_t linear, unsigned width) {
    if (linear >= Memory::kSize || width > Memory::kSize - linear) {
        char text[96];
        std::snprintf(text, sizeof text, "page fault: no memory at linear address %08Xh (%u bytes)",
                      unsigned(linear), width);
        fault(text);
    }
}

void Memory::store_linear(uint32_t linear, unsigned width, uint32_t value) {
    check_present(linear, width);
    for (unsigned i = 0; i < width; ++i) bytes_[linear + i] = uint8_t(value >> (8 * i));
    stored(linear, width, value);
}

uint32_t Memory::load_linear(uint32_t linear, unsigned width) const {
    check_present(linear, width);
    uint32_t value = 0;
    for (unsigned i = 0; i < width; ++i) value |= uint32_t(bytes_[linear + i]) << (8 * i);
    return value;
}

}  // namespace emu
