// The DOS programs' heap allocator on the host, over memory of the test's own:
// blocks that never overlap and keep their contents, free neighbours merged,
// exhaustion as null, realloc growing and shrinking, alignment, sizes that
// would wrap, releases of anything but a block in use refused, regions given
// back once wholly free, and damaged block headers reported where met.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <random>
#include <vector>

#include "platform/dos/runtime/heap_allocator.h"

namespace {

// Regions handed out by the hook: `count` of `size` bytes each.
struct region_source {
    size_t size = 0;
    int count = 0;
    int asked = 0;
    std::vector<std::vector<unsigned char>> regions;
};
region_source* source;

runtime::memory_region more_memory(size_t) {
    ++source->asked;
    if (int(source->regions.size()) == source->count) return {nullptr, 0};
    // One byte more, and the start moved off the alignment: the allocator
    // must align the region itself.
    source->regions.emplace_back(source->size + 1);
    return {source->regions.back().data() + 1, source->size};
}

class HeapAllocator : public ::testing::Test {
protected:
    void SetUp() override {
        source = &regions;
        regions.size = 64 * 1024;
        regions.count = 1;
    }
    void TearDown() override { source = nullptr; }

    static bool aligned(const void* p, size_t to) { return reinterpret_cast<uintptr_t>(p) % to == 0; }

    region_source regions;
    runtime::heap_allocator heap{more_memory};
};

TEST_F(HeapAllocator, NoMemoryIsAskedForBeforeTheFirstAllocation) {
    EXPECT_EQ(regions.asked, 0);
    EXPECT_NE(heap.allocate(1), nullptr);
    EXPECT_EQ(regions.asked, 1);
}

TEST_F(HeapAllocator, BlocksAreAlignedDistinctAndKeepTheirBytes) {
    std::vector<std::pair<unsigned char*, size_t>> blocks;
    for (size_t bytes : {0, 1, 7, 15, 16, 17, 100, 1000, 4095}) {
        auto* p = static_cast<unsigned char*>(heap.allocate(bytes));
        ASSERT_NE(p, nullptr) << bytes;
        EXPECT_TRUE(aligned(p, runtime::heap_allocator::kAlignment)) << bytes;
        EXPECT_GE(heap.usable_size(p), bytes);
        std::memset(p, int(bytes & 0xFF), bytes);
        blocks.push_back({p, bytes});
    }
    for (auto [p, bytes] : blocks)
        for (size_t i = 0; i < bytes; ++i) ASSERT_EQ(p[i], bytes & 0xFF) << bytes;
}

TEST_F(HeapAllocator, FreedNeighboursMergeInAnyOrder) {
    // Three blocks freed in each of the six orders leave one free block.
    const int orders[][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
    void* first = heap.allocate(1);
    heap.release(first);
    const size_t all_free = heap.free_bytes();
    ASSERT_EQ(heap.free_blocks(), 1u);
    for (const auto& order : orders) {
        void* blocks[3] = {heap.allocate(100), heap.allocate(200), heap.allocate(300)};
        for (int i : order) ASSERT_TRUE(heap.release(blocks[i]));
        EXPECT_EQ(heap.free_blocks(), 1u);
        EXPECT_EQ(heap.free_bytes(), all_free);
    }
}

TEST_F(HeapAllocator, ExhaustionGivesNullAndFreedMemoryServesAgain) {
    std::vector<void*> blocks;
    while (void* p = heap.allocate(1000)) blocks.push_back(p);
    const size_t count = blocks.size();
    EXPECT_GT(count, 50u);
    EXPECT_EQ(heap.allocate(1000), nullptr);
    EXPECT_NE(heap.allocate(1), nullptr);  // a small one still fits the rest
    for (void* p : blocks) ASSERT_TRUE(heap.release(p));
    // The whole region again in one piece.
    void* big = heap.allocate(count * 1000);
    EXPECT_NE(big, nullptr);
}

TEST_F(HeapAllocator, MoreMemoryIsAskedForWhenNothingFreeIsLargeEnough) {
    regions.size = 4096;
    regions.count = 3;
    std::vector<void*> blocks;
    while (void* p = heap.allocate(1000)) blocks.push_back(p);
    EXPECT_EQ(regions.regions.size(), 3u);
    EXPECT_EQ(blocks.size(), 9u);  // three of 1000 bytes and their headers in each 4 KB
    EXPECT_EQ(heap.allocate(5000), nullptr);  // larger than any region
}

TEST_F(HeapAllocator, ResizeGrowsInPlaceMovesWhenItMustAndShrinks) {
    auto* p = static_cast<unsigned char*>(heap.allocate(100));
    for (int i = 0; i < 100; ++i) p[i] = static_cast<unsigned char>(i);
    // Free space after it: grows where it is.
    auto* grown = static_cast<unsigned char*>(heap.resize(p, 1000));
    EXPECT_EQ(grown, p);
    // A neighbour in the way: moves, with the bytes.
    void* neighbour = heap.allocate(16);
    auto* moved = static_cast<unsigned char*>(heap.resize(grown, 5000));
    ASSERT_NE(moved, nullptr);
    EXPECT_NE(moved, grown);
    for (int i = 0; i < 100; ++i) ASSERT_EQ(moved[i], i);
    // Shrinking stays in place and frees the tail.
    const size_t free_before = heap.free_bytes();
    EXPECT_EQ(heap.resize(moved, 50), moved);
    EXPECT_GT(heap.free_bytes(), free_before + 4000);
    for (int i = 0; i < 50; ++i) ASSERT_EQ(moved[i], i);
    // Too large: null, and the block stays as it was.
    EXPECT_EQ(heap.resize(moved, 1 << 20), nullptr);
    for (int i = 0; i < 50; ++i) ASSERT_EQ(moved[i], i);
    EXPECT_TRUE(heap.release(moved));
    EXPECT_TRUE(heap.release(neighbour));
    // realloc's edges: null allocates, 0 bytes releases.
    void* fresh = heap.resize(nullptr, 10);
    EXPECT_NE(fresh, nullptr);
    EXPECT_EQ(heap.resize(fresh, 0), nullptr);
    EXPECT_EQ(heap.free_blocks(), 1u);
}

TEST_F(HeapAllocator, AlignedBlocksForEveryPowerOfTwo) {
    for (size_t alignment = 1; alignment <= 4096; alignment *= 2)
        for (size_t bytes : {1, 24, 333}) {
            void* spacer = heap.allocate(8);  // so that the heap is not aligned by chance
            void* p = heap.allocate_aligned(bytes, alignment);
            ASSERT_NE(p, nullptr) << alignment;
            EXPECT_TRUE(aligned(p, alignment)) << alignment;
            EXPECT_GE(heap.usable_size(p), bytes);
            std::memset(p, 0xAB, bytes);
            EXPECT_TRUE(heap.release(p));
            EXPECT_TRUE(heap.release(spacer));
            EXPECT_EQ(heap.free_blocks(), 1u) << "alignment " << alignment << ", " << bytes << " bytes";
        }
    EXPECT_EQ(heap.allocate_aligned(16, 48), nullptr);  // not a power of two
}

TEST_F(HeapAllocator, SizesThatWouldWrapAreRefused) {
    for (size_t bytes : {SIZE_MAX, SIZE_MAX - 15, SIZE_MAX / 2 + 1, size_t(64 * 1024)}) {
        EXPECT_EQ(heap.allocate(bytes), nullptr) << bytes;
        EXPECT_EQ(heap.allocate_aligned(bytes, 64), nullptr) << bytes;
    }
    void* p = heap.allocate(10);
    EXPECT_EQ(heap.resize(p, SIZE_MAX - 3), nullptr);
    EXPECT_EQ(heap.allocate_aligned(10, SIZE_MAX / 2 + 1), nullptr);
    EXPECT_TRUE(heap.release(p));
}

TEST_F(HeapAllocator, ReleasingAnythingButABlockInUseIsRefused) {
    char* p = static_cast<char*>(heap.allocate(64));
    char* q = static_cast<char*>(heap.allocate(64));
    EXPECT_TRUE(heap.release(nullptr));
    EXPECT_FALSE(heap.release(p + 16));  // inside a block
    EXPECT_TRUE(heap.in_use(p));
    EXPECT_TRUE(heap.release(p));
    EXPECT_FALSE(heap.in_use(p));
    EXPECT_FALSE(heap.release(p));  // a second time
    EXPECT_EQ(heap.resize(p, 10), nullptr);  // nor resized
    EXPECT_EQ(heap.free_blocks(), 2u);  // p's, and the rest after q
    EXPECT_TRUE(heap.release(q));
    EXPECT_EQ(heap.free_blocks(), 1u);
}

// Random allocations, resizes and releases against a model: every live block
// keeps its bytes, none overlaps another, and at the end all is one block.
TEST_F(HeapAllocator, RandomUseKeepsEveryBlockIntact) {
    std::mt19937 random(13);
    std::map<unsigned char*, std::pair<size_t, unsigned char>> live;
    void* probe = heap.allocate(1);
    heap.release(probe);
    const size_t all_free = heap.free_bytes();
    for (int step = 0; step < 20000; ++step) {
        const unsigned action = random() % 4;
        if (action < 2 || live.empty()) {
            const size_t bytes = random() % (action == 0 ? 64 : 2000);
            const size_t alignment = size_t(1) << (random() % 8);
            auto* p = static_cast<unsigned char*>(random() % 3 == 0 ? heap.allocate_aligned(bytes, alignment)
                                                                      : heap.allocate(bytes));
            if (!p) continue;
            const auto fill = static_cast<unsigned char>(random());
            std::memset(p, fill, bytes);
            live[p] = {bytes, fill};
            continue;
        }
        auto it = std::next(live.begin(), long(random() % live.size()));
        auto [p, entry] = *it;
        for (size_t i = 0; i < entry.first; ++i) ASSERT_EQ(p[i], entry.second) << "step " << step;
        live.erase(it);
        if (action == 2) {
            ASSERT_TRUE(heap.release(p));
        } else {
            const size_t bytes = random() % 3000;
            auto* q = static_cast<unsigned char*>(heap.resize(p, bytes));
            if (!q) {
                if (bytes != 0) live[p] = entry;  // unchanged
                continue;
            }
            for (size_t i = 0; i < std::min(bytes, entry.first); ++i) ASSERT_EQ(q[i], entry.second) << "step " << step;
            std::memset(q, entry.second, bytes);
            live[q] = {bytes, entry.second};
        }
        unsigned char* end = nullptr;
        for (auto& [start, e] : live) {
            ASSERT_GE(start, end) << "blocks overlap at step " << step;
            end = start + e.first;
        }
    }
    for (auto& [p, e] : live) ASSERT_TRUE(heap.release(p));
    EXPECT_EQ(heap.free_blocks(), 1u);
    EXPECT_EQ(heap.free_bytes(), all_free);
}

// The heap with the hooks a DOS program gives it: regions offered back (the
// first one kept, as a program's own memory is), and damage reported by a
// throw, as a DOS program ends there.
std::vector<void*> offered;
bool less_memory(void* start) {
    offered.push_back(start);
    return start != source->regions.front().data() + 1;
}
struct damage {
    const void* at;
};
void corrupted(const void* at) { throw damage{at}; }

class HeapWithHooks : public HeapAllocator {
protected:
    void SetUp() override {
        HeapAllocator::SetUp();
        offered.clear();
        regions.size = 4096;
        regions.count = 8;
    }
    runtime::heap_allocator hooked{more_memory, less_memory, corrupted};

    // The address the heap reports for memory's damage, or null for none.
    static const void* reported(const std::function<void()>& use) {
        try {
            use();
        } catch (const damage& d) {
            return d.at;
        }
        return nullptr;
    }
};

TEST_F(HeapWithHooks, RegionsGoBackOnceNothingInThemIsInUse) {
    std::vector<void*> blocks;
    for (int i = 0; i < 9; ++i) blocks.push_back(hooked.allocate(1000));  // three regions
    ASSERT_EQ(regions.regions.size(), 3u);
    EXPECT_EQ(hooked.regions(), 3u);
    for (int i = 3; i < 6; ++i) hooked.release(blocks[i]);  // all of the second region
    ASSERT_EQ(offered.size(), 1u);
    EXPECT_EQ(offered[0], regions.regions[1].data() + 1);  // its start as the hook gave it
    EXPECT_EQ(hooked.regions(), 2u);
    for (int i = 0; i < 3; ++i) hooked.release(blocks[i]);  // the first: offered, kept
    EXPECT_EQ(offered.size(), 2u);
    EXPECT_EQ(hooked.regions(), 2u);
    EXPECT_NE(hooked.allocate(3000), nullptr);  // the kept one serves on
    for (int i = 6; i < 9; ++i) hooked.release(blocks[i]);
    EXPECT_EQ(offered.size(), 3u);
    EXPECT_EQ(hooked.regions(), 1u);
}

TEST_F(HeapWithHooks, DamagedHeadersAreReportedWhereTheHeapMeetsThem) {
    constexpr size_t kHeader = 2 * sizeof(size_t) + 2 * sizeof(void*);  // as the heap's, 16 bytes aligned
    static_assert(kHeader % runtime::heap_allocator::kAlignment == 0);
    auto* first = static_cast<unsigned char*>(hooked.allocate(32));
    auto* second = static_cast<unsigned char*>(hooked.allocate(32));
    auto* third = static_cast<unsigned char*>(hooked.allocate(32));
    // An overrun of the first block over the second's header: its release.
    std::vector<unsigned char> saved(second - kHeader, second);
    std::memset(second - kHeader, 0x41, kHeader);
    EXPECT_EQ(reported([&] { hooked.release(second); }), second);
    // ... and the first's, whose neighbour it is.
    EXPECT_EQ(reported([&] { hooked.release(first); }), second);
    std::memcpy(second - kHeader, saved.data(), kHeader);
    // A free block's header cleared: its neighbour's release, and the search
    // of the free list.
    ASSERT_TRUE(hooked.release(second));
    saved.assign(second - kHeader, second);
    std::memset(second - kHeader, 0, kHeader);
    EXPECT_EQ(reported([&] { hooked.release(third); }), second);
    EXPECT_EQ(reported([&] { hooked.allocate(16); }), second);
    std::memcpy(second - kHeader, saved.data(), kHeader);
    // What is not damage is not reported: a second release, a pointer into a
    // block, one the heap never gave.
    unsigned char outside[64] = {};
    EXPECT_EQ(reported([&] { EXPECT_FALSE(hooked.release(second)); }), nullptr);
    EXPECT_EQ(reported([&] { EXPECT_FALSE(hooked.release(first + 16)); }), nullptr);
    EXPECT_EQ(reported([&] { EXPECT_FALSE(hooked.release(outside + 32)); }), nullptr);
    EXPECT_EQ(hooked.damage_near(first + 16), nullptr);
    // The heap goes on once the headers are whole again.
    EXPECT_TRUE(hooked.release(first));
    EXPECT_TRUE(hooked.release(third));
    EXPECT_EQ(hooked.free_blocks(), 1u);
}

}  // namespace
