/* What the project's DPMI host (platform/dos/dpmi_host, nasm) and its twin in
 * the emulated PC (emu/dos/dpmi.cpp, emu/descriptors.h) answer alike: the
 * descriptors int 31h hands out, the program's own selectors, how many words
 * 0300h copies, and what 0009h takes as access rights. The host's include is
 * generated from this file (cmake/nasm_include_from_headers.cmake). */
#ifndef GFX13_PC_DPMI_HOST_H
#define GFX13_PC_DPMI_HOST_H

/* The descriptor table: int 31h hands out DPMI_HOST_SLOT_COUNT descriptors
 * from index DPMI_HOST_FIRST_SLOT (selector 38h) on; below them the host's
 * own and the program's code and data. */
#define DPMI_HOST_FIRST_SLOT 7
#define DPMI_HOST_SLOT_COUNT 16
#define DPMI_HOST_PROGRAM_CODE 0x28
#define DPMI_HOST_PROGRAM_DATA 0x30

/* 0300h copies at most this many words from the caller's stack. */
#define DPMI_HOST_STACK_WORDS_MOST 64

/* 0009h: CL's present, privilege and code-or-data bits must read
 * DPMI_RIGHTS_REQUIRED (present, privilege 0, code or data); CH's bit 5 must
 * be clear. */
#define DPMI_RIGHTS_FIXED 0xF0
#define DPMI_RIGHTS_REQUIRED 0x90
#define DPMI_EXTENDED_RIGHTS_RESERVED 0x20

#endif
