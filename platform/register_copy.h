// The registers a real-mode service takes and returns, copied between the
// register blocks of the layers a call passes through (the library's
// interrupt_registers, each target's block, the DPMI real-mode call structure,
// the DOS platform's interrupt frame, the emulated PC's registers) by name and
// from one list, so that no copy leaves one out or pairs two wrongly. A block
// names a general register by its word (ax) or, where it holds all 32 bits,
// by its full name (eax); each value is cut or zero-extended to the width it
// lands in. Flags and carry differ from block to block and stay with the
// caller. Written for C++11 too: the target headers that use it serve clients
// of older standards.
#pragma once
#include <stdint.h>

// X(word name, full name) for each register.
#define GFX13_SERVICE_REGISTERS(X) \
    X(ax, eax) X(bx, ebx) X(cx, ecx) X(dx, edx) X(si, esi) X(di, edi) X(bp, ebp) X(es, es) X(ds, ds)

namespace platform {
namespace register_fields {

// field_ax(block, 0) is block.eax where the block has it, else block.ax.
#define GFX13_REGISTER_FIELD(word, full)                                                  \
    template <class Block>                                                                \
    inline auto field_##word(Block& block, int) -> decltype((block.full)) {               \
        return block.full;                                                                \
    }                                                                                     \
    template <class Block>                                                                \
    inline auto field_##word(Block& block, long) -> decltype((block.word)) {              \
        return block.word;                                                                \
    }
GFX13_SERVICE_REGISTERS(GFX13_REGISTER_FIELD)
#undef GFX13_REGISTER_FIELD

template <class Field>
inline void assign(Field& field, uint32_t value) {
    field = Field(value);
}

}  // namespace register_fields

template <class To, class From>
inline void copy_service_registers(To& to, const From& from) {
#define GFX13_COPY_REGISTER(word, full) \
    register_fields::assign(register_fields::field_##word(to, 0), register_fields::field_##word(from, 0));
    GFX13_SERVICE_REGISTERS(GFX13_COPY_REGISTER)
#undef GFX13_COPY_REGISTER
}

}  // namespace platform
