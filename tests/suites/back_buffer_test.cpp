// The back buffer on every target: frame_buffer_alloc's block of DOS memory
// (real mode) or program memory (pm32), copy_to_frame's stores, and the
// driver's cursor around the copy.
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>

#include "back_buffer.h"
#include "emu/fault.h"
#include "machine_fixture.h"
#include "mouse/mouse.h"
#include "target_address.h"

namespace {

class BackBufferTest : public MachineTest {
protected:
    void SetUp() override {
        MachineTest::SetUp();
        set_mode13();
        buffer_ = test_buffer::make();
        ASSERT_TRUE(buffer_) << "no buffer";
    }
    void TearDown() override {
        test_buffer::release(buffer_);
        MachineTest::TearDown();
    }

    void expect_frame_is_pattern(const char* what) {
        size_t wrong = 0, first = 0;
        for (uint32_t o = 0; o < FRAME_BYTES; ++o)
            if (frame()[o] != test_buffer::pattern(uint16_t(o)) && !wrong++) first = o;
        EXPECT_EQ(wrong, 0u) << what << ": first at offset " << first;
    }

    back_buffer_t buffer_{};
};

TEST_F(BackBufferTest, TheFrameEqualsTheBufferAndNothingPastItChanges) {
    std::fill(frame() + FRAME_BYTES, frame() + 0x10000, uint8_t(0x5A));
    test_buffer::fill(buffer_);
    copy_to_frame(buffer_);
    expect_frame_is_pattern("after the copy");
    EXPECT_TRUE(std::all_of(frame() + FRAME_BYTES, frame() + 0x10000, [](uint8_t b) { return b == 0x5A; }))
        << "the window past the frame is not the frame's";
    // A second picture over the first: the copy writes every byte, whatever was there.
    for (uint16_t o = 0; o < FRAME_BYTES; o += 999) test_buffer::poke(buffer_, o, 0);
    copy_to_frame(buffer_);
    for (uint16_t o = 0; o < FRAME_BYTES; ++o)
        ASSERT_EQ(frame()[o], o % 999 == 0 ? 0 : test_buffer::pattern(o)) << "offset " << o;
}

// The widest store of the target, ascending, each frame byte once.
TEST_F(BackBufferTest, CopiesInTheTargetsWidestStoresAscending) {
    test_buffer::fill(buffer_);
    m().trace.clear();
    m().set_tracing(true);
    copy_to_frame(buffer_);
    const std::vector<emu::Store> stores = window_stores();
    m().set_tracing(false);
    const unsigned width = target::protected_mode ? 4 : 2;
    ASSERT_EQ(stores.size(), FRAME_BYTES / width);
    for (size_t i = 0; i < stores.size(); ++i) {
        ASSERT_EQ(stores[i].width, width) << i;
        ASSERT_EQ(stores[i].linear, VIDEO_LINEAR_BASE + i * width) << i;
    }
    expect_frame_is_pattern("traced, store by store");
}

// A driver draws its cursor into video memory, so it must be hidden for the
// copy; hide and show count, so one that was hidden stays hidden.
TEST_F(BackBufferTest, TheDriversCursorIsHiddenForTheCopyAndLeftAsItWas) {
    struct Case {
        const char* name;
        bool driver, shown;
    };
    for (const Case c : {Case{"shown", true, true}, Case{"hidden", true, false}, Case{"no driver", false, false}}) {
        m().mouse.set_installed(c.driver);
        if (c.driver) {
            mouse_reset();
            if (c.shown) mouse_show();
        }
        const int counter = m().mouse.cursor_counter();
        m().trace.clear();
        m().set_tracing(true);
        copy_to_frame(buffer_);
        m().set_tracing(false);
        std::vector<uint16_t> functions;
        uint64_t hidden_at = 0, shown_at = 0;
        for (const emu::InterruptCall& call : m().trace.interrupts())
            if (call.number == INT_MOUSE) {
                functions.push_back(call.in.ax());
                (call.in.ax() == MOUSE_HIDE_CURSOR ? hidden_at : shown_at) = call.seq;
            }
        const std::vector<uint16_t> expected =
            c.driver ? std::vector<uint16_t>{MOUSE_HIDE_CURSOR, MOUSE_SHOW_CURSOR} : std::vector<uint16_t>{};
        EXPECT_EQ(functions, expected) << c.name;
        EXPECT_EQ(m().mouse.cursor_counter(), counter) << c.name;
        EXPECT_EQ(m().mouse.cursor_visible(), c.shown) << c.name;
        if (c.driver)
            for (const emu::Store& s : window_stores()) {
                ASSERT_GT(s.seq, hidden_at) << c.name << ": a store before the cursor was hidden";
                ASSERT_LT(s.seq, shown_at) << c.name << ": a store after the cursor was shown again";
            }
    }
}

#if GFX13_PROTECTED_MODE
// On pm32 the buffer is the program's own memory, a host pointer on the host:
// one the process has not got (null, a small number, a range running into an
// unmapped page, a freed mapping) is a fault with a message, never a crash
// or a copy of whatever lies there.
TEST_F(BackBufferTest, ABufferTheProgramHasNotGotIsAFault) {
    const long page = sysconf(_SC_PAGESIZE);
    void* two = mmap(nullptr, size_t(2 * page), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(two, MAP_FAILED);
    ASSERT_EQ(munmap(static_cast<uint8_t*>(two) + page, size_t(page)), 0);
    void* gone = mmap(nullptr, size_t(16 * page), PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(gone, MAP_FAILED);
    ASSERT_EQ(munmap(gone, size_t(16 * page)), 0);
    struct Case {
        const char* what;
        back_buffer_t buffer;
    };
    const Case cases[] = {
        {"null", nullptr},
        {"1", reinterpret_cast<back_buffer_t>(uintptr_t(1))},
        {"into an unmapped page", static_cast<const uint8_t*>(two) + page - 100},
        {"a freed mapping", static_cast<const uint8_t*>(gone)},
    };
    for (const Case& c : cases) {
        EXPECT_EXIT(copy_to_frame(c.buffer), ::testing::ExitedWithCode(emu::kFaultExitStatus),
                    "emulated PC: a buffer at [^ ]+ of 64000 bytes is not memory the program has")
            << c.what;
    }
    munmap(two, size_t(page));
}
#endif

}  // namespace

namespace {

// frame_buffer_alloc on every target's interrupt path: 64000-byte blocks while
// DOS has them, 0 after, and a freed block handed out again.
TEST_F(MachineTest, FrameBuffersAreDosBlocksUntilMemoryRunsOut) {
    std::vector<uint16_t> blocks;
    for (uint16_t segment; (segment = frame_buffer_alloc()) != 0 && blocks.size() < 64;) blocks.push_back(segment);
    const unsigned free_paragraphs = emu::DosMemory::kEnd - emu::DosMemory::kProgramSegment - emu::DosMemory::kProgramParagraphs - 1;
    ASSERT_EQ(blocks.size(), free_paragraphs / (FRAME_BYTES / 16 + 1)) << "each block and its control block, until none fits";
    for (size_t i = 0; i + 1 < blocks.size(); ++i)
        EXPECT_EQ(blocks[i + 1], blocks[i] + FRAME_BYTES / 16 + 1) << "blocks " << i << " and " << i + 1;
    const uint16_t* last = &blocks.back();
    frame_buffer_free(blocks[1]);
    EXPECT_EQ(frame_buffer_alloc(), blocks[1]) << "the freed block again";
    EXPECT_EQ(frame_buffer_alloc(), 0) << "no more than before";
    frame_buffer_free(0);  // ignored
    frame_buffer_free(*last);
    EXPECT_EQ(frame_buffer_alloc(), *last);
}

}  // namespace
