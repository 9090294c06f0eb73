// The DPMI host and the pm32 heap at their edges, one case per run, chosen by
// the first argument:
//   holes      64 blocks of 4 KB through 0501h, every other one freed: an 8 KB
//              block is still had (the free holes are not handles)
//   shrink     as many 8 KB blocks as the host gives, then one shrunk to 4 KB
//              through 0503h: the page it no longer needs is free again
//   growth     14 blocks of 900 KB through malloc, all freed, then 3 MB
//   small      malloc(100000) (run with little memory above 1 MB)
//   frame      a 16 KB frame with the stack 256 bytes above its limit: the
//              guard must stop it before it reaches the heap below
//   rmcall     0300h with ES:EDI where no page is mapped (BL = 21h, then 10h)
//   info       0500h with ES:EDI where no page is mapped
//   run <program> [arguments]  the program through int 21h 4B00h (0300h),
//              then its exit status, then three BIOS clock ticks waited out
//              in protected mode (the timer's interrupt must still arrive
//              where this program's host expects it)
//   child      prints "child ran" and ends with status 5
// Each case prints what it found; one that the host or the heap ends instead
// prints nothing more.
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include "platform/dos/pm32/conventional_memory.h"
#include "platform/dos/pm32/dpmi.h"
#include "platform/dos/pm32/fs_access.h"
#include "platform/target_calls/pm32_calls.h"
#include "tests/dos/probes/dpmi_print.h"

extern "C" char __heap_start[], __heap_end[];

namespace {

using dpmi_test::print;
using dpmi_test::print_decimal;
using dpmi_test::print_hex;

bool is(const char* a, const char* b) {
    while (*a != 0 && *a == *b) ++a, ++b;
    return *a == *b;
}

struct block {
    bool failed;
    uint16_t error;
    uint32_t handle;
};

block allocate(uint32_t size) {
    uint32_t a = DPMI_ALLOCATE_MEMORY, b = size >> 16, c = size & 0xFFFF, si = 0, di = 0;
    bool carry;
    asm volatile("int $0x31" : "+a"(a), "+b"(b), "+c"(c), "+S"(si), "+D"(di), "=@ccc"(carry) : : "memory");
    return {carry, uint16_t(a), (si & 0xFFFF) << 16 | (di & 0xFFFF)};
}

bool release(uint32_t handle) {
    uint32_t a = DPMI_FREE_MEMORY, si = handle >> 16, di = handle & 0xFFFF;
    bool carry;
    asm volatile("int $0x31" : "+a"(a), "+S"(si), "+D"(di), "=@ccc"(carry) : : "memory");
    return !carry;
}

block resize(uint32_t handle, uint32_t size) {
    uint32_t a = DPMI_RESIZE_MEMORY, b = size >> 16, c = size & 0xFFFF, si = handle >> 16, di = handle & 0xFFFF;
    bool carry;
    asm volatile("int $0x31" : "+a"(a), "+b"(b), "+c"(c), "+S"(si), "+D"(di), "=@ccc"(carry) : : "memory");
    return {carry, uint16_t(a), (si & 0xFFFF) << 16 | (di & 0xFFFF)};
}

// 0500h's free pages.
uint32_t free_pages() {
    static uint32_t info[12];
    uint32_t a = DPMI_FREE_MEMORY_INFORMATION;
    asm volatile("int $0x31" : "+a"(a) : "D"(info) : "memory", "cc");
    return info[5];
}

void print_carry_line(const char* what, const block& b) {
    dpmi_test::print_carry(what, b.failed, b.error);
    print("\r\n");
}

int holes() {
    constexpr int kBlocks = 64;
    static uint32_t handles[kBlocks];
    for (int i = 0; i < kBlocks; ++i) {
        const block b = allocate(4096);
        if (b.failed) {
            print("4 KB block ");
            print_decimal(uint32_t(i));
            print_carry_line(" refused", b);
            return 1;
        }
        handles[i] = b.handle;
    }
    for (int i = 0; i < kBlocks; i += 2) release(handles[i]);
    print_carry_line("8 KB after freeing every other 4 KB block", allocate(8192));
    return 0;
}

int shrink() {
    constexpr int kMost = 200;
    static uint32_t handles[kMost];
    int had = 0;
    while (had < kMost) {
        const block b = allocate(8192);
        if (b.failed) break;
        handles[had++] = b.handle;
    }
    print("8 KB blocks had: ");
    print_decimal(uint32_t(had));
    print("\r\n");
    const uint32_t before = free_pages();
    const block b = resize(handles[0], 4096);
    print_carry_line("one shrunk to 4 KB", b);
    print("pages given back: ");
    print_decimal(free_pages() - before);
    print("\r\n");
    return 0;
}

int growth() {
    constexpr int kBlocks = 14;
    constexpr size_t kBytes = 900 * 1024;
    static void* blocks[kBlocks];
    int had = 0;
    for (; had < kBlocks; ++had)
        if ((blocks[had] = malloc(kBytes)) == nullptr) break;
    print("900 KB blocks had: ");
    print_decimal(uint32_t(had));
    print("\r\n");
    for (int i = 0; i < had; ++i) free(blocks[i]);
    void* large = malloc(size_t(3) << 20);
    dpmi_test::print_yes_no("then 3 MB", large != nullptr);
    free(large);
    return 0;
}

int small() {
    void* p = malloc(100000);
    dpmi_test::print_yes_no("malloc 100000", p != nullptr);
    if (p) memset(p, 0x5A, 100000);
    free(p);
    return 0;
}

// Uses the first 4 KB of its 16 KB frame (the bottom, far below the guard
// page when the frame jumps it), as a function with a large buffer for the
// longest case uses a little of it.
[[gnu::noinline]] uint32_t large_frame(uint32_t seed) {
    uint8_t buffer[16384];
    uint8_t* at = buffer;
    asm("" : "+r"(at));  // a pointer as any other: stored through DS
    for (uint32_t i = 0; i < 4096; ++i) at[i] = uint8_t(seed + i);
    asm("" : : "r"(at) : "memory");
    return buffer[seed & 0x3FFF];
}
uint32_t frame_result;

int frame() {
    // The heap's own region, below the guard, filled with a pattern.
    const size_t bytes = size_t(__heap_end - __heap_start) - 256;
    auto* heap = static_cast<uint8_t*>(malloc(bytes));
    if (heap == nullptr) return print("no heap block\r\n"), 1;
    for (size_t i = 0; i < bytes; ++i) heap[i] = uint8_t(i * 7);
    uint32_t limit;
    asm("movw %%ss, %%ax\n\tlsll %%eax, %0" : "=r"(limit) : : "eax");
    // The call with ESP 256 bytes above the limit, back on the own stack after.
    const uint32_t low = limit + 1 + 256;
    asm volatile(
        "movl %%esp, %%esi\n\t"
        "movl %1, %%esp\n\t"
        "pushl $0x37\n\t"
        "call %P2\n\t"
        "movl %%esi, %%esp\n\t"
        "movl %%eax, %0"
        : "=m"(frame_result)
        : "r"(low), "i"(large_frame)
        : "eax", "ecx", "edx", "esi", "memory");
    size_t changed = 0;
    for (size_t i = 0; i < bytes; ++i) changed += heap[i] != uint8_t(i * 7);
    print("returned; heap bytes changed: ");
    print_decimal(uint32_t(changed));
    print("\r\n");
    return 0;
}

int info() {
    constexpr uint32_t kUnmapped = 0x80000000u;
    uint32_t a = DPMI_FREE_MEMORY_INFORMATION, d = kUnmapped;
    bool carry;
    asm volatile("int $0x31" : "+a"(a), "+D"(d), "=@ccc"(carry) : : "memory");
    print("0500h returned: ");
    dpmi_test::print_carry("", carry, uint16_t(a));
    print("\r\n");
    return 0;
}

int rmcall(uint8_t vector) {
    constexpr uint32_t kUnmapped = 0x80000000u;
    uint32_t a = DPMI_SIMULATE_REAL_MODE_INTERRUPT, b = vector, c = 0, d = kUnmapped;
    bool carry;
    asm volatile("int $0x31" : "+a"(a), "+b"(b), "+c"(c), "+D"(d), "=@ccc"(carry) : : "memory");
    print("0300h returned: ");
    dpmi_test::print_carry("", carry, uint16_t(a));
    print("\r\n");
    return 0;
}

struct [[gnu::packed]] exec_block {
    uint16_t environment;
    uint16_t tail_offset, tail_segment;
    uint16_t fcb1_offset, fcb1_segment;
    uint16_t fcb2_offset, fcb2_segment;
};

int run(char** words, int count) {
    auto* buffer = static_cast<char*>(pm32::transfer_buffer());
    if (buffer == nullptr) return print("no transfer buffer\r\n"), 2;
    // The name at 0, the tail at 128, the block at 256, all in the buffer.
    strcpy(buffer, words[0]);
    char* tail = buffer + 128;
    unsigned n = 0;
    for (int i = 1; i < count; ++i) {
        tail[1 + n++] = ' ';
        for (const char* c = words[i]; *c != 0 && n < 120; ++c) tail[1 + n++] = *c;
    }
    tail[0] = char(n);
    tail[1 + n] = '\r';
    const uint16_t segment = pm32::transfer_segment;
    auto* block = reinterpret_cast<exec_block*>(buffer + 256);
    *block = {0, 128, segment, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF};
    rm_call_regs regs{};
    regs.eax = 0x4B00;
    regs.edx = 0;
    regs.ebx = 256;
    regs.ds = segment;
    regs.es = segment;
    dpmi::simulate_interrupt(0x21, &regs);
    if (regs.flags & 1) return print("DOS did not start the program\r\n"), 0;
    rm_call_regs status{};
    status.eax = 0x4D00;
    dpmi::simulate_interrupt(0x21, &status);
    print("child exit status ");
    print_decimal(status.eax & 0xFF);
    print("\r\n");
    constexpr uint32_t kBiosTicks = 0x46C;
    platform::load_fs(linear_selector);
    const uint32_t start = platform::fs_load<uint32_t>(kBiosTicks);
    while (platform::fs_load<uint32_t>(kBiosTicks) - start < 3) {
    }
    platform::load_fs(0);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const char* what = argc >= 2 ? argv[1] : "";
    if (is(what, "holes")) return holes();
    if (is(what, "shrink")) return shrink();
    if (is(what, "growth")) return growth();
    if (is(what, "small")) return small();
    if (is(what, "frame")) return frame();
    if (is(what, "rmcall")) return rmcall(0x21);
    if (is(what, "rmcall10")) return rmcall(0x10);
    if (is(what, "info")) return info();
    if (is(what, "run") && argc >= 3) return run(argv + 2, argc - 2);
    if (is(what, "child")) return print("child ran\r\n"), 5;
    print("usage: DPMIEDGE holes|shrink|growth|small|frame|rmcall|rmcall10|info|run <program>|child\r\n");
    return 2;
}
