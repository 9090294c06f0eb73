// The keyboard calls of a fuzzing run, held against the keyboard BIOS's
// type-ahead buffer as the memory model has it in the BIOS data area: keys
// typed between calls, read_key, key_waiting, shift_state and interrupt 16h.
#pragma once

#include "fuzz_run.h"
#include "keyboard/keyboard.h"

namespace fuzz {

class KeyboardCalls : protected virtual RunBase {
protected:
    explicit KeyboardCalls(FuzzedDataProvider& in) : RunBase(in) {}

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
};

}  // namespace fuzz
