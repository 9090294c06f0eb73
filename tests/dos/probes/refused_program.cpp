// A program that must never get to run: its start-up refuses the processor.
#include "platform/console.h"

int main() {
    console_printf("main ran\n");
    return 0;
}
