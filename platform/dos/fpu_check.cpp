// The floating-point unit check's decision, apart from the probe so that it
// can be tried on the readings of any machine; and the start-up's step that
// joins the two (fpu_check.h).
#include "platform/dos/asm_text.h"
#include "platform/dos/fpu_check.h"


__asm__(R"(
    .text
    .code16
    .globl fpu_missing
fpu_missing:
    test $)" GFX13_ASM_VALUE(MSW_EMULATION) R"(, %dl
    jnz 1f
    test %al, %al
    jnz 1f
    push %bx
    and $)" GFX13_ASM_VALUE(FPU_CONTROL_FIXED_BITS) R"(, %bx
    cmp $)" GFX13_ASM_VALUE(FPU_CONTROL_AFTER_INIT) R"(, %bx
    pop %bx
    jne 1f
    clc
    ret
1:  stc
    ret

    .globl fpu_prepare
fpu_prepare:
    call fpu_probe
    call fpu_missing
    jnc 1f
    mov $fpu_refusal, %dx
1:  ret
fpu_refusal:
    .ascii "This program needs a floating-point unit (an 80387 or compatible).\r\n$"
    .code16gcc
)");
