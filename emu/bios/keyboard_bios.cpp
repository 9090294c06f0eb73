/*
 * Serves interrupt 16h from a ring of words in the emulated machine's own memory, so head and tail
 * are read afresh at each use. Scripted keys queue outside it in script_, and each int_16 call
 * moves in as many as fit before looking for a key. store is the one way into the ring and
 * wait_for_key the one way out. reset has to come first, as it sets the pointers both rely on.
 */
#include "emu/bios/keyboard_bios.h"

#include "emu/fault.h"

namespace emu {

namespace {

enum Function : uint8_t {
    kReadKey = 0x00,
    kKeyWaiting = 0x01,
    kShiftState = 0x02,
    kStoreKey = 0x05,
    kReadExtendedKey = 0x10,
    kExtendedKeyWaiting = 0x11,
    kExtendedShiftState = 0x12,
};

}  // namespace

void KeyboardBios::reset() {
    poke(kBufferStartPointer, kBufferStart);
    poke(kBufferEndPointer, kBufferEnd);
    poke(kHead, kBufferStart);
    poke(kTail, kBufferStart);
    memory_.store_real(kDataSegment, kShiftFlags, 1, 0);
    memory_.store_real(kDataSegment, kShiftFlags2, 1, 0);
    script_.clear();
}

bool KeyboardBios::store(uint16_t word) {
    const uint16_t tail = peek(kTail);
    // A tail moved onto the head would read as an empty buffer, so the last free slot is refused.
    if (next(tail) == peek(kHead)) return false;
    poke(tail, word);
    poke(kTail, next(tail));
    return true;
}

bool KeyboardBios::type(const Keystroke& k) {
    const uint16_t word = buffer_word(k);
    // A key that makes no word counts as typed; false means only that the buffer was full.
    return word == 0 || store(word);
}

void KeyboardBios::set_shift_flags(uint8_t flags) { memory_.store_real(kDataSegment, kShiftFlags, 1, flags); }

uint8_t KeyboardBios::shift_flags() const { return uint8_t(memory_.load_real(kDataSegment, kShiftFlags, 1)); }

void KeyboardBios::script(const std::vector<Keystroke>& keys) { script_.insert(script_.end(), keys.begin(), keys.end()); }

unsigned KeyboardBios::buffered() const {
    const unsigned head = peek(kHead), tail = peek(kTail);
    // A tail below the head has wrapped: head 3Ah and tail 20h give 20h + 20h - 3Ah = 6 bytes, 3
    // keys.
    return (tail >= head ? tail - head : tail + (kBufferEnd - kBufferStart) - head) / 2;
}

// A scripted key is typed when there is room for it, with its shift keys held
// as it goes in (and so seen by function 02h until the next one).
void KeyboardBios::take_script() {
    while (!script_.empty() && buffered() < kCapacity) {
        // Lock and Insert bits survive: 42h followed by a key without shifts leaves 40h.
        set_shift_flags(uint8_t((shift_flags() & ~(kLeftShift | kRightShift | kCtrl | kAlt)) | script_.front().shifts));
        type(script_.front());
        script_.pop_front();
    }
}

uint16_t KeyboardBios::wait_for_key() {
    // take_script has already run, so an empty buffer at entry means script_ is empty too.
    while (buffered() == 0) {
        if (scripted_wait_ && scripted_wait_()) continue;
        if (!observer_ || !observer_->wait_for_keystroke())
            fault("the program waits for a key and none can come: no window is open and GFX13_KEYS has no key left");
    }
    const uint16_t head = peek(kHead);
    const uint16_t word = peek(head);
    poke(kHead, next(head));
    return word;
}

uint16_t KeyboardBios::original_form(uint16_t word) {
    // 48E0h becomes 4800h, but 00E0h stays, being a character without a scan code.
    return (word & 0xFF) == kGreyKeyMark && (word >> 8) != 0 ? uint16_t(word & 0xFF00) : word;
}

void KeyboardBios::int_16(Registers& r) {
    take_script();
    switch (r.ah()) {
    case kReadKey: r.set_ax(original_form(wait_for_key())); break;
    case kReadExtendedKey: r.set_ax(wait_for_key()); break;
    case kKeyWaiting:
    case kExtendedKeyWaiting:
        if (buffered() == 0) {
            r.flags |= kZeroFlag;
        } else {
            r.flags &= uint16_t(~kZeroFlag);
            const uint16_t word = peek(peek(kHead));
            // The argument is worked out while AH still holds the function number; set_ax then
            // overwrites it.
            r.set_ax(r.ah() == kKeyWaiting ? original_form(word) : word);
        }
        break;
    case kShiftState: r.set_al(shift_flags()); break;
    case kExtendedShiftState:
        r.set_ax(uint16_t(memory_.load_real(kDataSegment, kShiftFlags2, 1) << 8 | shift_flags()));
        break;
    case kStoreKey:
        // AL = 0 stored, 1 the buffer was full.
        r.set_al(store(r.cx()) ? 0 : 1);
        break;
    // As the BIOS leaves a function it does not have: registers as they were.
    default: not_served(INT_KEYBOARD, "AH", r.ah()); break;
    }
}

}  // namespace emu
