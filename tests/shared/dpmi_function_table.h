// int 31h with good and bad arguments, one line per answer: the carry flag,
// the error code, and what the descriptors hold afterwards. The same sequence
// runs against the DOS host in DOSBox (tests/dos/probes/dpmi_functions.cpp) and
// against the emulated one (tests/suites/dpmi_functions_test.cpp); both must print
// tests/dos/probes/dpmi_functions.expected exactly.
//
// `Host` reaches one of them:
//   result call(uint16_t ax, uint16_t bx, uint16_t cx, uint16_t dx)  int 31h
//   result simulate(uint8_t vector, uint16_t stack_words)  0300h, AX = 0 in the structure
//   uint32_t limit_of(uint16_t selector)       as LSL reads it, 0 for no segment
//   uint32_t peekl(uint16_t selector, uint32_t offset), void pokel(selector, offset, value)
//   void load_fs(uint16_t selector), uint16_t read_fs()
//   uint16_t linear_selector()
//   void print(const char* text)
#pragma once
#include <stdint.h>

#include "pc/constants.h"

namespace dpmi_table {

struct result {
    bool failed;  // the carry flag
    uint16_t ax;  // selector, or the error code
    uint16_t cx, dx;
};

constexpr uint16_t kProgramCode = 0x28;  // the host's descriptors of the program itself
constexpr uint16_t kProgramData = 0x30;
constexpr uint16_t kFreeSlots = 15;      // the host has 16; linear_selector holds one

template <class Host>
class sequence {
public:
    explicit sequence(Host& host) : h(host) {}

    void run() {
        allocation();
        const result s = allocate(1);
        limits_and_bases(s.ax);
        freeing(s.ax);
        access_rights();
        show("0300h int 1Ah", h.simulate(0x1A, 0));
        show("0300h with 65 stack words", h.simulate(0x1A, 65));
        show("0202h (not served)", h.call(0x0202, 0, 0x10, 0));
        show("0800h (not served)", h.call(0x0800, 0, 0, 0));
        show("AAAAh (no such function)", h.call(0xAAAA, 0, 0, 0));
    }

private:
    Host& h;

    void hex(uint32_t value, unsigned digits) {
        char text[9];
        for (unsigned i = 0; i < digits; ++i) text[i] = "0123456789ABCDEF"[(value >> (4 * (digits - 1 - i))) & 15];
        text[digits] = 0;
        h.print(text);
    }

    void show(const char* label, const result& r) {
        h.print(label);
        h.print(r.failed ? ": carry 1, error " : ": carry 0");
        if (r.failed) hex(r.ax, 4);
        h.print("\r\n");
    }

    void show_limit(const char* label, uint16_t selector) {
        h.print(label);
        h.print(": limit ");
        hex(h.limit_of(selector), 8);
        h.print("\r\n");
    }

    result allocate(uint16_t count) { return h.call(DPMI_ALLOCATE_DESCRIPTORS, 0, count, 0); }
    result free(uint16_t selector) { return h.call(DPMI_FREE_DESCRIPTOR, selector, 0, 0); }
    result set_limit(uint16_t selector, uint32_t limit) {
        return h.call(DPMI_SET_SEGMENT_LIMIT, selector, uint16_t(limit >> 16), uint16_t(limit));
    }
    result get_base(uint16_t selector) { return h.call(DPMI_GET_SEGMENT_BASE, selector, 0, 0); }

    void allocation() {
        show("0000h count 0", allocate(0));
        const result all = allocate(kFreeSlots);
        show("0000h count 15", all);
        show("0000h count 1 with none left", allocate(1));
        for (uint16_t i = 0; i < kFreeSlots; ++i) free(uint16_t(all.ax + 8 * i));
        const result three = allocate(3);
        show("0000h count 3", three);
        bool fresh = true;
        for (uint16_t i = 0; i < 3; ++i) {
            const uint16_t s = uint16_t(three.ax + 8 * i);
            const result base = get_base(s);
            fresh = fresh && !base.failed && base.cx == 0 && base.dx == 0 && h.limit_of(s) == 0;
            free(s);
        }
        h.print(fresh ? "0000h count 3: three consecutive selectors, base 0, limit 0\r\n"
                      : "0000h count 3: not three fresh consecutive selectors\r\n");
        h.print("0000h count 3: the first is ");
        hex(three.ax, 4);
        h.print(" (linear_selector ");
        hex(h.linear_selector(), 4);
        h.print(")\r\n");
    }

    void limits_and_bases(uint16_t s) {
        show("0008h limit 0000FFFF", set_limit(s, 0xFFFF));
        show_limit("0008h limit 0000FFFF", s);
        show("0008h limit 00100FFF", set_limit(s, 0x100FFF));
        show_limit("0008h limit 00100FFF", s);
        show("0008h limit 00100000", set_limit(s, 0x100000));
        show_limit("0008h limit 00100000", s);
        show("0008h limit FFFFFFFF", set_limit(s, 0xFFFFFFFFu));
        show_limit("0008h limit FFFFFFFF", s);
        show("0008h selector 0000", set_limit(0, 0xFFFF));
        show("0008h program code selector", set_limit(kProgramCode, 0xFFFF));
        show("0007h base 000A0000 under limit FFFFFFFF", h.call(DPMI_SET_SEGMENT_BASE, s, 0x000A, 0x0000));
        set_limit(s, 0xFFFF);
        show("0007h base 000A0000 under limit 0000FFFF", h.call(DPMI_SET_SEGMENT_BASE, s, 0x000A, 0x0000));
        const result base = get_base(s);
        show("0006h", base);
        h.print("0006h: base ");
        hex(uint32_t(base.cx) << 16 | base.dx, 8);
        h.print("\r\n");
        h.pokel(s, 0x10, 0x12345678);
        h.print(h.peekl(h.linear_selector(), 0xA0010) == 0x12345678 ? "0007h: the segment starts at A0000h\r\n"
                                                                    : "0007h: the segment does not start at A0000h\r\n");
        show("0006h selector 0000", get_base(0));
        const result own = get_base(kProgramData);
        // Conventional memory below the adapters (the emulated PC) or above
        // 1 MB (the DOS host loads the image there): never the adapters' area.
        const uint32_t own_base = uint32_t(own.cx) << 16 | own.dx;
        h.print(!own.failed && (own_base < 0xA0000 || own_base >= 0x100000) && (own.dx & 15) == 0
                    ? "0006h program data: on a paragraph, outside the adapters' area\r\n"
                    : "0006h program data: not on a paragraph outside the adapters' area\r\n");
    }

    result set_rights(uint16_t selector, uint8_t rights, uint8_t extended) {
        return h.call(DPMI_SET_ACCESS_RIGHTS, selector, uint16_t(extended << 8 | rights), 0);
    }

    // 0009h: a 32-bit data descriptor (what a client makes of a fresh one)
    // keeps its limit; privilege 3, a system segment and CH's reserved bit
    // are refused, as are selectors int 31h did not hand out.
    void access_rights() {
        const uint16_t s = allocate(1).ax;
        set_limit(s, 0xFFFF);
        show("0009h data, 32-bit", set_rights(s, 0x92, 0x40));
        show_limit("0009h data, 32-bit", s);
        show("0009h privilege 3", set_rights(s, 0xF2, 0x40));
        show("0009h a system segment", set_rights(s, 0x89, 0x00));
        show("0009h reserved bit of CH", set_rights(s, 0x92, 0x60));
        show("0009h selector 0000", set_rights(0, 0x92, 0x40));
        show("0009h program code selector", set_rights(kProgramCode, 0x9A, 0x40));
        free(s);
    }

    void freeing(uint16_t s) {
        h.load_fs(s);
        show("0001h selector held in FS", free(s));
        h.print("0001h: FS afterwards ");
        hex(h.read_fs(), 4);
        h.print("\r\n");
        show("0001h the same selector again", free(s));
        show("0001h selector 0000", free(0));
        show("0001h program data selector", free(kProgramData));
        show("0001h selector with privilege 3", free(uint16_t(h.linear_selector() | 3)));
        show("0008h freed selector", set_limit(s, 0xFFFF));
    }
};

template <class Host>
void run(Host& host) {
    sequence<Host>(host).run();
}

}  // namespace dpmi_table
