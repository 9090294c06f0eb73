// DOS's memory blocks in the emulated PC (interrupt 21h, 48h, 49h, 4Ah): the
// chain of control blocks in memory, the results and the errors as DOS gives
// them.
#include <gtest/gtest.h>

#include <vector>

#include "emu/machine.h"
#include "pc/constants.h"

namespace {

using emu::DosMemory;

class DosMemoryTest : public ::testing::Test {
protected:
    void SetUp() override { m.reset(); }

    struct Answer {
        bool carry;
        uint16_t ax, bx;
    };
    Answer call(uint8_t function, uint16_t bx, uint16_t es = 0) {
        emu::Registers r;
        r.set_ax(uint16_t(function << 8));
        r.set_bx(bx);
        r.es = es;
        m.interrupt(INT_DOS, r);
        return {r.carry(), r.ax(), r.bx()};
    }
    Answer allocate(uint16_t paragraphs) { return call(DOS_ALLOCATE_MEMORY, paragraphs); }
    Answer free(uint16_t segment) { return call(DOS_FREE_MEMORY, 0, segment); }
    Answer resize(uint16_t segment, uint16_t paragraphs) { return call(DOS_RESIZE_MEMORY, paragraphs, segment); }

    struct Block {
        char kind;
        uint16_t owner, paragraphs;
        bool operator==(const Block&) const = default;
    };
    // The chain as it lies in memory, from the first control block.
    std::vector<Block> chain() {
        std::vector<Block> out;
        for (uint32_t at = DosMemory::kFirstBlock; out.size() < 100;) {
            const uint8_t* b = m.memory.bytes() + at * 16;
            out.push_back({char(b[0]), uint16_t(b[1] | b[2] << 8), uint16_t(b[3] | b[4] << 8)});
            if (b[0] != 'M') break;
            at += 1 + out.back().paragraphs;
        }
        return out;
    }

    static constexpr uint16_t kProgram = DosMemory::kProgramSegment;
    static constexpr uint16_t kFreeStart = kProgram + DosMemory::kProgramParagraphs + 1;  // first free paragraph
    static constexpr uint16_t kFree = DosMemory::kEnd - kFreeStart;                        // its size

    emu::Machine m;
};

TEST_F(DosMemoryTest, AtPowerOnTheProgramsBlockAndOneFreeBlockFillConventionalMemory) {
    EXPECT_EQ(chain(), (std::vector<Block>{{'M', kProgram, DosMemory::kProgramParagraphs}, {'Z', 0, kFree}}));
}

TEST_F(DosMemoryTest, AllocationSplitsTheFirstBlockThatFits) {
    const Answer a = allocate(4000);
    ASSERT_FALSE(a.carry);
    EXPECT_EQ(a.ax, kFreeStart);
    const Answer b = allocate(16);
    ASSERT_FALSE(b.carry);
    EXPECT_EQ(b.ax, kFreeStart + 4001);
    EXPECT_EQ(chain(), (std::vector<Block>{{'M', kProgram, DosMemory::kProgramParagraphs},
                                           {'M', kProgram, 4000},
                                           {'M', kProgram, 16},
                                           {'Z', 0, uint16_t(kFree - 4001 - 17)}}));
}

TEST_F(DosMemoryTest, TooLargeARequestFailsWithTheLargestBlockInBx) {
    struct Case {
        const char* name;
        uint16_t taken;  // paragraphs allocated first, 0 for none
        uint16_t asked;
    };
    for (const Case c : {Case{"the whole megabyte", 0, 0xFFFF}, Case{"one more than there is", 0, uint16_t(kFree + 1)},
                         Case{"after a block was taken", 1000, uint16_t(kFree)}}) {
        m.reset();
        if (c.taken) {
            ASSERT_FALSE(allocate(c.taken).carry);
        }
        const std::vector<Block> before = chain();
        const Answer a = allocate(c.asked);
        EXPECT_TRUE(a.carry) << c.name;
        EXPECT_EQ(a.ax, DOS_ERROR_INSUFFICIENT_MEMORY) << c.name;
        EXPECT_EQ(a.bx, c.taken ? kFree - c.taken - 1 : kFree) << c.name;
        EXPECT_EQ(chain(), before) << c.name << ": nothing changed";
    }
    // Exactly the largest block fits, and then nothing is left.
    m.reset();
    const Answer all = allocate(kFree);
    ASSERT_FALSE(all.carry);
    const Answer none = allocate(1);
    EXPECT_TRUE(none.carry);
    EXPECT_EQ(none.ax, DOS_ERROR_INSUFFICIENT_MEMORY);
    EXPECT_EQ(none.bx, 0);
}

TEST_F(DosMemoryTest, FreedNeighboursJoinForTheNextAllocation) {
    const uint16_t a = allocate(100).ax, b = allocate(100).ax, c = allocate(100).ax;
    ASSERT_FALSE(free(a).carry);
    ASSERT_FALSE(free(b).carry);
    // 100 + 1 + 100 paragraphs are free in front of c: a block of 201 fits there.
    const Answer joined = allocate(201);
    ASSERT_FALSE(joined.carry);
    EXPECT_EQ(joined.ax, a);
    EXPECT_EQ(chain()[1], (Block{'M', kProgram, 201}));
    EXPECT_EQ(chain()[2], (Block{'M', kProgram, 100})) << "c stays where it was, at " << c;
}

TEST_F(DosMemoryTest, ResizeShrinksGrowsIntoFreeSpaceOrTellsTheMost) {
    const uint16_t a = allocate(100).ax, b = allocate(100).ax;
    // Shrinking leaves the rest free.
    ASSERT_FALSE(resize(a, 40).carry);
    EXPECT_EQ(chain()[1], (Block{'M', kProgram, 40}));
    EXPECT_EQ(chain()[2], (Block{'M', 0, 59}));
    // Growing takes the free space after it, up to the next block.
    ASSERT_FALSE(resize(a, 100).carry);
    EXPECT_EQ(chain()[1], (Block{'M', kProgram, 100}));
    EXPECT_EQ(chain()[2], (Block{'M', kProgram, 100}));
    // Too far: error 8, the most it can have in BX, the block as it was.
    const Answer too_far = resize(a, 101);
    EXPECT_TRUE(too_far.carry);
    EXPECT_EQ(too_far.ax, DOS_ERROR_INSUFFICIENT_MEMORY);
    EXPECT_EQ(too_far.bx, 100);
    EXPECT_EQ(chain()[1], (Block{'M', kProgram, 100}));
    // The last block grows to the end of conventional memory and no further.
    const Answer most = resize(b, 0xFFFF);
    EXPECT_TRUE(most.carry);
    EXPECT_EQ(most.bx, DosMemory::kEnd - b);
    ASSERT_FALSE(resize(b, most.bx).carry);
    EXPECT_EQ(chain().back(), (Block{'Z', kProgram, most.bx}));
    // The start-up's resize of the program's own block keeps it as it is.
    ASSERT_FALSE(resize(kProgram, DosMemory::kProgramParagraphs).carry);
    EXPECT_EQ(chain()[0], (Block{'M', kProgram, DosMemory::kProgramParagraphs}));
}

TEST_F(DosMemoryTest, ASegmentThatIsNoBlockIsError9) {
    const uint16_t a = allocate(100).ax;
    for (const uint16_t segment : {uint16_t(0), uint16_t(a + 1), uint16_t(a - 1), uint16_t(0xB000)}) {
        const std::vector<Block> before = chain();
        for (const Answer r : {free(segment), resize(segment, 10)}) {
            EXPECT_TRUE(r.carry) << segment;
            EXPECT_EQ(r.ax, DOS_ERROR_INVALID_BLOCK) << segment;
        }
        EXPECT_EQ(chain(), before) << segment;
    }
}

TEST_F(DosMemoryTest, ABrokenChainIsError7ForEveryFunction) {
    const uint16_t a = allocate(100).ax, b = allocate(100).ax;
    m.memory.bytes()[(b - 1) * 16] = 'X';  // b's control block overwritten by a stray store
    const Answer answers[] = {allocate(200000 / 16), free(b), resize(b, 10), free(kFreeStart + 500)};
    for (const Answer r : answers) {
        EXPECT_TRUE(r.carry);
        EXPECT_EQ(r.ax, DOS_ERROR_ARENA_TRASHED);
    }
    // Blocks in front of the break are still found.
    EXPECT_FALSE(free(a).carry);
}

}  // namespace
