// The start-up's floating-point step for the integer-only programs: they have
// no floating point, so the unit is neither asked for nor touched (fpu_check.h).
__asm__(R"(
    .text
    .code16
    .globl fpu_prepare
fpu_prepare:
    clc
    ret
    .code16gcc
)");
