// Interrupt handlers on DOS (platform/interrupt.h), the same on every target.
// Its one argument chooses:
//   calls     a software vector hooked, raised three times, unhooked: the
//             handler's count, whether the registers the interrupted code held
//             came back, and whether the vector is as before
//   refusals  what hook_interrupt and unhook_interrupt refuse
//   ticks     IRQ 0 (chained to the BIOS) and int 1Ch hooked over 18 BIOS
//             ticks: both handlers once per tick, DOS's tick count moving on
//   ticks_in_bios  the same, waiting in BIOS calls
//   rtc       the real-time clock's IRQ 8 hooked (chained), at 1024 Hz
//   clock     the tick clock over 18 BIOS ticks, against the BIOS count
//   vectors   the vectors the ends below hook, as they stand
//   return, exit, 4c, 00, 20, divide
//             IRQ 0, IRQ 1, int 1Ch and a software vector hooked and counter
//             0 at 1 kHz (in the BIOS's mode), then the program
//             ends that way (a return from main with status 0, exit(6), int
//             21h AH = 4Ch with status 5, AH = 00h, int 20h, a divide error):
//             whichever, the runs after it must find the vectors and the
//             timer as they were.
//   far_4c    (real mode) as the ends above, through int 21h AH = 4Ch
//             (status 9) issued by a routine of another segment
//   tick_fault  a divide error inside the program's int 1Ch handler: the
//             timer's interrupt must not stay in service after the program
#include <stdint.h>

#include "pc/constants.h"
#include "platform/bus.h"
#include "platform/dos/exit_handlers.h"
#include "platform/interrupt.h"
#include "platform/tick_clock.h"
#include "platform/target.h"
#include "tests/dos/probes/dpmi_print.h"
#include "tests/dos/probes/fault_probe.h"
#if defined(GFX13_TARGET_PM32)
#include "platform/dos/pm32/fs_access.h"
#include "platform/target_calls/pm32_calls.h"
#else
#include "platform/dos/segment_access.h"
#endif

using dpmi_test::print;
using dpmi_test::print_decimal;
using dpmi_test::print_hex;

void fault_probe::announce_fault(const char*) {}

namespace {

constexpr uint8_t kSoftwareVector = 0x61;
constexpr uint8_t kTimerVector = 0x08;
constexpr uint8_t kUserTickVector = 0x1C;
constexpr uint8_t kKeyboardVector = 0x09;
constexpr uint8_t kHookedAtTheEnd[] = {kTimerVector, kUserTickVector, kSoftwareVector};

// A word of real-mode memory at segment:offset.
uint32_t real_mode_dword(uint16_t segment, uint16_t offset) {
#if defined(GFX13_TARGET_PM32)
    platform::load_fs(linear_selector);
    const uint32_t value = platform::fs_load<uint32_t>(uint32_t(segment) * 16 + offset);
    platform::load_fs(0);
    return value;
#else
    return platform::segment_load<uint32_t>(segment, offset);
#endif
}

uint32_t vector_of(uint8_t vector) { return real_mode_dword(VECTOR_TABLE_SEGMENT, uint16_t(vector * VECTOR_BYTES)); }
uint32_t bios_ticks() { return real_mode_dword(BIOS_DATA_SEGMENT, BDA_TICK_COUNT); }
// The same count asked of the BIOS (int 1Ah AH = 00h): on pm32 the interrupts
// arrive while the host runs real mode as well.
uint32_t bios_ticks_asked() {
    platform::interrupt_registers r;
    platform::interrupt_call(0x1A, r);
    return uint32_t(r.cx) << 16 | r.dx;
}
uint32_t (*tick_source)() = bios_ticks;
void wait_ticks_in_bios_calls(uint32_t ticks) {
    const uint32_t start = bios_ticks_asked();
    while (bios_ticks_asked() - start < ticks) {
    }
}

volatile uint32_t software_calls = 0, timer_calls = 0, user_tick_calls = 0;
void on_software() { software_calls = software_calls + 1; }
void on_timer() { timer_calls = timer_calls + 1; }
void on_user_tick() { user_tick_calls = user_tick_calls + 1; }

// The interrupt with values in the registers a handler must keep; 1 if all
// came back.
bool raise_software_vector() {
    uint32_t a = 0x11111111, b = 0x22222222, c = 0x33333333, d = 0x44444444, s = 0x55555555, di = 0x66666666;
    __asm__ __volatile__("int %6" : "+a"(a), "+b"(b), "+c"(c), "+d"(d), "+S"(s), "+D"(di) : "i"(kSoftwareVector)
                         : "memory", "cc");
    return a == 0x11111111 && b == 0x22222222 && c == 0x33333333 && d == 0x44444444 && s == 0x55555555 &&
           di == 0x66666666;
}

void calls() {
    const uint32_t before = vector_of(kSoftwareVector);
    print(hook_interrupt(kSoftwareVector, on_software, 0) == 0 ? "hooked\r\n" : "refused\r\n");
    bool kept = true;
    for (int i = 0; i < 3; ++i) kept = raise_software_vector() && kept;
    print("calls ");
    print_decimal(software_calls);
    print(kept ? ", registers kept\r\n" : ", registers changed\r\n");
    print(unhook_interrupt(kSoftwareVector) == 0 ? "unhooked, " : "unhook refused, ");
    print(vector_of(kSoftwareVector) == before ? "vector as before\r\n" : "vector changed\r\n");
}

void refusals() {
    struct refusal {
        const char* what;
        int result;
    };
    const refusal cases[] = {
        {"no handler", hook_interrupt(kSoftwareVector, nullptr, 0)},
        {"unknown bit", hook_interrupt(kSoftwareVector, on_software, 0x04)},
        {"chain and end of interrupt", hook_interrupt(kSoftwareVector, on_software,
                                                      INTERRUPT_CHAIN | INTERRUPT_END_OF_INTERRUPT)},
        {"unhook of a vector not hooked", unhook_interrupt(kSoftwareVector)},
    };
    for (const refusal& c : cases) {
        print(c.what);
        print(c.result == -1 ? ": refused\r\n" : ": accepted\r\n");
    }
    int hooked = 0;
    for (unsigned v = 0; v < INTERRUPT_HOOKS_MAX + 1; ++v)
        if (hook_interrupt(uint8_t(0x60 + v), on_software, 0) == 0) ++hooked;
    print("hooks held at once: ");
    print_decimal(uint32_t(hooked));
    print("\r\n");
    for (unsigned v = 0; v < INTERRUPT_HOOKS_MAX + 1; ++v) unhook_interrupt(uint8_t(0x60 + v));
}

void hook_the_timer() {
    hook_interrupt(kTimerVector, on_timer, INTERRUPT_CHAIN);
    hook_interrupt(kUserTickVector, on_user_tick, 0);
}

void ticks() {
    constexpr uint32_t kTicks = 18;
    hook_the_timer();
    const uint32_t start = bios_ticks();
    while (tick_source() == start) {
    }
    interrupts_off();
    const uint32_t first = bios_ticks(), timer_first = timer_calls, user_first = user_tick_calls;
    interrupts_on();
    while (tick_source() - first < kTicks) {
    }
    interrupts_off();
    const uint32_t last = bios_ticks(), timer_last = timer_calls, user_last = user_tick_calls;
    interrupts_on();
    unhook_interrupt(kTimerVector);
    unhook_interrupt(kUserTickVector);
    print("BIOS ticks ");
    print_decimal(last - first);
    print(", IRQ 0 handler ");
    print_decimal(timer_last - timer_first);
    print(", int 1Ch handler ");
    print_decimal(user_last - user_first);
    print("\r\n");
}

uint8_t counter0_status() {
    interrupts_off();
    bus_out(PORT_PIT_CONTROL, PIT_READ_BACK_STATUS_0);
    const uint8_t status = bus_in(PORT_PIT_COUNTER0);
    interrupts_on();
    return uint8_t(status & 0x3F);  // access and mode, not the output or null-count bits
}

// The tick clock over 18 BIOS ticks: every step forward and short (the
// readings follow each other closely), the whole within a tick of the BIOS's
// count, counter 0 left as it ran.
void clock() {
    const uint8_t status_before = counter0_status();
    const uint32_t bios_first = bios_ticks();
    int64_t last = tick_clock_read();
    const int64_t first = last;
    uint32_t backward = 0, readings = 0;
    int64_t largest_step = 0;
    while (bios_ticks() - bios_first < 18) {
        const int64_t now = tick_clock_read();
        if (now < last) ++backward;
        if (now - last > largest_step) largest_step = now - last;
        last = now;
        ++readings;
    }
    const int64_t bios_span = int64_t(bios_ticks() - bios_first) * 65536;
    const int64_t span = last - first;
    print("clock: ");
    print_decimal(backward);
    print(" backward, ");
    print(span > bios_span - 65536 && span < bios_span + 65536 ? "within a tick of the BIOS count"
                                                                : "off the BIOS count");
    print(readings > 1000 ? ", many readings" : ", few readings");
    // A clock that held still for part of a period, then jumped, shows here.
    print(largest_step < 4096 ? ", steps under 4096" : ", a step of 4096 or more");
    print(counter0_status() == status_before ? ", counter 0 as it was\r\n" : ", counter 0 changed\r\n");
}

// The real-time clock's periodic interrupt (IRQ 8, vector 70h) at 1024 Hz,
// chained to the BIOS's handler (which reads the clock's status and ends the
// interrupt), counted over 18 BIOS ticks while the program waits in BIOS
// calls: on pm32 most of them arrive while real mode runs.
volatile uint32_t clock_calls = 0;
void on_clock() { clock_calls = clock_calls + 1; }
uint8_t cmos_read(uint8_t index) {
    bus_out(0x70, index);
    return bus_in(0x71);
}
void cmos_write(uint8_t index, uint8_t value) {
    bus_out(0x70, index);
    bus_out(0x71, value);
}
void real_time_clock() {
    constexpr uint8_t kRegisterA = 0x0A, kRegisterB = 0x0B, kRegisterC = 0x0C;
    constexpr uint8_t kRate1024 = 0x06, kPeriodic = 0x40;
    constexpr uint32_t kTicks = 18;
    hook_interrupt(SLAVE_IRQ_VECTOR, on_clock, INTERRUPT_CHAIN);
    interrupts_off();
    const uint8_t a = cmos_read(kRegisterA), b = cmos_read(kRegisterB);
    const uint8_t slave_mask = bus_in(PORT_PIC_SLAVE_MASK);
    cmos_write(kRegisterA, uint8_t((a & 0xF0) | kRate1024));
    cmos_write(kRegisterB, uint8_t(b | kPeriodic));
    cmos_read(kRegisterC);
    bus_out(PORT_PIC_SLAVE_MASK, uint8_t(slave_mask & ~PIC_IRQ0));  // IRQ 8: the slave's first
    interrupts_on();
    wait_ticks_in_bios_calls(1);
    interrupts_off();
    const uint32_t first = bios_ticks(), calls_first = clock_calls;
    interrupts_on();
    wait_ticks_in_bios_calls(kTicks);
    interrupts_off();
    const uint32_t counted = clock_calls - calls_first, ticks = bios_ticks() - first;
    cmos_write(kRegisterB, b);
    cmos_write(kRegisterA, a);
    cmos_read(kRegisterC);
    bus_out(PORT_PIC_SLAVE_MASK, slave_mask);
    interrupts_on();
    unhook_interrupt(SLAVE_IRQ_VECTOR);
    // 1024 Hz × ticks × 65536 / 1,193,180, within 2 %.
    const uint32_t expected = uint32_t(uint64_t(1024) * ticks * 65536 / PIT_TICKS_PER_SECOND);
    print("real-time clock: ");
    print(counted * 50 >= expected * 49 && counted * 50 <= expected * 51 ? "1024 Hz within 2 %\r\n"
                                                                          : "not 1024 Hz\r\n");
}

void vectors() {
    for (uint8_t v : kHookedAtTheEnd) {
        print_hex(v, 2);
        print(" ");
        print_hex(vector_of(v), 8);
        print("\r\n");
    }
}

// A divide error inside the program's own int 1Ch handler, which the BIOS's
// timer handler calls before it ends the interrupt.
void divide_in_user_tick() { fault_probe::divide_by_zero<uintptr_t>(); }
[[noreturn]] void fault_in_user_tick() {
    hook_interrupt(kUserTickVector, divide_in_user_tick, 0);
    for (;;) {
    }
}

// As a timer at 1 kHz does it: IRQ 0 hooked, then counter 0 reprogrammed.
void hook_all() {
    hook_the_timer();
    hook_interrupt(kSoftwareVector, on_software, 0);
    hook_interrupt(kKeyboardVector, on_software, INTERRUPT_CHAIN);
    constexpr uint16_t kOneKilohertz = 1193;
    interrupts_off();
    bus_out(PORT_PIT_CONTROL, PIT_COUNTER0_BIOS_MODE);
    bus_out(PORT_PIT_COUNTER0, uint8_t(kOneKilohertz));
    bus_out(PORT_PIT_COUNTER0, uint8_t(kOneKilohertz >> 8));
    interrupts_on();
}

#if !defined(GFX13_TARGET_PM32)
// int 21h AH = 4Ch (status 9) issued by code of another segment: a routine in
// the BIOS's area for programs (0040:00F0), called far.
[[noreturn]] void end_from_another_segment() {
    hook_all();
    constexpr uint8_t kRoutine[] = {0xB8, 0x09, 0x4C, 0xCD, 0x21};  // mov ax, 4C09h / int 21h
    for (unsigned i = 0; i < sizeof kRoutine; ++i) platform::segment_store<uint8_t>(0x40, uint16_t(0xF0 + i), kRoutine[i]);
    __asm__ __volatile__("lcallw $0x40, $0xF0" : : : "memory");
    __builtin_unreachable();
}
#endif

[[noreturn]] void end_through_dos(uint32_t ax, bool int20) {
    hook_all();
    if (int20)
        __asm__ __volatile__("int $0x20");
    else
        __asm__ __volatile__("int $0x21" : : "a"(ax));
    __builtin_unreachable();
}

}  // namespace

int main(int argc, char** argv) {
    struct named_case {
        const char* name;
        void (*run)();
    };
    const named_case cases[] = {
        {"calls", calls},
        {"refusals", refusals},
        {"ticks", ticks},
        {"ticks_in_bios", [] { tick_source = bios_ticks_asked, ticks(); }},
        {"vectors", vectors},
        {"clock", clock},
        {"rtc", real_time_clock},
        {"return", hook_all},
        {"exit", [] { hook_all(), exit(6); }},
        {"4c", [] { end_through_dos(0x4C05, false); }},
        {"00", [] { end_through_dos(0x0000, false); }},
        {"20", [] { end_through_dos(0, true); }},
        {"divide", [] { hook_all(), fault_probe::divide_by_zero<uintptr_t>(); }},
        {"tick_fault", fault_in_user_tick},
#if !defined(GFX13_TARGET_PM32)
        {"far_4c", end_from_another_segment},
#endif
    };
    for (const named_case& c : cases)
        if (argc == 2 && fault_probe::same_text(argv[1], c.name)) {
            c.run();
            return 0;
        }
    print("unknown case\r\n");
    return 1;
}
