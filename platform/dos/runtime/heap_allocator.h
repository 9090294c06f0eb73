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

class heap_allocator {
public:
    // Every block returned is aligned to this, as malloc's are.
    static constexpr size_t kAlignment = 16;

    constexpr explicit heap_allocator(more_memory_hook more) : more_(more) {}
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
    // release, a pointer into the middle of a block); null is true.
    bool release(void* memory);
    // The bytes usable at a block in use.
    size_t usable_size(const void* memory) const;
    // Whether memory is a block in use (as release would accept it).
    bool in_use(const void* memory) const;

    // For tests: the free blocks and their bytes, headers included.
    size_t free_blocks() const;
    size_t free_bytes() const;

private:
    struct block;

    bool add_region(size_t at_least);
    block* find_free(size_t size) const;
    void take(block* b, size_t size);
    void split(block* b, size_t size);
    block* merge_free(block* b);
    void link(block* b);
    void unlink(block* b);

    more_memory_hook more_;
    block* free_ = nullptr;
};

}  // namespace runtime
