/* The functions registered with atexit (the compiler registers the destructors
 * of function-local static objects there), run once main has returned or the
 * program calls exit, last registered first; and exit itself. */
#ifndef GFX13_PLATFORM_DOS_EXIT_HANDLERS_H
#define GFX13_PLATFORM_DOS_EXIT_HANDLERS_H

#ifdef __cplusplus
extern "C" {
#endif

int atexit(void (*handler)(void));
void dos_run_exit_handlers(void);

/* The start-up's end of the program, which exit(status) takes as main's
 * return takes it. */
typedef void (*dos_program_end)(int status);
void dos_set_program_end(dos_program_end end);
__attribute__((noreturn)) void exit(int status);

/* The C library's streams written out (platform/libc/stdio_files.cpp). Weak:
 * a program that opens no stream does not link the streams for it. */
__attribute__((weak)) void c_library_flush_streams(void);

#ifdef __cplusplus
}
#endif
#endif
