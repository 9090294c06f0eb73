// A store or load at segment:offset through FS, in 16-bit real mode. DS and ES
// keep the program's own segment: the compiler's string instructions rely on
// ES equal to DS.
#pragma once
#include <cstdint>

namespace platform {

// Segment and offset apart: loaded as they come; the offset is zero-extended
// for the 32-bit address form.
template <class T>
inline void segment_store(uint16_t segment, uint16_t offset, T value) {
    __asm__ __volatile__("movw %w1, %%fs\n\tmov %2, %%fs:(%0)"
                         :
                         : "r"(uint32_t(offset)), "r"(segment), "q"(value)
                         : "memory");
}

// Loads zero-extend into the offset's own register: nothing to move after.
template <class T>
inline T segment_load(uint16_t segment, uint16_t offset) {
    uint32_t at = offset;
    if constexpr (sizeof(T) == 1)
        __asm__ __volatile__("movw %w1, %%fs\n\tmovzbl %%fs:(%0), %0" : "+r"(at) : "r"(segment) : "memory");
    else if constexpr (sizeof(T) == 2)
        __asm__ __volatile__("movw %w1, %%fs\n\tmovzwl %%fs:(%0), %0" : "+r"(at) : "r"(segment) : "memory");
    else
        __asm__ __volatile__("movw %w1, %%fs\n\tmovl %%fs:(%0), %0" : "+r"(at) : "r"(segment) : "memory");
    return T(at);
}

// One 32-bit far address, segment in the upper half: rotating it brings the
// segment into the low half for FS, shifting it back leaves the offset.
template <class T>
inline void far_store(uint32_t address, T value) {
    __asm__ __volatile__("rorl $16, %0\n\tmovw %w0, %%fs\n\tshrl $16, %0\n\tmov %1, %%fs:(%0)"
                         : "+r"(address)
                         : "q"(value)
                         : "memory");
}

template <class T>
inline T far_load(uint32_t address) {
#define GFX13_FAR_LOAD(load) \
    __asm__ __volatile__("rorl $16, %0\n\tmovw %w0, %%fs\n\tshrl $16, %0\n\t" load : "+r"(address) : : "memory")
    if constexpr (sizeof(T) == 1)
        GFX13_FAR_LOAD("movzbl %%fs:(%0), %0");
    else if constexpr (sizeof(T) == 2)
        GFX13_FAR_LOAD("movzwl %%fs:(%0), %0");
    else
        GFX13_FAR_LOAD("movl %%fs:(%0), %0");
#undef GFX13_FAR_LOAD
    return T(address);
}

// `words` words from from_segment:0 to to_segment:0, ascending: one string
// move with DS and ES taking the two segments for its length and the
// program's own again after it.
inline void segment_copy_words(uint16_t to_segment, uint16_t from_segment, uint16_t words) {
    uint32_t count = words;
    __asm__ __volatile__(
        "pushw %%ds\n\tpushw %%es\n\tmovw %w1, %%es\n\tmovw %w2, %%ds\n\txorl %%esi, %%esi\n\txorl %%edi, %%edi\n\t"
        "rep movsw\n\tpopw %%es\n\tpopw %%ds"
        : "+c"(count)
        : "r"(to_segment), "r"(from_segment)
        : "esi", "edi", "memory");
}

// Runs of bytes inside one segment, for bitmaps: the longest part in 32-bit
// string stores, the rest a byte at a time, with DS and ES taking the
// segments for the run and the program's own again after it.
inline void segment_fill(uint16_t segment, uint16_t offset, uint8_t value, uint32_t count) {
    uint32_t at = offset, units = count / 4;
    const uint32_t rest = count % 4, pattern = value * 0x01010101u;
    __asm__ __volatile__("pushw %%es\n\tmovw %w3, %%es\n\trep stosl\n\tmovl %4, %%ecx\n\trep stosb\n\tpopw %%es"
                         : "+D"(at), "+c"(units)
                         : "a"(pattern), "r"(segment), "r"(rest)
                         : "memory");
}

// As memmove: a move whose destination starts inside its source runs from
// the last byte down.
inline void segment_move(uint16_t to_segment, uint16_t to_offset, uint16_t from_segment, uint16_t from_offset,
                         uint32_t count) {
    const uint32_t to = (uint32_t(to_segment) << 4) + to_offset, from = (uint32_t(from_segment) << 4) + from_offset;
    uint32_t source = from_offset, destination = to_offset;
    if (to > from && to - from < count) {
        source += count - 1;
        destination += count - 1;
        __asm__ __volatile__("pushw %%ds\n\tpushw %%es\n\tmovw %w3, %%es\n\tmovw %w4, %%ds\n\tstd\n\trep movsb\n\tcld\n\t"
                             "popw %%es\n\tpopw %%ds"
                             : "+S"(source), "+D"(destination), "+c"(count)
                             : "r"(to_segment), "r"(from_segment)
                             : "memory");
        return;
    }
    uint32_t units = count / 4;
    const uint32_t rest = count % 4;
    __asm__ __volatile__("pushw %%ds\n\tpushw %%es\n\tmovw %w3, %%es\n\tmovw %w4, %%ds\n\trep movsl\n\tmovl %5, %%ecx\n\t"
                         "rep movsb\n\tpopw %%es\n\tpopw %%ds"
                         : "+S"(source), "+D"(destination), "+c"(units)
                         : "r"(to_segment), "r"(from_segment), "r"(rest)
                         : "memory");
}

}  // namespace platform
