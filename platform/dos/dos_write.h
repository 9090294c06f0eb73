/* Writes to a DOS file handle (1 standard output, 2 standard error):
 * dos_write_bytes hands the bytes to DOS as they are (interrupt 21h, 40h);
 * dos_write_text is for text, each "\n" sent as the CR LF that DOS lines end
 * with. */
#ifndef GFX13_PLATFORM_DOS_DOS_WRITE_H
#define GFX13_PLATFORM_DOS_DOS_WRITE_H
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define DOS_STANDARD_OUTPUT 1
#define DOS_STANDARD_ERROR 2

void dos_write_bytes(uint16_t handle, const char* text, unsigned length);
void dos_write_text(uint16_t handle, const char* text, unsigned length);

#ifdef __cplusplus
}
#endif
#endif
