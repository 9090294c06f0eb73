// The CPU registers an interrupt service sees. Every target's register block is
// converted to and from this one form at the platform seam.
#pragma once
#include <cstdint>

#include "pc/constants.h"

namespace emu {

// Keeps the general registers at 32 bits while the accessors work on their 16-bit and 8-bit parts.
// Getters shift and truncate; setters replace only the bits they name, so the upper half of a
// register survives a service that returns a 16-bit result. Equality compares every field, upper
// halves and flags included.
struct Registers {
    uint32_t eax = 0, ebx = 0, ecx = 0, edx = 0, esi = 0, edi = 0, ebp = 0;
    uint16_t flags = 0, es = 0, ds = 0;

    static constexpr uint16_t kCarry = FLAG_CARRY;

    uint16_t ax() const { return uint16_t(eax); }
    uint16_t bx() const { return uint16_t(ebx); }
    uint16_t cx() const { return uint16_t(ecx); }
    uint16_t dx() const { return uint16_t(edx); }
    uint8_t al() const { return uint8_t(eax); }
    uint8_t ah() const { return uint8_t(eax >> 8); }
    uint8_t bl() const { return uint8_t(ebx); }
    uint8_t ch() const { return uint8_t(ecx >> 8); }
    uint8_t cl() const { return uint8_t(ecx); }
    uint8_t dh() const { return uint8_t(edx >> 8); }
    uint8_t dl() const { return uint8_t(edx); }
    bool carry() const { return (flags & kCarry) != 0; }

    void set_ax(uint16_t v) { eax = (eax & 0xFFFF0000u) | v; }
    void set_bx(uint16_t v) { ebx = (ebx & 0xFFFF0000u) | v; }
    void set_cx(uint16_t v) { ecx = (ecx & 0xFFFF0000u) | v; }
    void set_dx(uint16_t v) { edx = (edx & 0xFFFF0000u) | v; }
    // AH stays as it was: AX 1234h with v = FFh becomes 12FFh.
    void set_al(uint8_t v) { eax = (eax & 0xFFFFFF00u) | v; }
    // Both halves go in at once: 12h and 34h make CX 1234h.
    void set_ch_cl(uint8_t h, uint8_t l) { set_cx(uint16_t(h << 8 | l)); }
    void set_dh_dl(uint8_t h, uint8_t l) { set_dx(uint16_t(h << 8 | l)); }
    // Touches the carry bit alone; the other flags keep their values.
    void set_carry(bool on) { flags = on ? uint16_t(flags | kCarry) : uint16_t(flags & ~kCarry); }

    bool operator==(const Registers&) const = default;
};

}  // namespace emu
