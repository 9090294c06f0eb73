// Interrupt handlers as plain functions in a real-mode DOS program
// (platform/interrupt.h). The compiler's 16-bit code cannot return from an
// interrupt, so each hook's entry and exit are assembly: the registers saved,
// DS = ES = SS = the program's segment (the compiler's code takes all three
// for one), a stack inside that segment (the interrupted one if it is the
// program's, else a stack of the hooks' own: the interrupt may arrive while
// DOS or the BIOS runs on theirs), the handler called, then the end of
// interrupt or the previous handler if asked, and IRET.
//
// The vectors go back to what they held at every end of the program: the
// exception hooks' removal (real_mode_exceptions.cpp), which every way out
// passes, removes these first. A program that hooks the timer's IRQ 0
// reprograms counter 0 as a rule, and DOS's clock runs at its rate once the
// BIOS's handler is back: so the first hook of IRQ 0 also notes counter 0's
// mode and rate (the reload cannot be read back: the highest count read just
// after the counter reloads is measured), and the end puts them back.
#include <stddef.h>
#include <stdint.h>

#include "pc/constants.h"
#include "platform/dos/asm_text.h"
#include "platform/dos/segment_access.h"
#include "platform/interrupt.h"

// One hook: its vector, how it ends, whether it is in use, the handler, and
// the vector's far pointer from before the first hook.
#define HOOK_VECTOR 0
#define HOOK_HOW 1
#define HOOK_IN_USE 2
#define HOOK_CHAIN_ONCE 3
#define HOOK_HANDLER 4
#define HOOK_SAVED 8
#define HOOK_SIZE 12
#define HOOK_STACK_BYTES 1024

struct interrupt_hook {
    uint8_t vector;
    uint8_t how;
    uint8_t in_use;
    uint8_t chain_once;  // set by chain_interrupt_once: this exit chains
    uint32_t handler;
    uint32_t saved;
};
static_assert(offsetof(interrupt_hook, vector) == HOOK_VECTOR && offsetof(interrupt_hook, how) == HOOK_HOW &&
                  offsetof(interrupt_hook, in_use) == HOOK_IN_USE &&
                  offsetof(interrupt_hook, chain_once) == HOOK_CHAIN_ONCE && offsetof(interrupt_hook, handler) == HOOK_HANDLER &&
                  offsetof(interrupt_hook, saved) == HOOK_SAVED && sizeof(interrupt_hook) == HOOK_SIZE,
              "the hook's layout is the assembly's");

extern "C" {
interrupt_hook interrupt_hooks[INTERRUPT_HOOKS_MAX];
extern const uint16_t interrupt_entries[INTERRUPT_HOOKS_MAX];
void interrupt_note_timer(void);
}

__asm__(R"(
    .text
    .code16
# Each hook's entry: room for a far pointer (the previous handler, when the
# hook chains), the hook, then the shared body.
    .irp slot, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15
interrupt_entry_\slot:
    push %ax
    push %ax
    pushw $(interrupt_hooks + \slot * )" GFX13_ASM_VALUE(HOOK_SIZE) R"()
    jmp interrupt_body
    .endr

    .section .rodata
    .globl interrupt_entries
interrupt_entries:
    .irp slot, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15
    .word interrupt_entry_\slot
    .endr
    .section .bss
    .balign 4
interrupt_stack:
    .skip )" GFX13_ASM_VALUE(HOOK_STACK_BYTES) R"(
interrupt_stack_end:
    .text

# [BP + 2] = the hook, [BP + 4] the room for a far pointer, [BP + 8] the CPU's
# IP, CS and FLAGS.
interrupt_body:
    push %bp
    mov %sp, %bp
    pushal
    push %ds
    push %es
    push %fs
    push %gs
    mov %cs, %ax
    mov %ax, %ds
    mov %ax, %es
    mov 2(%bp), %si
    mov %ss, %dx
    mov %esp, %ebx
    cmp %ax, %dx
    je 1f
    mov %ax, %ss
    mov $interrupt_stack_end, %esp
    jmp 2f
1:  movzwl %sp, %esp
2:  pushl %edx
    pushl %ebx
    cld
    calll *)" GFX13_ASM_VALUE(HOOK_HANDLER) R"((%si)
    cli
    popl %ebx
    popl %edx
    mov %dx, %ss
    mov %ebx, %esp
    cmpb $0, )" GFX13_ASM_VALUE(HOOK_CHAIN_ONCE) R"((%si)
    je 6f
    movb $0, )" GFX13_ASM_VALUE(HOOK_CHAIN_ONCE) R"((%si)
    jmp 7f                          # chained this once: the old handler ends the interrupt
6:  testb $)" GFX13_ASM_VALUE(INTERRUPT_END_OF_INTERRUPT) R"(, )" GFX13_ASM_VALUE(HOOK_HOW) R"((%si)
    jz 3f
    mov $)" GFX13_ASM_VALUE(PIC_END_OF_INTERRUPT) R"(, %al
    cmpb $)" GFX13_ASM_VALUE(SLAVE_IRQ_VECTOR) R"(, )" GFX13_ASM_VALUE(HOOK_VECTOR) R"((%si)
    jb 4f
    out %al, $)" GFX13_ASM_VALUE(PORT_PIC_SLAVE_COMMAND) R"(
4:  out %al, $)" GFX13_ASM_VALUE(PORT_PIC_MASTER_COMMAND) R"(
3:  testb $)" GFX13_ASM_VALUE(INTERRUPT_CHAIN) R"(, )" GFX13_ASM_VALUE(HOOK_HOW) R"((%si)
    jz 5f
7:    mov )" GFX13_ASM_VALUE(HOOK_SAVED) R"((%si), %eax
    mov %eax, 4(%bp)
    pop %gs
    pop %fs
    pop %es
    pop %ds
    popal
    pop %bp
    add $2, %sp
    lret
5:  pop %gs
    pop %fs
    pop %es
    pop %ds
    popal
    pop %bp
    add $6, %sp
    iret

# Every hooked vector back as it was. DS may be anything here (a DOS abort):
# every access names CS. Interrupts as they were.
    .globl interrupt_hooks_remove
interrupt_hooks_remove:
    pushal
    push %es
    pushf
    cli
    cmpb $0, %cs:timer_noted
    je 3f
    movb $0, %cs:timer_noted
    mov %cs:timer_mode, %al
    out %al, $)" GFX13_ASM_VALUE(PORT_PIT_CONTROL) R"(
    mov %cs:timer_reload, %eax      # 65536, or not measured: the full count, 0
    out %al, $)" GFX13_ASM_VALUE(PORT_PIT_COUNTER0) R"(
    mov %ah, %al
    out %al, $)" GFX13_ASM_VALUE(PORT_PIT_COUNTER0) R"(
3:
    xor %ax, %ax
    mov %ax, %es
    mov $interrupt_hooks, %si
    mov $)" GFX13_ASM_VALUE(INTERRUPT_HOOKS_MAX) R"(, %cx
1:  cmpb $0, %cs:)" GFX13_ASM_VALUE(HOOK_IN_USE) R"((%si)
    je 2f
    movb $0, %cs:)" GFX13_ASM_VALUE(HOOK_IN_USE) R"((%si)
    movzbw %cs:)" GFX13_ASM_VALUE(HOOK_VECTOR) R"((%si), %di
    shl $2, %di
    mov %cs:)" GFX13_ASM_VALUE(HOOK_SAVED) R"((%si), %eax
    mov %eax, %es:(%di)
2:  add $)" GFX13_ASM_VALUE(HOOK_SIZE) R"(, %si
    loop 1b
    popf
    pop %es
    popal
    retl

# Counter 0's mode and rate, noted by the first hook of IRQ 0.
    .globl interrupt_note_timer
interrupt_note_timer:
    pushal
    pushf
    call timer_mode_now
    mov %al, timer_mode
    call counter0_reload
    mov %eax, timer_reload
    movb $1, timer_noted
    popf
    popal
    retl

# AL = counter 0's mode as a control word sets it (the read-back status's
# access, mode and BCD bits), or the BIOS's where the timer has no read-back.
timer_mode_now:
    pushf
    cli
    mov $)" GFX13_ASM_VALUE(PIT_READ_BACK_STATUS_0) R"(, %al
    out %al, $)" GFX13_ASM_VALUE(PORT_PIT_CONTROL) R"(
    in $)" GFX13_ASM_VALUE(PORT_PIT_COUNTER0) R"(, %al
    popf
    and $0x3F, %al
    test $0x30, %al                 # no access bits: no status read at all
    jnz 1f
    mov $)" GFX13_ASM_VALUE(PIT_COUNTER0_BIOS_MODE) R"(, %al
1:  ret

# EAX = counter 0's reload as measured (65536 for the BIOS's full count), or
# 0 where it did not reload twice within the readings (a one-shot mode): the
# highest count read between one reload and the next (the program has not
# changed the counter yet). Changes EBX, ECX, EDX, SI; interrupts as they were.
counter0_reload:
    pushf
    call counter0_count
    mov %eax, %edx
    xor %ebx, %ebx
    mov $400000, %ecx
    xor %si, %si
1:  call counter0_count
    cmp %edx, %eax
    jbe 2f
    inc %si
    cmp $2, %si
    jae 4f
2:  mov %eax, %edx
    test %si, %si
    jz 3f
    cmp %ebx, %eax
    jbe 3f
    mov %eax, %ebx
3:  dec %ecx
    jnz 1b
    xor %ebx, %ebx
4:  mov %ebx, %eax
    cmp $0xFF00, %eax
    jb 5f
    mov $0x10000, %eax
5:  popf
    ret

# EAX = counter 0's count latched, 1-65536 (0 reads as 65536). Interrupts off.
counter0_count:
    cli
    mov $)" GFX13_ASM_VALUE(PIT_COUNTER0_LATCH) R"(, %al
    out %al, $)" GFX13_ASM_VALUE(PORT_PIT_CONTROL) R"(
    in $)" GFX13_ASM_VALUE(PORT_PIT_COUNTER0) R"(, %al
    mov %al, %ah
    in $)" GFX13_ASM_VALUE(PORT_PIT_COUNTER0) R"(, %al
    xchg %al, %ah
    movzwl %ax, %eax
    test %eax, %eax
    jnz 1f
    mov $0x10000, %eax
1:  ret

    .section .bss
timer_reload: .skip 4
timer_mode: .skip 1
timer_noted: .skip 1
    .text
    .code16gcc
)");

namespace {

constexpr unsigned kKnownHow = INTERRUPT_CHAIN | INTERRUPT_END_OF_INTERRUPT;

uint32_t flags_then_off() {
    uint32_t flags;
    __asm__ __volatile__("pushfl\n\tpopl %0\n\tcli" : "=r"(flags) : : "memory");
    return flags;
}
void flags_back(uint32_t flags) { __asm__ __volatile__("pushl %0\n\tpopfl" : : "r"(flags) : "memory", "cc"); }

uint16_t vector_offset(uint8_t vector) { return uint16_t(vector * VECTOR_BYTES); }

interrupt_hook* hook_of(uint8_t vector) {
    for (interrupt_hook& hook : interrupt_hooks)
        if (hook.in_use && hook.vector == vector) return &hook;
    return nullptr;
}

uint16_t code_segment() {
    uint16_t segment;
    __asm__("movw %%cs, %0" : "=r"(segment));
    return segment;
}

}  // namespace

extern "C" int hook_interrupt(uint8_t vector, interrupt_handler handler, unsigned how) {
    if (handler == nullptr || (how & ~kKnownHow) != 0 || how == kKnownHow) return -1;
    static bool timer_noted = false;
    if (vector == MASTER_IRQ_VECTOR && !timer_noted) {
        timer_noted = true;
        interrupt_note_timer();  // before the flags go off: up to two periods of the timer
    }
    const uint32_t flags = flags_then_off();
    int result = 0;
    if (interrupt_hook* hook = hook_of(vector)) {
        hook->handler = uint32_t(uintptr_t(handler));
        hook->how = uint8_t(how);
    } else {
        interrupt_hook* free_hook = nullptr;
        for (interrupt_hook& candidate : interrupt_hooks)
            if (!candidate.in_use) {
                free_hook = &candidate;
                break;
            }
        if (free_hook == nullptr) {
            result = -1;
        } else {
            const uint16_t at = vector_offset(vector);
            free_hook->vector = vector;
            free_hook->how = uint8_t(how);
            free_hook->handler = uint32_t(uintptr_t(handler));
            free_hook->saved = platform::segment_load<uint32_t>(VECTOR_TABLE_SEGMENT, at);
            free_hook->chain_once = 0;
            free_hook->in_use = 1;
            const uint32_t entry = uint32_t(code_segment()) << 16 | interrupt_entries[free_hook - interrupt_hooks];
            platform::segment_store<uint32_t>(VECTOR_TABLE_SEGMENT, at, entry);
        }
    }
    flags_back(flags);
    return result;
}

extern "C" int unhook_interrupt(uint8_t vector) {
    const uint32_t flags = flags_then_off();
    interrupt_hook* hook = hook_of(vector);
    if (hook != nullptr) {
        platform::segment_store<uint32_t>(VECTOR_TABLE_SEGMENT, vector_offset(vector), hook->saved);
        hook->in_use = 0;
    }
    flags_back(flags);
    return hook != nullptr ? 0 : -1;
}

extern "C" int chain_interrupt_once(uint8_t vector) {
    interrupt_hook* hook = hook_of(vector);
    if (hook == nullptr) return -1;
    hook->chain_once = 1;
    return 0;
}

extern "C" void interrupts_off(void) { __asm__ __volatile__("cli" : : : "memory"); }
extern "C" void interrupts_on(void) { __asm__ __volatile__("sti" : : : "memory"); }
