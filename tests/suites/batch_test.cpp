// A batch routine's stores, however they reach the frame: plainly while the
// frame is wholly reachable, checked one by one while the machine watches or
// logs stores, and, on protected mode, stopped at exactly the store that
// faults when only part of the frame can be reached.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "emu/fault.h"
#include "machine_fixture.h"
#include "platform/target.h"
#include "target_address.h"

namespace {

class BatchTest : public MachineTest {};

struct Call {
    const char* name;
    std::function<void()> draw;
};

const Call calls[] = {
    {"clear_screen", [] { clear_screen(0x3C); }},
    {"fill_rect", [] { fill_rect(300, 190, 10, 5, 0x3C); }},
    {"fill_rect_past_the_edges", [] { fill_rect(250, 150, 65535, 65535, 0x3C); }},
    {"draw_rect", [] { draw_rect(0, 0, 319, 199, 0x3C); }},
    {"draw_line", [] { draw_line(319, 0, 0, 199, 0x3C); }},
    {"draw_line_from_far_outside", [] { draw_line(65000, 40000, 100, 50, 0x3C); }},
    {"draw_hline", [] { draw_hline(199, 319, 0, 0x3C); }},
    {"draw_vline", [] { draw_vline(0, 65535, 10, 0x3C); }},
    {"draw_circle", [] { draw_circle(160, 100, 99, 0x3C); }},
    {"fill_circle_outside", [] { fill_circle_outside(100, 100, 60, 0x3C); }},
};

// The 64 KB window at A000h after `draw`, from a patterned start.
std::vector<uint8_t> window_after(const Call& c, const std::function<void()>& watch_or_trace) {
    uint8_t* window = emu::machine().memory.bytes() + VIDEO_LINEAR_BASE;
    for (uint32_t i = 0; i < 0x10000; ++i) window[i] = uint8_t(i * 7 + 1);
    watch_or_trace();
    c.draw();
    emu::machine().set_tracing(false);
    emu::machine().memory.unwatch();
    return std::vector<uint8_t>(window, window + 0x10000);
}

TEST_F(BatchTest, PlainAndCheckedStoresLeaveTheSameFrame) {
    for (const Call& c : calls) {
        SCOPED_TRACE(c.name);
        const std::vector<uint8_t> plain = window_after(c, [] {});
        // Logging every store, or watching the frame's last byte, sends every
        // store of the batch down the checked path.
        const std::vector<uint8_t> traced = window_after(c, [] { emu::machine().set_tracing(true); });
        size_t watched = 0;
        const std::vector<uint8_t> watching = window_after(c, [&] {
            emu::machine().memory.watch(VIDEO_LINEAR_BASE + FRAME_BYTES - 1, VIDEO_LINEAR_BASE + FRAME_BYTES - 1,
                                        [&](const emu::Store&) { ++watched; });
        });
        EXPECT_TRUE(plain == traced) << "the logged stores left another frame";
        EXPECT_TRUE(plain == watching) << "the watched stores left another frame";
        EXPECT_EQ(plain[FRAME_BYTES - 1] != uint8_t((FRAME_BYTES - 1) * 7 + 1), watched > 0)
            << "the watch saw the stores to the last byte";
    }
}

#if GFX13_PROTECTED_MODE

// A batch that can reach only part of the frame, and what it must do: make
// every store before the first one that fails, then stop there.
struct PartlyValid {
    const char* name;
    std::function<void()> draw;
    uint32_t limit;                   // of linear_selector
    uint32_t base;                    // of linear_selector
    std::vector<uint32_t> valid;      // linear addresses of the last stores before the fault, in order
    const char* fault;                // the machine's message, as a regular expression
};

std::string hex(uint32_t v) {
    char text[16];
    std::snprintf(text, sizeof text, "%08X", unsigned(v));
    return text;
}

const PartlyValid partly_valid[] = {
    // The limit ends inside the eleventh unit of the clear.
    {"clear_past_the_limit", [] { clear_screen(0x3C); }, 0xA0000 + 42, 0,
     {0xA0018, 0xA001C, 0xA0020, 0xA0024},
     "general protection fault: offset 000A0028h \\(4 bytes\\) past limit 000A002Ah of selector [0-9A-F]{4}h"},
    // ... inside the second row of a fill: the whole first row, then eight pixels.
    {"fill_past_the_limit", [] { fill_rect(0, 0, 15, 3, 0x3C); }, 0xA0000 + 320 + 7, 0,
     {0xA000E, 0xA000F, 0xA0140, 0xA0141, 0xA0142, 0xA0143, 0xA0144, 0xA0145, 0xA0146, 0xA0147},
     "general protection fault: offset 000A0148h \\(1 bytes\\) past limit 000A0147h of selector [0-9A-F]{4}h"},
    // ... between the fourth and the fifth pixel of a line.
    {"line_past_the_limit", [] { draw_line(0, 0, 10, 5, 0x3C); }, 0xA0000 + 643, 0,
     {0xA0000, 0xA0001, 0xA0142, 0xA0143},
     "general protection fault: offset 000A0284h \\(1 bytes\\) past limit 000A0283h of selector [0-9A-F]{4}h"},
    // The base puts the frame across the end of the machine's megabyte.
    {"clear_past_the_memory", [] { clear_screen(0x3C); }, 0xFFFFFFFF, 0x100000 - VIDEO_LINEAR_BASE - 40,
     {0xFFFF4, 0xFFFF8, 0xFFFFC}, "page fault: no memory at linear address 00100000h \\(4 bytes\\)"},
    {"row_past_the_memory", [] { draw_hline(0, 0, 60, 0x3C); }, 0xFFFFFFFF, 0x100000 - VIDEO_LINEAR_BASE - 45,
     {0xFFFFD, 0xFFFFE, 0xFFFFF}, "page fault: no memory at linear address 00100000h \\(1 bytes\\)"},
    {"outside_fill_past_the_memory", [] { fill_circle_outside(100, 100, 60, 0x3C); },
     0xFFFFFFFF, 0x100000 - VIDEO_LINEAR_BASE - (40 * 320 + 43),
     {0xFFFFD, 0xFFFFE, 0xFFFFF}, "page fault: no memory at linear address 00100000h \\(1 bytes\\)"},
};

class BatchDeathTest : public BatchTest {
protected:
    void reach_only_part(const PartlyValid& c) {
        m().descriptors.set_base(linear_selector, c.base);
        m().descriptors.set_limit(linear_selector, c.limit);
    }
};

TEST_F(BatchDeathTest, PartlyReachableFrameFaultsAtTheFirstStoreThatFails) {
    for (const PartlyValid& c : partly_valid) {
        SCOPED_TRACE(c.name);
        reach_only_part(c);
        // As the program sees it: the fault, at that store, and nothing else.
        EXPECT_EXIT(c.draw(), ::testing::ExitedWithCode(emu::kFaultExitStatus),
                    std::string("^emulated PC: ") + c.fault + "\n$");
        // Watched: the stores just before it were made, once each, in order,
        // and the fault came next.
        std::string expected = "^";
        for (uint32_t linear : c.valid) expected += "stored " + hex(linear) + "\n";
        expected += std::string("emulated PC: ") + c.fault + "\n$";
        EXPECT_EXIT(
            {
                const uint32_t first = c.valid.front();
                m().memory.watch(first, c.valid.back(), [first](const emu::Store& s) {
                    if (s.linear >= first) std::fprintf(stderr, "stored %08X\n", unsigned(s.linear));
                });
                c.draw();
            },
            ::testing::ExitedWithCode(emu::kFaultExitStatus), expected);
    }
}

TEST_F(BatchDeathTest, NullSelectorFaultsAtEachBatchsFirstStore) {
    platform::host_stop();
    m().descriptors.refuse_allocations(true);
    platform::target_start();
    ASSERT_EQ(linear_selector, 0);
    struct Case {
        const char* name;
        std::function<void()> draw;
        uint32_t first;  // FS offset of the first store
    };
    const Case cases[] = {
        {"fill_rect", [] { fill_rect(10, 20, 30, 40, 1); }, 0xA0000 + 20 * 320 + 10},
        {"draw_line", [] { draw_line(319, 199, 0, 0, 1); }, 0xA0000 + 63999},
        {"draw_hline", [] { draw_hline(5, 7, 9, 1); }, 0xA0000 + 5 * 320 + 7},
        {"draw_circle", [] { draw_circle(160, 100, 99, 1); }, 0xA0000 + 199 * 320 + 160},
        {"fill_circle_outside", [] { fill_circle_outside(160, 100, 99, 1); }, 0xA0000 + 1 * 320 + 61},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EXIT(c.draw(), ::testing::ExitedWithCode(emu::kFaultExitStatus),
                    "^emulated PC: general protection fault: access through null selector in FS at offset " +
                        hex(c.first) + "h\n$");
    }
}

#endif

}  // namespace
