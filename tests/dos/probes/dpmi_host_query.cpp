// What a real-mode program finds when it asks for a DPMI host (int 2Fh
// AX = 1687h): the host's answer, or that none answered. With the argument
// "16", it then calls the host's mode switch as a 16-bit client (AX = 0),
// which a host for 32-bit clients only must refuse with the carry flag, in
// real mode, every register kept.
#include <stdint.h>

#include "platform/console.h"

namespace {

struct answer {
    uint16_t ax, bx, cx, dx, si, di, es;
};

answer ask_for_host() {
    answer a{};
    uint32_t ax = 0x1687, bx = 0, cx = 0, dx = 0, si = 0, di = 0;
    __asm__ __volatile__("pushw %%es\n\tint $0x2F\n\tmovw %%es, %[es]\n\tpopw %%es"
                         : "+a"(ax), "+b"(bx), "+c"(cx), "+d"(dx), "+S"(si), "+D"(di), [es] "=m"(a.es)
                         :
                         : "memory", "cc");
    a.ax = uint16_t(ax);
    a.bx = uint16_t(bx);
    a.cx = uint16_t(cx);
    a.dx = uint16_t(dx);
    a.si = uint16_t(si);
    a.di = uint16_t(di);
    return a;
}

void switch_as_16bit_client(const answer& host) {
    const uint16_t entry[2] = {host.di, host.es};
    uint32_t ax = 0, bx = 0x1111, cx = 0x2222, dx = 0x3333, si = 0x4444, di = 0x5555;
    uint8_t carry;
    __asm__ __volatile__("lcallw *%[entry]\n\tsetc %[carry]"
                         : [carry] "=m"(carry), "+a"(ax), "+b"(bx), "+c"(cx), "+d"(dx), "+S"(si), "+D"(di)
                         : [entry] "m"(entry)
                         : "memory", "cc");
    const bool kept = ax == 0 && bx == 0x1111 && cx == 0x2222 && dx == 0x3333 && si == 0x4444 && di == 0x5555;
    console_printf("mode switch with AX = 0: carry %u, registers %s\n", unsigned(carry), kept ? "kept" : "changed");
}

}  // namespace

int main(int argc, char** argv) {
    const answer host = ask_for_host();
    if (host.ax != 0) {
        console_printf("no DPMI host\n");
        return 0;
    }
    console_printf("DPMI host: 32-bit %u, processor %u, version %u.%02u, private data %u paragraphs\n",
                   unsigned(host.bx & 1), unsigned(host.cx & 0xFF), unsigned(host.dx >> 8), unsigned(host.dx & 0xFF),
                   unsigned(host.si));
    if (argc == 2 && argv[1][0] == '1' && argv[1][1] == '6' && argv[1][2] == 0) switch_as_16bit_client(host);
    return 0;
}
