// Ends in a CPU exception, chosen by its argument: "divide" divides by zero,
// "opcode" executes an undefined instruction, "freed" loads a selector it has
// just given back to the host, "unmapped" reads memory no page maps (2 GB up),
// "stuck" does the same as "freed" with IRQ 5 left in
// service (a Sound Blaster's interrupt answered by a bare IRET, never
// acknowledged), so that the general protection fault arrives on the vector
// the BIOS gives IRQ 5. Before the fault it prints the offset of the faulting
// instruction, which the host's message must name.
#include <stdint.h>

#include "platform/bus.h"
#include "platform/dos/pm32/dpmi.h"
#include "platform/dos/pm32/fs_access.h"
#include "platform/target_calls/pm32_calls.h"
#include "tests/dos/probes/dpmi_print.h"
#include "tests/dos/probes/fault_probe.h"

extern "C" char freed_instruction[], unmapped_instruction[];

// The offset in the program's code segment.
void fault_probe::announce_fault(const char* where) {
    dpmi_test::print("faulting instruction at ");
    dpmi_test::print_hex(uint32_t(reinterpret_cast<uintptr_t>(where)), 8);
    dpmi_test::print("\r\n");
}

namespace {

using fault_probe::announce_fault;

[[gnu::noinline]] void load_freed_selector() {
    const dpmi::result s = dpmi::allocate_descriptors(1);
    dpmi::free_descriptor(s.ax);
    dpmi_test::print("selector ");
    dpmi_test::print_hex(s.ax, 4);
    dpmi_test::print(", ");
    announce_fault(freed_instruction);
    asm volatile(".globl freed_instruction\n"
                 "freed_instruction:\n\t"
                 "movw %w0, %%gs" : : "r"(s.ax));
}

[[gnu::noinline]] void read_unmapped() {
    announce_fault(unmapped_instruction);
    uint32_t value;
    asm volatile("movw %w1, %%gs\n\t"
                 ".globl unmapped_instruction\n"
                 "unmapped_instruction:\n\t"
                 "movl %%gs:0x80000000, %0" : "=r"(value) : "r"(linear_selector));
}

// The Sound Blaster's DSP (DOSBox's, at 220h) and the master controller.
constexpr uint16_t kDspReset = 0x226, kDspRead = 0x22A, kDspWrite = 0x22C, kDspReadStatus = 0x22E;
constexpr uint8_t kDspTriggerIrq = 0xF2, kDspReady = 0xAA;
constexpr uint16_t kPicCommand = 0x20, kPicMask = 0x21;
constexpr uint8_t kPicReadIsr = 0x0B, kPicReadIrr = 0x0A, kIrq5 = 1 << 5;
constexpr uint32_t kIrq5RealModeVector = 0x0D * 4;
constexpr uint32_t kBareIret = 0x4F0;  // 0040:00F0, the BIOS's area for programs to talk through

bool irq5_in_service() {
    bus_out(kPicCommand, kPicReadIsr);
    const bool in_service = (bus_in(kPicCommand) & kIrq5) != 0;
    bus_out(kPicCommand, kPicReadIrr);
    return in_service;
}

[[gnu::noinline]] void fault_with_irq5_stuck() {
    platform::load_fs(linear_selector);
    platform::fs_store<uint8_t>(kBareIret, 0xCF);
    platform::fs_store<uint32_t>(kIrq5RealModeVector, 0x00400000u | (kBareIret - 0x400));
    platform::load_fs(0);
    bus_out(kPicMask, uint8_t(bus_in(kPicMask) & ~kIrq5));
    bus_out(kDspReset, 1);
    for (int i = 0; i < 1000; ++i) bus_in(kDspReset);
    bus_out(kDspReset, 0);
    bool ready = false;
    for (int i = 0; i < 100000 && !ready; ++i) ready = (bus_in(kDspReadStatus) & 0x80) != 0 && bus_in(kDspRead) == kDspReady;
    for (int i = 0; i < 100000 && (bus_in(kDspWrite) & 0x80) != 0; ++i) {
    }
    bus_out(kDspWrite, kDspTriggerIrq);
    bool stuck = false;
    for (int i = 0; i < 1000000 && !stuck; ++i) stuck = irq5_in_service();
    dpmi_test::print(ready ? "sound card found, " : "no sound card, ");
    dpmi_test::print(stuck ? "IRQ 5 in service\r\n" : "IRQ 5 not in service\r\n");
    load_freed_selector();
}

}  // namespace

int main(int argc, char** argv) {
    const fault_probe::fault_case cases[] = {{"divide", fault_probe::divide_by_zero<uint32_t>},
                                             {"opcode", fault_probe::undefined_instruction},
                                             {"freed", load_freed_selector},
                                             {"stuck", fault_with_irq5_stuck},
                                             {"unmapped", read_unmapped}};
    return fault_probe::run_named_case(argc, argv, cases);
}
