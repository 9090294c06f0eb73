// The real-mode interrupt vector table at 0000:0000: 256 far pointers, one per
// interrupt. An interrupt goes where its vector leads, as on a PC: the services
// this PC has (video BIOS 10h, keyboard BIOS 16h, DOS 21h, DPMI host 31h, mouse
// driver 33h) are installed at entry points in the BIOS and DOS areas of
// memory, and a vector that leads to one of them reaches that service; every
// other vector leads to a single IRET in the BIOS, as a PC leaves a vector
// nobody took, and an interrupt through it changes nothing. A program that
// inspects a vector before calling it (as careful DOS programs do for the
// mouse driver) sees what it would see on such a PC, and a driver is present
// exactly while its vector leads to its entry.
//
// The services themselves are modelled above the instruction level; an entry
// point holds STI, IRET (FBh CFh), code that is not a bare IRET.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "emu/memory.h"
#include "emu/registers.h"

namespace emu {

struct FarPointer {
    uint16_t segment, offset;
    bool operator==(const FarPointer&) const = default;
};

class VectorTable {
public:
    static constexpr uint8_t kIret = 0xCF, kSti = 0xFB;
    static constexpr FarPointer kIretEntry = {0xF000, 0xFF53};  // the BIOS's dummy handler

    using Service = std::function<void(Registers&)>;

    explicit VectorTable(Memory& memory) : memory_(memory) {}

    // A service whose code sits at `entry`, with interrupt `number` leading to
    // it from power-on. Kept through reset().
    void install(uint8_t number, FarPointer entry, Service service);

    // The power-on table: every installed service at its entry and its vector
    // leading there, every other vector at the IRET.
    void reset();

    FarPointer vector(uint8_t number) const;
    void set(uint8_t number, FarPointer to);

    // Whether interrupt `number` leads to the byte at `entry`, by whatever
    // segment and offset.
    bool leads_to(uint8_t number, FarPointer entry) const;

    // The service that interrupt `number` reaches now, or nullptr where its
    // vector leads to no service's entry.
    const Service* service(uint8_t number) const;
    // The service whose code sits at `entry`, or nullptr.
    const Service* service_at(FarPointer entry) const;

    // A service that no vector leads to at power-on, while the program runs:
    // its own interrupt handler, at an entry of its own. reset() takes it away.
    void add_entry(FarPointer entry, Service service);
    void remove_entry(FarPointer entry);

private:
    struct Installed {
        uint8_t number;
        FarPointer entry;
        Service service;
    };
    void put_entry(FarPointer at, bool service);

    Memory& memory_;
    std::vector<Installed> installed_;
    std::vector<Installed> added_;
};

}  // namespace emu
