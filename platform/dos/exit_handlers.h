/* The functions registered with atexit (the compiler registers the destructors
 * of function-local static objects there), run once main has returned, last
 * registered first. */
#ifndef GFX13_PLATFORM_DOS_EXIT_HANDLERS_H
#define GFX13_PLATFORM_DOS_EXIT_HANDLERS_H

#ifdef __cplusplus
extern "C" {
#endif

int atexit(void (*handler)(void));
void dos_run_exit_handlers(void);

#ifdef __cplusplus
}
#endif
#endif
