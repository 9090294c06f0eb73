/* A .COM program: one segment, loaded at offset 100h behind the program
 * segment prefix, the start-up first. .bss is not in the file; the start-up
 * clears it. The stack grows down from the segment's top. */
OUTPUT_FORMAT("elf32-i386")
OUTPUT_ARCH(i386)
ENTRY(_start)

SECTIONS
{
  . = 0x100;
  .text : { KEEP(*(.startup)) *(.text .text.*) }
  .rodata : { *(.rodata .rodata.*) }
  .init_array : {
    PROVIDE_HIDDEN(__init_array_start = .);
    KEEP(*(SORT_BY_INIT_PRIORITY(.init_array.*)))
    KEEP(*(.init_array))
    PROVIDE_HIDDEN(__init_array_end = .);
  }
  .fini_array : {
    PROVIDE_HIDDEN(__fini_array_start = .);
    KEEP(*(SORT_BY_INIT_PRIORITY(.fini_array.*)))
    KEEP(*(.fini_array))
    PROVIDE_HIDDEN(__fini_array_end = .);
  }
  .data : { *(.data .data.*) }
  .bss (NOLOAD) : {
    __bss_start = .;
    *(.bss .bss.*)
    *(COMMON)
    __bss_end = .;
  }
  /DISCARD/ : { *(.comment) *(.note .note.*) *(.eh_frame .eh_frame_hdr) }
}

/* At least 8 KB of the segment stay for the stack. The start-up refuses a
 * memory block of fewer paragraphs than the program and that stack need. */
__stack_reserve = 0x2000;
__program_paragraphs = (__bss_end + __stack_reserve + 15) >> 4;
ASSERT(__bss_end <= 0x10000 - __stack_reserve, "the program does not fit one 64 KB segment with its stack")
