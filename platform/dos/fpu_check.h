/* The start-up's floating-point unit check, for the programs that use the x87
 * (large and small). It runs once the processor is known to be an 80386 or
 * later. With the machine status word's emulation bit set an x87 instruction
 * would trap, so none is issued; otherwise FNINIT, which a present unit
 * answers with a zero status word and a control word of 037Fh (03FFh on an
 * 8087), and which leaves the two words as they were written where no unit
 * answers. */
#ifndef GFX13_PLATFORM_DOS_FPU_CHECK_H
#define GFX13_PLATFORM_DOS_FPU_CHECK_H

/* fpu_probe:   DX = machine status word; AX = status word and BX = control
 *              word after FNINIT (both FPU_UNANSWERED where nothing answers or
 *              the emulation bit forbids asking). Leaves the unit initialised.
 * fpu_missing: from those three readings in AX, BX and DX, carry set if there
 *              is no unit to use. Changes no other register.
 * fpu_prepare: the start-up's step: probe and decide; carry set and DX = a
 *              '$'-terminated message where the program cannot run.
 * All are near calls with a 16-bit return address. */

#define FPU_UNANSWERED 0x5A5A
#define MSW_EMULATION 0x0004
#define FPU_CONTROL_FIXED_BITS 0x103F /* what FNINIT sets the same on every unit */
#define FPU_CONTROL_AFTER_INIT 0x003F

#endif
