// The calls of a fuzzing run on the devices, held against the device model
// (device_model.h): the palette through the DAC, the mouse and what the user
// does to it, the memory count from the CMOS, a program's own ports, the VGA's
// input status, and raw interrupts with registers from the input.
#pragma once

#include "fuzz_run.h"
#include "meminfo/meminfo.h"
#include "mouse/mouse.h"
#include "raw_interrupt.h"

namespace fuzz {

class DeviceCalls : protected virtual RunBase {
protected:
    explicit DeviceCalls(FuzzedDataProvider& in) : RunBase(in) {}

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
};

}  // namespace fuzz
