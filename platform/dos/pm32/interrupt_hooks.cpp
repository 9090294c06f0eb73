// Interrupt handlers as plain functions in a pm32 program
// (platform/interrupt.h), through the DPMI host's protected-mode vectors
// (0204h, 0205h): ours, or the one installed before us. Each hook's entry and
// exit are assembly: the registers and the x87 state saved, DS = ES = the
// program's data, and a stack the compiled handler can use: the interrupted
// one if it is the program's, else (a foreign host's own stack for hardware
// interrupts, based elsewhere) a stack of the hooks' own in the program's
// data; then the end of interrupt or the previous handler if asked, and IRETD.
// The program's memory is locked (0600h) before the first hook, for hosts
// that page.
//
// The host's vectors end with the program: our host gives its own back at
// every end, as DPMI hosts do for a client that ends.
#include <stddef.h>
#include <stdint.h>

#include "pc/constants.h"
#include "platform/dos/asm_text.h"
#include "platform/interrupt.h"

#define HOOK_VECTOR 0
#define HOOK_HOW 1
#define HOOK_IN_USE 2
#define HOOK_CHAIN_ONCE 3
#define HOOK_HANDLER 4
#define HOOK_SAVED_OFFSET 8
#define HOOK_SAVED_SELECTOR 12
#define HOOK_SIZE 16
#define HOOK_STACK_BYTES 4096
#define X87_STATE_BYTES 108

struct interrupt_hook {
    uint8_t vector;
    uint8_t how;
    uint8_t in_use;
    uint8_t chain_once;  // set by chain_interrupt_once: this exit chains
    uint32_t handler;
    uint32_t saved_offset;
    uint32_t saved_selector;
};
static_assert(offsetof(interrupt_hook, vector) == HOOK_VECTOR && offsetof(interrupt_hook, how) == HOOK_HOW &&
                  offsetof(interrupt_hook, in_use) == HOOK_IN_USE &&
                  offsetof(interrupt_hook, chain_once) == HOOK_CHAIN_ONCE && offsetof(interrupt_hook, handler) == HOOK_HANDLER &&
                  offsetof(interrupt_hook, saved_offset) == HOOK_SAVED_OFFSET &&
                  offsetof(interrupt_hook, saved_selector) == HOOK_SAVED_SELECTOR && sizeof(interrupt_hook) == HOOK_SIZE,
              "the hook's layout is the assembly's");

extern "C" {
interrupt_hook interrupt_hooks[INTERRUPT_HOOKS_MAX];
extern const uint32_t interrupt_entries[INTERRUPT_HOOKS_MAX];
uint16_t interrupt_data_selector;
uint16_t interrupt_stack_selector;
}

__asm__(R"(
    .text
# Each hook's entry: room for a far pointer (the previous handler, when the
# hook chains), the hook, then the shared body. LEA keeps the flags.
    .irp slot, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15
interrupt_entry_\slot:
    lea -8(%esp), %esp
    pushl $(interrupt_hooks + \slot * )" GFX13_ASM_VALUE(HOOK_SIZE) R"()
    jmp interrupt_body
    .endr

    .section .rodata
    .globl interrupt_entries
interrupt_entries:
    .irp slot, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15
    .long interrupt_entry_\slot
    .endr
    .section .bss
    .balign 16
interrupt_stack:
    .skip )" GFX13_ASM_VALUE(HOOK_STACK_BYTES) R"(
interrupt_stack_end:
    .text

# [EBP + 4] = the hook, [EBP + 8] the room for a far pointer, [EBP + 16] the
# CPU's EIP, CS and EFLAGS.
interrupt_body:
    push %ebp
    mov %esp, %ebp
    pushal
    push %ds
    push %es
    push %fs
    push %gs
    mov %cs:interrupt_data_selector, %ax
    mov %ax, %ds
    mov %ax, %es
    mov 4(%ebp), %esi
    mov %ss, %dx
    mov %esp, %ebx
    cmp interrupt_stack_selector, %dx
    je 1f
    cmp %ax, %dx
    je 1f
    mov %ax, %ss
    mov $interrupt_stack_end, %esp
1:  push %edx
    push %ebx
    sub $)" GFX13_ASM_VALUE(X87_STATE_BYTES) R"(, %esp
    fnsave (%esp)
    cld
    call *)" GFX13_ASM_VALUE(HOOK_HANDLER) R"((%esi)
    cli
    frstor (%esp)
    add $)" GFX13_ASM_VALUE(X87_STATE_BYTES) R"(, %esp
    pop %ebx
    pop %edx
    mov %dx, %ss
    mov %ebx, %esp
    cmpb $0, )" GFX13_ASM_VALUE(HOOK_CHAIN_ONCE) R"((%esi)
    je 6f
    movb $0, )" GFX13_ASM_VALUE(HOOK_CHAIN_ONCE) R"((%esi)
    jmp 7f                          # chained this once: the old handler ends the interrupt
6:  testb $)" GFX13_ASM_VALUE(INTERRUPT_END_OF_INTERRUPT) R"(, )" GFX13_ASM_VALUE(HOOK_HOW) R"((%esi)
    jz 3f
    mov $)" GFX13_ASM_VALUE(PIC_END_OF_INTERRUPT) R"(, %al
    cmpb $)" GFX13_ASM_VALUE(SLAVE_IRQ_VECTOR) R"(, )" GFX13_ASM_VALUE(HOOK_VECTOR) R"((%esi)
    jb 4f
    out %al, $)" GFX13_ASM_VALUE(PORT_PIC_SLAVE_COMMAND) R"(
4:  out %al, $)" GFX13_ASM_VALUE(PORT_PIC_MASTER_COMMAND) R"(
3:  testb $)" GFX13_ASM_VALUE(INTERRUPT_CHAIN) R"(, )" GFX13_ASM_VALUE(HOOK_HOW) R"((%esi)
    jz 5f
7:    mov )" GFX13_ASM_VALUE(HOOK_SAVED_OFFSET) R"((%esi), %eax
    mov %eax, 8(%ebp)
    mov )" GFX13_ASM_VALUE(HOOK_SAVED_SELECTOR) R"((%esi), %eax
    mov %eax, 12(%ebp)
    pop %gs
    pop %fs
    pop %es
    pop %ds
    popal
    pop %ebp
    add $4, %esp
    lret
5:  pop %gs
    pop %fs
    pop %es
    pop %ds
    popal
    pop %ebp
    add $12, %esp
    iret
)");

namespace {

constexpr unsigned kKnownHow = INTERRUPT_CHAIN | INTERRUPT_END_OF_INTERRUPT;

struct far_vector {
    bool failed;
    uint32_t offset;
    uint16_t selector;
};

far_vector get_vector(uint8_t vector) {
    uint32_t a = DPMI_GET_PROTECTED_MODE_VECTOR, b = vector, c = 0, d = 0;
    bool carry;
    __asm__ __volatile__("int $0x31" : "+a"(a), "+b"(b), "+c"(c), "+d"(d), "=@ccc"(carry) : : "memory");
    return {carry, d, uint16_t(c)};
}

bool set_vector(uint8_t vector, uint16_t selector, uint32_t offset) {
    uint32_t a = DPMI_SET_PROTECTED_MODE_VECTOR, b = vector, c = selector, d = offset;
    bool carry;
    __asm__ __volatile__("int $0x31" : "+a"(a), "+b"(b), "+c"(c), "+d"(d), "=@ccc"(carry) : : "memory");
    return !carry;
}

uint16_t code_selector() {
    uint16_t selector;
    __asm__("movw %%cs, %0" : "=r"(selector));
    return selector;
}

// The program's memory, from its code segment's base to the end of its
// limit, locked once: a host that pages must not page out what a handler
// touches. A host that cannot lock it has nothing paged either.
void lock_program_once() {
    static bool locked = false;
    if (locked) return;
    locked = true;
    uint16_t data, stack;
    __asm__("movw %%ds, %0\n\tmovw %%ss, %1" : "=r"(data), "=r"(stack));
    interrupt_data_selector = data;
    interrupt_stack_selector = stack;
    uint32_t a = DPMI_GET_SEGMENT_BASE, b = code_selector(), c = 0, d = 0;
    __asm__ __volatile__("int $0x31" : "+a"(a), "+b"(b), "+c"(c), "+d"(d) : : "memory", "cc");
    const uint32_t base = (c & 0xFFFF) << 16 | (d & 0xFFFF);
    uint32_t limit;
    __asm__("lsll %1, %0" : "=r"(limit) : "r"(uint32_t(code_selector())) : "cc");
    const uint32_t size = limit + 1;
    uint32_t la = DPMI_LOCK_LINEAR_REGION, lb = base >> 16, lc = base & 0xFFFF, ls = size >> 16, ld = size & 0xFFFF;
    __asm__ __volatile__("int $0x31" : "+a"(la), "+b"(lb), "+c"(lc), "+S"(ls), "+D"(ld) : : "memory", "cc");
}

uint32_t flags_then_off() {
    uint32_t flags;
    __asm__ __volatile__("pushfl\n\tpopl %0\n\tcli" : "=r"(flags) : : "memory");
    return flags;
}
void flags_back(uint32_t flags) { __asm__ __volatile__("pushl %0\n\tpopfl" : : "r"(flags) : "memory", "cc"); }

interrupt_hook* hook_of(uint8_t vector) {
    for (interrupt_hook& hook : interrupt_hooks)
        if (hook.in_use && hook.vector == vector) return &hook;
    return nullptr;
}

}  // namespace

extern "C" int hook_interrupt(uint8_t vector, interrupt_handler handler, unsigned how) {
    if (handler == nullptr || (how & ~kKnownHow) != 0 || how == kKnownHow) return -1;
    lock_program_once();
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
        const far_vector old = free_hook != nullptr ? get_vector(vector) : far_vector{true, 0, 0};
        if (old.failed) {
            result = -1;
        } else {
            free_hook->vector = vector;
            free_hook->how = uint8_t(how);
            free_hook->handler = uint32_t(uintptr_t(handler));
            free_hook->saved_offset = old.offset;
            free_hook->saved_selector = old.selector;
            free_hook->chain_once = 0;
            if (set_vector(vector, code_selector(), interrupt_entries[free_hook - interrupt_hooks]))
                free_hook->in_use = 1;
            else
                result = -1;
        }
    }
    flags_back(flags);
    return result;
}

extern "C" int unhook_interrupt(uint8_t vector) {
    const uint32_t flags = flags_then_off();
    interrupt_hook* hook = hook_of(vector);
    if (hook != nullptr) {
        set_vector(vector, uint16_t(hook->saved_selector), hook->saved_offset);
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
