// Recurses as deep as its argument says, each call with a 256-byte frame
// (the default stack holds about 60 to 75 of them), then prints how deep it
// went. Deeper than the stack, the host must end it with "stack overflow" and
// exit status 255, whatever the depth: never a wrong result, a hang or a reset.
//
// With the argument `words` it asks 0300h to copy stack words instead, on a
// stack segment of its own that ends 64 bytes above ESP: 16 words fit, 64 do
// not, and the host must refuse those (8021h) rather than read past the limit.
#include <stdint.h>

#include "platform/dos/pm32/dpmi.h"
#include "tests/dos/probes/dpmi_print.h"

namespace {

[[gnu::noinline]] uint32_t recurse(uint32_t depth) {
    volatile uint8_t frame[240];
    frame[0] = uint8_t(depth);
    frame[sizeof frame - 1] = uint8_t(depth >> 8);
    const uint32_t below = depth > 1 ? recurse(depth - 1) : 0;
    return below + 1 + (frame[0] ^ uint8_t(depth)) + (frame[sizeof frame - 1] ^ uint8_t(depth >> 8));
}

uint32_t decimal(const char* text) {
    uint32_t value = 0;
    while (*text >= '0' && *text <= '9') value = value * 10 + uint32_t(*text++ - '0');
    return value;
}

constexpr uint8_t kGetDosVersion = 0x30;

uint16_t saved_stack;
rm_call_regs regs;

// int 31h 0300h (int 21h AH = 30h) with `words` stack words, SS = `stack`.
dpmi::result simulate_with_words(uint16_t stack, uint16_t words) {
    regs = rm_call_regs{};
    regs.eax = kGetDosVersion << 8;
    uint32_t a = DPMI_SIMULATE_REAL_MODE_INTERRUPT, b = INT_DOS, c = words;
    bool carry;
    asm volatile("movw %%ss, %[saved]\n\t"
                 "movw %w[stack], %%ss\n\t"
                 "int $0x31\n\t"
                 "movw %[saved], %%ss"
                 : "+a"(a), "+b"(b), "+c"(c), [saved] "=m"(saved_stack), "=@ccc"(carry)
                 : [stack] "r"(stack), "D"(&regs)
                 : "memory");
    return {carry, uint16_t(a), 0, 0};
}

void show(const char* what, const dpmi::result& r) {
    dpmi_test::print_carry(what, r.failed, r.ax);
    dpmi_test::print("\r\n");
}

int stack_words() {
    uint16_t data;
    asm("movw %%ds, %w0" : "=r"(data));
    const dpmi::result base = dpmi::get_segment_base(data);
    const uint16_t stack = dpmi::allocate_descriptors(1).ax;
    dpmi::call(DPMI_SET_SEGMENT_BASE, stack, base.cx, base.dx);
    uint32_t esp;
    asm volatile("movl %%esp, %0" : "=r"(esp));
    dpmi::set_segment_limit(stack, esp + 64);
    show("0300h 16 words inside the stack segment", simulate_with_words(stack, 16));
    show("0300h 64 words past its limit", simulate_with_words(stack, 64));
    dpmi::free_descriptor(stack);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && argv[1][0] == 'w') return stack_words();
    const uint32_t depth = argc == 2 ? decimal(argv[1]) : 1;
    const uint32_t reached = recurse(depth);
    dpmi_test::print("returned from depth ");
    dpmi_test::print_decimal(reached);
    dpmi_test::print("\r\n");
    return 0;
}
