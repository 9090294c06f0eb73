/* Formatted output to the console (DOS standard output), and error messages
 * (DOS standard error). */
#ifndef GFX13_PLATFORM_CONSOLE_H
#define GFX13_PLATFORM_CONSOLE_H

#ifdef __cplusplus
extern "C" {
#endif

/* console_printf formats to standard output, error_printf to standard error,
 * with platform/format/format.h's formatter on the host and on DOS (on DOS
 * each line end goes out as CR LF). Both first write out what printf left
 * buffered for standard output. A write that is refused or short stops the
 * rest of that text and is kept: the program ends with status 1 and says so
 * on standard error once its end work is done. */
void console_printf(const char* format, ...) __attribute__((format(printf, 1, 2)));
void error_printf(const char* format, ...) __attribute__((format(printf, 1, 2)));

/* The C library's standard output written out (platform/libc/). Weak: a
 * program that does not use the C library's streams does not link them. */
__attribute__((weak)) void c_library_flush_output(void);

#ifdef __cplusplus
}
#endif
#endif
