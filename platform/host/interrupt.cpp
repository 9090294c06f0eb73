// Interrupt handlers on the host. A hooked vector leads to an entry of the
// handler's own in the emulated PC's memory (in the BIOS area, where no code
// of the machine sits), and the machine reaches the handler through that
// entry as it reaches its own services: from a program's interrupt call, or
// from the interrupt controllers when a hardware interrupt is taken
// (emu/interrupt_delivery.h). After the handler, its vector's old handler
// runs (INTERRUPT_CHAIN), or the end of interrupt goes to the controllers
// (INTERRUPT_END_OF_INTERRUPT).
#include "platform/interrupt.h"

#include "emu/machine.h"
#include "pc/constants.h"
#include "platform/bus.h"
#include "platform/host/interrupt_hooks.h"
#include "platform/host/program_thread.h"

namespace {

constexpr uint16_t kEntrySegment = 0xF000, kFirstEntry = 0xF200, kEntryBytes = 4;
constexpr unsigned kKnownBits = INTERRUPT_CHAIN | INTERRUPT_END_OF_INTERRUPT;
constexpr unsigned kControllerLevels = 8;

struct Hook {
    bool used = false;
    uint8_t vector = 0;
    interrupt_handler handler = nullptr;
    unsigned how = 0;
    bool chain_once = false;
    emu::FarPointer previous{};
};
Hook hooks[INTERRUPT_HOOKS_MAX];

emu::FarPointer entry_of(unsigned slot) { return {kEntrySegment, uint16_t(kFirstEntry + slot * kEntryBytes)}; }

bool on_master(uint8_t v) { return v >= MASTER_IRQ_VECTOR && v < MASTER_IRQ_VECTOR + kControllerLevels; }
bool on_slave(uint8_t v) { return v >= SLAVE_IRQ_VECTOR && v < SLAVE_IRQ_VECTOR + kControllerLevels; }

void run(unsigned slot) {
    hooks[slot].handler();
    // As it stands after the handler: it may have asked to chain this once.
    Hook& h = hooks[slot];
    const bool chain = (h.how & INTERRUPT_CHAIN) || h.chain_once;
    h.chain_once = false;
    if (chain) {
        emu::Registers r;
        if (const emu::VectorTable::Service* before = platform::program_machine().vectors.service_at(h.previous))
            (*before)(r);
    } else if (h.how & INTERRUPT_END_OF_INTERRUPT) {
        if (on_slave(h.vector)) bus_out(PORT_PIC_SLAVE_COMMAND, PIC_END_OF_INTERRUPT);
        if (on_slave(h.vector) || on_master(h.vector)) bus_out(PORT_PIC_MASTER_COMMAND, PIC_END_OF_INTERRUPT);
    }
}

int slot_of(uint8_t vector) {
    for (unsigned i = 0; i < INTERRUPT_HOOKS_MAX; ++i)
        if (hooks[i].used && hooks[i].vector == vector) return int(i);
    return -1;
}

}  // namespace

extern "C" int hook_interrupt(uint8_t vector, interrupt_handler handler, unsigned how) {
    if (!handler || (how & ~kKnownBits) || (how & kKnownBits) == kKnownBits) return -1;
    emu::Machine& m = platform::program_machine();
    int slot = slot_of(vector);
    if (slot < 0) {
        for (unsigned i = 0; i < INTERRUPT_HOOKS_MAX && slot < 0; ++i)
            if (!hooks[i].used) slot = int(i);
        if (slot < 0) return -1;
        Hook& h = hooks[slot];
        h.used = true;
        h.vector = vector;
        h.previous = m.vectors.vector(vector);
        const unsigned at = unsigned(slot);
        m.vectors.add_entry(entry_of(at), [at](emu::Registers&) { run(at); });
        m.vectors.set(vector, entry_of(at));
    }
    hooks[slot].handler = handler;
    hooks[slot].how = how;
    return 0;
}

extern "C" int unhook_interrupt(uint8_t vector) {
    const int slot = slot_of(vector);
    if (slot < 0) return -1;
    emu::Machine& m = platform::program_machine();
    m.vectors.set(vector, hooks[slot].previous);
    m.vectors.remove_entry(entry_of(unsigned(slot)));
    hooks[slot] = Hook{};
    return 0;
}

extern "C" int chain_interrupt_once(uint8_t vector) {
    const int slot = slot_of(vector);
    if (slot < 0) return -1;
    hooks[slot].chain_once = true;
    return 0;
}

extern "C" void interrupts_off(void) { platform::program_machine().delivery.set_enabled(false); }
extern "C" void interrupts_on(void) { platform::program_machine().delivery.set_enabled(true); }

namespace platform {

void unhook_every_interrupt() {
    for (unsigned i = INTERRUPT_HOOKS_MAX; i-- > 0;)
        if (hooks[i].used) unhook_interrupt(hooks[i].vector);
}

}  // namespace platform
