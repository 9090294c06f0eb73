// DOS memory blocks as a real-mode program gets them: the start-up gave back
// what the program does not use, so 64000-byte blocks can be allocated; a
// freed block is handed out again; a request too large, a resize too large and
// a segment that is no block fail with DOS's codes. Printed as facts that hold
// on any DOS (no segment numbers), so the host build and DOSBox print the same.
#include <stdint.h>

#include "gfx13/frame_buffer.h"
#include "gfx13/gfx13.h"
#include "platform/console.h"
#include "pc/constants.h"
#include "platform/target.h"

namespace {

platform::interrupt_registers dos(uint8_t function, uint16_t bx, uint16_t es) {
    platform::interrupt_registers r;
    r.ax = uint16_t(function << 8);
    r.bx = bx;
    r.es = es;
    platform::interrupt_call(INT_DOS, r);
    return r;
}

}  // namespace

int main() {
    const uint16_t first = frame_buffer_alloc(), second = frame_buffer_alloc();
    console_printf("two blocks: %s\n", first && second ? "yes" : "no");
    if (!first || !second) return 1;
    const unsigned apart = first < second ? unsigned(second - first) : unsigned(first - second);
    console_printf("apart by a block and its control block: %s\n",
                   apart >= FRAME_BYTES / PARAGRAPH_BYTES + 1 ? "yes" : "no");
    frame_buffer_free(first);
    const uint16_t again = frame_buffer_alloc();
    console_printf("the freed block again: %s\n", again == first ? "yes" : "no");

    const platform::interrupt_registers too_much = dos(DOS_ALLOCATE_MEMORY, 0xFFFF, 0);
    console_printf("all of memory: carry %u, error %u, some left %s\n", too_much.carry, too_much.ax,
                   too_much.bx > 0 ? "yes" : "no");
    // Taking the largest block until none is left (DOS may keep small free
    // blocks apart from the big one).
    uint16_t taken[16];
    unsigned count = 0;
    bool refused = false;
    for (platform::interrupt_registers probe = too_much; probe.bx > 0 && count < 16;
         probe = dos(DOS_ALLOCATE_MEMORY, 0xFFFF, 0)) {
        const platform::interrupt_registers block = dos(DOS_ALLOCATE_MEMORY, probe.bx, 0);
        if (block.carry) {
            refused = true;
            break;
        }
        taken[count++] = block.ax;
    }
    console_printf("the largest blocks, one by one: %s\n", count > 0 && !refused ? "taken" : "refused");
    const platform::interrupt_registers none = dos(DOS_ALLOCATE_MEMORY, 1, 0);
    console_printf("then one paragraph: carry %u, error %u, largest %u\n", none.carry, none.ax, none.bx);
    while (count > 0) dos(DOS_FREE_MEMORY, 0, taken[--count]);

    const platform::interrupt_registers grow = dos(DOS_RESIZE_MEMORY, 0xFFFF, second);
    console_printf("a block grown to all of memory: carry %u, error %u\n", grow.carry, grow.ax);
    const platform::interrupt_registers shrink = dos(DOS_RESIZE_MEMORY, 16, second);
    console_printf("shrunk: carry %u\n", shrink.carry);
    const platform::interrupt_registers inside = dos(DOS_FREE_MEMORY, 0, uint16_t(second + 1));
    console_printf("freeing inside a block: carry %u, error %u\n", inside.carry, inside.ax);
    frame_buffer_free(second);
    frame_buffer_free(again);
    return 0;
}
