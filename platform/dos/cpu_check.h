/* The start-up's processor check, in 8086 code so that it runs on any PC. The
 * flags test: an 8086 or 80186 always reads bits 12 to 15 of FLAGS as 1, an
 * 80286 in real mode always as 0; from the 80386 on they follow what is
 * written (bits 12 to 14 at least). */
#ifndef GFX13_PLATFORM_DOS_CPU_CHECK_H
#define GFX13_PLATFORM_DOS_CPU_CHECK_H

/* cpu_probe_flags: AX = FLAGS as read back after writing bits 12-15 clear,
 *                  BX = FLAGS as read back after writing them set.
 * cpu_older_than_386: from those two readings in AX and BX, carry set if the
 *                  processor is older than an 80386. Changes no other register.
 * Both are near calls with a 16-bit return address (8086 code). */

#define CPU_TOP_FLAGS 0xF000

#endif
