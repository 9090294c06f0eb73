// Asking the floating-point unit for its words after FNINIT (fpu_check.h).
#include "platform/dos/asm_text.h"
#include "platform/dos/fpu_check.h"


__asm__(R"(
    .text
    .code16
    .globl fpu_probe
fpu_probe:
    smsw %dx
    mov $)" GFX13_ASM_VALUE(FPU_UNANSWERED) R"(, %ax
    mov %ax, %bx
    test $)" GFX13_ASM_VALUE(MSW_EMULATION) R"(, %dl
    jnz 1f
    push %bp
    push %ax
    push %ax
    mov %sp, %bp
    fninit
    fnstsw (%bp)
    fnstcw 2(%bp)
    pop %ax
    pop %bx
    pop %bp
1:  ret
    .code16gcc
)");
