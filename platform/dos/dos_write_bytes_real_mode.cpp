// DOS write (interrupt 21h, function 40h) from real mode: the text lies in the
// program's own segment, DS:DX. DOS answers with the carry set on a refusal,
// or with fewer bytes in AX than were asked for.
#include "platform/dos/dos_write.h"

#include "pc/constants.h"

extern "C" int dos_write_bytes(uint16_t handle, const char* text, unsigned length) {
    uint32_t ax = DOS_WRITE_HANDLE << 8;
    bool carry;
    __asm__ __volatile__("int %[dos]"
                         : "+a"(ax), "=@ccc"(carry)
                         : [dos] "i"(INT_DOS), "b"(uint32_t(handle)), "c"(uint32_t(length)),
                           "d"(uint32_t(uintptr_t(text)))
                         : "memory");
    return !carry && uint16_t(ax) == length ? 1 : 0;
}
