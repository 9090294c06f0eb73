/* The installed memory in 64 KB pages, read from the CMOS of the real-time clock. */
#ifndef GFX13_MEMINFO_MEMINFO_H
#define GFX13_MEMINFO_MEMINFO_H
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

uint16_t memory_pages(void);

#ifdef __cplusplus
}
#endif
#endif
