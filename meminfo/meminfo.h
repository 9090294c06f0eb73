/* The installed memory in 64 KB pages, read from the CMOS of the real-time clock. */
#ifndef GFX13_MEMINFO_MEMINFO_H
#define GFX13_MEMINFO_MEMINFO_H
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The installed memory in 64 KB pages, from the CMOS's base and extended
 * memory sizes (registers 15h-18h). On the host: 640 KB plus the host's RAM
 * as extended memory, capped as the 16-bit register caps it (1039 pages on a
 * host with more than 64 MB). */
uint16_t memory_pages(void);

#ifdef __cplusplus
}
#endif
#endif
