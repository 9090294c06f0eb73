// The two 8259A interrupt controllers of an AT: the master at 20h/21h with
// IRQ 0-7, the slave at A0h/A1h with IRQ 8-15 cascaded into the master's
// IRQ 2. Each keeps a request register (a rising edge of a line sets its
// bit), an in-service register (set when the CPU takes the interrupt, cleared
// by an end of interrupt) and a mask; fixed priority, IRQ 0 highest, and a
// request is taken only above every interrupt in service.
//
// What a program writes: ICW1 (bit 4 set) on the command port starts an
// initialisation, after which the mask port takes ICW2 (the vector base),
// ICW3 and, if ICW1 asked for it, ICW4; OCW2 (bits 4 and 3 clear) ends an
// interrupt, non-specific (20h) or specific (60h + level); OCW3 (bit 3 set)
// chooses what the command port reads (0Ah requests, 0Bh in service). The
// mask port otherwise reads and writes the mask (OCW1). At power-on the BIOS
// has set the vector bases to 08h and 70h and the masks to F8h and FFh.
#pragma once
#include <cstdint>
#include <optional>

namespace emu {

class PortBus;

class InterruptController {
public:
    explicit InterruptController(uint8_t vector_base) : bios_base_(vector_base) { reset(0xFF); }

    void reset(uint8_t mask);
    void write_command(uint8_t value);
    void write_data(uint8_t value);
    uint8_t read_command() const { return read_in_service_ ? in_service_ : requests_; }
    uint8_t read_data() const { return mask_; }

    // A rising edge on line `level` (0-7).
    void raise(unsigned level) { requests_ |= uint8_t(1u << level); }
    void clear_request(unsigned level) { requests_ &= uint8_t(~(1u << level)); }
    // The level that would interrupt now: requested, not masked, above all in service.
    std::optional<unsigned> pending() const;
    // The CPU takes `level`: its request becomes in service. Returns its vector.
    uint8_t acknowledge(unsigned level);

    uint8_t requests() const { return requests_; }
    uint8_t in_service() const { return in_service_; }
    uint8_t mask() const { return mask_; }
    uint8_t vector_base() const { return base_; }

private:
    uint8_t bios_base_;
    uint8_t base_ = 0, mask_ = 0xFF, requests_ = 0, in_service_ = 0;
    bool read_in_service_ = false;
    // Which initialisation word the mask port takes next: 0 none, 2-4 ICW2-ICW4.
    unsigned init_word_ = 0;
    bool wants_icw4_ = false, single_ = false;
};

class InterruptControllers {
public:
    void reset();
    // Ports 20h, 21h, A0h, A1h.
    void claim_ports(PortBus& bus);

    // A rising edge of IRQ `irq` (0-15).
    void raise(unsigned irq);
    // The vector of the interrupt the CPU would take now, taken (its request in
    // service on its controller, and the cascade on the master for IRQ 8-15),
    // or nullopt if none is due.
    std::optional<uint8_t> acknowledge();

    InterruptController master{0x08};
    InterruptController slave{0x70};
};

}  // namespace emu
