/* Formatted output to the console (DOS standard output), and error messages
 * (DOS standard error). */
#ifndef GFX13_PLATFORM_CONSOLE_H
#define GFX13_PLATFORM_CONSOLE_H

#ifdef __cplusplus
extern "C" {
#endif

/* Both first write out what printf left buffered for standard output. */
void console_printf(const char* format, ...) __attribute__((format(printf, 1, 2)));
void error_printf(const char* format, ...) __attribute__((format(printf, 1, 2)));

/* The C library's standard output written out (platform/libc/). Weak: a
 * program that does not use the C library's streams does not link them. */
__attribute__((weak)) void c_library_flush_output(void);

#ifdef __cplusplus
}
#endif
#endif
