// The interrupt stubs and the routine that loads the registers from a frame,
// raises the interrupt and stores what it returned. 16-bit real mode.
#include "platform/dos/interrupt_call.h"

#include <cstddef>

static_assert(offsetof(platform::interrupt_frame, si) == 8 && offsetof(platform::interrupt_frame, flags) == 12 &&
                  offsetof(platform::interrupt_frame, bp) == 14 && offsetof(platform::interrupt_frame, es) == 16 &&
                  offsetof(platform::interrupt_frame, ds) == 18,
              "the routine below loads and stores at these offsets");

// The program's DS is kept on the stack (SS is the program's segment too) for
// the way back: the service may return any DS, and the frame is reached
// through the program's.
__asm__(R"(
    .text
    .code16
    .globl dos_raise_interrupt
dos_raise_interrupt:
    pushl %ebp
    pushw %ds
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
    movw 14(%si), %bp
    movw 16(%si), %es
    pushw 18(%si)
    movw 8(%si), %si
    popw %ds
    calll *(%esp)
    pushfw
    pushw %ds
    pushl %esi
    movw 16(%esp), %ds
    movl 12(%esp), %esi
    movw %ax, 0(%si)
    movw %bx, 2(%si)
    movw %cx, 4(%si)
    movw %dx, 6(%si)
    movw %di, 10(%si)
    movw %bp, 14(%si)
    movw %es, 16(%si)
    popl %eax
    movw %ax, 8(%si)
    popw %ax
    movw %ax, 18(%si)
    popw %ax
    movw %ax, 12(%si)
    addl $10, %esp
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
