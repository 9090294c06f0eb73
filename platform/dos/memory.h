// Memory on DOS, through FS. Protected mode (pm32) loads a selector and
// accesses through it (platform/dos/pm32/fs_access.h). Real mode: the access
// is a single instruction; what differs per target is how the segment reaches
// FS: a target that passes one 32-bit far address hands it over whole (the
// library splits it only to join it again here, which the compiler folds away).
#pragma once
#include <cstdint>

#include "platform/dos/pm32/fs_access.h"
#include "platform/dos/segment_access.h"
#include "platform/target.h"

namespace platform {

template <class T>
inline void real_store(uint16_t segment, uint16_t offset, T value) {
    if constexpr (GFX13_SPLIT_FAR_ADDRESS)
        segment_store<T>(segment, offset, value);
    else
        far_store<T>((uint32_t(segment) << 16) | offset, value);
}

template <class T>
inline T real_load(uint16_t segment, uint16_t offset) {
    if constexpr (GFX13_SPLIT_FAR_ADDRESS)
        return segment_load<T>(segment, offset);
    else
        return far_load<T>((uint32_t(segment) << 16) | offset);
}

// A far address taken as formed at this point: whatever the caller computes
// after it (put_pixel_ns widening the colour for its call of far_pokeb) is
// then computed after it too, straight into the register the call takes it
// in, instead of first into a register of its own and moved.
inline uint32_t formed_address(uint32_t address) {
    __asm__("" : "+r"(address));
    return address;
}

inline void real_copy_words(uint16_t to_segment, uint16_t from_segment, uint16_t words) {
    segment_copy_words(to_segment, from_segment, words);
}

inline void real_fill(uint16_t segment, uint16_t offset, uint8_t value, uint32_t count) {
    segment_fill(segment, offset, value, count);
}

inline void real_move(uint16_t to_segment, uint16_t to_offset, uint16_t from_segment, uint16_t from_offset,
                      uint32_t count) {
    segment_move(to_segment, to_offset, from_segment, from_offset, count);
}

}  // namespace platform
