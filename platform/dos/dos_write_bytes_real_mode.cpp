// DOS write (interrupt 21h, function 40h) from real mode: the text lies in the
// program's own segment, DS:DX.
#include "platform/dos/dos_write.h"

#include "pc/constants.h"

extern "C" void dos_write_bytes(uint16_t handle, const char* text, unsigned length) {
    uint32_t ax = DOS_WRITE_HANDLE << 8;
    __asm__ __volatile__("int %[dos]"
                         : "+a"(ax)
                         : [dos] "i"(INT_DOS), "b"(uint32_t(handle)), "c"(uint32_t(length)),
                           "d"(uint32_t(uintptr_t(text)))
                         : "memory", "cc");
}
