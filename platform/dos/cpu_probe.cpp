// Reading FLAGS for the processor check, in 8086 code.
#include "platform/dos/asm_text.h"
#include "platform/dos/cpu_check.h"


// Reads FLAGS back after two test writes, parking the first reading on the stack while AX builds
// the second, and restores the caller's FLAGS last.
__asm__(R"(
    .text
    .code16
    .globl cpu_probe_flags
cpu_probe_flags:
    pushf
    pushf
    pop %ax
    and $(0xFFFF ^ )" GFX13_ASM_VALUE(CPU_TOP_FLAGS) R"(), %ax
    push %ax
    popf
    pushf
    pop %ax
    push %ax
    or $)" GFX13_ASM_VALUE(CPU_FLAGS_FROM_386) R"(, %ax
    push %ax
    popf
    pushf
    pop %bx
    pop %ax
    popf
    ret
    .code16gcc
)");
