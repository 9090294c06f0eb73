// Interrupt 16h, the keyboard BIOS, and its type-ahead buffer in the BIOS data
// area as every PC BIOS keeps it: head and tail offsets at 0040:001A and
// 0040:001C into 16 words at 0040:001E-003D (one always left free, so 15 keys
// wait at most), the shift flags at 0040:0017. Functions 00h/10h read a key,
// waiting for one; 01h/11h tell whether one waits (ZF clear) and which,
// leaving it; 02h/12h the shift flags; 05h stores a key as if typed. The
// original functions hand grey keys over with character 00h, the extended
// ones with E0h.
//
// Keys arrive two ways. A key typed in the window goes into the buffer at
// once, or is lost when the buffer is full, as on a PC. Scripted keys wait in
// a queue of their own and move into the buffer as the program makes room,
// so a script of any length is read whole.
#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "emu/bios/keystrokes.h"
#include "emu/memory.h"
#include "emu/observer.h"
#include "emu/registers.h"
#include "emu/unserved.h"
#include "emu/vector_table.h"
#include "pc/constants.h"

namespace emu {

class KeyboardBios : public TellsUnserved {
public:
    static constexpr uint16_t kDataSegment = BIOS_DATA_SEGMENT;
    static constexpr uint16_t kShiftFlags = BDA_SHIFT_FLAGS, kShiftFlags2 = BDA_SHIFT_FLAGS + 1;
    static constexpr uint16_t kHead = BDA_KEYBOARD_HEAD, kTail = BDA_KEYBOARD_TAIL;
    static constexpr uint16_t kBufferStart = BDA_KEYBOARD_BUFFER, kBufferEnd = BDA_KEYBOARD_BUFFER_END;
    static constexpr uint16_t kBufferStartPointer = 0x80, kBufferEndPointer = 0x82;
    static constexpr unsigned kCapacity = (kBufferEnd - kBufferStart) / 2 - 1;
    static constexpr uint16_t kZeroFlag = 0x0040;

    explicit KeyboardBios(Memory& memory) : memory_(memory) {}

    // Power-on: the buffer empty, no shift key held, no script.
    void reset();
    void int_16(Registers& r);
    // Where the keyboard BIOS's code sits; interrupt 16h leads there.
    static constexpr FarPointer kEntry = {0xF000, 0xE82E};
    void claim_vector(VectorTable& vectors) {
        vectors.install(INT_KEYBOARD, kEntry, [this](Registers& r) { int_16(r); });
    }

    // A key typed at the keyboard: stored unless the buffer is full (false).
    bool store(uint16_t word);
    bool type(const Keystroke& k);
    void set_shift_flags(uint8_t flags);
    uint8_t shift_flags() const;
    // Keys to be typed as the program reads them.
    void script(const std::vector<Keystroke>& keys);
    unsigned buffered() const;
    bool script_left() const { return !script_.empty(); }

    // Who is asked for a key when a program waits and none is left: the
    // window. Without one the program would wait forever, so it is stopped.
    void set_observer(Observer* o) { observer_ = o; }
    // Asked first when a program waits and no key is there: bring the next
    // key the script has for the keyboard (true), or false if none can come.
    void on_wait(std::function<bool()> f) { scripted_wait_ = std::move(f); }

private:
    uint16_t peek(uint16_t offset) const { return uint16_t(memory_.load_real(kDataSegment, offset, 2)); }
    void poke(uint16_t offset, uint16_t value) { memory_.store_real(kDataSegment, offset, 2, value); }
    static uint16_t next(uint16_t at) { return at + 2 >= kBufferEnd ? kBufferStart : uint16_t(at + 2); }
    void take_script();
    uint16_t wait_for_key();
    static uint16_t original_form(uint16_t word);

    Memory& memory_;
    Observer* observer_ = nullptr;
    std::deque<Keystroke> script_;
    std::function<bool()> scripted_wait_;
};

}  // namespace emu
