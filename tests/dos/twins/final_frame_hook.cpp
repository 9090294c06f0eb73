// Linked into an example with --wrap=set_textmode and --wrap=set_mode13, so
// that the example's own source runs unchanged: once it is in mode 13h the
// keys of its run are stored as if typed (int 16h function 05h), and the frame
// and DAC it leaves when it switches back to text mode go to FRAME.BIN. Built
// for the host and for DOS alike, for the final frames to be compared.
#include <stdint.h>

#include "frame_dump.h"
#include "store_key.h"
#include "gfx13/gfx13.h"

extern "C" void __real_set_mode13(void);
extern "C" void __real_set_textmode(void);

namespace {

// The run's keys as BIOS words: GFX13_FINAL_FRAME_KEYS lists them after the 0.
constexpr uint16_t kKeys[] = {0 GFX13_FINAL_FRAME_KEYS};
bool keys_stored = false;

}  // namespace

extern "C" void __wrap_set_mode13(void) {
    __real_set_mode13();
    if (keys_stored) return;
    keys_stored = true;
    for (unsigned i = 1; i < sizeof kKeys / sizeof kKeys[0]; ++i) store_key(kKeys[i]);
}

extern "C" void __wrap_set_textmode(void) {
    dump_frame_and_dac("FRAME.BIN");
    __real_set_textmode();
}
