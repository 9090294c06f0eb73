// libFuzzer target for one target's library: the input is decoded into a
// sequence of library calls with arbitrary arguments and raw interrupts with
// arbitrary registers, and after every call the whole emulated megabyte is
// compared with a model of what that call may change. A difference, a
// sanitizer report or a fault of the machine stops the run with the input.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <string>

#include "emu/fault.h"
#include "emu/machine.h"
#include "exact_shapes.h"
#include "gfx13/gfx13.h"
#include "memory_model.h"
#include "meminfo/memory_pages.h"
#include "mouse/mouse.h"
#include "platform/host/startup.h"
#include "raw_interrupt.h"
#include "target_address.h"

namespace {

constexpr int kMostCallsPerInput = 128;

emu::Machine& m() { return emu::machine(); }

[[noreturn]] void fail(const std::string& call, const std::string& what) {
    std::fprintf(stderr, "gfx13 fuzz (%s): after %s: %s\n", GFX13_TARGET_NAME, call.c_str(), what.c_str());
    std::abort();
}

void abort_on_fault(const std::string& what) { fail("a call", "the machine faulted: " + what); }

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

class Run {
public:
    explicit Run(FuzzedDataProvider& in) : in_(in), model_(m().memory.bytes()) {}

    void step() {
        const uint8_t op = in_.ConsumeIntegralInRange<uint8_t>(0, 31);
        const uint8_t colour = in_.ConsumeIntegral<uint8_t>();
        switch (op) {
        case 0: clear_screen(colour); model_.clear(colour); return check("clear_screen" + args({colour}));
        case 1: case 2: return pixel(op == 2, colour);
        case 3: case 4: return read_pixel(op == 4);
        case 5: {
            const uint16_t x1 = coordinate(in_), y1 = coordinate(in_), x2 = coordinate(in_), y2 = coordinate(in_);
            draw_line(x1, y1, x2, y2, colour);
            model_.draw(exact::line(x1, y1, x2, y2), colour);
            return check("draw_line" + args({x1, y1, x2, y2, colour}));
        }
        case 6: case 7: {
            const uint16_t fixed = coordinate(in_), a = coordinate(in_), b = coordinate(in_);
            if (op == 6) {
                draw_hline(fixed, a, b, colour);
                model_.draw(exact::rectangle(a, fixed, b, fixed, true), colour);
            } else {
                draw_vline(fixed, a, b, colour);
                model_.draw(exact::rectangle(fixed, a, fixed, b, true), colour);
            }
            return check((op == 6 ? "draw_hline" : "draw_vline") + args({fixed, a, b, colour}));
        }
        case 8: case 9: {
            const uint16_t x1 = coordinate(in_), y1 = coordinate(in_), x2 = coordinate(in_), y2 = coordinate(in_);
            if (op == 8) draw_rect(x1, y1, x2, y2, colour); else fill_rect(x1, y1, x2, y2, colour);
            model_.draw(exact::rectangle(x1, y1, x2, y2, op == 9), colour);
            return check((op == 8 ? "draw_rect" : "fill_rect") + args({x1, y1, x2, y2, colour}));
        }
        case 10: case 11: {
            const uint16_t x0 = coordinate(in_), y0 = coordinate(in_);
            const uint16_t r = in_.ConsumeBool() ? in_.ConsumeIntegralInRange<uint16_t>(0, 250) : in_.ConsumeIntegral<uint16_t>();
            if (op == 10) {
                draw_circle(x0, y0, r, colour);
                model_.draw(exact::circle_outline(x0, y0, r), colour);
            } else {
                fill_circle_outside(x0, y0, r, colour);
                model_.draw(exact::circle_outside(x0, y0, r), colour);
            }
            return check((op == 10 ? "draw_circle" : "fill_circle_outside") + args({x0, y0, r, colour}));
        }
        case 12: case 13: case 14: return poke(op - 12);
        case 15: return peek();
        case 16: case 17: case 18: case 19: return palette_call(op);
        case 20: case 21: case 22: case 23: return mouse_call(op);
        case 24: set_mode13(); model_.set_mode(VIDEO_SET_MODE_13H); return check("set_mode13");
        case 25: set_textmode(); model_.set_mode(VIDEO_SET_MODE_TEXT); return check("set_textmode");
        case 26: case 27: case 28: case 29: return raw(op);
        case 30: return hand_on_the_mouse();
        default: {
            (void)memory_pages();
            return check("memory_pages");
        }
        }
    }

private:
    void check(const std::string& call) {
        const long at = model_.first_difference(m().memory.bytes());
        if (at < 0) return;
        char text[160];
        std::snprintf(text, sizeof text, "linear %05lXh holds %02Xh, the model %02Xh", at,
                      unsigned(m().memory.bytes()[at]), unsigned(model_.at(uint32_t(at))));
        fail(call, text);
    }

    void pixel(bool ns, uint8_t colour) {
        const uint16_t x = coordinate(in_), y = coordinate(in_);
        if (ns) put_pixel_ns(x, y, colour); else put_pixel(x, y, colour);
        if (exact::on_screen(x, y)) model_.draw({{x, y}}, colour);
        check((ns ? "put_pixel_ns" : "put_pixel") + args({x, y, colour}));
    }

    void read_pixel(bool ns) {
        const uint16_t x = coordinate(in_), y = coordinate(in_);
        const uint8_t got = ns ? get_pixel_ns(x, y) : get_pixel(x, y);
        const std::string call = (ns ? "get_pixel_ns" : "get_pixel") + args({x, y});
        const uint8_t expected = exact::on_screen(x, y) ? model_.frame(x, y) : 0;
        if (got != expected) fail(call, "returned " + std::to_string(got) + ", not " + std::to_string(expected));
        check(call);
    }

    // The access operations at any offset of the 64 KB window at A000h.
    void poke(int kind) {
        const uint16_t offset = in_.ConsumeIntegral<uint16_t>();
        const uint32_t value = in_.ConsumeIntegral<uint32_t>();
        unsigned width = 1;
        if (kind == 0) {
            target::pokeb(offset, uint8_t(value));
        } else if (kind == 1 || !GFX13_HAS_FAR_LONG) {
            target::pokew(offset, uint16_t(value));
            width = 2;
        } else {
#if GFX13_HAS_FAR_LONG
            far_pokel(FRAME_ADDRESS(offset), value);
            width = 4;
#endif
        }
        for (unsigned i = 0; i < width; ++i) model_.at(access_byte(offset, i)) = uint8_t(value >> (8 * i));
        check("far_poke width " + std::to_string(width) + args({offset, long(value)}));
    }

    void peek() {
        const uint16_t offset = in_.ConsumeIntegral<uint16_t>();
        const unsigned width = GFX13_HAS_FAR_LONG ? 1u << in_.ConsumeIntegralInRange(0, 2) : 1u << in_.ConsumeIntegralInRange(0, 1);
        uint32_t got = 0;
        if (width == 1) got = target::peekb(offset);
        if (width == 2) got = target::peekw(offset);
#if GFX13_HAS_FAR_LONG
        if (width == 4) got = far_peekl(FRAME_ADDRESS(offset));
#endif
        uint32_t expected = 0;
        for (unsigned i = 0; i < width; ++i) expected |= uint32_t(model_.at(access_byte(offset, i))) << (8 * i);
        const std::string call = "far_peek width " + std::to_string(width) + args({offset});
        if (got != expected) fail(call, "returned " + std::to_string(got) + ", not " + std::to_string(expected));
        check(call);
    }

    // The palette moves between the shadow table and the DAC: no memory changes.
    void palette_call(uint8_t op) {
        const uint8_t index = in_.ConsumeIntegral<uint8_t>();
        for (int n = in_.ConsumeIntegralInRange(0, 4); n > 0; --n)
            palette[in_.ConsumeIntegralInRange(0, PALETTE_ENTRIES - 1)][in_.ConsumeIntegralInRange(0, 2)] =
                in_.ConsumeIntegral<uint8_t>();
        switch (op) {
        case 16: set_palette_entry(index); return check("set_palette_entry" + args({index}));
        case 17: set_palette(); return check("set_palette");
        case 18: get_palette_entry(index); return check("get_palette_entry" + args({index}));
        default: get_palette(); return check("get_palette");
        }
    }

    void mouse_call(uint8_t op) {
        const bool driver = m().mouse.installed();
        const uint16_t x = mouse_x, y = mouse_y;
        switch (op) {
        case 20: mouse_reset(); return check("mouse_reset");
        case 21: mouse_show(); return check("mouse_show");
        case 22: mouse_hide(); return check("mouse_hide");
        default: break;
        }
        mouse_poll();
        check("mouse_poll");
        const uint16_t want_x = driver ? uint16_t(m().mouse.x() >> 1) : x, want_y = driver ? m().mouse.y() : y;
        if (mouse_x != want_x || mouse_y != want_y)
            fail("mouse_poll", "position " + args({mouse_x, mouse_y}) + ", not " + args({want_x, want_y}));
    }

    void raw(uint8_t op) {
        static const uint8_t numbers[] = {INT_VIDEO_BIOS, INT_DOS, INT_DPMI, INT_MOUSE};
        const std::vector<uint32_t> blocks_before = fuzz::dos_control_blocks(m().memory.bytes());
        const bool in_mode13h = m().video.mode() == emu::VideoBios::kMode13h;
        const fuzz::RawCall call = fuzz::raw_interrupt(numbers[op - 26], in_);
        const uint8_t function = uint8_t(call.ax >> 8);
        if (call.number == INT_VIDEO_BIOS && function == 0x00) model_.set_mode(uint8_t(call.ax));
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
        check("interrupt " + std::to_string(call.number) + " AX " + std::to_string(call.ax) + " BX " +
              std::to_string(call.bx) + " CX " + std::to_string(call.cx) + " DX " + std::to_string(call.dx));
    }

    // What the user and the DOS configuration do to the mouse between calls.
    void hand_on_the_mouse() {
        switch (in_.ConsumeIntegralInRange(0, 2)) {
        case 0: {
            const bool on = in_.ConsumeBool();
            m().mouse.set_installed(on);
            model_.set_vector(INT_MOUSE, on ? emu::VectorTable::kMouseEntry : emu::VectorTable::kIretEntry);
            break;
        }
        case 1: m().mouse.set_position(in_.ConsumeIntegral<uint16_t>(), in_.ConsumeIntegral<uint16_t>()); break;
        default: m().mouse.set_buttons(in_.ConsumeIntegral<uint16_t>()); break;
        }
        check("a change of the mouse");
    }

    FuzzedDataProvider& in_;
    fuzz::MemoryModel model_;
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    emu::set_fault_hook(abort_on_fault);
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
    for (int calls = 0; calls < kMostCallsPerInput && in.remaining_bytes() > 0; ++calls) run.step();
    return 0;
}
