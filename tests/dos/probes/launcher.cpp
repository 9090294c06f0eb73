// Starts another program through DOS (int 21h 4B00h) in conditions a command
// interpreter rarely makes, and reports what it finds afterwards:
//   LAUNCH small <paragraphs> <program> [arguments]: the child gets a memory
//       block of about that many paragraphs (a free block between two of this
//       program's own); afterwards the block above it must be as it was.
//       "+N" stands for N paragraphs past what the program's file and its
//       PSP need, so the block still loads the file whatever its size.
//   LAUNCH noenv <program> [arguments]: the child's environment holds no
//       strings, only the two NULs that end them.
//   LAUNCH regs <program> [arguments]: the upper halves of the 32-bit
//       registers, FS and GS set to patterns before the child runs; afterwards
//       each must be as it was (DOS itself uses only the low halves, so only
//       the child can change them), and ESP's upper half as before.
//   LAUNCH divide <program> [arguments]: as a command interpreter starts it;
//       afterwards this program divides by zero itself, which its own
//       exception hooks must still catch.
// Then prints the child's exit status.
#include <stdint.h>

#include "platform/dos/segment_access.h"
#include "tests/dos/probes/dpmi_print.h"

namespace {

using dpmi_test::print;
using dpmi_test::print_decimal;

constexpr uint16_t kOwnSegmentParagraphs = 0x1000;  // this program's 64 KB
constexpr uint16_t kPatternBytes = 64;

struct dos_result {
    bool failed;
    uint16_t ax, bx;
};

dos_result dos_call(uint16_t ax, uint16_t bx, uint16_t es = 0) {
    uint32_t a = ax, b = bx;
    bool carry;
    asm volatile("pushw %%es\n\ttestw %w3, %w3\n\tjz 1f\n\tmovw %w3, %%es\n1:\tint $0x21\n\tpopw %%es"
                 : "+a"(a), "+b"(b), "=@ccc"(carry)
                 : "r"(uint32_t(es))
                 : "memory");
    return {carry, uint16_t(a), uint16_t(b)};
}

uint16_t own_segment() {
    uint16_t s;
    asm("movw %%ds, %0" : "=r"(s));
    return s;
}

struct [[gnu::packed]] exec_block {
    uint16_t environment;
    uint16_t tail_offset, tail_segment;
    uint16_t fcb1_offset, fcb1_segment;
    uint16_t fcb2_offset, fcb2_segment;
};

char tail[128];

// Runs `program` with the words of argv as its tail; the child's exit status,
// or -1 where DOS did not start it.
int run(const char* program, char** words, int count, uint16_t environment) {
    unsigned n = 0;
    for (int i = 0; i < count; ++i) {
        tail[1 + n++] = ' ';
        for (const char* c = words[i]; *c != 0 && n < 125; ++c) tail[1 + n++] = *c;
    }
    tail[0] = char(n);
    tail[1 + n] = '\r';
    const uint16_t self = own_segment();
    static exec_block block;
    block = {environment, uint16_t(uintptr_t(tail)), self, 0x5C, self, 0x6C, self};
    uint32_t a = 0x4B00, b = uint32_t(uintptr_t(&block)), d = uint32_t(uintptr_t(program));
    bool carry;
    // DOS keeps SS:SP for the parent; every other register may come back changed.
    asm volatile("pushl %%ebp\n\tpushw %%ds\n\tpushw %%es\n\tint $0x21\n\tpopw %%es\n\tpopw %%ds\n\tpopl %%ebp"
                 : "+a"(a), "+b"(b), "+d"(d), "=@ccc"(carry)
                 :
                 : "ecx", "esi", "edi", "memory");
    if (carry) return -1;
    return dos_call(0x4D00, 0).ax & 0xFF;
}

uint16_t parse(const char* text) {
    uint16_t value = 0;
    while (*text >= '0' && *text <= '9') value = uint16_t(value * 10 + (*text++ - '0'));
    return value;
}

bool is(const char* a, const char* b) {
    while (*a != 0 && *a == *b) ++a, ++b;
    return *a == *b;
}

void report(int status) {
    if (status < 0) {
        print("DOS did not start the program\r\n");
        return;
    }
    print("child exit status ");
    print_decimal(uint32_t(status));
    print("\r\n");
}

// Paragraphs of a PSP and the file `name`, or 0 where it cannot be opened.
uint16_t loaded_paragraphs(const char* name) {
    uint32_t a = 0x3D00, d = uint32_t(uintptr_t(name)), b = 0, c = 0;
    bool carry;
    asm volatile("int $0x21" : "+a"(a), "=@ccc"(carry) : "d"(d) : "memory");
    if (carry) return 0;
    b = a & 0xFFFF;
    a = 0x4202;
    d = 0;
    asm volatile("int $0x21" : "+a"(a), "+d"(d) : "b"(b), "c"(c) : "memory");
    const uint32_t size = ((d & 0xFFFF) << 16) | (a & 0xFFFF);
    a = 0x3E00;
    asm volatile("int $0x21" : "+a"(a) : "b"(b) : "memory");
    return uint16_t((size + 0x100 + 15) / 16);
}

int small_block(const char* amount, char** argv, int argc) {
    uint16_t paragraphs = parse(amount[0] == '+' ? amount + 1 : amount);
    if (amount[0] == '+') paragraphs = uint16_t(paragraphs + loaded_paragraphs(argv[0]));
    if (dos_call(0x4A00, kOwnSegmentParagraphs, own_segment()).failed) return print("cannot shrink\r\n"), 2;
    const dos_result gap = dos_call(0x4800, paragraphs);
    const dos_result largest = dos_call(0x4800, 0xFFFF);
    const dos_result above = dos_call(0x4800, largest.bx);
    if (gap.failed || above.failed || dos_call(0x4900, 0, gap.ax).failed) return print("cannot arrange\r\n"), 2;
    // The block above the gap: its control block and its first bytes.
    const uint16_t mcb = uint16_t(above.ax - 1);
    const uint8_t signature = platform::segment_load<uint8_t>(mcb, 0);
    const uint16_t owner = platform::segment_load<uint16_t>(mcb, 1), size = platform::segment_load<uint16_t>(mcb, 3);
    for (uint16_t i = 0; i < kPatternBytes; ++i) platform::segment_store<uint8_t>(above.ax, i, uint8_t(0xA5 ^ i));

    report(run(argv[0], argv + 1, argc - 1, 0));  // the environment of this program

    bool intact = platform::segment_load<uint8_t>(mcb, 0) == signature &&
                  platform::segment_load<uint16_t>(mcb, 1) == owner && platform::segment_load<uint16_t>(mcb, 3) == size;
    for (uint16_t i = 0; i < kPatternBytes; ++i)
        intact = intact && platform::segment_load<uint8_t>(above.ax, i) == uint8_t(0xA5 ^ i);
    print(intact ? "the next memory control block is intact\r\n" : "the next memory control block was overwritten\r\n");
    return 0;
}

int no_environment(char** argv, int argc) {
    if (dos_call(0x4A00, kOwnSegmentParagraphs, own_segment()).failed) return print("cannot shrink\r\n"), 2;
    const dos_result environment = dos_call(0x4800, 1);
    if (environment.failed) return print("cannot arrange\r\n"), 2;
    platform::segment_store<uint16_t>(environment.ax, 0, 0);
    report(run(argv[0], argv + 1, argc - 1, environment.ax));
    return 0;
}

// The child run with the patterns in place; then the registers whose upper
// half (FS and GS: whose value) came back changed.
int registers_kept(char** argv, int argc) {
    if (dos_call(0x4A00, kOwnSegmentParagraphs, own_segment()).failed) return print("cannot shrink\r\n"), 2;
    unsigned n = 0;
    for (int i = 1; i < argc; ++i) {
        tail[1 + n++] = ' ';
        for (const char* c = argv[i]; *c != 0 && n < 125; ++c) tail[1 + n++] = *c;
    }
    tail[0] = char(n);
    tail[1 + n] = '\r';
    const uint16_t self = own_segment();
    static exec_block block;
    block = {0, uint16_t(uintptr_t(tail)), self, 0x5C, self, 0x6C, self};
    static uint32_t name, parameters, esp_before;
    name = 0xA1A10000u | uint32_t(uintptr_t(argv[0]));
    parameters = 0xB2B20000u | uint32_t(uintptr_t(&block));
    // As they came back: EAX, EBX, ECX, EDX, ESI, EDI, EBP, ESP; FS, GS; the flags.
    static uint32_t after[8];
    static uint16_t segments_after[2], flags_after;
    asm volatile(
        "pushl %%ebp\n\t"
        "pushw %%ds\n\tpushw %%es\n\tpushw %%fs\n\tpushw %%gs\n\t"
        "movl %%esp, %[esp_before]\n\t"
        "movw $0x1357, %%ax\n\tmovw %%ax, %%fs\n\tmovw $0x2468, %%ax\n\tmovw %%ax, %%gs\n\t"
        "movl %[name], %%edx\n\tmovl %[parameters], %%ebx\n\t"
        "movl $0xC3C34B00, %%eax\n\tmovl $0xD4D40000, %%ecx\n\t"
        "movl $0xE5E50000, %%esi\n\tmovl $0xF6F60000, %%edi\n\tmovl $0x17170000, %%ebp\n\t"
        "pushw %%ds\n\tpopw %%es\n\t"
        "int $0x21\n\t"
        "pushfw\n\t"
        "pushl %%eax\n\t"
        "movw %%ss, %%ax\n\tmovw %%ax, %%ds\n\t"  // this program's DS is its SS
        "popl %%eax\n\t"
        "movl %%eax, %[after]\n\tmovl %%ebx, 4+%[after]\n\tmovl %%ecx, 8+%[after]\n\t"
        "movl %%edx, 12+%[after]\n\tmovl %%esi, 16+%[after]\n\tmovl %%edi, 20+%[after]\n\t"
        "movl %%ebp, 24+%[after]\n\tmovl %%esp, 28+%[after]\n\t"
        "movw %%fs, %[segments]\n\tmovw %%gs, 2+%[segments]\n\t"
        "popw %[flags]\n\t"
        "movzwl %%sp, %%esp\n\t"  // the compiler's code addresses the stack through ESP
        "popw %%gs\n\tpopw %%fs\n\tpopw %%es\n\tpopw %%ds\n\tpopl %%ebp"
        : [after] "=m"(after), [segments] "=m"(segments_after), [flags] "=m"(flags_after),
          [esp_before] "=m"(esp_before)
        : [name] "m"(name), [parameters] "m"(parameters)
        : "eax", "ebx", "ecx", "edx", "esi", "edi", "memory");
    if (flags_after & 1) return print("DOS did not start the program\r\n"), 0;
    report(dos_call(0x4D00, 0).ax & 0xFF);
    static const char* const names[] = {"EAX", "EBX", "ECX", "EDX", "ESI", "EDI", "EBP", "ESP"};
    const uint32_t expected[] = {0xC3C3u, 0xB2B2u, 0xD4D4u, 0xA1A1u, 0xE5E5u, 0xF6F6u, 0x1717u, esp_before >> 16};
    print("changed:");
    bool any = false;
    for (int i = 0; i < 8; ++i)
        if (after[i] >> 16 != expected[i]) {
            print(" ");
            print(names[i]);
            any = true;
        }
    if (segments_after[0] != 0x1357) print(" FS"), any = true;
    if (segments_after[1] != 0x2468) print(" GS"), any = true;
    print(any ? "\r\n" : " none\r\n");
    return 0;
}

int then_divide(char** argv, int argc) {
    if (dos_call(0x4A00, kOwnSegmentParagraphs, own_segment()).failed) return print("cannot shrink\r\n"), 2;
    report(run(argv[0], argv + 1, argc - 1, 0));
    volatile uint16_t zero = 0;
    return 100 / zero;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 3 && is(argv[1], "divide")) return then_divide(argv + 2, argc - 2);
    if (argc >= 4 && is(argv[1], "small")) return small_block(argv[2], argv + 3, argc - 3);
    if (argc >= 3 && is(argv[1], "noenv")) return no_environment(argv + 2, argc - 2);
    if (argc >= 3 && is(argv[1], "regs")) return registers_kept(argv + 2, argc - 2);
    print("usage: LAUNCH small <paragraphs>|+<paragraphs> <program> [arguments] | noenv|regs|divide <program> [arguments]\r\n");
    return 2;
}
