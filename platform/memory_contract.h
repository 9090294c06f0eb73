// How the library reaches memory, what each platform's memory header
// provides: platform/memory.h checks the chosen platform against Memory.
#pragma once
#include <cstdint>

#include "platform/contract_terms.h"

namespace platform {

// Real-mode segment:offset accesses on every target, accesses through FS
// (protected mode; present on every platform so that one library source
// serves all), and the helpers the access builds on.
template <class Width, class Checked>
concept MemoryWidth = requires(argument<uint16_t, Checked> segment, argument<uint16_t, Checked> offset,
                               argument<uint32_t, Checked> fs_offset, argument<Width, Checked> value) {
    // A store and a load at segment:offset, as real mode forms the address.
    { real_store<Width>(segment, offset, value) } -> same_type<void>;
    { real_load<Width>(segment, offset) } -> same_type<Width>;
    // A store and a load at FS:offset; a fault or a logged access comes at
    // exactly this access.
    { fs_store<Width>(fs_offset, value) } -> same_type<void>;
    { fs_load<Width>(fs_offset) } -> same_type<Width>;
};

template <class Checked>
concept Memory = MemoryWidth<uint8_t, Checked> && MemoryWidth<uint16_t, Checked> && MemoryWidth<uint32_t, Checked> &&
                 requires(argument<uint16_t, Checked> selector, argument<uint16_t, Checked> segment,
                          argument<uint32_t, Checked> fs_offset, argument<uint8_t, Checked> byte,
                          argument<const fs_span&, Checked> span, argument<const void*, Checked> source,
                          argument<void*, Checked> destination) {
    // Loads FS with `selector`.
    { load_fs(selector) } -> same_type<void>;
    // A run of FS offsets [first, end) checked once; when it holds all its
    // accesses plain, each store is plain, else each is checked on its own.
    { fs_check_span(fs_offset, fs_offset) } -> same_type<fs_span>;
    { span.all_plain() } -> same_type<bool>;
    { fs_store_plain<uint8_t>(span, fs_offset, byte) } -> same_type<void>;
    { fs_store_checked(fs_offset, 1u, fs_offset) } -> same_type<void>;
    // Bytes (a multiple of 4) of program memory to FS:offset.
    { fs_copy_in(fs_offset, source, fs_offset) } -> same_type<void>;
    // Words from one segment's offset 0 to another's, ascending, as a string move.
    { real_copy_words(segment, segment, segment) } -> same_type<void>;
    // A far address fixed as formed at this point of the computation.
    { formed_address(fs_offset) } -> same_type<uint32_t>;
    // Runs of bytes of any length, for bitmaps: a fill and copies in and out
    // of FS, a move inside FS, and a fill and a move at segment:offset
    // (the run stays inside its segment). Moves copy as memmove does when
    // their runs overlap.
    { fs_fill(fs_offset, byte, fs_offset) } -> same_type<void>;
    { fs_copy_bytes_in(fs_offset, source, fs_offset) } -> same_type<void>;
    { fs_copy_bytes_out(destination, fs_offset, fs_offset) } -> same_type<void>;
    { fs_move(fs_offset, fs_offset, fs_offset) } -> same_type<void>;
    { real_fill(segment, segment, byte, fs_offset) } -> same_type<void>;
    { real_move(segment, segment, segment, segment, fs_offset) } -> same_type<void>;
};

}  // namespace platform
