// The start-up of a real-mode DOS program (.COM: CS = DS = ES = SS = the
// program segment prefix, IP = 100h). In 8086 code it first checks that the
// memory block DOS gave the program holds its .bss and stack (DOS may have
// put the stack past the block's end: nothing is pushed before this), then
// checks the processor and refuses anything older than an 80386; each refusal
// is a message and exit status 1. Then it clears .bss and the upper half of
// ESP (the compiler's code addresses the stack through ESP), takes the
// floating-point step of its target (fpu_check.h), hooks the CPU exceptions
// and enters the program: constructors, the arguments from the command tail,
// main, the exit handlers and the static objects' destructors, and main's
// result as the exit status.
#include <stdint.h>

#include "platform/dos/asm_text.h"
#include "platform/dos/command_line.h"
#include "platform/dos/cpu_check.h"
#include "platform/dos/exit_handlers.h"
#include "platform/dos/fpu_check.h"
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

int main(int argc, char** argv);

namespace {

using constructor = void (*)();  // and destructor: the same form

// The program's path, from the environment the PSP names.
void program_path(uint16_t psp, char* path, unsigned capacity) {
    const uint16_t environment = platform::segment_load<uint16_t>(psp, PSP_ENVIRONMENT_SEGMENT);
    path[0] = '\0';
    if (environment == 0) return;  // released by a resident program: no path to find
    environment_program_path([=](uint32_t at) { return platform::segment_load<uint8_t>(environment, uint16_t(at)); },
                             path, capacity);
}

// DOS gives a .COM program all of conventional memory. The program lives in
// its one 64 KB segment (code, data, and the stack at the segment's top), so
// it keeps that and gives the rest back: then DOS has memory to hand out
// (int 21h, 48h) for blocks such as a back buffer.
constexpr uint16_t kProgramParagraphs = 0x1000;

uint16_t program_segment_prefix() {
    uint16_t psp;
    __asm__("movw %%ds, %0" : "=r"(psp));
    return psp;
}

void release_unused_memory(uint16_t psp) {
    uint32_t ax = DOS_RESIZE_MEMORY << 8, bx = kProgramParagraphs;  // BX: the most there is, if refused
    __asm__ __volatile__("pushw %%es\n\tmovw %w[psp], %%es\n\tint %[dos]\n\tpopw %%es"
                         : "+a"(ax), "+b"(bx)
                         : [psp] "r"(psp), [dos] "i"(INT_DOS)
                         : "memory", "cc");
}

[[noreturn]] void dos_exit(int status) {
    real_mode_exceptions_remove();
    __asm__ __volatile__("int %[dos]" : : [dos] "i"(INT_DOS), "a"(uint32_t((DOS_EXIT << 8) | (status & 0xFF))));
    __builtin_unreachable();
}

}  // namespace

extern "C" {
extern constructor __init_array_start[];
extern constructor __init_array_end[];
extern constructor __fini_array_start[];
extern constructor __fini_array_end[];

[[noreturn]] void dos_start() {
    release_unused_memory(program_segment_prefix());  // before constructors, which may allocate
    for (constructor* c = __init_array_start; c != __init_array_end; ++c) (*c)();

    const uint16_t psp = program_segment_prefix();
    static char path[80];
    static char tail[128];
    static char words[128];
    constexpr int kMostArguments = 64;
    static char* argv[kMostArguments];
    program_path(psp, path, sizeof path);
    const unsigned length = platform::segment_load<uint8_t>(psp, PSP_COMMAND_TAIL);
    for (unsigned i = 0; i < length && i + 1 < sizeof tail; ++i)
        tail[i] = char(platform::segment_load<uint8_t>(psp, uint16_t(PSP_COMMAND_TAIL + 1 + i)));
    argv[0] = path;
    const int argc = split_command_tail(tail, length < sizeof tail ? length : sizeof tail - 1, words, argv, 1,
                                        kMostArguments);
    const int status = main(argc, argv);
    dos_run_exit_handlers();
    for (constructor* d = __fini_array_end; d != __fini_array_start;) (*--d)();
    dos_exit(status);
}
}
