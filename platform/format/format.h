/* The console's formatter, one copy for the host and DOS: the printf
 * conversions %d %i %u %x %X %o %c %s %p %f %F and %%, the flags - + space 0
 * and #, a field width and a precision (either may be *), and the lengths hh,
 * h, l, ll, j, z and t. %f prints the double's exact binary value rounded half
 * to even, as glibc's printf does. A directive it does not know is printed as
 * it stands and takes no argument (not even for a * in it), so what follows is
 * not shifted; %s of a null pointer prints (null), %p of one (nil), as glibc
 * does. A width or precision may be as large as an int holds; a larger one,
 * or a text longer than INT_MAX, makes the result -1, where glibc returns -1
 * with EOVERFLOW (the text up to that directive is written). */
#ifndef GFX13_PLATFORM_FORMAT_FORMAT_H
#define GFX13_PLATFORM_FORMAT_FORMAT_H
#include <stdarg.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Receives the formatted text piece by piece, in order. */
typedef void (*format_writer)(void* context, const char* text, unsigned length);

/* Formats into `write` however long the text is; returns its length (-1: see above). */
int format_to(format_writer write, void* context, const char* format, va_list args);

/* Writes at most size - 1 characters and a terminating 0 (nothing at all for
 * size 0); returns the length of the whole text, which exceeds size - 1 if it
 * was cut (-1: see above). */
int format_text(char* out, unsigned size, const char* format, va_list args);

#ifdef __cplusplus
}
#endif
#endif
