// The first megabyte of the PC as real mode sees it, the VGA window at A000h
// inside it. Every access of a program lands here or faults here.
//
// Hot paths of the platform layer store straight into bytes() while an access
// lies wholly below fast_end(); everything else takes the checked, logged path
// of this class. Tracing or a watch lowers fast_end(), so the untraced path pays
// no more than the bounds check it makes anyway.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "emu/trace.h"

namespace emu {

class Memory {
public:
    static constexpr uint32_t kSize = 0x100000;

    explicit Memory(Trace& trace);

    void reset();

    uint8_t* bytes() { return bytes_.get(); }
    const uint8_t* bytes() const { return bytes_.get(); }
    const uint32_t* fast_end() const { return &fast_end_; }

    // 20-bit segment:offset arithmetic; addresses past 1 MB wrap as on an 8086.
    static uint32_t linear(uint16_t segment, uint16_t offset) {
        return ((uint32_t(segment) << 4) + offset) & (kSize - 1);
    }

    // Real-mode accesses: a multi-byte value whose offset passes FFFFh wraps
    // inside the segment.
    void store_real(uint16_t segment, uint16_t offset, unsigned width, uint32_t value);
    uint32_t load_real(uint16_t segment, uint16_t offset, unsigned width) const;

    // Linear accesses (protected mode): past the end of memory is a page fault.
    void store_linear(uint32_t linear, unsigned width, uint32_t value);
    uint32_t load_linear(uint32_t linear, unsigned width) const;

    // Calls `hit` after every store that touches [lo, hi]. One watch at a time.
    void watch(uint32_t lo, uint32_t hi, std::function<void(const Store&)> hit);
    void unwatch();

    // Called by the machine when tracing is switched.
    void update_fast_path();

private:
    void stored(uint32_t linear, unsigned width, uint32_t value);

    // Pages of their own, zero until first touched (see memory.cpp).
    struct Unmapper {
        void operator()(uint8_t* bytes) const;
    };

    Trace& trace_;
    std::unique_ptr<uint8_t[], Unmapper> bytes_;
    uint32_t fast_end_ = 0;
    bool watching_ = false;
    uint32_t watch_lo_ = 0, watch_hi_ = 0;
    std::function<void(const Store&)> watch_hit_;
};

}  // namespace emu
