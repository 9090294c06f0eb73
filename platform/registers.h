/* The register blocks handed to and returned from a software interrupt, one
 * layout per target. */
#ifndef GFX13_PLATFORM_REGISTERS_H
#define GFX13_PLATFORM_REGISTERS_H
#include <stdint.h>

/* Protected mode: the DPMI real-mode call structure (function 0300h). */
#pragma pack(push, 1)
struct rm_call_regs {
    uint32_t edi, esi, ebp, reserved, ebx, edx, ecx, eax;
    uint16_t flags, es, ds, fs, gs, ip, cs, sp, ss;
};
#pragma pack(pop)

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
