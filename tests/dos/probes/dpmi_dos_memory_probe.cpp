// DOS memory through int 31h 0100h-0102h: a 64 KB block whose selector
// reaches what real mode sees at its segment, resized smaller and refused
// larger than DOS has, freed (its selector then refused), and the requests
// DOS cannot meet answered with its error code and the largest block.
#include <stdint.h>

#include "platform/dos/pm32/dpmi.h"
#include "platform/dos/pm32/fs_access.h"
#include "platform/target_calls/pm32_calls.h"
#include "tests/dos/probes/dpmi_print.h"

namespace {

using dpmi_test::print;

struct answer {
    bool failed;
    uint16_t ax, bx, dx;
};

answer call(uint16_t function, uint16_t bx, uint16_t dx) {
    uint32_t a = function, b = bx, d = dx;
    bool carry;
    asm volatile("int $0x31" : "+a"(a), "+b"(b), "+d"(d), "=@ccc"(carry) : : "memory");
    return {carry, uint16_t(a), uint16_t(b), uint16_t(d)};
}

void show(const char* what, const answer& r, bool with_largest) {
    dpmi_test::print_carry(what, r.failed, r.ax);
    if (r.failed && with_largest) print(r.bx > 0x1000 ? ", largest block above 64 KB" : ", largest block 64 KB or less");
    print("\r\n");
}

uint8_t peek(uint16_t selector, uint32_t offset) {
    platform::load_fs(selector);
    const uint8_t value = platform::fs_load<uint8_t>(offset);
    platform::load_fs(0);
    return value;
}

}  // namespace

int main() {
    const answer block = call(0x0100, 0x1000, 0);
    show("0100h 1000h paragraphs", block, false);
    if (block.failed) return 1;
    platform::load_fs(block.dx);
    for (uint32_t i = 0; i < 0x10000; i += 0x1000) platform::fs_store<uint8_t>(i + 0xFFF, uint8_t(i >> 12 | 0xA0));
    platform::load_fs(0);
    bool same = true;
    for (uint32_t i = 0; i < 0x10000; i += 0x1000)
        same = same && peek(linear_selector, uint32_t(block.ax) * 16 + i + 0xFFF) == uint8_t(i >> 12 | 0xA0);
    print(same ? "its selector reaches its segment: yes\r\n" : "its selector reaches its segment: no\r\n");
    show("0102h to 800h paragraphs", call(0x0102, 0x800, block.dx), false);
    show("0102h to FFFFh paragraphs", call(0x0102, 0xFFFF, block.dx), false);
    show("0001h on it", call(0x0001, block.dx, 0), false);
    show("0101h", call(0x0101, 0, block.dx), false);
    show("0101h again", call(0x0101, 0, block.dx), false);
    show("0101h the program's data selector", call(0x0101, 0, 0x30), false);
    show("0100h FFFFh paragraphs", call(0x0100, 0xFFFF, 0), true);
    show("0100h 0 paragraphs", call(0x0100, 0, 0), false);
    return 0;
}
