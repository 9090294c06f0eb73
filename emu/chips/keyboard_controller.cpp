/*
 * Moves bytes from the keyboard's queue to the one-byte output buffer that port 60h reads.
 * keyboard_sends fills the queue, load_next takes one byte from it when the buffer is empty, and
 * read_data frees the buffer for the next. Nothing here raises the interrupt; raises_irq only
 * tells the caller whether to. A command on 64h may set data_for_, which decides what the next
 * write of 60h means.
 */
#include "emu/chips/keyboard_controller.h"

#include "emu/port_bus.h"
#include "pc/constants.h"

namespace emu {

namespace {

enum Command : uint8_t {
    kReadCommandByte = 0x20,
    kWriteCommandByte = 0x60,
    kSelfTest = 0xAA,
    kInterfaceTest = 0xAB,
    kDisableKeyboard = 0xAD,
    kEnableKeyboard = 0xAE,
    kWriteOutputPort = 0xD1,
};
constexpr uint8_t kCommandIrq1 = 0x01;
// IRQ 1 on, the system flag, translation to set 1: what the BIOS leaves.
constexpr uint8_t kBiosCommandByte = 0x45;
constexpr uint8_t kSelfTestPassed = 0x55, kInterfaceTestPassed = 0x00;
constexpr uint8_t kKeyboardReset = 0xFF, kKeyboardEcho = 0xEE;

}  // namespace

void KeyboardController::reset() {
    keyboard_.clear();
    output_ = 0;
    output_full_ = false;
    keyboard_enabled_ = true;
    command_byte_ = kBiosCommandByte;
    data_for_ = 0;
}

void KeyboardController::claim_ports(PortBus& bus) {
    bus.claim(PORT_KEYBOARD_DATA, [this] { return read_data(); }, [this](uint8_t v) { write_data(v); });
    bus.claim(PORT_KEYBOARD_STATUS, [this] { return read_status(); }, [this](uint8_t v) { write_command(v); });
}

bool KeyboardController::keyboard_sends(uint8_t code) {
    // The newest byte is the one refused; those already queued keep their order.
    if (keyboard_.size() >= kKeyboardBuffer) return false;
    keyboard_.push_back(code);
    return true;
}

bool KeyboardController::load_next() {
    if (output_full_ || !keyboard_enabled_ || keyboard_.empty()) return false;
    output_ = keyboard_.front();
    keyboard_.pop_front();
    output_full_ = true;
    return true;
}

bool KeyboardController::raises_irq() const { return (command_byte_ & kCommandIrq1) != 0; }

uint8_t KeyboardController::read_data() {
    output_full_ = false;
    return output_;
}

void KeyboardController::write_data(uint8_t value) {
    // Taken and cleared at once, so a command claims exactly one byte: after 60h on port 64h, 45h
    // becomes the command byte and the byte after it goes to the keyboard.
    const uint8_t command = data_for_;
    data_for_ = 0;
    if (command == kWriteCommandByte) {
        command_byte_ = value;
        return;
    }
    if (command == kWriteOutputPort) return;  // the A20 gate and reset line: not modelled
    if (value == kKeyboardEcho) {
        keyboard_sends(kKeyboardEcho);
        return;
    }
    keyboard_sends(KEYBOARD_ACKNOWLEDGE);
    // Queued behind the acknowledgement, the order a program expects. With 63 bytes waiting only
    // the acknowledgement fits.
    if (value == kKeyboardReset) keyboard_sends(KEYBOARD_SELF_TEST_PASSED);
}

uint8_t KeyboardController::read_status() const {
    uint8_t s = KEYBOARD_STATUS_SYSTEM | KEYBOARD_STATUS_UNLOCKED;
    if (output_full_) s |= KEYBOARD_STATUS_OUTPUT_FULL;
    return s;
}

// The controller's own answers go straight into the output buffer.
void KeyboardController::write_command(uint8_t value) {
    auto answer = [this](uint8_t byte) {
        output_ = byte;
        output_full_ = true;
    };
    switch (value) {
    case kReadCommandByte: answer(command_byte_); break;
    case kWriteCommandByte:
    case kWriteOutputPort: data_for_ = value; break;
    case kSelfTest: answer(kSelfTestPassed); break;
    case kInterfaceTest: answer(kInterfaceTestPassed); break;
    // Only load_next heeds this: keys still queue up meanwhile and are handed on once the keyboard
    // is enabled.
    case kDisableKeyboard: keyboard_enabled_ = false; break;
    case kEnableKeyboard: keyboard_enabled_ = true; break;
    default: break;
    }
}

}  // namespace emu
