/* Writes to a DOS file handle (1 standard output, 2 standard error):
 * dos_write_bytes hands the bytes to DOS as they are (interrupt 21h, 40h);
 * dos_write_text is for text, each "\n" sent as the CR LF that DOS lines end
 * with. Both return 1 when DOS took every byte, 0 when it refused the write
 * (carry) or wrote fewer bytes than asked (a full disk). A write to standard
 * output that fails is kept: dos_standard_output_lost tells the program's end,
 * which reports it on standard error and ends with status 1. */
#ifndef GFX13_PLATFORM_DOS_DOS_WRITE_H
#define GFX13_PLATFORM_DOS_DOS_WRITE_H
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define DOS_STANDARD_OUTPUT 1
#define DOS_STANDARD_ERROR 2

int dos_write_bytes(uint16_t handle, const char* text, unsigned length);
int dos_write_text(uint16_t handle, const char* text, unsigned length);
int dos_standard_output_lost(void);

#ifdef __cplusplus
}
#endif
#endif
