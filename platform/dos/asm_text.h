/* A macro's value as text, for the numbers that assembly in C++ files shares
 * with the named constants. */
#ifndef GFX13_PLATFORM_DOS_ASM_TEXT_H
#define GFX13_PLATFORM_DOS_ASM_TEXT_H

#define GFX13_ASM_STRING(x) #x
#define GFX13_ASM_VALUE(x) GFX13_ASM_STRING(x)

#endif
