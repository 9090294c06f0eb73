// A static object whose constructor reaches memory outside the program, as a
// global that draws would: linear_selector must already exist then. It reads
// the BIOS's video mode byte (0040:0049) through it; main prints what the
// constructor saw.
#include <stdint.h>

#include "platform/dos/pm32/fs_access.h"
#include "platform/target_calls/pm32_calls.h"
#include "tests/dos/probes/dpmi_print.h"

namespace {

constexpr uint32_t kBiosVideoMode = 0x449;

struct early_reader {
    uint16_t selector = 0;
    uint8_t video_mode = 0xFF;
    early_reader() {
        selector = linear_selector;
        if (selector == 0) return;
        platform::load_fs(selector);
        video_mode = platform::fs_load<uint8_t>(kBiosVideoMode);
        platform::load_fs(0);
    }
} early;

}  // namespace

int main() {
    dpmi_test::print(early.selector != 0 ? "selector in constructor: non-zero\r\n" : "selector in constructor: 0\r\n");
    dpmi_test::print("video mode seen there: ");
    dpmi_test::print_hex(early.video_mode, 2);
    dpmi_test::print("\r\n");
    return early.selector != 0 ? 0 : 1;
}
