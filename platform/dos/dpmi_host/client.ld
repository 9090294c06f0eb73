/* The 32-bit program as the DPMI host loads it: linked to address 0 of its
 * segment, a header of five dwords first (magic, entry offset, memory size,
 * offset of the stack's guard area, end of .bss), then code and data as the
 * file holds them, then .bss, which the host zeroes, and the heap, the guard
 * area and the stack, which it leaves as it finds them (the heap writes what
 * it needs; calloc zeroes its own blocks). The memory size is the initial ESP. A
 * program sets its stack size with the linker option
 * --defsym=__stack_size=<bytes> (a multiple of 16). */
OUTPUT_FORMAT("elf32-i386")
OUTPUT_ARCH(i386)
ENTRY(_start)

__stack_size = DEFINED(__stack_size) ? __stack_size : 64K;
/* The heap's memory (platform/dos/pm32/heap_memory.cpp); -Wl,--defsym=__heap_size=N changes it. */
__heap_size = DEFINED(__heap_size) ? __heap_size : 64K;

SECTIONS
{
  . = 0;
  .client_header : {
    LONG(0x49323350)          /* "P32I" */
    LONG(_start)
    LONG(__memory_end)
    LONG(__stack_guard_area)
    LONG(__bss_end)
  }
  .text : { *(.text.start) *(.text .text.*) }
  .rodata : { *(.rodata .rodata.*) }
  .init_array : {
    __init_array_start = .;
    KEEP(*(SORT_BY_INIT_PRIORITY(.init_array.*)))
    KEEP(*(.init_array))
    __init_array_end = .;
  }
  .fini_array : {
    __fini_array_start = .;
    KEEP(*(SORT_BY_INIT_PRIORITY(.fini_array.*)))
    KEEP(*(.fini_array))
    __fini_array_end = .;
  }
  .data : { *(.data .data.*) }
  /* A program linked without position independence has none of these. */
  .got : { *(.got) *(.got.plt) *(.igot.plt) *(.iplt) }
  .rel : { *(.rel.*) }
  ASSERT(SIZEOF(.got) == 0 && SIZEOF(.rel) == 0, "the program needs relocation: build it without -fpic")
  .bss (NOLOAD) : { *(.bss .bss.*) *(COMMON) }
  __bss_end = .;
  . = ALIGN(16);
  __heap_start = .;
  . = . + __heap_size;
  __heap_end = .;
  ASSERT(__stack_size % 16 == 0 && __stack_size > 0, "__stack_size: a positive multiple of 16")
  /* The host makes the first whole page in here the guard below the stack. */
  __stack_guard_area = .;
  . = . + 8K;
  . = . + __stack_size;
  __memory_end = .;
  /DISCARD/ : { *(.comment) *(.note .note.*) *(.eh_frame .eh_frame_hdr) }
}
