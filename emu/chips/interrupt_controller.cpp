/*
 * Models the pair of controllers as bit registers, one bit per level. raise() latches a request,
 * acknowledge() picks the one due, moves it into service and returns its vector, and an
 * end-of-interrupt command must follow before that level or a lower one on the same controller is
 * offered again. Writes to the mask port depend on init_word_, which a command-port write sets
 * going.
 */
#include "emu/chips/interrupt_controller.h"

#include "emu/port_bus.h"
#include "pc/constants.h"

namespace emu {

namespace {

constexpr uint8_t kIcw1 = 0x10, kIcw1WantsIcw4 = 0x01, kIcw1Single = 0x02;
constexpr uint8_t kOcw3 = 0x08, kOcw3ReadRegister = 0x02, kOcw3InService = 0x01;
constexpr uint8_t kOcw2Command = 0xE0, kOcw2Level = 0x07;
constexpr uint8_t kNonSpecificEoi = 0x20, kSpecificEoi = 0x60;

}  // namespace

void InterruptController::reset(uint8_t mask) {
    base_ = bios_base_;
    mask_ = mask;
    requests_ = in_service_ = 0;
    read_in_service_ = false;
    // single_ needs no reset: write_data reads it only after an ICW1, which sets it.
    init_word_ = 0;
    wants_icw4_ = false;
}

void InterruptController::write_command(uint8_t value) {
    if (value & kIcw1) {
        // A new initialisation clears the mask and what is in service.
        mask_ = 0;
        in_service_ = 0;
        read_in_service_ = false;
        wants_icw4_ = (value & kIcw1WantsIcw4) != 0;
        init_word_ = 2;  // a single controller gets no ICW3: see write_data
        single_ = (value & kIcw1Single) != 0;
        return;
    }
    if (value & kOcw3) {
        // Without the read-register bit the earlier choice stands.
        if (value & kOcw3ReadRegister) read_in_service_ = (value & kOcw3InService) != 0;
        return;
    }
    const uint8_t command = value & kOcw2Command;
    if (command == kNonSpecificEoi) {
        // The lowest set bit is the highest priority, so with 44h in service level 2 is ended and
        // 40h remains.
        for (unsigned level = 0; level < 8; ++level)
            if (in_service_ & (1u << level)) {
                in_service_ &= uint8_t(~(1u << level));
                break;
            }
    } else if (command == kSpecificEoi) {
        in_service_ &= uint8_t(~(1u << (value & kOcw2Level)));
    }
}

void InterruptController::write_data(uint8_t value) {
    switch (init_word_) {
    case 2:
        // The low three bits are dropped to leave room for the level: base 08h and level 1 make
        // vector 09h.
        base_ = value & 0xF8;
        // ICW1 = 11h leads through words 2, 3 and 4; 13h, a single controller, through 2 and 4;
        // 12h through 2 alone. The values of ICW3 and ICW4 are taken but not used, so that they do
        // not land in the mask.
        init_word_ = single_ ? (wants_icw4_ ? 4 : 0) : 3;
        return;
    case 3: init_word_ = wants_icw4_ ? 4 : 0; return;
    case 4: init_word_ = 0; return;
    default: mask_ = value; return;
    }
}

std::optional<unsigned> InterruptController::pending() const {
    for (unsigned level = 0; level < 8; ++level) {
        const uint8_t bit = uint8_t(1u << level);
        // Tested before the request, so a level in service holds back itself and those after it.
        // With level 2 in service, a request on level 1 is returned, while one on level 3 waits.
        if (in_service_ & bit) return std::nullopt;
        if ((requests_ & bit) && !(mask_ & bit)) return level;
    }
    return std::nullopt;
}

uint8_t InterruptController::acknowledge(unsigned level) {
    const uint8_t bit = uint8_t(1u << level);
    requests_ &= uint8_t(~bit);
    in_service_ |= bit;
    return uint8_t(base_ + level);
}

void InterruptControllers::reset() {
    master.reset(PIC_MASTER_BIOS_MASK);
    slave.reset(PIC_SLAVE_BIOS_MASK);
}

void InterruptControllers::claim_ports(PortBus& bus) {
    bus.claim(PORT_PIC_MASTER_COMMAND, [this] { return master.read_command(); },
              [this](uint8_t v) { master.write_command(v); });
    bus.claim(PORT_PIC_MASTER_MASK, [this] { return master.read_data(); }, [this](uint8_t v) { master.write_data(v); });
    bus.claim(PORT_PIC_SLAVE_COMMAND, [this] { return slave.read_command(); },
              [this](uint8_t v) { slave.write_command(v); });
    bus.claim(PORT_PIC_SLAVE_MASK, [this] { return slave.read_data(); }, [this](uint8_t v) { slave.write_data(v); });
}

void InterruptControllers::raise(unsigned irq) {
    if (irq < 8)
        master.raise(irq);
    else
        slave.raise(irq - 8);
}

// The slave's request reaches the master as a request on the cascade line,
// and stays there while the slave has one due.
std::optional<uint8_t> InterruptControllers::acknowledge() {
    // Raising the line again while it is already requested changes nothing. If IRQ 0 or 1 wins
    // below, the cascade request stays set for a later call.
    if (slave.pending()) master.raise(PIC_CASCADE_IRQ);
    const std::optional<unsigned> level = master.pending();
    if (!level) return std::nullopt;
    if (*level != PIC_CASCADE_IRQ) return master.acknowledge(*level);
    const std::optional<unsigned> slave_level = slave.pending();
    if (!slave_level) {
        // The slave's request went away (masked since): nothing to take.
        master.clear_request(PIC_CASCADE_IRQ);
        return std::nullopt;
    }
    // Both controllers now have a level in service, so the handler has to end the interrupt on
    // each. The vector is the slave's: IRQ 14 is its level 6, which with base 70h gives 76h.
    master.acknowledge(*level);
    return slave.acknowledge(*slave_level);
}

}  // namespace emu
