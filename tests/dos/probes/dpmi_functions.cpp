// The DPMI host's int 31h table (tests/shared/dpmi_function_table.h) against the DOS
// host; with the argument "real", the real-mode calls that only a DOS host can
// make: a handler of our own reading the stack words 0300h copied, and a plain
// software interrupt going to its real-mode handler (dpmi_real_mode_calls.expected).
#include <stdint.h>

#include "platform/dos/pm32/conventional_memory.h"
#include "platform/dos/pm32/dpmi.h"
#include "pc/constants.h"
#include "platform/target_calls/pm32_calls.h"
#include "tests/dos/probes/dpmi_print.h"
#include "tests/shared/dpmi_function_table.h"

using dpmi_test::print;
using dpmi_test::print_hex;

namespace {

constexpr uint32_t kBiosTickCount = 0x46C;
void show(const char* label, const dpmi::result& r) {
    print(label);
    print(r.failed ? ": carry 1, error " : ": carry 0");
    if (r.failed) print_hex(r.ax, 4);
    print("\r\n");
}

uint32_t limit_of(uint16_t selector) {
    uint32_t limit = 0;
    asm("lsl %w1, %0" : "+r"(limit) : "r"(selector) : "cc");
    return limit;
}

void load_fs(uint16_t selector) { asm volatile("movw %w0, %%fs" : : "r"(selector)); }
uint16_t read_fs() {
    uint16_t s;
    asm volatile("movw %%fs, %w0" : "=r"(s));
    return s;
}
uint32_t peekl(uint16_t selector, uint32_t offset) {
    uint32_t value;
    asm volatile("movw %w1, %%gs\n\tmovl %%gs:(%2), %0" : "=r"(value) : "r"(selector), "r"(offset) : "memory");
    return value;
}
void pokel(uint16_t selector, uint32_t offset, uint32_t value) {
    asm volatile("movw %w0, %%gs\n\tmovl %2, %%gs:(%1)" : : "r"(selector), "r"(offset), "r"(value) : "memory");
}

// 0300h with words from the protected-mode stack: a real-mode handler of our
// own, on a vector nothing uses, reads the two words above its iret frame.
void stack_words() {
    static const uint8_t handler[] = {
        0x55,              // push bp
        0x89, 0xE5,        // mov bp, sp
        0x8B, 0x46, 0x08,  // mov ax, [bp+8]: above BP, IP, CS and FLAGS
        0x8B, 0x5E, 0x0A,  // mov bx, [bp+10]
        0x5D,              // pop bp
        0xCF,              // iret
    };
    constexpr uint8_t kVector = 0x60;
    const uint32_t entry = kVector * 4;
    const uint32_t saved = peekl(linear_selector, entry);
    pm32::real_address at{0, 0};
    if (!pm32::to_real_mode(handler, sizeof handler, at)) {
        print("0300h with 2 stack words: no transfer buffer\r\n");
        return;
    }
    pokel(linear_selector, entry, uint32_t(at.segment) << 16 | at.offset);

    rm_call_regs regs{};
    uint32_t a = DPMI_SIMULATE_REAL_MODE_INTERRUPT, b = kVector, c = 2;
    bool carry;
    asm volatile("pushw $0x1234\n\tpushw $0x5678\n\tint $0x31\n\taddl $4, %%esp"
                 : "+a"(a), "+b"(b), "+c"(c), "=@ccc"(carry) : "D"(&regs) : "memory");
    show("0300h with 2 stack words", {carry, uint16_t(a), 0, 0});
    print("0300h with 2 stack words: the handler read ");
    print_hex(regs.eax & 0xFFFF, 4);
    print(" and ");
    print_hex(regs.ebx & 0xFFFF, 4);
    print("\r\n");
    pokel(linear_selector, entry, saved);
}

void real_mode_calls() {
    rm_call_regs regs{};
    regs.eax = 0;  // int 1Ah AH = 0: the BIOS tick count in CX:DX
    const uint32_t before = peekl(linear_selector, kBiosTickCount);
    show("0300h int 1Ah", dpmi::simulate_interrupt(0x1A, &regs));
    const uint32_t ticks = (regs.ecx & 0xFFFF) << 16 | (regs.edx & 0xFFFF);
    print(ticks - before <= 1 ? "0300h int 1Ah: CX:DX is the BIOS tick count\r\n"
                              : "0300h int 1Ah: CX:DX is not the BIOS tick count\r\n");
    stack_words();

    // Any other software interrupt goes to real mode with the general registers.
    uint32_t eax = 0, ecx = 0, edx = 0;
    asm volatile("int $0x1A" : "+a"(eax), "=c"(ecx), "=d"(edx) : : "memory");
    const uint32_t direct = (ecx & 0xFFFF) << 16 | (edx & 0xFFFF);
    print(direct - before <= 2 ? "int 1Ah: CX:DX is the BIOS tick count\r\n"
                               : "int 1Ah: CX:DX is not the BIOS tick count\r\n");
}

}  // namespace

// The DOS host as the table reaches it.
struct dos_host {
    // Through the pm32 client's call, as the host build's table goes.
    dpmi_table::result call(uint16_t ax, uint16_t bx, uint16_t cx, uint16_t dx) {
        dpmi_regs r{ax, bx, cx, dx, 0, 0, 0};
        dpmi_call(&r);
        return {r.carry != 0, uint16_t(r.eax), uint16_t(r.ecx), uint16_t(r.edx)};
    }
    dpmi_table::result simulate(uint8_t vector, uint16_t stack_words) {
        rm_call_regs regs{};
        uint32_t a = DPMI_SIMULATE_REAL_MODE_INTERRUPT, b = vector, c = stack_words;
        bool carry;
        asm volatile("int $0x31" : "+a"(a), "+b"(b), "+c"(c), "=@ccc"(carry) : "D"(&regs) : "memory");
        return {carry, uint16_t(a), 0, 0};
    }
    uint32_t limit_of(uint16_t selector) { return ::limit_of(selector); }
    uint32_t peekl(uint16_t selector, uint32_t offset) { return ::peekl(selector, offset); }
    void pokel(uint16_t selector, uint32_t offset, uint32_t value) { ::pokel(selector, offset, value); }
    void load_fs(uint16_t selector) { ::load_fs(selector); }
    uint16_t read_fs() { return ::read_fs(); }
    uint16_t linear_selector() { return ::linear_selector; }
    void print(const char* text) { dpmi_test::print(text); }
};

int main(int argc, char**) {
    if (argc == 2) {
        real_mode_calls();
        return 0;
    }
    dos_host host;
    dpmi_table::run(host);
    return 0;
}
