// A program whose standard output goes away while it prints: one line is
// written, then standard output is closed (int 21h 3Eh) with its errors sent
// where the output went, and the next line cannot be written. The program
// must end with status 1 and say so on standard error.
#include <stdint.h>

#include "errors_to_output.h"
#include "pc/constants.h"
#include "platform/console.h"

int main() {
    console_printf("kept\n");
    errors_to_output();
    uint32_t ax = DOS_CLOSE_FILE << 8;
    __asm__ __volatile__("int %[dos]" : "+a"(ax) : [dos] "i"(INT_DOS), "b"(1) : "memory", "cc");
    console_printf("lost\n");
    return 0;
}
