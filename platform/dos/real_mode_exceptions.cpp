// The real-mode exception handlers (real_mode_exceptions.h). 80386 code in
// real mode, entered with CS = the program's segment; the handlers use no
// compiled code, since the program's state is not to be trusted.
#include "platform/dos/asm_text.h"
#include "platform/dos/real_mode_exceptions.h"
#include "pc/constants.h"

// The answer in AL with which an int 24h handler tells DOS to end the program; after other answers
// the hooks stay.
#define CRITICAL_ERROR_ABORT 2


__asm__(R"(
    .text
    .code16

# One hook per vector: the vector, its handler, the vector found at start and
# the exception's name (0 for DOS's own vectors).
    .set HOOK_VECTOR, 0
    .set HOOK_HANDLER, 2
    .set HOOK_SAVED, 4
    .set HOOK_NAME, 8
    .set HOOK_SIZE, 10
.macro HOOK vector, handler, name
hook_\vector:
    .byte \vector, 0
    .word \handler
    .long 0
    .word \name
.endm

# A fault whose vector no IRQ shares.
.macro FAULT vector
exception_\vector:
    pushw $hook_\vector
    jmp exception_fault
.endm

# A fault whose vector IRQ n shares: a request in service goes on to the
# handler found at start.
.macro FAULT_OR_IRQ vector, irq
exception_\vector:
    push %ax
    mov $)" GFX13_ASM_VALUE(PIC_READ_IN_SERVICE) R"(, %al
    out %al, $)" GFX13_ASM_VALUE(PORT_PIC_MASTER_COMMAND) R"(
    in $)" GFX13_ASM_VALUE(PORT_PIC_MASTER_COMMAND) R"(, %al
    mov %al, %ah
    mov $)" GFX13_ASM_VALUE(PIC_READ_REQUESTS) R"(, %al
    out %al, $)" GFX13_ASM_VALUE(PORT_PIC_MASTER_COMMAND) R"(
    test $(1 << \irq), %ah
    pop %ax
    jz 1f
    ljmpw *%cs:hook_\vector + HOOK_SAVED
1:  pushw $hook_\vector
    jmp exception_fault
.endm

    .weak interrupt_hooks_remove
    .section .data
exception_hooks:
    HOOK 0x00, exception_0x00, name_divide
    HOOK 0x05, exception_0x05, name_bound
    HOOK 0x06, exception_0x06, name_opcode
    HOOK 0x07, exception_0x07, name_no_coprocessor
    HOOK 0x0C, exception_0x0C, name_stack
    HOOK 0x0D, exception_0x0D, name_protection
    HOOK 0x20, dos_end, 0
    HOOK 0x21, dos_call, 0
    HOOK 0x23, dos_break, 0
    HOOK 0x24, dos_critical_error, 0
exception_hooks_end:
exceptions_installed:
    .byte 0
    .section .rodata
name_divide:          .asciz "divide error"
name_bound:           .asciz "bound range exceeded"
name_opcode:          .asciz "invalid opcode"
name_no_coprocessor:  .asciz "coprocessor not available"
name_stack:           .asciz "stack fault"
name_protection:      .asciz "general protection fault"
message_prefix:       .asciz "CPU exception: "
message_exception:    .asciz " (exception "
message_at:           .asciz "h) at "
message_end:          .asciz "\r\n$"
    .section .bss
exception_message:    .skip 80
exception_stack:      .skip 256
exception_stack_end:
    .text

    .globl real_mode_exceptions_install
real_mode_exceptions_install:
    pushal
    push %es
    mov $exception_hooks, %si
1:  mov HOOK_VECTOR(%si), %al
    mov $)" GFX13_ASM_VALUE(DOS_GET_VECTOR) R"(, %ah
    int $)" GFX13_ASM_VALUE(INT_DOS) R"(
    mov %bx, HOOK_SAVED(%si)
    mov %es, HOOK_SAVED + 2(%si)
    mov HOOK_VECTOR(%si), %al
    mov HOOK_HANDLER(%si), %dx
    mov $)" GFX13_ASM_VALUE(DOS_SET_VECTOR) R"(, %ah
    int $)" GFX13_ASM_VALUE(INT_DOS) R"(
    add $HOOK_SIZE, %si
    cmp $exception_hooks_end, %si
    jb 1b
    movb $1, exceptions_installed
    pop %es
    popal
    retl

# DS may be anything here (a DOS abort): every access names CS. The vectors
# are written straight into the table with interrupts off, not through int 21h
# 25h: inside a critical-error handler DOS takes no call above 0Ch.
    .globl real_mode_exceptions_remove
real_mode_exceptions_remove:
    pushal
    push %es
    pushf
    cli
    cmpb $0, %cs:exceptions_installed
    je 2f
    movb $0, %cs:exceptions_installed
    mov $interrupt_hooks_remove, %ax   # the program's own hooks first: they may lie over these
    test %ax, %ax
    jz 3f
    calll interrupt_hooks_remove
3:
    xor %ax, %ax
    mov %ax, %es
    mov $exception_hooks, %si
1:  movzbw %cs:HOOK_VECTOR(%si), %di
    shl $2, %di
    mov %cs:HOOK_SAVED(%si), %eax
    mov %eax, %es:(%di)
    add $HOOK_SIZE, %si
    cmp $exception_hooks_end, %si
    jb 1b
2:  popf
    pop %es
    popal
    retl

    FAULT 0x00
    FAULT 0x05
    FAULT 0x06
    FAULT 0x07
    FAULT_OR_IRQ 0x0C, 4
    FAULT_OR_IRQ 0x0D, 5

# The program ending through DOS (int 20h, int 21h AH = 00h or 4Ch) past the
# start-up's exit: the vectors go back first. What ends is the program DOS
# runs now (its PSP; a .COM program's is its code segment), whoever issues
# the call: this program's code, or code of another segment (a driver, a
# routine it calls far) on its behalf. A program it started runs under these
# hooks too, and its end is its own.
# The vectors back if the program DOS runs is this one. Changes nothing else.
remove_if_this_program:
    push %ax
    push %bx
    mov $()" GFX13_ASM_VALUE(DOS_GET_PSP_ADDRESS) R"( << 8), %ax
    pushf
    lcallw *%cs:hook_0x21 + HOOK_SAVED
    mov %cs, %ax
    cmp %ax, %bx
    jne 1f
    calll real_mode_exceptions_remove
1:  pop %bx
    pop %ax
    ret
dos_end:
    call remove_if_this_program
    ljmpw *%cs:hook_0x20 + HOOK_SAVED

dos_call:
    cmp $)" GFX13_ASM_VALUE(DOS_EXIT) R"(, %ah
    je 1f
    test %ah, %ah
    jnz 2f
1:  call remove_if_this_program
2:  ljmpw *%cs:hook_0x21 + HOOK_SAVED

# Ctrl-C: DOS's handler found at start decides; should it end the program, the
# vectors are back already. (Should it go on, the program runs on without
# them, as DOS left it.)
dos_break:
    calll real_mode_exceptions_remove
    ljmpw *%cs:hook_0x23 + HOOK_SAVED

# A critical error: the handler found at start answers; an abort ends the
# program, so the vectors go back first.
dos_critical_error:
    pushf
    lcallw *%cs:hook_0x24 + HOOK_SAVED
    cmp $)" GFX13_ASM_VALUE(CRITICAL_ERROR_ABORT) R"(, %al
    jne 1f
    calll real_mode_exceptions_remove
1:  iret

# [SP] = the hook, then the CPU's IP, CS and FLAGS. The message is built on a
# stack of our own, every request still in service ended (a handler the fault
# cut short never sends its end of interrupt), and DOS ends the program that
# faulted. That may be a program this one started, which runs under these
# hooks too: then the vectors stay, for this program runs on after it.
exception_fault:
    mov %sp, %bp
    mov (%bp), %si
    mov 2(%bp), %cx
    mov 4(%bp), %bx
    mov %cs, %ax
    mov %ax, %ss
    mov $exception_stack_end, %sp
    mov %ax, %ds
    mov %ax, %es
    cld
    call end_interrupts_in_service
    cmp %ax, %bx
    jne 1f
    calll real_mode_exceptions_remove
1:
    mov $exception_message, %di
    mov $message_prefix, %dx
    call append_string
    mov HOOK_NAME(%si), %dx
    call append_string
    mov $message_exception, %dx
    call append_string
    movzbw HOOK_VECTOR(%si), %ax
    mov $2, %dl
    call append_hex
    mov $message_at, %dx
    call append_string
    mov %bx, %ax
    mov $4, %dl
    call append_hex
    movb $':', (%di)
    inc %di
    mov %cx, %ax
    mov $4, %dl
    call append_hex
    mov $message_end, %dx
    call append_string
    mov $exception_message, %dx
    mov $()" GFX13_ASM_VALUE(DOS_PRINT_STRING) R"( << 8), %ax
    int $)" GFX13_ASM_VALUE(INT_DOS) R"(
    # Straight to DOS, past the hook on int 21h, which would take this exit,
    # issued from this program's code, for this program's own.
    mov $(()" GFX13_ASM_VALUE(DOS_EXIT) R"( << 8) | )" GFX13_ASM_VALUE(EXCEPTION_EXIT_STATUS) R"(), %ax
    pushf
    lcallw *hook_0x21 + HOOK_SAVED

# Every request in service at either interrupt controller ended, the slave's
# first. Changes nothing else.
end_interrupts_in_service:
    push %ax
    push %cx
    push %dx
    mov $)" GFX13_ASM_VALUE(PORT_PIC_SLAVE_COMMAND) R"(, %dx
1:  mov $8, %cx
2:  mov $)" GFX13_ASM_VALUE(PIC_READ_IN_SERVICE) R"(, %al
    out %al, %dx
    in %dx, %al
    test %al, %al
    mov $)" GFX13_ASM_VALUE(PIC_END_OF_INTERRUPT) R"(, %al
    jz 3f
    out %al, %dx
    loop 2b
3:  mov $)" GFX13_ASM_VALUE(PIC_READ_REQUESTS) R"(, %al
    out %al, %dx
    cmp $)" GFX13_ASM_VALUE(PORT_PIC_MASTER_COMMAND) R"(, %dx
    mov $)" GFX13_ASM_VALUE(PORT_PIC_MASTER_COMMAND) R"(, %dx
    jne 1b
    pop %dx
    pop %cx
    pop %ax
    ret

# DX -> zero-terminated string, appended at DI. Changes AL and DX.
append_string:
    push %si
    mov %dx, %si
1:  lodsb
    test %al, %al
    jz 2f
    stosb
    jmp 1b
2:  pop %si
    ret

# The low DL hexadecimal digits of AX, appended at DI. Changes AX and DX.
append_hex:
    push %cx
    movzbw %dl, %cx
    mov %ax, %dx
1:  mov %dx, %ax
    push %cx
    dec %cx
    shl $2, %cx
    shr %cl, %ax
    pop %cx
    and $0x0F, %al
    add $'0', %al
    cmp $'9', %al
    jbe 2f
    add $('A' - '0' - 10), %al
2:  stosb
    loop 1b
    pop %cx
    ret
    .code16gcc
)");
