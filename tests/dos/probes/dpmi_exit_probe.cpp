// Ends in the way its argument names, after changing what a program may
// change: the timer (counter 0 to mode 2) and the interrupt controller's
// masks (IRQ 1 and IRQ 8 masked). The host must leave the
// machine as it found it whichever way the program ends.
//   4c, 20, 00        int 21h AH = 4Ch (status 7), int 20h, int 21h AH = 00h
//   4c300, 20300, 00300  the same through int 31h 0300h
//   exception         an invalid opcode
//   rate3             counter 0 at 1 kHz in the BIOS's own mode 3 instead,
//                     then int 21h AH = 4Ch (status 7)
//   abort             DOS ending the program while it runs a real-mode
//                     service for it, as DOS does on Ctrl-C or a critical
//                     error's Abort (DOSBox's own int 23h cannot be called:
//                     a real-mode program calling it hangs DOSBox too)
#include <stdint.h>

#include "platform/bus.h"
#include "platform/dos/pm32/dpmi.h"
#include "platform/dos/pm32/fs_access.h"
#include "platform/target_calls/pm32_calls.h"
#include "tests/dos/probes/dpmi_print.h"

namespace {

constexpr uint16_t kPicMasterMask = 0x21, kPicSlaveMask = 0xA1;
constexpr uint8_t kIrq1 = 0x02, kIrq8 = 0x01;
constexpr uint8_t kStatus = 7;
// A real-mode routine in the BIOS's area for programs (0040:00F0) on a spare
// vector: mov ax, 4C09h / int 21h.
constexpr uint32_t kRoutine = 0x4F0;
constexpr uint8_t kRoutineBytes[] = {0xB8, 0x09, 0x4C, 0xCD, 0x21};
constexpr uint8_t kSpareVector = 0x66;

bool is(const char* a, const char* b) {
    while (*a != 0 && *a == *b) ++a, ++b;
    return *a == *b;
}

void through_0300(uint8_t vector, uint16_t ax) {
    rm_call_regs regs{};
    regs.eax = ax;
    dpmi::simulate_interrupt(vector, &regs);
}

void abort_in_real_mode() {
    platform::load_fs(linear_selector);
    for (unsigned i = 0; i < sizeof kRoutineBytes; ++i) platform::fs_store<uint8_t>(kRoutine + i, kRoutineBytes[i]);
    platform::fs_store<uint32_t>(kSpareVector * 4u, 0x00400000u | (kRoutine - 0x400));
    platform::load_fs(0);
    through_0300(kSpareVector, 0);
}

void set_counter0(uint8_t control, uint16_t reload) {
    __asm__ __volatile__("cli");
    bus_out(PORT_PIT_CONTROL, control);
    bus_out(PORT_PIT_COUNTER0, uint8_t(reload));
    bus_out(PORT_PIT_COUNTER0, uint8_t(reload >> 8));
    __asm__ __volatile__("sti");
}

}  // namespace

int main(int argc, char** argv) {
    const char* way = argc == 2 ? argv[1] : "";
    constexpr uint16_t kOneKilohertz = 1193;
    if (is(way, "rate3"))
        set_counter0(PIT_COUNTER0_BIOS_MODE, kOneKilohertz);
    else
        set_counter0(PIT_COUNTER0_MODE2, 0);
    bus_out(kPicMasterMask, uint8_t(bus_in(kPicMasterMask) | kIrq1));
    bus_out(kPicSlaveMask, uint8_t(bus_in(kPicSlaveMask) | kIrq8));
    if (is(way, "4c") || is(way, "rate3")) __asm__ __volatile__("int $0x21" : : "a"(0x4C00 | kStatus));
    if (is(way, "20")) __asm__ __volatile__("int $0x20");
    if (is(way, "00")) __asm__ __volatile__("int $0x21" : : "a"(0));
    if (is(way, "4c300")) through_0300(0x21, 0x4C00 | kStatus);
    if (is(way, "20300")) through_0300(0x20, 0);
    if (is(way, "00300")) through_0300(0x21, 0);
    if (is(way, "exception")) __asm__ __volatile__("ud2");
    if (is(way, "abort")) abort_in_real_mode();
    dpmi_test::print("still running\r\n");
    return 1;
}
