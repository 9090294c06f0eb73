// What the machine's devices and the library's own state must hold after each
// call, beside the memory: the DAC (every register, the pixel mask, the
// address, the transfer count, the latch and whether it reads or writes), the
// shadow table palette[], the six mouse variables and the driver (cursor
// counter, position, buttons), the video mode, the CMOS index, the DPMI
// descriptor table. The fuzzer moves it as each call is defined to move the
// hardware, and compares it with the machine after every call.
#pragma once
#include <array>
#include <cstdint>
#include <cstring>
#include <string>

#include "emu/machine.h"
#include "gfx13/gfx13.h"
#include "mouse/mouse.h"
#include "pc/constants.h"

namespace fuzz {

// The DAC as the VGA works it: one address register for reading and writing,
// one three-byte latch. A write index starts a write; a data write fills the
// latch, and the third moves it into the register and advances the address.
// A read index fetches that register into the latch at once and advances;
// each third data read fetches the next one.
struct DacModel {
    std::array<emu::DacColour, 256> registers{};
    std::array<uint8_t, 3> latch{};
    uint8_t mask = 0xFF, address = 0, component = 0;
    bool reading = false;

    static std::array<uint8_t, 3> components(emu::DacColour c) { return {c.red, c.green, c.blue}; }

    void write_index(uint8_t index) {
        reading = false;
        component = 0;
        address = index;
    }
    void read_index(uint8_t index) {
        reading = true;
        component = 0;
        latch = components(registers[index]);
        address = uint8_t(index + 1);
    }
    void write_data(uint8_t value) {
        latch[component] = value & emu::VgaDac::kComponentMask;
        if (++component == 3) {
            component = 0;
            registers[address] = {latch[0], latch[1], latch[2]};
            address = uint8_t(address + 1);
        }
    }
    uint8_t read_data() {
        const uint8_t value = latch[component];
        if (++component == 3) {
            component = 0;
            latch = components(registers[address]);
            address = uint8_t(address + 1);
        }
        return value;
    }
};

struct MouseModel {
    // The library's six variables.
    uint8_t left = 0, right = 0, middle = 0;
    uint16_t x = 0, y = 0, present = 0;
    // The driver.
    bool installed = true;
    int counter = -1;
    uint16_t driver_x = emu::MouseDriver::kCentreX, driver_y = emu::MouseDriver::kCentreY;
    uint16_t buttons = 0;

    void driver_reset() {
        counter = -1;
        driver_x = emu::MouseDriver::kCentreX;
        driver_y = emu::MouseDriver::kCentreY;
    }
    void show() {
        if (counter < 0) ++counter;
    }
    void hide() { --counter; }
    // The pointer moved by the user: held inside the driver's range.
    void move_to(uint16_t to_x, uint16_t to_y) {
        driver_x = to_x > emu::MouseDriver::kMaxX ? emu::MouseDriver::kMaxX : to_x;
        driver_y = to_y > emu::MouseDriver::kMaxY ? emu::MouseDriver::kMaxY : to_y;
    }
    // Function 3 as the library turns it into its variables.
    void polled() {
        x = uint16_t(driver_x >> 1);
        y = driver_y;
        left = uint8_t(buttons & MOUSE_BUTTON_LEFT);
        right = uint8_t(buttons & MOUSE_BUTTON_RIGHT);
        middle = uint8_t(buttons & MOUSE_BUTTON_MIDDLE);
    }
};

struct DescriptorSnapshot {
    std::array<emu::Descriptor, emu::DescriptorTable::kSlots> entries{};

    static DescriptorSnapshot of(const emu::DescriptorTable& table) {
        DescriptorSnapshot s;
        for (unsigned i = 0; i < emu::DescriptorTable::kSlots; ++i)
            if (const emu::Descriptor* d = table.find(emu::selector_of(i))) s.entries[i] = *d;
        return s;
    }
    bool operator==(const DescriptorSnapshot& o) const {
        for (unsigned i = 0; i < entries.size(); ++i)
            if (entries[i].used != o.entries[i].used || entries[i].base != o.entries[i].base ||
                entries[i].limit != o.entries[i].limit)
                return false;
        return true;
    }
};

class DeviceModel {
public:
    // The state as the machine holds it now: taken once at the start of an
    // input; the descriptors again after a raw DPMI call, which may do
    // anything a DPMI client may.
    void take(const emu::Machine& m) {
        take_dac(m);
        std::memcpy(shadow, palette, sizeof shadow);
        take_mouse(m);
        video_mode = m.video.mode();
        cmos_index = m.cmos.index();
        for (unsigned i = 0; i < cmos.size(); ++i) cmos[i] = m.cmos.get(uint8_t(i));
        descriptors = DescriptorSnapshot::of(m.descriptors);
    }
    // After a mode set, which loads the new mode's colours: the DAC as it is.
    void take_dac(const emu::Machine& m) {
        for (unsigned i = 0; i < 256; ++i) dac.registers[i] = m.dac.colour(uint8_t(i));
        dac.mask = m.dac.pixel_mask();
        dac.address = m.dac.read_3c8();
        dac.reading = m.dac.read_3c7() == 0x03;
        dac.component = m.dac.component();
        dac.latch = m.dac.latch();
    }
    // memory_pages() from the CMOS as the model holds it.
    uint16_t memory_pages_expected() const {
        const uint16_t base_kb = uint16_t(cmos[0x16] << 8 | cmos[0x15]);
        const uint16_t ext_kb = uint16_t(cmos[0x18] << 8 | cmos[0x17]);
        const uint16_t ext_pages = uint16_t(ext_kb >> 6);
        return uint16_t((base_kb >> 6) + ext_pages + (ext_pages != 0 ? 6 : 0));
    }
    void take_mouse(const emu::Machine& m) {
        mouse.left = mouse_left;
        mouse.right = mouse_right;
        mouse.middle = mouse_middle;
        mouse.x = mouse_x;
        mouse.y = mouse_y;
        mouse.present = mouse_present;
        mouse.installed = m.mouse.installed();
        mouse.counter = m.mouse.cursor_counter();
        mouse.driver_x = m.mouse.x();
        mouse.driver_y = m.mouse.y();
    }
    void take_descriptors(const emu::Machine& m) { descriptors = DescriptorSnapshot::of(m.descriptors); }

    // The first thing the machine or the library holds that the model does
    // not, in words; empty when they agree.
    std::string first_difference(const emu::Machine& m) const {
        for (unsigned i = 0; i < 256; ++i)
            if (!(m.dac.colour(uint8_t(i)) == dac.registers[i]))
                return "DAC register " + std::to_string(i) + " is " + colour(m.dac.colour(uint8_t(i))) +
                       ", the model " + colour(dac.registers[i]);
        if (m.dac.pixel_mask() != dac.mask) return "the pixel mask differs";
        if (m.dac.read_3c8() != dac.address)
            return "the DAC address is " + std::to_string(m.dac.read_3c8()) + ", the model " + std::to_string(dac.address);
        if ((m.dac.read_3c7() == 0x03) != dac.reading) return "the DAC's read/write state differs";
        if (m.dac.component() != dac.component) return "the DAC's transfer count differs";
        if (m.dac.latch() != dac.latch) return "the DAC's latch differs";
        for (unsigned i = 0; i < PALETTE_ENTRIES; ++i)
            for (unsigned c = 0; c < 3; ++c)
                if (palette[i][c] != shadow[i][c])
                    return "palette[" + std::to_string(i) + "][" + std::to_string(c) + "] is " +
                           std::to_string(palette[i][c]) + ", the model " + std::to_string(shadow[i][c]);
        const MouseModel& w = mouse;
        if (mouse_left != w.left || mouse_right != w.right || mouse_middle != w.middle)
            return "the mouse buttons are " + std::to_string(mouse_left) + " " + std::to_string(mouse_right) + " " +
                   std::to_string(mouse_middle) + ", the model " + std::to_string(w.left) + " " +
                   std::to_string(w.right) + " " + std::to_string(w.middle);
        if (mouse_x != w.x || mouse_y != w.y)
            return "the mouse position is " + std::to_string(mouse_x) + "," + std::to_string(mouse_y) +
                   ", the model " + std::to_string(w.x) + "," + std::to_string(w.y);
        if (mouse_present != w.present) return "mouse_present is " + std::to_string(mouse_present);
        if (m.mouse.installed() != w.installed) return "the driver's presence differs";
        if (m.mouse.cursor_counter() != w.counter)
            return "the cursor counter is " + std::to_string(m.mouse.cursor_counter()) + ", the model " +
                   std::to_string(w.counter);
        if (m.mouse.x() != w.driver_x || m.mouse.y() != w.driver_y) return "the driver's position differs";
        if (m.video.mode() != video_mode)
            return "the video mode is " + std::to_string(m.video.mode()) + ", the model " + std::to_string(video_mode);
        if (m.cmos.index() != cmos_index) return "the CMOS index differs";
        for (unsigned i = 0; i < cmos.size(); ++i)
            if (m.cmos.get(uint8_t(i)) != cmos[i]) return "CMOS register " + std::to_string(i) + " differs";
        if (!(DescriptorSnapshot::of(m.descriptors) == descriptors)) return "the descriptor table changed";
        return "";
    }

    DacModel dac;
    uint8_t shadow[PALETTE_ENTRIES][3] = {};  // what palette[] must hold
    MouseModel mouse;
    uint8_t video_mode = 0;
    uint8_t cmos_index = 0;
    std::array<uint8_t, 128> cmos{};
    DescriptorSnapshot descriptors;

private:
    static std::string colour(emu::DacColour c) {
        return "(" + std::to_string(c.red) + "," + std::to_string(c.green) + "," + std::to_string(c.blue) + ")";
    }
};

}  // namespace fuzz
