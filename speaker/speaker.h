/* The PC speaker: PIT counter 2 as a square wave, gated onto the speaker
 * through port 61h. */
#ifndef GFX13_SPEAKER_H
#define GFX13_SPEAKER_H
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Sounds a tone of hz (counter 2 in mode 3 at the nearest reload, port 61h
 * bits 0 and 1 on). An hz of 0 is nosound(); below 19 Hz it is 19 Hz. */
void sound(uint32_t hz);
/* Silences the speaker (port 61h bits 0 and 1 off). The program's end does
 * it too. */
void nosound(void);

#ifdef __cplusplus
}
#endif
#endif
