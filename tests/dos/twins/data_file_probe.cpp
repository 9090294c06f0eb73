// A program's data files on drive C: beside it: it prints PROBE.DAT and, when
// given one, EXTRA\INNER.TXT, and writes COPY.DAT, PROBE.DAT's bytes in
// reverse order, for the run to bring back.
#include <stdint.h>

#include "pc/constants.h"
#include "platform/console.h"
#include "platform/memory.h"
#include "platform/target.h"

namespace {

using platform::interrupt_registers;

// Offsets in a DOS block of 0x1000 bytes: 256 for a name, then 0x0F00 for data, which ends exactly
// where the block does. A read asks for no more than kMost, so a longer file is cut there.
constexpr uint16_t kName = 0x0000, kData = 0x0100, kMost = 0x0F00;
// The block's segment, set in main before the first call of dos().
uint16_t block = 0;

// DS and ES both point at the block, so an address handed to DOS is just an offset in it.
interrupt_registers dos(uint16_t ax, uint16_t bx, uint16_t cx, uint16_t dx) {
    interrupt_registers r;
    r.ax = ax;
    r.bx = bx;
    r.cx = cx;
    r.dx = dx;
    r.ds = r.es = block;
    platform::interrupt_call(INT_DOS, r);
    return r;
}

// The file's bytes at kData; their count, or -1 with its DOS error printed.
int read_file(const char* name) {
    // The zero is stored before the loop ends, since DOS reads the name up to it.
    for (unsigned i = 0;; ++i) {
        platform::real_store<uint8_t>(block, uint16_t(kName + i), uint8_t(name[i]));
        if (!name[i]) break;
    }
    const interrupt_registers opened = dos(DOS_OPEN_FILE << 8 | DOS_ACCESS_READ, 0, 0, kName);
    if (opened.carry) {
        console_printf("%s: error %u\n", name, opened.ax);
        return -1;
    }
    const interrupt_registers got = dos(DOS_READ_FILE << 8, opened.ax, kMost, kData);
    // Closed before the read's result is looked at, so a failed read gives its handle back too.
    dos(DOS_CLOSE_FILE << 8, opened.ax, 0, 0);
    if (got.carry) return -1;
    console_printf("%s, %u bytes: ", name, got.ax);
    for (unsigned i = 0; i < got.ax; ++i) {
        const char c = char(platform::real_load<uint8_t>(block, uint16_t(kData + i)));
        if (c != '\r') console_printf("%c", c);
    }
    return got.ax;
}

}  // namespace

int main(int argc, char** argv) {
    interrupt_registers r;
    r.ax = DOS_ALLOCATE_MEMORY << 8;
    // 0x100 paragraphs of 16 bytes, 4096 in all.
    r.bx = 0x100;
    platform::interrupt_call(INT_DOS, r);
    if (r.carry) return 1;
    block = r.ax;
    const int bytes = read_file("PROBE.DAT");
    if (bytes < 0) return 1;
    if (argc > 1 && read_file("EXTRA\\INNER.TXT") < 0) return 1;
    (void)argv;
    // EXTRA\INNER.TXT may have overwritten the data, so PROBE.DAT is read once more before it is
    // reversed.
    read_file("PROBE.DAT");
    // Swaps from both ends towards the middle: of 5 bytes, 0 with 4 and 1 with 3, while byte 2
    // stays.
    for (int i = 0; i < bytes / 2; ++i) {
        const uint16_t a = uint16_t(kData + i), b = uint16_t(kData + bytes - 1 - i);
        const uint8_t t = platform::real_load<uint8_t>(block, a);
        platform::real_store<uint8_t>(block, a, platform::real_load<uint8_t>(block, b));
        platform::real_store<uint8_t>(block, b, t);
    }
    const char copy[] = "COPY.DAT";
    for (unsigned i = 0; i < sizeof copy; ++i) platform::real_store<uint8_t>(block, uint16_t(kName + i), uint8_t(copy[i]));
    const interrupt_registers made = dos(DOS_CREATE_FILE << 8, 0, 0, kName);
    if (made.carry) return 1;
    const interrupt_registers written = dos(DOS_WRITE_HANDLE << 8, made.ax, uint16_t(bytes), kData);
    dos(DOS_CLOSE_FILE << 8, made.ax, 0, 0);
    console_printf("COPY.DAT: %u bytes written\n", written.carry ? 0 : written.ax);
    return written.carry ? 1 : 0;
}
