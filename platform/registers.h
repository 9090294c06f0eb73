/* The register blocks handed to and returned from a software interrupt, one
 * layout per target. */
#ifndef GFX13_PLATFORM_REGISTERS_H
#define GFX13_PLATFORM_REGISTERS_H
#include <stdint.h>

/* Protected mode: the DPMI real-mode call structure (function 0300h), its
 * first 32 bytes laid out as PUSHAD leaves the registers on the stack. One
 * field a line, so that the DPMI host's `struc rm_call` is generated from the
 * same lines (cmake/nasm_include_from_headers.cmake). */
#define RM_CALL_LAYOUT(FIELD) \
    FIELD(uint32_t, edi)      \
    FIELD(uint32_t, esi)      \
    FIELD(uint32_t, ebp)      \
    FIELD(uint32_t, reserved) \
    FIELD(uint32_t, ebx)      \
    FIELD(uint32_t, edx)      \
    FIELD(uint32_t, ecx)      \
    FIELD(uint32_t, eax)      \
    FIELD(uint16_t, flags)    \
    FIELD(uint16_t, es)       \
    FIELD(uint16_t, ds)       \
    FIELD(uint16_t, fs)       \
    FIELD(uint16_t, gs)       \
    FIELD(uint16_t, ip)       \
    FIELD(uint16_t, cs)       \
    FIELD(uint16_t, sp)       \
    FIELD(uint16_t, ss)

#define GFX13_REGISTER_FIELD(type, name) type name;
#pragma pack(push, 1)
struct rm_call_regs {
    RM_CALL_LAYOUT(GFX13_REGISTER_FIELD)
};
#pragma pack(pop)
#undef GFX13_REGISTER_FIELD

/* Large and small model: eight words, passed as input and output block, then
 * the segment registers and BP that services taking or returning a far
 * address use (DOS memory blocks in ES, buffers at DS:DX, the video BIOS's
 * font at ES:BP). They are loaded as the block holds them, so a zeroed block
 * hands over segment 0, as the DPMI structure does. */
struct int86_regs {
    uint16_t ax, bx, cx, dx, si, di, cflag, flags;
    uint16_t es, ds, bp;
};

/* Integer-only: six words, one block for the whole program, then ES, DS and BP
 * as above, and the carry flag the service returned (0 or 1; not loaded), by
 * which DOS tells an error code in AX from a result. */
struct intr_regs {
    uint16_t ax, bx, cx, dx, si, di;
    uint16_t es, ds, bp, cflag;
};

#ifdef __cplusplus
#include <cstddef>
static_assert(sizeof(rm_call_regs) == 0x32, "DPMI real-mode call structure is 50 bytes");
static_assert(offsetof(rm_call_regs, ebx) == 0x10 && offsetof(rm_call_regs, eax) == 0x1C &&
                  offsetof(rm_call_regs, flags) == 0x20 && offsetof(rm_call_regs, ss) == 0x30,
              "DPMI real-mode call structure layout");
static_assert(sizeof(int86_regs) == 22 && offsetof(int86_regs, cflag) == 12 && offsetof(int86_regs, es) == 16,
              "eight words, then ES, DS, BP");
static_assert(sizeof(intr_regs) == 20 && offsetof(intr_regs, es) == 12, "six words, then ES, DS, BP, carry");
#endif

#endif
