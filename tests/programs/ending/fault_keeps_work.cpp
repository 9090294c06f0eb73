// A client stopped by a fault: it logs a line with the C library's buffered
// output, draws, prints on the console, then waits for one key more than the
// script gives (or, on pm32 with "access" as its second argument, stores past
// the machine's memory, which faults with a window open too). The log line,
// the console line and the frame as it stood must all be kept.
#include <cstdio>

#include "gfx13/gfx13.h"
#include "keyboard/keyboard.h"
#include "platform/console.h"
#include "platform/memory.h"

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    std::FILE* log = std::fopen(argv[1], "w");
    if (!log) return 2;
    std::fprintf(log, "written before the fault\n");
    set_mode13();
    clear_screen(4);
    fill_rect(10, 10, 20, 20, 15);
    console_printf("drawn\n");
#if GFX13_PROTECTED_MODE
    if (argc > 2 && argv[2][0] == 'a') far_pokel(0xFFFFFFF0u, 0);
#endif
    read_key();
    std::fprintf(log, "never written\n");
    return 0;
}
