// What every part of a fuzzing run (library_fuzzer.cpp) shares: the input,
// the models of memory and of the devices, and the check after each call
// that the machine is as they have it. The calls themselves are in parts
// beside their models: memory_calls.h (the frame, memory and DOS blocks, by
// memory_model.h), device_calls.h (palette, mouse, ports, raw interrupts, by
// device_model.h) and keyboard_calls.h (the keyboard BIOS's buffer).
#pragma once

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
#include "gfx13/gfx13.h"
#include "device_model.h"
#include "memory_model.h"
#include "platform/memory.h"
#include "platform/target.h"
#include "target_address.h"

namespace fuzz {

inline emu::Machine& m() { return emu::machine(); }

[[noreturn]] inline void fail(const std::string& call, const std::string& what) {
    std::fprintf(stderr, "gfx13 fuzz (%s): after %s: %s\n", GFX13_TARGET_NAME, call.c_str(), what.c_str());
    std::abort();
}

// A fault of the machine ends the program; where the fuzzer allows one, it
// comes back here as an exception instead, so that the run can check it was
// the fault the model predicted.
struct MachineFault {
    std::string what;
};
inline bool faults_caught = false;

inline void on_fault(const std::string& what) {
    if (faults_caught) throw MachineFault{what};
    fail("a call", "the machine faulted: " + what);
}

// Memory the access operations leave alone: the vector table and the BIOS
// data area (the services' vectors, the driver's), the service entry points
// at 0070h, and the BIOS at F0000h.
inline bool reserved(uint32_t linear) { return linear < 0x800 || (linear >= 0xF0000 && linear < 0x100000); }

// Coordinates near the frame are worth more than the rest of the range.
inline uint16_t coordinate(FuzzedDataProvider& in) {
    return in.ConsumeBool() ? in.ConsumeIntegralInRange<uint16_t>(0, 420) : in.ConsumeIntegral<uint16_t>();
}

inline std::string args(std::initializer_list<long> values) {
    std::string s = "(";
    for (long v : values) s += (s.size() > 1 ? ", " : "") + std::to_string(v);
    return s + ")";
}

// Frame offset o of an access operation, byte i of the value: protected mode
// addresses linearly, real mode wraps inside segment A000h.
inline uint32_t access_byte(uint16_t offset, unsigned i) {
    if (target::protected_mode) return uint32_t(VIDEO_LINEAR_BASE) + offset + i;
    return uint32_t(VIDEO_LINEAR_BASE) + uint16_t(offset + i);
}

// The video BIOS fills its ROM font at its first call; the model starts from
// the machine as it is after that.
inline emu::Machine& with_rom_font(emu::Machine& machine) {
    machine.video.ensure_rom_font();
    return machine;
}

class RunBase {
public:
    explicit RunBase(FuzzedDataProvider& in) : in_(in), model_(with_rom_font(m()).memory.bytes()) { devices_.take(m()); }

    // false once a fault has ended the program.
    bool going() const { return !stopped_; }

protected:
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

    FuzzedDataProvider& in_;
    fuzz::MemoryModel model_;
    fuzz::DeviceModel devices_;
    bool no_selector_ = false;
    bool stopped_ = false;
    uint16_t last_block_ = 0;  // the last block frame_buffer_alloc gave
    int64_t clock_nanos_ = m().clock.monotonic_nanos();  // the machine's clock, moved only here
};

}  // namespace fuzz
