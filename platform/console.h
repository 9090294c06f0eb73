/* Formatted output to the console (DOS standard output), and error messages
 * (DOS standard error). */
#ifndef GFX13_PLATFORM_CONSOLE_H
#define GFX13_PLATFORM_CONSOLE_H

#ifdef __cplusplus
extern "C" {
#endif

void console_printf(const char* format, ...) __attribute__((format(printf, 1, 2)));
void error_printf(const char* format, ...) __attribute__((format(printf, 1, 2)));

#ifdef __cplusplus
}
#endif
#endif
