/* The processor check, in 8086 code so that it runs on any PC: the start-up
 * of the real-mode programs (cpu_probe.cpp, cpu_check.cpp) and the DPMI host
 * (dpmi_host/cpu_probe.inc, host.asm) make the one decision below, on the
 * bits named here (the host reads them from the include generated from this
 * file). The flags test: an 8086 or 80186 always reads bits 12 to 15 of FLAGS
 * as 1; an 80286 in real mode always reads bits 12 to 14 as 0; from the 80386
 * on, bits 12 to 14 (IOPL and NT) follow what is written. Bit 15 reads 0 from
 * the 80286 on, so it tells nothing after a write of the bits set. */
#ifndef GFX13_PLATFORM_DOS_CPU_CHECK_H
#define GFX13_PLATFORM_DOS_CPU_CHECK_H

/* cpu_probe_flags: AX = FLAGS as read back after writing CPU_TOP_FLAGS clear,
 *                  BX = FLAGS as read back after writing CPU_FLAGS_FROM_386 set.
 * cpu_older_than_386: from those two readings in AX and BX, carry set if the
 *                  processor is older than an 80386: all of CPU_TOP_FLAGS set
 *                  in the first, or none of CPU_FLAGS_FROM_386 in the second.
 *                  Changes no other register.
 * Both are near calls with a 16-bit return address (8086 code). */

#define CPU_TOP_FLAGS 0xF000      /* bits 12-15: stuck at 1 on an 8086 */
#define CPU_FLAGS_FROM_386 0x7000 /* bits 12-14, IOPL and NT: writable in real mode from the 80386 on */

#endif
