// The pm32 start-up benchmark's launcher (a real-mode program): starts each
// program named on its command line through DOS (int 21h 4B00h) a few times
// and prints the emulated cycles from the EXEC to the program's main, which
// the program reports by writing its tick clock reading into this program's
// mailbox (startup_child.cpp). Both read the same timer, so the difference is
// the time the DPMI host and the start-up took; at fixed cycles DOSBox runs
// GFX13_DOS_BENCH_CYCLES instructions an emulated millisecond, so it is a
// count of instructions. The least of the runs is printed (a timer tick in
// one of them adds the BIOS's handler), and, where the second program's
// heap and stack are larger than the first's by the bytes given, what each of
// those bytes added:
//   STRTPM <first program> <second program> <the second's extra bytes>
#include <stdint.h>

#include "pc/constants.h"
#include "platform/console.h"
#include "platform/dos/segment_access.h"
#include "platform/dos/tick_clock_reading.h"

namespace {

constexpr int kRuns = 5;

struct [[gnu::packed]] exec_block {
    uint16_t environment;
    uint16_t tail_offset, tail_segment;
    uint16_t fcb1_offset, fcb1_segment;
    uint16_t fcb2_offset, fcb2_segment;
};

// The tick clock's reading as it stands, not held at an earlier one: the
// program's host sets the BIOS's full count again at its end, which starts
// the timer's period afresh, so the clock may read lower than before, and
// tick_clock_read would then hold its last value and make the next run look
// shorter.
int64_t tick_clock_now() {
    platform::tick_reading r;
    uint32_t flags;
    __asm__ __volatile__("pushfl\n\tpopl %0\n\tcli" : "=r"(flags) : : "memory");
    platform::read_counter0(r);
    r.bios = platform::segment_load<uint32_t>(BIOS_DATA_SEGMENT, BDA_TICK_COUNT);
    __asm__ __volatile__("pushl %0\n\tpopfl" : : "r"(flags) : "memory", "cc");
    platform::tick_clock_state fresh;
    return fresh.advance(r);
}

// Where the program writes its reading: two dwords, the low first.
volatile uint32_t mailbox[2];
char tail[16];

uint16_t own_segment() {
    uint16_t s;
    asm("movw %%ds, %0" : "=r"(s));
    return s;
}

void put_hex(char* at, uint16_t value) {
    for (int i = 0; i < 4; ++i) at[i] = "0123456789ABCDEF"[(value >> (12 - 4 * i)) & 15];
}

// The ticks from the EXEC to the program's main, or -1 where DOS did not
// start it or it wrote nothing.
int64_t ticks_to_main(const char* program) {
    const uint16_t self = own_segment();
    // " SSSS:OOOO": the mailbox's real-mode address.
    tail[0] = 10;
    tail[1] = ' ';
    put_hex(tail + 2, self);
    tail[6] = ':';
    put_hex(tail + 7, uint16_t(uintptr_t(mailbox)));
    tail[11] = '\r';
    mailbox[0] = 0;
    mailbox[1] = 0;
    static exec_block block;
    block = {0, uint16_t(uintptr_t(tail)), self, 0x5C, self, 0x6C, self};
    uint32_t a = uint32_t(DOS_EXEC) << 8, b = uint32_t(uintptr_t(&block)), d = uint32_t(uintptr_t(program));
    bool carry;
    const int64_t start = tick_clock_now();
    // DOS keeps SS:SP for the parent; every other register may come back changed.
    asm volatile("pushl %%ebp\n\tpushw %%ds\n\tpushw %%es\n\tint $0x21\n\tpopw %%es\n\tpopw %%ds\n\tpopl %%ebp"
                 : "+a"(a), "+b"(b), "+d"(d), "=@ccc"(carry)
                 :
                 : "ecx", "esi", "edi", "memory");
    const int64_t reached = int64_t(uint64_t(mailbox[1]) << 32 | mailbox[0]);
    if (carry || reached <= start) return -1;
    return reached - start;
}

// Cycles of `ticks` of the timer's 1,193,180 Hz.
uint32_t cycles(int64_t ticks) {
    return uint32_t(ticks * GFX13_DOS_BENCH_CYCLES * 1000 / PIT_TICKS_PER_SECOND);
}

// The least of the runs in cycles; 0 where a run failed.
uint32_t least_cycles(const char* program) {
    int64_t least = -1;
    for (int run = 0; run < kRuns; ++run) {
        const int64_t ticks = ticks_to_main(program);
        if (ticks < 0) return 0;
        if (least < 0 || ticks < least) least = ticks;
    }
    return cycles(least);
}

uint32_t parse(const char* text) {
    uint32_t value = 0;
    while (*text >= '0' && *text <= '9') value = value * 10 + uint32_t(*text++ - '0');
    return value;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        error_printf("usage: STRTPM <program> <program with more heap and stack> <its extra bytes>\n");
        return 2;
    }
    const uint32_t first = least_cycles(argv[1]);
    const uint32_t second = least_cycles(argv[2]);
    if (first == 0 || second == 0) {
        error_printf("pm32 start-up: %s did not report its main\n", first == 0 ? argv[1] : argv[2]);
        return 1;
    }
    const uint32_t extra = parse(argv[3]);
    console_printf("pm32 start-up, cycles from EXEC to main (the least of %d runs):\n", kRuns);
    console_printf("  default heap and stack: %u\n", unsigned(first));
    console_printf("  %u bytes more heap and stack: %u\n", unsigned(extra), unsigned(second));
    // Thousandths of a cycle a byte.
    const uint32_t grown = second > first ? second - first : 0;
    const uint32_t thousandths = extra != 0 ? uint32_t(uint64_t(grown) * 1000 / extra) : 0;
    console_printf("  cycles per byte of heap and stack: %u.%u%u%u\n", unsigned(thousandths / 1000),
                   unsigned(thousandths / 100 % 10), unsigned(thousandths / 10 % 10), unsigned(thousandths % 10));
    return 0;
}
