/* The DOS command tail split into arguments, as the start-up hands them to main. */
#ifndef GFX13_PLATFORM_DOS_COMMAND_LINE_H
#define GFX13_PLATFORM_DOS_COMMAND_LINE_H

#ifdef __cplusplus
extern "C" {
#endif

/* Splits `length` bytes of `tail` at spaces and tabs (a CR ends it early) into
 * `storage` (length + 1 bytes at least) and appends one pointer per word to
 * argv from index argc on, at most `capacity` pointers in all including the
 * terminating null one. Returns the new argument count. */
int split_command_tail(const char* tail, unsigned length, char* storage, char** argv, int argc, int capacity);

#ifdef __cplusplus
}
#endif
#endif
