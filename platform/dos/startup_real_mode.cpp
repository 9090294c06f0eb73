// The start-up of a real-mode DOS program (.COM: CS = DS = ES = SS = the
// program segment prefix, IP = 100h). In 8086 code it first checks that the
// memory block DOS gave the program holds its .bss and stack (DOS may have
// put the stack past the block's end: nothing is pushed before this), then
// checks the processor and refuses anything older than an 80386; each refusal
// is a message and exit status 1. Then it clears .bss and the upper half of
// ESP (the compiler's code addresses the stack through ESP), takes the
// floating-point step of its target (fpu_check.h), hooks the CPU exceptions
// and gives back the memory past the program's 64 KB; from the constructors
// on it is the program's life as program_run.h has it, the exception vectors
// given back last.
#include <stdint.h>

#include "platform/dos/asm_text.h"
#include "platform/dos/cpu_check.h"
#include "platform/dos/fpu_check.h"
#include "platform/dos/program_run.h"
#include "platform/dos/real_mode_exceptions.h"
#include "platform/dos/segment_access.h"
#include "pc/constants.h"


__asm__(R"(
    .section .startup, "ax"
    .code16
    .globl _start
_start:
    cld
    mov )" GFX13_ASM_VALUE(PSP_MEMORY_TOP) R"(, %ax
    mov %cs, %bx
    sub %bx, %ax                    # the block's paragraphs, the PSP's included
    mov %ax, %bx
    mov $4, %cl
    shl %cl, %bx
    cmp $__program_paragraphs, %ax
    jae 2f
    mov %bx, %sp
    mov $dos_memory_refusal, %dx
    jmp dos_refuse
2:  cmp $0x1000, %ax              # paragraphs in 64 KB: below, DOS's SP may lie past the block
    jae 3f
    mov %bx, %sp                    # the stack at the block's top
3:  call cpu_probe_flags
    call cpu_older_than_386
    jnc 1f
    mov $dos_cpu_refusal, %dx
dos_refuse:
    mov $()" GFX13_ASM_VALUE(DOS_PRINT_STRING) R"( << 8), %ax
    int $)" GFX13_ASM_VALUE(INT_DOS) R"(
    mov $(()" GFX13_ASM_VALUE(DOS_EXIT) R"( << 8) | 1), %ax
    int $)" GFX13_ASM_VALUE(INT_DOS) R"(
1:  mov $__bss_start, %di
    mov $__bss_end, %cx
    sub %di, %cx
    xor %al, %al
    rep stosb
    movzwl %sp, %esp
    call fpu_prepare
    jc dos_refuse
    calll real_mode_exceptions_install
    calll dos_start
dos_cpu_refusal:
    .ascii "This program needs an 80386 or later processor.\r\n$"
dos_memory_refusal:
    .ascii "Not enough memory for this program.\r\n$"
    .text
    .code16gcc
)");

namespace {

// DOS gives a .COM program all of conventional memory. The program lives in
// its one 64 KB segment (code, data, and the stack at the segment's top), so
// it keeps that and gives the rest back: then DOS has memory to hand out
// (int 21h, 48h) for blocks such as a back buffer.
constexpr uint16_t kProgramParagraphs = 0x1000;

void release_unused_memory(uint16_t psp) {
    uint32_t ax = DOS_RESIZE_MEMORY << 8, bx = kProgramParagraphs;  // BX: the most there is, if refused
    __asm__ __volatile__("pushw %%es\n\tmovw %w[psp], %%es\n\tint %[dos]\n\tpopw %%es"
                         : "+a"(ax), "+b"(bx)
                         : [psp] "r"(psp), [dos] "i"(INT_DOS)
                         : "memory", "cc");
}

struct real_mode {
    static uint16_t program_segment_prefix() {
        uint16_t psp;
        __asm__("movw %%ds, %0" : "=r"(psp));
        return psp;
    }
    static uint8_t read_byte(uint16_t segment, uint16_t offset) {
        return platform::segment_load<uint8_t>(segment, offset);
    }
    // The exception vectors go back to DOS as the program ends.
    static void release() { real_mode_exceptions_remove(); }
};

}  // namespace

extern "C" [[noreturn]] void dos_start() {
    release_unused_memory(real_mode::program_segment_prefix());  // before constructors, which may allocate
    platform::program_run<real_mode>();
}
