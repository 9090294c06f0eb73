/* Seconds since 1970-01-01 00:00:00, formed from the DOS date and time of day
 * (interrupt 21h, functions 2Ah and 2Ch). Large- and small-model targets. */
#ifndef GFX13_PLATFORM_CALENDAR_CLOCK_H
#define GFX13_PLATFORM_CALENDAR_CLOCK_H
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Seconds since 1970 from the DOS date and time of day, in whole seconds. */
int32_t calendar_seconds(void);

#ifdef __cplusplus
}
#endif
#endif
