// The DPMI memory functions over the memory above 1 MB (run with memsize=63):
// 0500h's report, 32 MB allocated through 0501h with a pattern written and read
// back over all of it, freed and allocated again, 0503h growing a block in
// place and moving one with its contents, the errors of bad requests, and
// every page back at the end.
#include <stdint.h>

#include "platform/dos/pm32/dpmi.h"
#include "tests/dos/probes/dpmi_print.h"

namespace {

using dpmi_test::print;

constexpr uint32_t kMegabyte = 1u << 20;
constexpr uint32_t kPattern = 0x9E3779B1u;

// The host writes this record as a whole through EDI: twelve dwords, 48 bytes, so the order and
// width of the fields must stay as they are.
struct free_memory_information {
    uint32_t largest_block, most_unlocked_pages, most_locked_pages, linear_pages, unlocked_pages, free_pages,
        physical_pages, free_linear_pages, paging_file_pages, reserved[3];
};

// `error` means something only when `failed` is set; otherwise it is just what AX held on return.
struct block {
    bool failed;
    uint16_t error;
    uint32_t address, handle;
};

// The host writes through a pointer the compiler sees only as a number in EDI, so the memory
// clobber is what makes it reread `info` afterwards.
free_memory_information information() {
    free_memory_information info{};
    uint32_t a = 0x0500;
    asm volatile("int $0x31" : "+a"(a) : "D"(&info) : "memory", "cc");
    return info;
}

// Sizes and addresses travel in BX:CX and handles in SI:DI, 16 bits in each register: 32 MB
// (02000000h) goes in as BX = 0200h, CX = 0. The upper halves are masked off on return before the
// pairs are joined.
block call_block(uint16_t function, uint32_t size, uint32_t handle) {
    uint32_t a = function, b = size >> 16, c = size & 0xFFFF, si = handle >> 16, di = handle & 0xFFFF;
    bool carry;
    asm volatile("int $0x31" : "+a"(a), "+b"(b), "+c"(c), "+S"(si), "+D"(di), "=@ccc"(carry) : : "memory");
    return {carry, uint16_t(a), (b & 0xFFFF) << 16 | (c & 0xFFFF), (si & 0xFFFF) << 16 | (di & 0xFFFF)};
}

block allocate(uint32_t size) { return call_block(0x0501, size, 0); }
block release(uint32_t handle) { return call_block(0x0502, 0, handle); }
block resize(uint32_t handle, uint32_t size) { return call_block(0x0503, size, handle); }

// A selector over [address, address + size).
uint16_t selector_over(uint32_t address, uint32_t size) {
    const uint16_t s = dpmi::allocate_descriptors(1).ax;
    dpmi::call(DPMI_SET_SEGMENT_BASE, s, uint16_t(address >> 16), uint16_t(address));
    // The limit is the last valid offset, 01FFFFFFh for 32 MB. A size of 0 would wrap to a 4 GB
    // limit.
    dpmi::set_segment_limit(s, size - 1);
    return s;
}

// Walks down from the last dword, storing at dword index ECX - 1 the value ECX times the
// multiplier. The multiplier is odd, so no two dwords of a block match and memory mapped twice
// shows up. The size must be at least 4, as LOOP with ECX = 0 runs 2^32 times.
void fill(uint32_t address, uint32_t size) {
    const uint16_t s = selector_over(address, size);
    asm volatile("movw %w0, %%gs\n\t"
                 "1: movl %%ecx, %%eax\n\t"
                 "imull $0x9E3779B1, %%eax\n\t"
                 "movl %%eax, %%gs:-4(,%%ecx,4)\n\t"
                 "loop 1b\n\t"
                 "movw %w3, %%gs"
                 : : "r"(s), "c"(size / 4), "i"(kPattern), "r"(0) : "eax", "memory", "cc");
    // GS was set to null first, so it no longer holds the selector being freed.
    dpmi::free_descriptor(s);
}

// The expected value depends only on the offset within the block, so a block that has moved, or
// just the first part of a larger one, can be checked too.
uint32_t mismatches(uint32_t address, uint32_t size) {
    const uint16_t s = selector_over(address, size);
    uint32_t wrong = 0;
    asm volatile("movw %w1, %%gs\n\t"
                 "1: movl %%ecx, %%eax\n\t"
                 "imull $0x9E3779B1, %%eax\n\t"
                 "cmpl %%eax, %%gs:-4(,%%ecx,4)\n\t"
                 "je 2f\n\t"
                 "incl %0\n\t"
                 "2: loop 1b\n\t"
                 "movw %w3, %%gs"
                 : "+r"(wrong) : "r"(s), "c"(size / 4), "r"(0) : "eax", "memory", "cc");
    dpmi::free_descriptor(s);
    return wrong;
}

void show_error(const char* what, const block& b) {
    dpmi_test::print_carry(what, b.failed, b.error);
    print("\r\n");
}

}  // namespace

int main() {
    const free_memory_information start = information();
    dpmi_test::print_yes_no("0500h largest free block at least 32 MB", start.largest_block >= 32 * kMegabyte);
    // The products are 64-bit so that a huge page count cannot wrap and pass.
    dpmi_test::print_yes_no("0500h free pages within the physical pages, which lie below 63 MB",
           start.free_pages <= start.physical_pages && start.physical_pages * 4096ull <= 63ull * kMegabyte &&
               start.largest_block <= start.free_pages * 4096ull && start.paging_file_pages == 0xFFFFFFFFu);

    block big = allocate(32 * kMegabyte);
    dpmi_test::print_yes_no("0501h 32 MB", !big.failed && big.address >= kMegabyte);
    if (big.failed) return 1;
    fill(big.address, 32 * kMegabyte);
    dpmi_test::print_yes_no("32 MB written and read back", mismatches(big.address, 32 * kMegabyte) == 0);
    dpmi_test::print_yes_no("0502h frees it", !release(big.handle).failed);
    // With less than 63 MB of physical memory, this succeeds only if the first 32 MB really came
    // back.
    big = allocate(32 * kMegabyte);
    dpmi_test::print_yes_no("0501h 32 MB again", !big.failed);
    fill(big.address, 32 * kMegabyte);
    dpmi_test::print_yes_no("written and read back again", mismatches(big.address, 32 * kMegabyte) == 0);
    release(big.handle);

    block grown = allocate(kMegabyte);
    fill(grown.address, kMegabyte);
    const block in_place = resize(grown.handle, 4 * kMegabyte);
    dpmi_test::print_yes_no("0503h grows a block in place, contents kept",
           !in_place.failed && in_place.address == grown.address && mismatches(in_place.address, kMegabyte) == 0);
    // A page meant to take the space behind the grown block, so that the next resize has to move
    // it.
    const block neighbour = allocate(4096);
    const block moved = resize(in_place.handle, 8 * kMegabyte);
    dpmi_test::print_yes_no("0503h moves a block hemmed in, contents kept",
           !moved.failed && moved.address != in_place.address && mismatches(moved.address, kMegabyte) == 0);
    // Each resize may return a new handle, so later calls use the latest one.
    const block shrunk = resize(moved.handle, 4096);
    dpmi_test::print_yes_no("0503h shrinks it in place", !shrunk.failed && shrunk.address == moved.address);

    show_error("0501h 0 bytes", allocate(0));
    show_error("0501h FFFFF000h bytes", allocate(0xFFFFF000u));
    show_error("0502h a handle never handed out", release(0x12345000u));
    show_error("0503h a handle never handed out", resize(0x12345000u, 4096));
    release(neighbour.handle);
    release(shrunk.handle);
    // Nothing is allocated after the release above, so this handle cannot have been given out
    // again.
    show_error("0502h a freed handle", release(shrunk.handle));

    const free_memory_information end = information();
    // The free page count catches a leak, the largest block free space left in pieces.
    dpmi_test::print_yes_no("every page back", end.largest_block == start.largest_block && end.free_pages == start.free_pages);
    return 0;
}
