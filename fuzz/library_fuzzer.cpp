// libFuzzer target for one target's library: the input is decoded into a
// sequence of library calls with arbitrary arguments, raw interrupts with
// arbitrary registers and raw port accesses, and after every call the whole
// emulated megabyte and the state of the devices and the library (DAC,
// palette[], mouse and driver, video mode, CMOS, descriptors) are compared
// with a model of what that call may change. Faults the model predicts (an
// access beyond the machine's memory, the frame with no linear_selector) must
// come, and end the input as they end a program; a difference, a missing or
// unexpected fault, or a sanitizer report stops the run with the input.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "emu/fault.h"
#include "emu/machine.h"
#include "exact_shapes.h"
#include "gfx13/frame_buffer.h"
#include "gfx13/gfx13.h"
#include "device_model.h"
#include "keyboard/keyboard.h"
#include "memory_model.h"
#include "meminfo/meminfo.h"
#include "mouse/mouse.h"
#include "platform/host/startup.h"
#include "platform/memory.h"
#include "platform/target.h"
#include "raw_interrupt.h"
#include "target_address.h"

namespace {

constexpr int kMostCallsPerInput = 128;

emu::Machine& m() { return emu::machine(); }

[[noreturn]] void fail(const std::string& call, const std::string& what) {
    std::fprintf(stderr, "gfx13 fuzz (%s): after %s: %s\n", GFX13_TARGET_NAME, call.c_str(), what.c_str());
    std::abort();
}

// A fault of the machine ends the program; where the fuzzer allows one, it
// comes back here as an exception instead, so that the run can check it was
// the fault the model predicted.
struct MachineFault {
    std::string what;
};
bool faults_caught = false;

void on_fault(const std::string& what) {
    if (faults_caught) throw MachineFault{what};
    fail("a call", "the machine faulted: " + what);
}

// Memory the access operations leave alone: the vector table and the BIOS
// data area (the services' vectors, the driver's), the service entry points
// at 0070h, and the BIOS at F0000h.
bool reserved(uint32_t linear) { return linear < 0x800 || (linear >= 0xF0000 && linear < 0x100000); }

// Coordinates near the frame are worth more than the rest of the range.
uint16_t coordinate(FuzzedDataProvider& in) {
    return in.ConsumeBool() ? in.ConsumeIntegralInRange<uint16_t>(0, 420) : in.ConsumeIntegral<uint16_t>();
}

std::string args(std::initializer_list<long> values) {
    std::string s = "(";
    for (long v : values) s += (s.size() > 1 ? ", " : "") + std::to_string(v);
    return s + ")";
}

// Frame offset o of an access operation, byte i of the value: protected mode
// addresses linearly, real mode wraps inside segment A000h.
uint32_t access_byte(uint16_t offset, unsigned i) {
    if (target::protected_mode) return uint32_t(VIDEO_LINEAR_BASE) + offset + i;
    return uint32_t(VIDEO_LINEAR_BASE) + uint16_t(offset + i);
}

// The video BIOS fills its ROM font at its first call; the model starts from
// the machine as it is after that.
emu::Machine& with_rom_font(emu::Machine& machine) {
    machine.video.ensure_rom_font();
    return machine;
}

class Run {
public:
    explicit Run(FuzzedDataProvider& in) : in_(in), model_(with_rom_font(m()).memory.bytes()) { devices_.take(m()); }

    // false once a fault has ended the program.
    bool going() const { return !stopped_; }

    void step() {
        const uint8_t op = in_.ConsumeIntegralInRange<uint8_t>(0, 43);
        const uint8_t colour = in_.ConsumeIntegral<uint8_t>();
        switch (op) {
        case 0:
            if (frame_call("clear_screen" + args({colour}), no_selector_, [&] { clear_screen(colour); })) {
                model_.clear(colour);
                check("clear_screen" + args({colour}));
            }
            return;
        case 1: case 2: return pixel(op == 2, colour);
        case 3: case 4: return read_pixel(op == 4);
        case 5: {
            const uint16_t x1 = coordinate(in_), y1 = coordinate(in_), x2 = coordinate(in_), y2 = coordinate(in_);
            return shape("draw_line" + args({x1, y1, x2, y2, colour}), exact::line(x1, y1, x2, y2), colour,
                         [&] { draw_line(x1, y1, x2, y2, colour); });
        }
        case 6: case 7: {
            const uint16_t fixed = coordinate(in_), a = coordinate(in_), b = coordinate(in_);
            if (op == 6)
                return shape("draw_hline" + args({fixed, a, b, colour}), exact::rectangle(a, fixed, b, fixed, true),
                             colour, [&] { draw_hline(fixed, a, b, colour); });
            return shape("draw_vline" + args({fixed, a, b, colour}), exact::rectangle(fixed, a, fixed, b, true), colour,
                         [&] { draw_vline(fixed, a, b, colour); });
        }
        case 8: case 9: {
            const uint16_t x1 = coordinate(in_), y1 = coordinate(in_), x2 = coordinate(in_), y2 = coordinate(in_);
            return shape((op == 8 ? "draw_rect" : "fill_rect") + args({x1, y1, x2, y2, colour}),
                         exact::rectangle(x1, y1, x2, y2, op == 9), colour, [&] {
                             if (op == 8) draw_rect(x1, y1, x2, y2, colour); else fill_rect(x1, y1, x2, y2, colour);
                         });
        }
        case 10: case 11: {
            const uint16_t x0 = coordinate(in_), y0 = coordinate(in_);
            const uint16_t r = in_.ConsumeBool() ? in_.ConsumeIntegralInRange<uint16_t>(0, 250) : in_.ConsumeIntegral<uint16_t>();
            if (op == 10)
                return shape("draw_circle" + args({x0, y0, r, colour}), exact::circle_outline(x0, y0, r), colour,
                             [&] { draw_circle(x0, y0, r, colour); });
            return shape("fill_circle_outside" + args({x0, y0, r, colour}), exact::circle_outside(x0, y0, r), colour,
                         [&] { fill_circle_outside(x0, y0, r, colour); });
        }
        case 12: case 13: case 14: return poke(op - 12);
        case 15: return peek();
        case 16: case 17: case 18: case 19: return palette_call(op);
        case 20: case 21: case 22: case 23: return mouse_call(op);
        case 24: set_mode13(); mode_set(VIDEO_SET_MODE_13H); return check("set_mode13");
        case 25: set_textmode(); mode_set(VIDEO_SET_MODE_TEXT); return check("set_textmode");
        case 26: case 27: case 28: case 29: return raw(op);
        case 30: return hand_on_the_mouse();
        case 31: return pages();
        case 32: case 33: return port(op == 33);
        case 34: return poke_anywhere();
        case 35: return peek_anywhere();
        case 36: return text(colour);
        case 37: return copy_buffer();
        case 38: case 39: return frame_buffer(op == 38);
        case 40: return type_a_key();
        case 41: return input_status();
        case 42: return keyboard_call();
        default: return lose_linear_selector();
        }
    }

private:
    // The driver draws its pointer into the frame in mode 13h and puts back
    // what it covered: the boxes where it was before a mouse call (or move)
    // and where it is after are the driver's to change, and are taken from
    // the machine; every other byte must be as the model has it.
    struct PointerBox {
        int left, top;
    };
    PointerBox pointer_box() {
        const emu::MouseDriver& d = m().mouse;
        return {int(d.x() / 2) - d.pointer_shape().hot_x, int(d.y()) - d.pointer_shape().hot_y};
    }
    void take_pointer_box(PointerBox box) {
        constexpr int kSize = int(emu::MouseDriver::kPointerSize);
        const int left = std::max(box.left, 0), right = std::min(box.left + kSize, 320);
        if (left >= right) return;
        for (int y = std::max(box.top, 0); y < std::min(box.top + kSize, 200); ++y)
            model_.take(m().memory.bytes(), VIDEO_LINEAR_BASE + uint32_t(y) * 320 + uint32_t(left), uint32_t(right - left));
    }
    std::optional<PointerBox> pointer_before_;

    void check(const std::string& call) {
        if (pointer_before_) {
            take_pointer_box(*pointer_before_);
            take_pointer_box(pointer_box());
            pointer_before_.reset();
        }
        // The BIOS's timer handler counts the time of day (and its midnight
        // flag) at the machine's time, whatever the call: those are the
        // machine's.
        model_.take(m().memory.bytes(), BIOS_DATA_SEGMENT * PARAGRAPH_BYTES + BDA_TICK_COUNT, 5);
        const long at = model_.first_difference(m().memory.bytes());
        if (at >= 0) {
            char text[160];
            std::snprintf(text, sizeof text, "linear %05lXh holds %02Xh, the model %02Xh", at,
                          unsigned(m().memory.bytes()[at]), unsigned(model_.at(uint32_t(at))));
            fail(call, text);
        }
        if (const std::string d = devices_.first_difference(m()); !d.empty()) fail(call, d);
    }

    // Runs a call that faults exactly when `fault_expected`; a fault ends the
    // input, with memory and devices as they were. true if it ran through:
    // the caller moves the model and checks.
    template <class F>
    bool frame_call(const std::string& call, bool fault_expected, F&& f) {
        std::string fault;
        faults_caught = true;
        try {
            f();
        } catch (const MachineFault& e) {
            fault = e.what.empty() ? "(no message)" : e.what;
        }
        faults_caught = false;
        if (!fault.empty() && !fault_expected) fail(call, "the machine faulted: " + fault);
        if (fault.empty() && fault_expected) fail(call, "no fault, though the access leads nowhere");
        if (fault.empty()) return true;
        check(call);  // the faulting access changed nothing
        stopped_ = true;
        return false;
    }

    template <class F>
    void shape(const std::string& call, const std::vector<Pixel>& pixels, uint8_t colour, F&& f) {
        if (!frame_call(call, no_selector_ && !pixels.empty(), f)) return;
        model_.draw(pixels, colour);
        check(call);
    }

    // Without linear_selector, a pm32 frame access goes through the null
    // selector; an _ns call uses FS as the last call left it.
    bool frame_faults(bool ns) const { return ns ? !platform_fs_usable() : no_selector_; }
    static bool platform_fs_usable() {
        if constexpr (target::protected_mode) return platform::fs.usable;
        return true;
    }

    void mode_set(uint8_t al) {
        model_.set_mode(al);
        devices_.video_mode = al & 0x7F;
        devices_.take_dac(m());  // a mode set loads its colours
    }

    void pixel(bool ns, uint8_t colour) {
        const uint16_t x = coordinate(in_), y = coordinate(in_);
        const bool on = exact::on_screen(x, y);
        const std::string call = (ns ? "put_pixel_ns" : "put_pixel") + args({x, y, colour});
        if (!frame_call(call, on && frame_faults(ns), [&] {
                if (ns) put_pixel_ns(x, y, colour); else put_pixel(x, y, colour);
            }))
            return;
        if (on) model_.draw({{x, y}}, colour);
        check(call);
    }

    void read_pixel(bool ns) {
        const uint16_t x = coordinate(in_), y = coordinate(in_);
        const bool on = exact::on_screen(x, y);
        const std::string call = (ns ? "get_pixel_ns" : "get_pixel") + args({x, y});
        uint8_t got = 0;
        if (!frame_call(call, on && frame_faults(ns), [&] { got = ns ? get_pixel_ns(x, y) : get_pixel(x, y); })) return;
        const uint8_t expected = on ? model_.frame(x, y) : 0;
        if (got != expected) fail(call, "returned " + std::to_string(got) + ", not " + std::to_string(expected));
    }

    // The access operations at any offset of the 64 KB window at A000h.
    void poke(int kind) {
        const uint16_t offset = in_.ConsumeIntegral<uint16_t>();
        const uint32_t value = in_.ConsumeIntegral<uint32_t>();
        const unsigned width = kind == 0 ? 1 : kind == 1 || !GFX13_HAS_FAR_LONG ? 2 : 4;
        const std::string call = "far_poke width " + std::to_string(width) + args({offset, long(value)});
        if (!frame_call(call, no_selector_, [&] {
                if (width == 1) target::pokeb(offset, uint8_t(value));
                if (width == 2) target::pokew(offset, uint16_t(value));
#if GFX13_HAS_FAR_LONG
                if (width == 4) far_pokel(FRAME_ADDRESS(offset), value);
#endif
            }))
            return;
        for (unsigned i = 0; i < width; ++i) model_.at(access_byte(offset, i)) = uint8_t(value >> (8 * i));
        check(call);
    }

    void peek() {
        const uint16_t offset = in_.ConsumeIntegral<uint16_t>();
        const unsigned width = GFX13_HAS_FAR_LONG ? 1u << in_.ConsumeIntegralInRange(0, 2) : 1u << in_.ConsumeIntegralInRange(0, 1);
        const std::string call = "far_peek width " + std::to_string(width) + args({offset});
        uint32_t got = 0;
        if (!frame_call(call, no_selector_, [&] {
                if (width == 1) got = target::peekb(offset);
                if (width == 2) got = target::peekw(offset);
#if GFX13_HAS_FAR_LONG
                if (width == 4) got = far_peekl(FRAME_ADDRESS(offset));
#endif
            }))
            return;
        uint32_t expected = 0;
        for (unsigned i = 0; i < width; ++i) expected |= uint32_t(model_.at(access_byte(offset, i))) << (8 * i);
        if (got != expected) fail(call, "returned " + std::to_string(got) + ", not " + std::to_string(expected));
        check(call);
    }

    // An address anywhere: on pm32 a linear address, from the vector table
    // to past the end of the machine (which faults); in real mode any
    // segment:offset, wrapping at 64 KB in the segment and at 1 MB.
    struct Place {
        uint16_t segment = 0;
        uint32_t offset = 0;  // pm32: the linear address
        unsigned width = 1;
        std::vector<uint32_t> bytes;  // linear address of each byte; empty: beyond the machine
        bool faults = false;
    };
    Place place() {
        Place p;
        p.width = GFX13_HAS_FAR_LONG ? 1u << in_.ConsumeIntegralInRange(0, 2) : 1u << in_.ConsumeIntegralInRange(0, 1);
        if constexpr (target::protected_mode) {
            switch (in_.ConsumeIntegralInRange(0, 2)) {
            case 0: p.offset = in_.ConsumeIntegralInRange<uint32_t>(0, 0xFFFFF); break;
            case 1: p.offset = in_.ConsumeIntegralInRange<uint32_t>(0xFFFF0, 0x10000F); break;  // the end
            default: p.offset = in_.ConsumeIntegral<uint32_t>(); break;
            }
            // The access operations load FS with linear_selector themselves.
            p.faults = no_selector_ || uint64_t(p.offset) + p.width > emu::Memory::kSize;
            if (!p.faults)
                for (unsigned i = 0; i < p.width; ++i) p.bytes.push_back(p.offset + i);
        } else {
            p.segment = in_.ConsumeIntegral<uint16_t>();
            p.offset = in_.ConsumeIntegral<uint16_t>();
            for (unsigned i = 0; i < p.width; ++i)
                p.bytes.push_back(((uint32_t(p.segment) << 4) + uint16_t(p.offset + i)) & (emu::Memory::kSize - 1));
        }
        return p;
    }
    bool leaves_alone(const Place& p) const {
        for (uint32_t b : p.bytes)
            if (reserved(b)) return false;
        return true;
    }
    std::string named(const char* what, const Place& p) const {
        return std::string(what) + " width " + std::to_string(p.width) + args({p.segment, long(p.offset)});
    }

    void poke_anywhere() {
        const Place p = place();
        const uint32_t value = in_.ConsumeIntegral<uint32_t>();
        if (!leaves_alone(p)) return;
        const std::string call = named("far_poke anywhere", p) + " value " + std::to_string(value);
        if (!frame_call(call, p.faults, [&] {
#if GFX13_SPLIT_FAR_ADDRESS
                if (p.width == 1) far_pokeb(p.segment, uint16_t(p.offset), uint8_t(value));
                if (p.width == 2) far_pokew(p.segment, uint16_t(p.offset), uint16_t(value));
#else
                const uint32_t address = target::protected_mode ? p.offset : uint32_t(p.segment) << 16 | p.offset;
                if (p.width == 1) far_pokeb(address, uint8_t(value));
                if (p.width == 2) far_pokew(address, uint16_t(value));
                if (p.width == 4) far_pokel(address, value);
#endif
            }))
            return;
        for (unsigned i = 0; i < p.bytes.size(); ++i) model_.at(p.bytes[i]) = uint8_t(value >> (8 * i));
        check(call);
    }

    void peek_anywhere() {
        const Place p = place();
        const std::string call = named("far_peek anywhere", p);
        uint32_t got = 0;
        if (!frame_call(call, p.faults, [&] {
#if GFX13_SPLIT_FAR_ADDRESS
                if (p.width == 1) got = far_peekb(p.segment, uint16_t(p.offset));
                if (p.width == 2) got = far_peekw(p.segment, uint16_t(p.offset));
#else
                const uint32_t address = target::protected_mode ? p.offset : uint32_t(p.segment) << 16 | p.offset;
                if (p.width == 1) got = far_peekb(address);
                if (p.width == 2) got = far_peekw(address);
                if (p.width == 4) got = far_peekl(address);
#endif
            }))
            return;
        uint32_t expected = 0;
        for (unsigned i = 0; i < p.bytes.size(); ++i) expected |= uint32_t(model_.at(p.bytes[i])) << (8 * i);
        if (got != expected) fail(call, "returned " + std::to_string(got) + ", not " + std::to_string(expected));
        check(call);
    }

    // The palette moves between the shadow table and the DAC: no memory
    // changes, and each call is its fixed port sequence.
    void palette_call(uint8_t op) {
        const uint8_t index = in_.ConsumeIntegral<uint8_t>();
        for (int n = in_.ConsumeIntegralInRange(0, 4); n > 0; --n) {
            const int entry = in_.ConsumeIntegralInRange(0, PALETTE_ENTRIES - 1), c = in_.ConsumeIntegralInRange(0, 2);
            palette[entry][c] = devices_.shadow[entry][c] = in_.ConsumeIntegral<uint8_t>();
        }
        fuzz::DacModel& dac = devices_.dac;
        const bool one = op == 16 || op == 18;
        // Entry 255 has no place in the table: the single-entry calls ignore it.
        if (one && index == PALETTE_ENTRIES) {
            if (op == 16) set_palette_entry(index); else get_palette_entry(index);
            return check((op == 16 ? "set_palette_entry" : "get_palette_entry") + args({index}));
        }
        const unsigned first = one ? index : 0, last = one ? index : PALETTE_ENTRIES - 1;
        dac.mask = 0xFF;
        if (op == 16 || op == 17) {
            dac.write_index(uint8_t(first));
            for (unsigned i = first; i <= last; ++i)
                for (unsigned c = 0; c < 3; ++c) dac.write_data(devices_.shadow[i][c]);
        } else {
            dac.read_index(uint8_t(first));
            for (unsigned i = first; i <= last; ++i)
                for (unsigned c = 0; c < 3; ++c) devices_.shadow[i][c] = dac.read_data();
        }
        switch (op) {
        case 16: set_palette_entry(index); return check("set_palette_entry" + args({index}));
        case 17: set_palette(); return check("set_palette");
        case 18: get_palette_entry(index); return check("get_palette_entry" + args({index}));
        default: get_palette(); return check("get_palette");
        }
    }

    // Whether interrupt 33h leads to a driver, as the library decides it:
    // not through a null vector, nor one that leads to a bare IRET.
    emu::FarPointer mouse_vector() {
        const uint32_t v = 4u * INT_MOUSE;
        return {uint16_t(model_.at(v + 2) | model_.at(v + 3) << 8), uint16_t(model_.at(v) | model_.at(v + 1) << 8)};
    }
    bool vector_null() {
        const emu::FarPointer v = mouse_vector();
        return v.segment == 0 && v.offset == 0;
    }
    bool driver_found() {
        const emu::FarPointer v = mouse_vector();
        return !vector_null() && model_.at(((uint32_t(v.segment) << 4) + v.offset) & (emu::Memory::kSize - 1)) != 0xCF;
    }
    // Function ax of interrupt 33h as the driver answers it.
    void driver_hears(uint16_t ax) {
        fuzz::MouseModel& mouse = devices_.mouse;
        if (!mouse.installed) return;
        if (ax == 0) mouse.driver_reset();
        if (ax == 1) mouse.show();
        if (ax == 2) mouse.hide();
    }

    void mouse_call(uint8_t op) {
        fuzz::MouseModel& mouse = devices_.mouse;
        pointer_before_ = pointer_box();
        // On pm32 without linear_selector the vector cannot be read: the
        // calls that look at it first do nothing; the reset's own reading is
        // its business, and only its outcome is taken.
        const bool sees_vector = !no_selector_;
        const bool answers = sees_vector && driver_found();
        switch (op) {
        case 20:
            mouse_reset();
            if (!sees_vector) {
                devices_.take_mouse(m());
            } else if (vector_null()) {
                mouse.present = 0;
            } else {
                driver_hears(0);
                mouse.present = answers && mouse.installed ? 0xFFFE : 0;
            }
            return check("mouse_reset");
        case 21:
            mouse_show();
            if (answers) driver_hears(1);
            return check("mouse_show");
        case 22:
            mouse_hide();
            if (answers) driver_hears(2);
            return check("mouse_hide");
        default:
            mouse_poll();
            if (answers && mouse.installed) mouse.polled();
            return check("mouse_poll");
        }
    }

    void raw(uint8_t op) {
        static const uint8_t numbers[] = {INT_VIDEO_BIOS, INT_DOS, INT_DPMI, INT_MOUSE};
        const std::vector<uint32_t> blocks_before = fuzz::dos_control_blocks(m().memory.bytes());
        const bool in_mode13h = m().video.mode() == emu::VideoBios::kMode13h;
        if (numbers[op - 26] == INT_MOUSE) pointer_before_ = pointer_box();
        const fuzz::RawCall call = fuzz::raw_interrupt(numbers[op - 26], in_);
        const uint8_t function = uint8_t(call.ax >> 8);
        if (call.number == INT_VIDEO_BIOS && function == 0x00) mode_set(uint8_t(call.ax));
        // Teletype in mode 13h draws into the frame and moves page 0's cursor.
        if (call.number == INT_VIDEO_BIOS && function == VIDEO_TELETYPE && in_mode13h) {
            model_.take(m().memory.bytes(), VIDEO_LINEAR_BASE, FRAME_BYTES);
            model_.take(m().memory.bytes(), emu::VideoBios::kBiosDataArea + emu::VideoBios::kCursorPositions, 2);
        }
        // The memory functions write control blocks of the chain, before or after.
        if (call.number == INT_DOS &&
            (function == DOS_ALLOCATE_MEMORY || function == DOS_FREE_MEMORY || function == DOS_RESIZE_MEMORY)) {
            for (const uint32_t at : blocks_before) model_.take(m().memory.bytes(), at, 16);
            for (const uint32_t at : fuzz::dos_control_blocks(m().memory.bytes())) model_.take(m().memory.bytes(), at, 16);
        }
        if (call.number == INT_DPMI) devices_.take_descriptors(m());
        if (call.number == INT_MOUSE) driver_hears(call.ax);
        check("interrupt " + std::to_string(call.number) + " AX " + std::to_string(call.ax) + " BX " +
              std::to_string(call.bx) + " CX " + std::to_string(call.cx) + " DX " + std::to_string(call.dx));
    }

    // What the user and the DOS configuration do to the mouse between calls.
    void hand_on_the_mouse() {
        fuzz::MouseModel& mouse = devices_.mouse;
        switch (in_.ConsumeIntegralInRange(0, 3)) {
        case 0: {
            const bool on = in_.ConsumeBool();
            m().mouse.set_installed(on);
            mouse.installed = on;
            model_.set_vector(INT_MOUSE, on ? emu::MouseDriver::kEntry : emu::VectorTable::kIretEntry);
            break;
        }
        case 1: {
            const uint16_t x = in_.ConsumeIntegral<uint16_t>(), y = in_.ConsumeIntegral<uint16_t>();
            pointer_before_ = pointer_box();
            m().mouse.set_position(x, y);
            mouse.move_to(x, y);
            break;
        }
        case 2: {
            const uint16_t buttons = in_.ConsumeIntegral<uint16_t>();
            m().mouse.set_buttons(buttons);
            mouse.buttons = buttons;
            break;
        }
        default:  // a null vector, as on a machine that never had a driver
            m().vectors.set(INT_MOUSE, {0, 0});
            model_.set_vector(INT_MOUSE, {0, 0});
            mouse.installed = false;  // the driver is there only while its vector leads to it
            break;
        }
        check("a change of the mouse");
    }

    void pages() {
        const uint16_t got = memory_pages();
        devices_.cmos_index = 0x18;
        const uint16_t expected = devices_.memory_pages_expected();
        if (got != expected) fail("memory_pages", "returned " + std::to_string(got) + ", not " + std::to_string(expected));
        check("memory_pages");
    }

    // A program's own port access to the DAC and the CMOS.
    void port(bool out) {
        static const uint16_t ports[] = {PORT_DAC_PIXEL_MASK, PORT_DAC_READ_INDEX, PORT_DAC_WRITE_INDEX, PORT_DAC_DATA,
                                         PORT_CMOS_INDEX, PORT_CMOS_DATA};
        const uint16_t number = ports[in_.ConsumeIntegralInRange(0, 5)];
        fuzz::DacModel& dac = devices_.dac;
        if (out) {
            const uint8_t value = in_.ConsumeIntegral<uint8_t>();
            platform::port_out(number, value);
            switch (number) {
            case PORT_DAC_PIXEL_MASK: dac.mask = value; break;
            case PORT_DAC_READ_INDEX: dac.read_index(value); break;
            case PORT_DAC_WRITE_INDEX: dac.write_index(value); break;
            case PORT_DAC_DATA: dac.write_data(value); break;
            case PORT_CMOS_INDEX: devices_.cmos_index = value & 0x7F; break;
            default: devices_.cmos[devices_.cmos_index] = value; break;
            }
            return check("out " + std::to_string(number) + ", " + std::to_string(value));
        }
        if (number == PORT_CMOS_INDEX) return;  // write-only
        const uint8_t got = platform::port_in(number);
        uint8_t expected = 0;
        switch (number) {
        case PORT_DAC_PIXEL_MASK: expected = dac.mask; break;
        case PORT_DAC_READ_INDEX: expected = dac.reading ? 0x03 : 0x00; break;
        case PORT_DAC_WRITE_INDEX: expected = dac.address; break;
        case PORT_DAC_DATA: expected = dac.read_data(); break;
        default: expected = devices_.cmos[devices_.cmos_index]; break;
        }
        const std::string call = "in " + std::to_string(number);
        if (got != expected) fail(call, "read " + std::to_string(got) + ", not " + std::to_string(expected));
        check(call);
    }

    // Text in the video BIOS's 8 x 8 font as it stands in memory (a program
    // may have poked the ROM's copy): each glyph's set bits at 16-bit sums of
    // the position, cut at the frame. On pm32 without linear_selector the
    // font cannot be read and nothing is drawn.
    void text(uint8_t colour) {
        const uint16_t x = coordinate(in_), y = coordinate(in_);
        std::string characters = in_.ConsumeBytesAsString(in_.ConsumeIntegralInRange<size_t>(0, 12));
        characters = characters.substr(0, characters.find('\0'));
        const std::string call = "draw_text" + args({x, y, long(characters.size()), colour});
        std::vector<Pixel> pixels;
        if (!no_selector_) {
            constexpr uint32_t kFont = (uint32_t(emu::VideoBios::kRomSegment) << 4) + emu::VideoBios::kFontOffset;
            for (size_t i = 0; i < characters.size(); ++i) {
                const uint16_t left = uint16_t(x + 8 * i);
                const uint8_t code = uint8_t(characters[i]);
                for (unsigned row = 0; row < 8; ++row) {
                    const uint8_t bits = model_.at(kFont + code * 8u + row);
                    for (unsigned column = 0; column < 8; ++column) {
                        const uint16_t px = uint16_t(left + column), py = uint16_t(y + row);
                        if ((bits & (0x80u >> column)) && exact::on_screen(px, py)) pixels.push_back({px, py});
                    }
                }
            }
        }
        if (!frame_call(call, false, [&] { draw_text(x, y, characters.c_str(), colour); })) return;
        model_.draw(pixels, colour);
        check(call);
    }

    // The mouse driver's cursor is hidden around the copy (when a driver is
    // there to hear it).
    void around_the_copy(uint16_t ax) {
        if (!no_selector_ && driver_found()) driver_hears(ax);
    }

    // The back buffer into the frame: on pm32 program memory filled from the
    // input; in real mode any segment (the last block frame_buffer_alloc gave,
    // or one from the input), copied a word at a time from the lowest, as a
    // forward copy through memory that may overlap the frame does.
    void copy_buffer() {
#if GFX13_PROTECTED_MODE
        static uint8_t buffer[FRAME_BYTES];
        const uint8_t seed = in_.ConsumeIntegral<uint8_t>(), step = in_.ConsumeIntegral<uint8_t>();
        for (uint32_t i = 0; i < FRAME_BYTES; ++i) buffer[i] = uint8_t(seed + step * i + (i >> 9));
        const std::string call = "copy_to_frame" + args({seed, step});
        around_the_copy(2);
        if (!frame_call(call, no_selector_, [&] { copy_to_frame(buffer); })) return;
        for (uint32_t i = 0; i < FRAME_BYTES; ++i) model_.at(VIDEO_LINEAR_BASE + i) = buffer[i];
        around_the_copy(1);
        // The copy hides the driver's pointer and shows it again: what it
        // draws over the copied frame is the driver's.
        if (m().mouse.pointer_drawn()) take_pointer_box(pointer_box());
        check(call);
#else
        const uint16_t segment = in_.ConsumeBool() && last_block_ != 0 ? last_block_ : in_.ConsumeIntegral<uint16_t>();
        // A source that overlaps the frame while the driver's pointer is drawn
        // is read after the driver has put back what the pointer covered,
        // which the model does not work out: such a copy is left out.
        const uint32_t source = uint32_t(segment) << 4, frame_end = VIDEO_LINEAR_BASE + FRAME_BYTES;
        const bool wraps = source + FRAME_BYTES > emu::Memory::kSize;
        const bool overlaps = wraps || (source < frame_end && source + FRAME_BYTES > VIDEO_LINEAR_BASE);
        if (overlaps && m().mouse.pointer_drawn()) return;
        // Nor one that reads the BIOS's time of day, which moves at the
        // machine's time while the call runs.
        const uint32_t ticks = BIOS_DATA_SEGMENT * PARAGRAPH_BYTES + BDA_TICK_COUNT;
        const bool reads_ticks = wraps ? (source <= ticks + 4 || (source + FRAME_BYTES) - emu::Memory::kSize > ticks)
                                       : (source <= ticks + 4 && source + FRAME_BYTES > ticks);
        if (reads_ticks) return;
        const std::string call = "copy_to_frame" + args({segment});
        around_the_copy(2);
        if (!frame_call(call, false, [&] { copy_to_frame(segment); })) return;
        const uint32_t from = uint32_t(segment) << 4;
        for (uint32_t i = 0; i < FRAME_BYTES; ++i)
            model_.at(VIDEO_LINEAR_BASE + i) = model_.at((from + i) & (emu::Memory::kSize - 1));
        around_the_copy(1);
        // The copy hides the driver's pointer and shows it again: what it
        // draws over the copied frame is the driver's.
        if (m().mouse.pointer_drawn()) take_pointer_box(pointer_box());
        check(call);
#endif
    }

    // Blocks of DOS memory: the chain's control blocks change, before and after.
    void frame_buffer(bool alloc) {
        const uint16_t segment = in_.ConsumeBool() ? last_block_ : in_.ConsumeIntegral<uint16_t>();
        const std::vector<uint32_t> blocks_before = fuzz::dos_control_blocks(m().memory.bytes());
        std::string call;
        if (alloc) {
            const uint16_t got = frame_buffer_alloc();
            if (got != 0) last_block_ = got;
            call = "frame_buffer_alloc -> " + std::to_string(got);
        } else {
            frame_buffer_free(segment);
            call = "frame_buffer_free" + args({segment});
        }
        for (const uint32_t at : blocks_before) model_.take(m().memory.bytes(), at, 16);
        for (const uint32_t at : fuzz::dos_control_blocks(m().memory.bytes())) model_.take(m().memory.bytes(), at, 16);
        check(call);
    }

    // The keyboard BIOS's type-ahead buffer in the BIOS data area: a ring of
    // words between 001Eh and 003Eh, read at the head and written at the
    // tail, full one word short of the whole ring.
    static constexpr uint32_t kBda = uint32_t(BIOS_DATA_SEGMENT) << 4;
    uint16_t bda_word(uint16_t offset) { return uint16_t(model_.at(kBda + offset) | model_.at(kBda + offset + 1) << 8); }
    void set_bda_word(uint16_t offset, uint16_t value) {
        model_.at(kBda + offset) = uint8_t(value);
        model_.at(kBda + offset + 1) = uint8_t(value >> 8);
    }
    static uint16_t ring_next(uint16_t at) { return at + 2 >= BDA_KEYBOARD_BUFFER_END ? BDA_KEYBOARD_BUFFER : uint16_t(at + 2); }
    bool ring_empty() { return bda_word(BDA_KEYBOARD_HEAD) == bda_word(BDA_KEYBOARD_TAIL); }
    // Stores a word as the BIOS does; false when the ring is full.
    bool ring_store(uint16_t word) {
        const uint16_t tail = bda_word(BDA_KEYBOARD_TAIL);
        if (ring_next(tail) == bda_word(BDA_KEYBOARD_HEAD)) return false;
        set_bda_word(tail, word);
        set_bda_word(BDA_KEYBOARD_TAIL, ring_next(tail));
        return true;
    }
    uint16_t ring_take() {
        const uint16_t head = bda_word(BDA_KEYBOARD_HEAD);
        const uint16_t word = bda_word(head);
        set_bda_word(BDA_KEYBOARD_HEAD, ring_next(head));
        return word;
    }

    // A key pressed between calls, with any shift keys held (the BIOS's
    // translation of it is the keyboard tests' business; here its word goes
    // into the ring).
    void type_a_key() {
        const emu::Keystroke k{in_.ConsumeIntegral<uint8_t>(), in_.ConsumeBool(), in_.ConsumeIntegral<uint8_t>()};
        m().keyboard.set_shift_flags(k.shifts);
        model_.at(kBda + BDA_SHIFT_FLAGS) = k.shifts;
        m().keyboard.type(k);
        if (const uint16_t word = emu::buffer_word(k); word != 0) ring_store(word);
        check("a key typed" + args({k.scan, k.grey, k.shifts}));
    }

    // Time passes, then port 3DAh: bit 3 while the vertical sync runs (lines
    // 412 and 413 of a frame of 449 lines of 800 dots at 25.175 MHz), bit 0
    // while the beam is outside the 640 x 400 picture.
    void input_status() {
        const uint32_t nanos = in_.ConsumeIntegral<uint32_t>();
        m().clock.advance(nanos);
        clock_nanos_ += nanos;
        const uint8_t got = platform::port_in(PORT_VGA_INPUT_STATUS);
        const __int128 dots = __int128(clock_nanos_) * 25175000 / 1000000000;
        const unsigned in_frame = unsigned(dots % (800 * 449)), line = in_frame / 800, dot = in_frame % 800;
        const uint8_t expected = uint8_t((line >= 400 || dot >= 640 ? 0x01 : 0) | (line == 412 || line == 413 ? 0x08 : 0));
        const std::string call = "in 3DAh after " + std::to_string(nanos) + " ns";
        if (got != expected) fail(call, "read " + std::to_string(got) + ", not " + std::to_string(expected));
        check(call);
    }

    // The keyboard calls and interrupt 16h itself: a read with nothing in the
    // buffer waits for a key that cannot come, which ends the program.
    void keyboard_call() {
        switch (in_.ConsumeIntegralInRange(0, 3)) {
        case 0: {
            const bool empty = ring_empty();
            uint16_t got = 0;
            if (!frame_call("read_key", empty, [&] { got = read_key(); })) return;
            uint16_t expected = ring_take();
            // Function 00h hands a grey key's E0h mark over as 00h.
            if ((expected & 0xFF) == emu::kGreyKeyMark && (expected >> 8) != 0) expected &= 0xFF00;
            if (got != expected) fail("read_key", "returned " + std::to_string(got) + ", not " + std::to_string(expected));
            return check("read_key");
        }
        case 1: {
            const uint8_t got = key_waiting();
            const uint8_t expected = no_selector_ || ring_empty() ? 0 : 1;
            if (got != expected) fail("key_waiting", "returned " + std::to_string(got) + ", not " + std::to_string(expected));
            return check("key_waiting");
        }
        case 2: {
            const uint8_t got = shift_state();
            const uint8_t expected = model_.at(kBda + BDA_SHIFT_FLAGS);
            if (got != expected) fail("shift_state", "returned " + std::to_string(got) + ", not " + std::to_string(expected));
            return check("shift_state");
        }
        default: {
            // Registers from the input, by the target's own interrupt call:
            // functions 00h and 10h read, 05h stores CX.
            // The functions a BIOS has come first, so that each is tried often:
            // read, key waiting, shift state, store, and the extended three.
            static const uint8_t functions[] = {0x00, 0x01, 0x02, 0x05, 0x10, 0x11, 0x12};
            platform::interrupt_registers r;
            r.ax = in_.ConsumeIntegral<uint16_t>();
            if (in_.ConsumeBool()) r.ax = uint16_t(functions[in_.ConsumeIntegralInRange(0, 6)] << 8 | (r.ax & 0xFF));
            r.bx = in_.ConsumeIntegral<uint16_t>();
            r.cx = in_.ConsumeIntegral<uint16_t>();
            r.dx = in_.ConsumeIntegral<uint16_t>();
            const uint8_t function = uint8_t(r.ax >> 8);
            const bool reads = function == 0x00 || function == 0x10;
            const std::string call = "interrupt 16h AX " + std::to_string(r.ax) + " CX " + std::to_string(r.cx);
            const uint16_t stored = r.cx;
            if (!frame_call(call, reads && ring_empty(), [&] { platform::interrupt_call(INT_KEYBOARD, r); })) return;
            if (reads) ring_take();
            if (function == 0x05) ring_store(stored);
            return check(call);
        }
        }
    }

    // pm32 as on a DPMI host that gave no descriptor: linear_selector is 0,
    // and every frame access of the library faults through it.
    void lose_linear_selector() {
#if GFX13_PROTECTED_MODE
        if (no_selector_) return;
        m().descriptors.free(linear_selector);
        linear_selector = 0;
        no_selector_ = true;
        devices_.take_descriptors(m());
        check("linear_selector lost");
#endif
    }

    FuzzedDataProvider& in_;
    fuzz::MemoryModel model_;
    fuzz::DeviceModel devices_;
    bool no_selector_ = false;
    bool stopped_ = false;
    uint16_t last_block_ = 0;  // the last block frame_buffer_alloc gave
    int64_t clock_nanos_ = m().clock.monotonic_nanos();  // the machine's clock, moved only here
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    emu::set_fault_hook(on_fault);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    platform::host_stop();
    platform::host_start();
    m().console.echo_to_host(false);
    m().clock.use_fake(emu::Clock::nanos_from(2026, 12, 22, 10, 59, 58));
    (void)get_pixel(0, 0);  // the _ns forms need access established first (pm32)
    FuzzedDataProvider in(data, size);
    Run run(in);
    for (int calls = 0; calls < kMostCallsPerInput && in.remaining_bytes() > 0 && run.going(); ++calls) run.step();
    return 0;
}
