// The heap of a DOS program: first fit over a list of free blocks, each block
// headed by its size and its neighbour's, so that a freed block merges with
// free neighbours at once. Memory comes in regions from a hook, asked when
// nothing free is large enough; the first answer is the program's own memory,
// later ones whatever the platform can add. Plain code without the C library:
// the host's tests run the same allocator over memory of their own.
#pragma once
#include <stddef.h>
#include <stdint.h>

namespace runtime {

struct memory_region {
    void* start;
    size_t size;  // 0: no more memory
};

// Asked for a region of at least `at_least` bytes.
using more_memory_hook = memory_region (*)(size_t at_least);
// Offered a region more_memory_hook gave (its start as given) once nothing in
// it is in use; true where it took the region back.
using less_memory_hook = bool (*)(void* start);
// Told of a block whose header is damaged (`at`: the address the block's
// owner was given); the heap cannot go on past it. A program ends here.
using corruption_hook = void (*)(const void* at);

class heap_allocator {
public:
    // Every block returned is aligned to this, as malloc's are.
    static constexpr size_t kAlignment = 16;

    constexpr explicit heap_allocator(more_memory_hook more, less_memory_hook less = nullptr,
                                      corruption_hook corrupted = nullptr)
        : more_(more), less_(less), corrupted_(corrupted) {}
    heap_allocator(const heap_allocator&) = delete;
    heap_allocator& operator=(const heap_allocator&) = delete;

    // Null when no block of `bytes` can be had; 0 bytes gives a block too.
    void* allocate(size_t bytes);
    // alignment: a power of two.
    void* allocate_aligned(size_t bytes, size_t alignment);
    // realloc's contract: null allocates; 0 bytes releases and returns null;
    // null if it cannot grow, with the block left as it was, and for anything
    // but a block in use.
    void* resize(void* memory, size_t bytes);
    // False, changing nothing, for anything but a block in use (a second
    // release, a pointer into the middle of a block); null is true. A
    // damaged header met on the way (the block's own, a neighbour's) goes to
    // the corruption hook first.
    bool release(void* memory);
    // The bytes usable at a block in use.
    size_t usable_size(const void* memory) const;
    // Whether memory is a block in use (as release would accept it).
    bool in_use(const void* memory) const;

    // Where memory is not a block in use: the first damaged header found in
    // the region that holds it, as its owner's address; null where every
    // header up to memory is sound (a second release, a pointer into a
    // block, one the heap never gave).
    const void* damage_near(const void* memory) const;

    // For tests: the free blocks and their bytes, headers included; the
    // regions held.
    size_t free_blocks() const;
    size_t free_bytes() const;
    size_t regions() const;

private:
    struct block;

    bool add_region(size_t at_least);
    block* find_free(size_t size, bool& damaged) const;
    void take(block* b, size_t size);
    void split(block* b, size_t size);
    block* merge_free(block* b);
    void link(block* b);
    void unlink(block* b);
    bool neighbours_sound(block* b) const;
    void give_back_if_empty(block* b);
    void report(const void* at) const;

    more_memory_hook more_;
    less_memory_hook less_;
    corruption_hook corrupted_;
    block* free_ = nullptr;
    block* regions_ = nullptr;  // the regions' end blocks, a list through next_free
};

}  // namespace runtime
