/*
 * Prints the count from memory_pages() as one console line and returns 0.
 */
#include "programs/memreport/memreport.h"

#include "meminfo/meminfo.h"
#include "platform/console.h"

extern "C" int memreport_main(int, char**) {
    console_printf("%u pages of 64 Kilobyte Segments\n", unsigned(memory_pages()));
    return 0;
}
