#include "emu/dos/dos_memory.h"

#include "pc/constants.h"

namespace emu {

DosMemory::Block DosMemory::block(uint16_t control) const {
    const uint8_t* b = memory_.bytes() + Memory::linear(control, 0);
    return {b[0], uint16_t(b[1] | b[2] << 8), uint16_t(b[3] | b[4] << 8)};
}

void DosMemory::set_block(uint16_t control, const Block& blk) {
    uint8_t* b = memory_.bytes() + Memory::linear(control, 0);
    b[0] = blk.kind;
    b[1] = uint8_t(blk.owner);
    b[2] = uint8_t(blk.owner >> 8);
    b[3] = uint8_t(blk.paragraphs);
    b[4] = uint8_t(blk.paragraphs >> 8);
}

// A control block is sound when it has one of the two marks and its block
// ends inside conventional memory; only the last may end exactly there.
bool DosMemory::valid(uint16_t control) const {
    const Block b = block(control);
    if (b.kind != kMiddle && b.kind != kLast) return false;
    const uint32_t end = uint32_t(control) + 1 + b.paragraphs;
    return b.kind == kLast ? end <= kEnd : end < kEnd;
}

void DosMemory::reset() {
    // The environment: NAME=value strings, an empty one to end them, then a
    // count of further strings (none: the host's program has no DOS path).
    static constexpr char kEnvironment[] = "COMSPEC=Z:\\COMMAND.COM\0PATH=Z:\\\0\0\0\0";
    constexpr uint16_t kEnvironmentParagraphs = kFirstBlock - kEnvironmentBlock - 1;
    static_assert(sizeof kEnvironment <= kEnvironmentParagraphs * 16u, "the environment fits its block");
    set_block(kEnvironmentBlock, {kMiddle, kProgramSegment, kEnvironmentParagraphs});
    uint8_t* environment = memory_.bytes() + Memory::linear(kEnvironmentBlock + 1, 0);
    for (unsigned i = 0; i < kEnvironmentParagraphs * 16u; ++i) environment[i] = i < sizeof kEnvironment ? uint8_t(kEnvironment[i]) : 0;
    uint8_t* psp = memory_.bytes() + Memory::linear(kProgramSegment, 0);
    psp[PSP_ENVIRONMENT_SEGMENT] = uint8_t(kEnvironmentBlock + 1);
    psp[PSP_ENVIRONMENT_SEGMENT + 1] = uint8_t((kEnvironmentBlock + 1) >> 8);
    set_block(kFirstBlock, {kMiddle, kProgramSegment, kProgramParagraphs});
    const uint16_t free_block = uint16_t(kProgramSegment + kProgramParagraphs);
    set_block(free_block, {kLast, 0, uint16_t(kEnd - free_block - 1)});
}

bool DosMemory::join_free_after(uint16_t control) {
    Block b = block(control);
    while (b.kind == kMiddle) {
        const uint16_t following = next(control, b);
        if (!valid(following)) return false;
        const Block f = block(following);
        if (f.owner != 0) break;
        b = {f.kind, b.owner, uint16_t(b.paragraphs + 1 + f.paragraphs)};
        set_block(control, b);
    }
    return true;
}

void DosMemory::split(uint16_t control, uint16_t paragraphs) {
    const Block b = block(control);
    if (b.paragraphs <= paragraphs) return;
    const uint16_t rest = uint16_t(control + 1 + paragraphs);
    set_block(rest, {b.kind, 0, uint16_t(b.paragraphs - paragraphs - 1)});
    set_block(control, {kMiddle, b.owner, paragraphs});
}

DosMemory::Found DosMemory::find(uint16_t control) const {
    for (uint16_t at = kFirstBlock;;) {
        if (!valid(at)) return Found::trashed;
        if (at == control) return Found::yes;
        const Block b = block(at);
        if (b.kind == kLast) return Found::no;
        at = next(at, b);
    }
}

void DosMemory::fail(Registers& r, uint16_t code) {
    r.set_ax(code);
    r.set_carry(true);
}

// First fit, joining neighbouring free blocks on the way, as DOS does.
void DosMemory::allocate(Registers& r) {
    const uint16_t wanted = r.bx();
    uint16_t largest = 0;
    for (uint16_t at = kFirstBlock;;) {
        if (!valid(at)) return fail(r, DOS_ERROR_ARENA_TRASHED);
        if (block(at).owner == 0) {
            if (!join_free_after(at)) return fail(r, DOS_ERROR_ARENA_TRASHED);
            const Block b = block(at);
            if (b.paragraphs >= wanted) {
                split(at, wanted);
                set_block(at, {block(at).kind, kProgramSegment, wanted});
                r.set_ax(uint16_t(at + 1));
                r.set_carry(false);
                return;
            }
            if (b.paragraphs > largest) largest = b.paragraphs;
        }
        const Block b = block(at);
        if (b.kind == kLast) break;
        at = next(at, b);
    }
    r.set_bx(largest);
    fail(r, DOS_ERROR_INSUFFICIENT_MEMORY);
}

bool DosMemory::found_or_failed(uint16_t control, Registers& r) const {
    switch (find(control)) {
    case Found::trashed: fail(r, DOS_ERROR_ARENA_TRASHED); return false;
    case Found::no: fail(r, DOS_ERROR_INVALID_BLOCK); return false;
    case Found::yes: break;
    }
    return true;
}

void DosMemory::free(Registers& r) {
    const uint16_t control = uint16_t(r.es - 1);
    if (!found_or_failed(control, r)) return;
    Block b = block(control);
    b.owner = 0;
    set_block(control, b);
    r.set_carry(false);
}

// A block grows into the free blocks after it; what it does not take stays
// free. Too little room leaves it as it was and tells in BX the most it can have.
void DosMemory::resize(Registers& r) {
    const uint16_t control = uint16_t(r.es - 1);
    if (!found_or_failed(control, r)) return;
    const uint16_t had = block(control).paragraphs;
    if (!join_free_after(control)) return fail(r, DOS_ERROR_ARENA_TRASHED);
    const uint16_t most = block(control).paragraphs;
    const bool fits = r.bx() <= most;
    split(control, fits ? r.bx() : had);
    if (!fits) {
        r.set_bx(most);
        return fail(r, DOS_ERROR_INSUFFICIENT_MEMORY);
    }
    r.set_carry(false);
}

}  // namespace emu
