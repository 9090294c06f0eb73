/* A block of DOS memory for a back buffer (int 21h, 48h and 49h): the
 * real-mode targets' one 64 KB segment holds the program and its stack and has
 * no room for 64000 bytes beside them, so their buffer is a block of its own.
 * The start-up gave back what the program does not use, so DOS has the rest of
 * conventional memory to hand out. (On pm32 the buffer is program memory.) */
#ifndef GFX13_FRAME_BUFFER_H
#define GFX13_FRAME_BUFFER_H
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* A block of FRAME_BYTES; its segment (the buffer is at offset 0), or 0 when
 * DOS has no block that large free. */
uint16_t frame_buffer_alloc(void);
/* Gives a block of frame_buffer_alloc back to DOS; 0 is ignored. */
void frame_buffer_free(uint16_t segment);

#ifdef __cplusplus
}
#endif
#endif
