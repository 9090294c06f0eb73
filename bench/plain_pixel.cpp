#include "plain_memory.h"
#include "yardsticks.h"

// Only the real-mode targets store a pixel through calls.
#if !GFX13_PROTECTED_MODE
namespace plain {

void store_pixel(uint16_t x, uint16_t y, uint8_t colour) {
    if (on_screen(x, y)) yardstick::call_store<uint8_t>(pixel_offset_16(x, y), yardstick::colour_passed_on(colour));
}

}  // namespace plain
#endif
