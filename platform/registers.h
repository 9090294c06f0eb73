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

/* Large and small model: eight words, passed as input and output block. */
struct int86_regs {
    uint16_t ax, bx, cx, dx, si, di, cflag, flags;
};

/* Integer-only: six words, one block for the whole program. */
struct intr_regs {
    uint16_t ax, bx, cx, dx, si, di;
};

#ifdef __cplusplus
#include <cstddef>
static_assert(sizeof(rm_call_regs) == 0x32, "DPMI real-mode call structure is 50 bytes");
static_assert(offsetof(rm_call_regs, ebx) == 0x10 && offsetof(rm_call_regs, eax) == 0x1C &&
                  offsetof(rm_call_regs, flags) == 0x20 && offsetof(rm_call_regs, ss) == 0x30,
              "DPMI real-mode call structure layout");
static_assert(sizeof(int86_regs) == 16 && offsetof(int86_regs, cflag) == 12, "eight words");
static_assert(sizeof(intr_regs) == 12, "six words");
#endif

#endif
