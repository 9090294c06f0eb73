// The processor check's decision, apart from the reading of FLAGS so that it
// can be tried on readings of any processor.
#include "platform/dos/asm_text.h"
#include "platform/dos/cpu_check.h"


__asm__(R"(
    .text
    .code16
    .globl cpu_older_than_386
cpu_older_than_386:
    push %ax
    and $)" GFX13_ASM_VALUE(CPU_TOP_FLAGS) R"(, %ax
    cmp $)" GFX13_ASM_VALUE(CPU_TOP_FLAGS) R"(, %ax
    pop %ax
    je 1f
    test $)" GFX13_ASM_VALUE(CPU_FLAGS_FROM_386) R"(, %bx
    jz 1f
    clc
    ret
1:  stc
    ret
    .code16gcc
)");
