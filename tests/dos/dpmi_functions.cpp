// Calls the DPMI host's int 31h functions with good and bad arguments and
// prints what came back: the carry flag, the error code, and what the
// descriptors hold afterwards. dpmi_functions.expected holds what the DPMI
// standard says each line must be.
#include <stdint.h>

#include "platform/dos/pm32/conventional_memory.h"
#include "platform/dos/pm32/dpmi.h"
#include "platform/pc_constants.h"
#include "platform/targets/pm32.h"
#include "tests/dos/dpmi_print.h"

using dpmi_test::print;
using dpmi_test::print_hex;

namespace {

// A linear address, so it is read through linear_selector.
constexpr uint32_t kBiosTickCount = 0x46C;
constexpr uint16_t kProgramCode = 0x28;  // the host's descriptors of the program itself
constexpr uint16_t kProgramData = 0x30;
// allocation() relies on this exact number: 15 must empty the table for the next request to find
// none left.
constexpr uint16_t kFreeSlots = 15;      // the host has 16; linear_selector holds one

void show(const char* label, const dpmi::result& r) {
    dpmi_test::print_carry(label, r.failed, r.ax);
    print("\r\n");
}

// LSL leaves its destination alone when the selector cannot be read, so the starting 0 is what
// such a selector yields. That is why limit is an in-out operand.
uint32_t limit_of(uint16_t selector) {
    uint32_t limit = 0;
    asm("lsl %w1, %0" : "+r"(limit) : "r"(selector) : "cc");
    return limit;
}

void show_limit(const char* label, uint16_t selector) {
    print(label);
    print(": limit ");
    print_hex(limit_of(selector), 8);
    print("\r\n");
}

// FS keeps the selector after the return; freeing() depends on that to free a selector that is
// still loaded.
void load_fs(uint16_t selector) { asm volatile("movw %w0, %%fs" : : "r"(selector)); }
uint16_t read_fs() {
    uint16_t s;
    asm volatile("movw %%fs, %w0" : "=r"(s));
    return s;
}
// Loads GS for the access and leaves the selector there, as pokel() does. The offset must lie
// within the segment's limit.
uint32_t peekl(uint16_t selector, uint32_t offset) {
    uint32_t value;
    asm volatile("movw %w1, %%gs\n\tmovl %%gs:(%2), %0" : "=r"(value) : "r"(selector), "r"(offset) : "memory");
    return value;
}
void pokel(uint16_t selector, uint32_t offset, uint32_t value) {
    asm volatile("movw %w0, %%gs\n\tmovl %2, %%gs:(%1)" : : "r"(selector), "r"(offset), "r"(value) : "memory");
}

// Empties the host's table, asks for one more, then gives everything back. It must run while the
// program holds no descriptor but linear_selector, and it ends with all its own freed.
void allocation() {
    show("0000h count 0", dpmi::allocate_descriptors(0));
    const dpmi::result all = dpmi::allocate_descriptors(kFreeSlots);
    show("0000h count 15", all);
    show("0000h count 1 with none left", dpmi::allocate_descriptors(1));
    // Selectors of neighbouring descriptors differ by 8, since the low three bits hold the table
    // and privilege. Each descriptor is freed by a call of its own.
    for (uint16_t i = 0; i < kFreeSlots; ++i) dpmi::free_descriptor(uint16_t(all.ax + 8 * i));
    const dpmi::result three = dpmi::allocate_descriptors(3);
    show("0000h count 3", three);
    bool fresh = true;
    for (uint16_t i = 0; i < 3; ++i) {
        const uint16_t s = uint16_t(three.ax + 8 * i);
        const dpmi::result base = dpmi::get_segment_base(s);
        // A successful base query shows that the selector is really allocated. Once false, fresh
        // stays false, but the loop goes on so that all three are freed.
        fresh = fresh && !base.failed && base.cx == 0 && base.dx == 0 && limit_of(s) == 0;
        dpmi::free_descriptor(s);
    }
    print(fresh ? "0000h count 3: three consecutive selectors, base 0, limit 0\r\n"
                : "0000h count 3: not three fresh consecutive selectors\r\n");
}

// Leaves s with base A0000h and limit FFFFh. After each limit call the limit is read back from the
// descriptor, so a refused call also shows what it left behind.
void limits_and_bases(uint16_t s) {
    show("0008h limit 0000FFFF", dpmi::set_segment_limit(s, 0xFFFF));
    show_limit("0008h limit 0000FFFF", s);
    // Above 1 MB a descriptor counts its limit in 4 KB pages, so the low 12 bits must be ones.
    // 100FFFh fits that form; 100000h below does not.
    show("0008h limit 00100FFF", dpmi::set_segment_limit(s, 0x100FFF));
    show_limit("0008h limit 00100FFF", s);
    show("0008h limit 00100000", dpmi::set_segment_limit(s, 0x100000));
    show_limit("0008h limit 00100000", s);
    show("0008h limit FFFFFFFF", dpmi::set_segment_limit(s, 0xFFFFFFFFu));
    show_limit("0008h limit FFFFFFFF", s);
    show("0008h selector 0000", dpmi::set_segment_limit(0, 0xFFFF));
    show("0008h program code selector", dpmi::set_segment_limit(kProgramCode, 0xFFFF));
    // The base goes in CX:DX, 000Ah:0000h. With a 4 GB limit the segment would run past the top of
    // the address space; the same base is tried again once the limit is 64 KB.
    show("0007h base 000A0000 under limit FFFFFFFF", dpmi::call(DPMI_SET_SEGMENT_BASE, s, 0x000A, 0x0000));
    dpmi::set_segment_limit(s, 0xFFFF);
    show("0007h base 000A0000 under limit 0000FFFF", dpmi::call(DPMI_SET_SEGMENT_BASE, s, 0x000A, 0x0000));
    const dpmi::result base = dpmi::get_segment_base(s);
    show("0006h", base);
    print("0006h: base ");
    print_hex(uint32_t(base.cx) << 16 | base.dx, 8);
    print("\r\n");
    // Writes at offset 10h through s and reads A0000h + 10h through linear_selector, so the two
    // agree only if the new base is in effect.
    pokel(s, 0x10, 0x12345678);
    print(peekl(linear_selector, 0xA0010) == 0x12345678 ? "0007h: the segment starts at A0000h\r\n"
                                                          : "0007h: the segment does not start at A0000h\r\n");
    show("0006h selector 0000", dpmi::get_segment_base(0));
    const dpmi::result own = dpmi::get_segment_base(kProgramData);
    // Below 640 KB and with the low four bits clear, the base can be written as a real-mode
    // segment, which is the base divided by 16.
    print(!own.failed && (uint32_t(own.cx) << 16 | own.dx) < 0xA0000 && (own.dx & 15) == 0
              ? "0006h program data: in conventional memory, on a paragraph\r\n"
              : "0006h program data: not in conventional memory on a paragraph\r\n");
}

// Takes over s, which is no longer valid on return. The first call must come while FS still holds
// s, and the later ones on s need it already freed.
void freeing(uint16_t s) {
    load_fs(s);
    show("0001h selector held in FS", dpmi::free_descriptor(s));
    print("0001h: FS afterwards ");
    print_hex(read_fs(), 4);
    print("\r\n");
    show("0001h the same selector again", dpmi::free_descriptor(s));
    show("0001h selector 0000", dpmi::free_descriptor(0));
    show("0001h program data selector", dpmi::free_descriptor(kProgramData));
    // Only the privilege bits differ from linear_selector, so this names the same descriptor.
    // real_mode_calls() still reads through linear_selector afterwards and needs it to stay
    // allocated.
    show("0001h selector with privilege 3", dpmi::free_descriptor(uint16_t(linear_selector | 3)));
    show("0008h freed selector", dpmi::set_segment_limit(s, 0xFFFF));
}

// 0300h with words from the protected-mode stack: a real-mode handler of our
// own, on a vector nothing uses, reads the two words above its iret frame.
void stack_words() {
    // From BP upward the stack holds BP at 0, IP at 2, CS at 4, FLAGS at 6, then the two passed
    // words at 8 and 10.
    static const uint8_t handler[] = {
        0x55,              // push bp
        0x89, 0xE5,        // mov bp, sp
        0x8B, 0x46, 0x08,  // mov ax, [bp+8]: above BP, IP, CS and FLAGS
        0x8B, 0x5E, 0x0A,  // mov bx, [bp+10]
        0x5D,              // pop bp
        0xCF,              // iret
    };
    constexpr uint8_t kVector = 0x60;
    // A real-mode vector is four bytes, offset in the low word and segment in the high word;
    // vector 60h lies at 180h. The old entry is saved here and put back after both calls.
    const uint32_t entry = kVector * 4;
    const uint32_t saved = peekl(linear_selector, entry);
    const pm32::real_address at = pm32::real_address_of(handler);
    pokel(linear_selector, entry, uint32_t(at.segment) << 16 | at.offset);

    rm_call_regs regs{};
    uint32_t a = DPMI_SIMULATE_REAL_MODE_INTERRUPT, b = kVector, c = 2;
    bool carry;
    asm volatile("pushw $0x1234\n\tpushw $0x5678\n\tint $0x31\n\taddl $4, %%esp"
                 : "+a"(a), "+b"(b), "+c"(c), "=@ccc"(carry) : "D"(&regs) : "memory");
    show("0300h with 2 stack words", {carry, uint16_t(a), 0, 0});
    print("0300h with 2 stack words: the handler read ");
    // The word pushed last lies lowest, so AX should hold 5678h and BX 1234h.
    print_hex(regs.eax & 0xFFFF, 4);
    print(" and ");
    print_hex(regs.ebx & 0xFFFF, 4);
    print("\r\n");
    // The call above may have changed all three registers, so they are set again. No words are
    // pushed for this count.
    a = DPMI_SIMULATE_REAL_MODE_INTERRUPT, b = kVector, c = 65;
    asm volatile("int $0x31" : "+a"(a), "+b"(b), "+c"(c), "=@ccc"(carry) : "D"(&regs) : "memory");
    show("0300h with 65 stack words", {carry, uint16_t(a), 0, 0});
    pokel(linear_selector, entry, saved);
}

void real_mode_calls() {
    rm_call_regs regs{};
    regs.eax = 0;  // int 1Ah AH = 0: the BIOS tick count in CX:DX
    // Read before the interrupt, so the BIOS count can only be equal or slightly ahead. The
    // difference is unsigned: a smaller count would turn into a huge one and fail the test.
    const uint32_t before = peekl(linear_selector, kBiosTickCount);
    show("0300h int 1Ah", dpmi::simulate_interrupt(0x1A, &regs));
    const uint32_t ticks = (regs.ecx & 0xFFFF) << 16 | (regs.edx & 0xFFFF);
    print(ticks - before <= 1 ? "0300h int 1Ah: CX:DX is the BIOS tick count\r\n"
                              : "0300h int 1Ah: CX:DX is not the BIOS tick count\r\n");
    stack_words();

    // Any other software interrupt goes to real mode with the general registers.
    uint32_t eax = 0, ecx = 0, edx = 0;
    // EAX is 0, so AH selects the same tick count function. The results come back in the low
    // halves of ECX and EDX, hence the masks.
    asm volatile("int $0x1A" : "+a"(eax), "=c"(ecx), "=d"(edx) : : "memory");
    const uint32_t direct = (ecx & 0xFFFF) << 16 | (edx & 0xFFFF);
    // Still measured from the first reading, with the calls of stack_words() in between, so one
    // more tick is allowed than above.
    print(direct - before <= 2 ? "int 1Ah: CX:DX is the BIOS tick count\r\n"
                               : "int 1Ah: CX:DX is not the BIOS tick count\r\n");
}

}  // namespace

// The order matters: allocation() needs the table free, then one descriptor is set up by
// limits_and_bases() and given back by freeing(). The last two lines print the host's answer to
// functions it does not provide.
int main() {
    allocation();
    const dpmi::result s = dpmi::allocate_descriptors(1);
    limits_and_bases(s.ax);
    freeing(s.ax);
    real_mode_calls();
    show("0200h (not served)", dpmi::call(0x0200, 0, 0x10));
    show("AAAAh (no such function)", dpmi::call(0xAAAA));
    return 0;
}
