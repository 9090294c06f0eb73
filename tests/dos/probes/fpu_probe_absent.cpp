// A floating-point probe that reads what a machine without a unit reads, so
// that a start-up built with it must refuse to run.
#include "platform/dos/asm_text.h"
#include "platform/dos/fpu_check.h"


__asm__(R"(
    .text
    .code16
    .globl fpu_probe
fpu_probe:
    xor %dx, %dx
    mov $)" GFX13_ASM_VALUE(FPU_UNANSWERED) R"(, %ax
    mov %ax, %bx
    ret
    .code16gcc
)");
