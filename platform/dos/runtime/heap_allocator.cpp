// Blocks in a region follow each other without gaps; a region ends with a
// header-only block marked in use, so that no merge runs past it, and its
// first block has no neighbour before it (previous size 0). That end block is
// never free, so its list fields keep the region's own: the next region's end
// block, and the region's start as the hook gave it. Sizes are multiples of
// the alignment, so their low bits hold the block's state: a pattern that a
// stray store is unlikely to leave, checked on every block the heap steps
// onto, so that a damaged header is reported where it is met instead of
// being followed.
#include "platform/dos/runtime/heap_allocator.h"

namespace runtime {

struct heap_allocator::block {
    size_t size_and_state;
    size_t previous_size;
    block* next_free;
    block* previous_free;

    static constexpr size_t kStateMask = kAlignment - 1;
    static constexpr size_t kInUse = 0xA;
    static constexpr size_t kFree = 0x5;

    size_t size() const { return size_and_state & ~kStateMask; }
    size_t state() const { return size_and_state & kStateMask; }
    bool in_use() const { return state() == kInUse; }
    bool is_free() const { return state() == kFree; }
    // A header the heap could have written.
    bool sound() const { return (in_use() || is_free()) && size() >= sizeof(block) && (previous_size & kStateMask) == 0; }
    void set(size_t size, size_t state) { size_and_state = size | state; }
    block* next() { return reinterpret_cast<block*>(reinterpret_cast<char*>(this) + size()); }
    block* previous() { return reinterpret_cast<block*>(reinterpret_cast<char*>(this) - previous_size); }
};

namespace {

constexpr size_t round_up(size_t n, size_t to) { return (n + to - 1) & ~(to - 1); }

constexpr size_t kHeader = round_up(sizeof(size_t) * 2 + sizeof(void*) * 2, heap_allocator::kAlignment);
// The smallest block: a header and one aligned unit.
constexpr size_t kSmallest = kHeader + heap_allocator::kAlignment;
// Above this no request can be met, and the sums below cannot wrap.
constexpr size_t kLargestRequest = size_t(-1) / 2;

// The block size that serves `bytes`.
size_t block_size(size_t bytes) {
    return bytes < heap_allocator::kAlignment ? kSmallest : round_up(bytes + kHeader, heap_allocator::kAlignment);
}

char* payload(void* b) { return static_cast<char*>(b) + kHeader; }
const char* payload(const void* b) { return static_cast<const char*>(b) + kHeader; }

}  // namespace

void heap_allocator::link(block* b) {
    b->next_free = free_;
    b->previous_free = nullptr;
    if (free_) free_->previous_free = b;
    free_ = b;
}

void heap_allocator::unlink(block* b) {
    if (b->previous_free) b->previous_free->next_free = b->next_free;
    else free_ = b->next_free;
    if (b->next_free) b->next_free->previous_free = b->previous_free;
}

void heap_allocator::report(const void* at) const {
    if (corrupted_) corrupted_(at);
}

// Null where no free block is large enough, or where a block on the free
// list is not a free block any more (reported; `damaged` set).
heap_allocator::block* heap_allocator::find_free(size_t size, bool& damaged) const {
    damaged = false;
    for (block* b = free_; b; b = b->next_free) {
        if (!b->is_free() || !b->sound()) {
            report(payload(b));
            damaged = true;
            return nullptr;
        }
        if (b->size() >= size) return b;
    }
    return nullptr;
}

// b, a sound block: whether the headers on either side agree with it (else
// the damaged one is reported).
bool heap_allocator::neighbours_sound(block* b) const {
    block* after = b->next();
    if (!after->sound() || after->previous_size != b->size()) {
        report(payload(after));
        return false;
    }
    if (b->previous_size != 0) {
        block* before = b->previous();
        if (!before->sound() || before->size() != b->previous_size) {
            report(payload(before));
            return false;
        }
    }
    return true;
}

// b, free, merged and listed: where it is all of its region, the region goes
// back through the hook (which may keep it where it is).
void heap_allocator::give_back_if_empty(block* b) {
    block* end = b->next();
    if (!less_ || b->previous_size != 0 || end->size() != kHeader) return;
    block** at = &regions_;
    while (*at && *at != end) at = &(*at)->next_free;
    if (*at != end) return;
    unlink(b);
    *at = end->next_free;
    if (less_(end->previous_free)) return;
    end->next_free = regions_;
    regions_ = end;
    link(b);
}

// Cuts block b, in use, to `size`; the rest becomes a free block of its own
// (merged with a free block after it) if it is large enough to be one.
void heap_allocator::split(block* b, size_t size) {
    const size_t rest = b->size() - size;
    if (rest < kSmallest) return;
    b->set(size, b->state());
    block* tail = b->next();
    tail->set(rest, block::kFree);
    tail->previous_size = size;
    tail->next()->previous_size = rest;
    link(merge_free(tail));
}

void heap_allocator::take(block* b, size_t size) {
    unlink(b);
    b->set(b->size(), block::kInUse);
    split(b, size);
}

// b, free and in no list, joined with its free neighbours (taken from the
// list); returns the joined block.
heap_allocator::block* heap_allocator::merge_free(block* b) {
    block* after = b->next();
    if (after->is_free()) {
        unlink(after);
        b->set(b->size() + after->size(), block::kFree);
        b->next()->previous_size = b->size();
    }
    if (b->previous_size != 0 && b->previous()->is_free()) {
        block* before = b->previous();
        unlink(before);
        before->set(before->size() + b->size(), block::kFree);
        before->next()->previous_size = before->size();
        b = before;
    }
    return b;
}

bool heap_allocator::add_region(size_t at_least) {
    if (!more_ || at_least > kLargestRequest) return false;
    const memory_region region = more_(at_least + kHeader + kAlignment);
    if (!region.start || region.size == 0) return false;
    const uintptr_t start = round_up(reinterpret_cast<uintptr_t>(region.start), kAlignment);
    const uintptr_t end = (reinterpret_cast<uintptr_t>(region.start) + region.size) & ~uintptr_t(kAlignment - 1);
    if (end < start + kHeader + kSmallest) return false;
    block* first = reinterpret_cast<block*>(start);
    first->set(size_t(end - start) - kHeader, block::kFree);
    first->previous_size = 0;
    block* last = first->next();
    last->set(kHeader, block::kInUse);
    last->previous_size = first->size();
    last->previous_free = static_cast<block*>(region.start);
    last->next_free = regions_;
    regions_ = last;
    link(first);
    return true;
}

void* heap_allocator::allocate(size_t bytes) {
    if (bytes > kLargestRequest) return nullptr;
    const size_t size = block_size(bytes);
    bool damaged;
    block* b = find_free(size, damaged);
    while (!b) {
        if (damaged || !add_region(size)) return nullptr;
        b = find_free(size, damaged);
    }
    take(b, size);
    return payload(b);
}

void* heap_allocator::allocate_aligned(size_t bytes, size_t alignment) {
    if (alignment <= kAlignment) return allocate(bytes);
    if ((alignment & (alignment - 1)) != 0 || bytes > kLargestRequest || alignment > kLargestRequest / 2) return nullptr;
    // Room for the block, and for a free block in front of it where the
    // first aligned address is too close to the start for one.
    char* memory = static_cast<char*>(allocate(bytes + alignment + kSmallest));
    if (!memory) return nullptr;
    block* b = reinterpret_cast<block*>(memory - kHeader);
    const uintptr_t at = reinterpret_cast<uintptr_t>(memory);
    uintptr_t aligned = round_up(at, alignment);
    if (aligned != at && aligned - at < kSmallest) aligned = round_up(at + kSmallest, alignment);
    if (aligned != at) {
        const size_t front = size_t(aligned - at);
        block* moved = reinterpret_cast<block*>(aligned - kHeader);
        moved->set(b->size() - front, block::kInUse);
        moved->previous_size = front;
        moved->next()->previous_size = moved->size();
        b->set(front, block::kFree);
        link(merge_free(b));
        b = moved;
    }
    split(b, block_size(bytes));
    return payload(b);
}

bool heap_allocator::release(void* memory) {
    if (!memory) return true;
    if (!in_use(memory)) {
        if (const void* at = damage_near(memory)) report(at);
        return false;
    }
    block* b = reinterpret_cast<block*>(static_cast<char*>(memory) - kHeader);
    if (!neighbours_sound(b)) return false;
    b->set(b->size(), block::kFree);
    b = merge_free(b);
    link(b);
    give_back_if_empty(b);
    return true;
}

void* heap_allocator::resize(void* memory, size_t bytes) {
    if (!memory) return allocate(bytes);
    if (!in_use(memory)) return nullptr;
    if (bytes == 0) {
        release(memory);
        return nullptr;
    }
    if (bytes > kLargestRequest) return nullptr;
    block* b = reinterpret_cast<block*>(static_cast<char*>(memory) - kHeader);
    if (!neighbours_sound(b)) return nullptr;
    const size_t size = block_size(bytes);
    block* after = b->next();
    if (size > b->size() && after->is_free() && b->size() + after->size() >= size) {
        unlink(after);
        b->set(b->size() + after->size(), block::kInUse);
        b->next()->previous_size = b->size();
    }
    if (size <= b->size()) {
        split(b, size);
        return memory;
    }
    char* moved = static_cast<char*>(allocate(bytes));
    if (!moved) return nullptr;
    const char* from = static_cast<const char*>(memory);
    for (size_t i = 0, n = b->size() - kHeader; i < n; ++i) moved[i] = from[i];
    release(memory);
    return moved;
}

size_t heap_allocator::usable_size(const void* memory) const {
    const block* b = reinterpret_cast<const block*>(static_cast<const char*>(memory) - kHeader);
    return b->size() - kHeader;
}

bool heap_allocator::in_use(const void* memory) const {
    const block* b = reinterpret_cast<const block*>(static_cast<const char*>(memory) - kHeader);
    return b->in_use() && b->size() >= kSmallest;
}

const void* heap_allocator::damage_near(const void* memory) const {
    const uintptr_t header = reinterpret_cast<uintptr_t>(memory) - kHeader;
    for (const block* end = regions_; end; end = end->next_free) {
        const uintptr_t first = round_up(reinterpret_cast<uintptr_t>(end->previous_free), kAlignment);
        const uintptr_t last = reinterpret_cast<uintptr_t>(end);
        if (header < first || header > last) continue;
        // From the region's first block up to memory's, each header as the
        // heap left it: in a known state, agreeing with the one before, and
        // inside the region.
        size_t before = 0;
        const block* b = reinterpret_cast<const block*>(first);
        while (reinterpret_cast<uintptr_t>(b) < last) {
            if (!b->sound() || b->previous_size != before || b->size() < kSmallest ||
                b->size() > last - reinterpret_cast<uintptr_t>(b))
                return payload(b);
            if (reinterpret_cast<uintptr_t>(b) >= header) return nullptr;
            before = b->size();
            b = reinterpret_cast<const block*>(reinterpret_cast<uintptr_t>(b) + before);
        }
        return nullptr;
    }
    return nullptr;
}

size_t heap_allocator::free_blocks() const {
    size_t n = 0;
    for (const block* b = free_; b; b = b->next_free) ++n;
    return n;
}

size_t heap_allocator::regions() const {
    size_t n = 0;
    for (const block* end = regions_; end; end = end->next_free) ++n;
    return n;
}

size_t heap_allocator::free_bytes() const {
    size_t n = 0;
    for (const block* b = free_; b; b = b->next_free) n += b->size();
    return n;
}

}  // namespace runtime
