// Stands in for the start-up's FLAGS reading with what an 8086 reads, so that
// a program can be seen refusing to run.
__asm__(R"(
    .text
    .code16
    .globl cpu_probe_flags
cpu_probe_flags:
    mov $0xF002, %ax
    mov $0xF002, %bx
    ret
    .code16gcc
)");
