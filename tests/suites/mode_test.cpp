// Mode switches and the clear: what reaches the video BIOS, and every store of
// a clear as the machine saw it.
#include <gtest/gtest.h>

#include <cstring>

#include "machine_fixture.h"
#include "target_address.h"

namespace {

// Runs set_mode13, set_textmode and clear_screen on the emulated machine and compares the
// interrupt trace, the stores, the frame, text memory and the BIOS data area with what each call
// must leave. Cases that read the trace switch tracing on just before the call under test, so
// their set-up stays out of it; the others look at memory alone. Where targets differ, constants
// in target:: pick the expected value.
class ModeTest : public MachineTest {};

// Filters by number because on protected mode the trace can also hold the DPMI call around the
// BIOS call. The result refers to an element of the trace, so read it before the trace is cleared.
const emu::InterruptCall& only_bios_call() {
    const emu::InterruptCall* found = nullptr;
    int count = 0;
    for (const emu::InterruptCall& c : emu::machine().trace.interrupts())
        if (c.number == INT_VIDEO_BIOS) {
            found = &c;
            ++count;
        }
    EXPECT_EQ(count, 1);
    return *found;
}

TEST_F(ModeTest, ModeSwitchesCallTheVideoBiosWithOnlyAxSet) {
    struct Case { void (*call)(); uint16_t ax; uint8_t mode; };
    const Case cases[] = {{set_mode13, 0x0013, 0x13}, {set_textmode, 0x0003, 0x03}};
    for (const Case& c : cases) {
        // Drops the previous case's BIOS call; otherwise the count would be 2 on the second round.
        m().trace.clear();
        m().set_tracing(true);
        c.call();
        const emu::InterruptCall& call = only_bios_call();
        EXPECT_EQ(call.in.ax(), c.ax);
        // The "int" target reuses one program-wide register block, so earlier results may still be
        // in the other registers.
        if (target::name != "int") {
            EXPECT_EQ(call.in.ebx | call.in.ecx | call.in.edx, 0u) << "a fresh block, nothing but AX set";
        }
        EXPECT_EQ(m().video.mode(), c.mode);
    }
}

TEST_F(ModeTest, SetMode13ClearsTheFrameAndClearZeroKeepsItSo) {
    std::memset(frame(), 0x77, 0x10000);
    set_mode13();
    clear_screen(0);
    for (uint32_t i = 0; i < FRAME_BYTES; ++i) ASSERT_EQ(frame()[i], 0) << i;
}

TEST_F(ModeTest, ClearFillsTheFrameAndNothingBeyondForEveryColour) {
    set_mode13();
    // Guards the 65536 - 64000 = 1536 bytes behind the frame, set after the mode switch so that
    // only the clears could disturb them.
    std::memset(frame() + FRAME_BYTES, 0xA5, 0x10000 - FRAME_BYTES);
    for (unsigned c = 0; c < 256; ++c) {
        clear_screen(uint8_t(c));
        for (uint32_t i = 0; i < FRAME_BYTES; ++i) ASSERT_EQ(frame()[i], c) << "offset " << i;
        for (uint32_t i = FRAME_BYTES; i < 0x10000; ++i) ASSERT_EQ(frame()[i], 0xA5) << "offset " << i;
    }
}

TEST_F(ModeTest, ClearStoresOneUnitAtAscendingOffsetsExactlyOnce) {
    set_mode13();
    m().set_tracing(true);
    clear_screen(0x5C);
    const std::vector<emu::Store> stores = window_stores();
    const unsigned width = target::clear_store_width;
    // 64000 / 4 = 16000 stores, or 32000 when the unit is two bytes.
    ASSERT_EQ(stores.size(), FRAME_BYTES / width);
    EXPECT_EQ(m().trace.stores().size(), stores.size()) << "no store outside the video window";
    const uint32_t fill = width == 4 ? 0x5C5C5C5Cu : 0x5C5Cu;
    for (size_t i = 0; i < stores.size(); ++i) {
        // With the count fixed above, store i at base + i * width means no byte is skipped or
        // written twice.
        ASSERT_EQ(stores[i].linear, VIDEO_LINEAR_BASE + i * width) << i;
        ASSERT_EQ(stores[i].width, width) << i;
        ASSERT_EQ(stores[i].value, fill) << i;
    }
    EXPECT_EQ(m().trace.segment_loads().size(), target::protected_mode ? 1u : 0u)
        << "protected mode loads the frame selector once per clear";
}

TEST_F(ModeTest, TextModeAfterMode13IsABlankScreenForLaterOutput) {
    set_mode13();
    clear_screen(9);
    m().console.write("stale");
    set_textmode();
    EXPECT_EQ(m().console.screen(), "");
    // Each text cell is a character byte followed by its attribute; 0x07 is light grey on black.
    const uint8_t* text = m().memory.bytes() + 0xB8000;
    for (int cell = 0; cell < 80 * 25; ++cell) {
        ASSERT_EQ(text[2 * cell], ' ');
        ASSERT_EQ(text[2 * cell + 1], 0x07);
    }
}

// The BIOS keeps the cursor of each of the eight text pages at 0040:0050 (a
// column byte, then a row byte) and the shown page at 0040:0062.
TEST_F(ModeTest, TextModeStartsWithTheCursorAtTheTopLeft) {
    struct Case { const char* name; void (*before)(); };
    const Case cases[] = {{"from mode 13h", [] { set_mode13(); }},
                          {"from text mode", [] { set_textmode(); }},
                          {"from the mode a program starts in", [] {}}};
    // Segment 0040h starts at linear address 0x40 * 16 = 0x400.
    uint8_t* const bda = m().memory.bytes() + 0x400;
    for (const Case& c : cases) {
        c.before();
        for (unsigned page = 0; page < 8; ++page) {
            bda[0x50 + 2 * page] = uint8_t(40 + page);  // where earlier output left each page's cursor
            bda[0x51 + 2 * page] = uint8_t(12 + page);
        }
        bda[0x62] = 3;
        m().console.write("stale");
        set_textmode();
        // Two bytes for each of eight pages, so 0x50 to 0x5F.
        for (unsigned i = 0x50; i < 0x60; ++i) EXPECT_EQ(bda[i], 0) << c.name << " byte 0040:00" << std::hex << i;
        EXPECT_EQ(bda[0x62], 0) << c.name << ": page 0 is shown";
        m().console.write("first line\n");
        EXPECT_EQ(m().console.screen(), "first line\n") << c.name << ": the next output starts at the top left";
    }
}

}  // namespace
