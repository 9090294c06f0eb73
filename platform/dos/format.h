/* The console's formatter: the printf conversions the programs use, written
 * into a buffer. %c %s %d %i %u %x %X and %%, with an optional l or ll on the
 * integers, and %f with an optional precision (six digits by default), exact:
 * the decimal digits of the double's binary value, rounded half to even, as
 * the host's printf prints them. No flags or field widths. */
#ifndef GFX13_PLATFORM_DOS_FORMAT_H
#define GFX13_PLATFORM_DOS_FORMAT_H
#include <stdarg.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Writes at most size - 1 characters and a terminating 0 (size > 0); returns
 * the length of the whole text, which exceeds size - 1 if it was cut. */
unsigned format_text(char* out, unsigned size, const char* format, va_list args);

#ifdef __cplusplus
}
#endif
#endif
