// The interrupt stubs and the routine that loads the registers from a frame,
// raises the interrupt and stores what it returned. 16-bit real mode.
#include "platform/dos/interrupt_call.h"

#include <cstddef>

static_assert(offsetof(platform::interrupt_frame, si) == 8 && offsetof(platform::interrupt_frame, flags) == 12,
              "the routine below stores at these offsets");

__asm__(R"(
    .text
    .code16
    .globl dos_raise_interrupt
dos_raise_interrupt:
    pushl %ebp
    pushl %edx
    movzbl %al, %eax
    leal dos_interrupt_stubs(,%eax,4), %eax
    pushl %eax
    movl %edx, %esi
    movw 0(%si), %ax
    movw 2(%si), %bx
    movw 4(%si), %cx
    movw 6(%si), %dx
    movw 10(%si), %di
    movw 8(%si), %si
    calll *(%esp)
    pushfw
    pushl %esi
    movl 10(%esp), %esi
    movw %ax, 0(%si)
    movw %bx, 2(%si)
    movw %cx, 4(%si)
    movw %dx, 6(%si)
    movw %di, 10(%si)
    popl %eax
    movw %ax, 8(%si)
    popw %ax
    movw %ax, 12(%si)
    addl $8, %esp
    popl %ebp
    pushw %ds
    popw %es
    retl

dos_interrupt_stubs:
    .set number, 0
    .rept 256
    .byte 0xCD, number
    retl
    .set number, number + 1
    .endr
    .code16gcc
)");
