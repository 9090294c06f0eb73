// The mouse interface on every target, over the emulated driver: the function
// each call asks for, how the answers land in the six state variables, and
// what happens when no driver is there.
#include <functional>
#include <string>
#include <vector>

#include "machine_fixture.h"
#include "mouse/mouse.h"

namespace {

struct MouseState {
    uint8_t left, right, middle;
    uint16_t x, y, present;
    bool operator==(const MouseState&) const = default;
};

MouseState state() { return {mouse_left, mouse_right, mouse_middle, mouse_x, mouse_y, mouse_present}; }

void set_state(const MouseState& s) {
    mouse_left = s.left;
    mouse_right = s.right;
    mouse_middle = s.middle;
    mouse_x = s.x;
    mouse_y = s.y;
    mouse_present = s.present;
}

std::ostream& operator<<(std::ostream& os, const MouseState& s) {
    return os << "{" << int(s.left) << " " << int(s.right) << " " << int(s.middle) << " x " << s.x << " y " << s.y
              << " present " << std::hex << s.present << std::dec << "}";
}

// Taken before main, ahead of any call.
const MouseState state_at_start = state();

constexpr uint16_t kFound = 0xFFFE;

class MouseTest : public MachineTest {
protected:
    // Each case starts from the state a program starts with.
    void SetUp() override {
        MachineTest::SetUp();
        set_state({});
    }

    static emu::MouseDriver& driver() { return m().mouse; }

    static void start_trace() {
        m().trace.clear();
        m().set_tracing(true, false);
    }

    // Interrupt 33h as the driver saw it; on pm32 the DPMI call around it is left out.
    static std::vector<emu::InterruptCall> mouse_interrupts() {
        std::vector<emu::InterruptCall> calls;
        for (const emu::InterruptCall& c : m().trace.interrupts())
            if (c.number == INT_MOUSE) calls.push_back(c);
        return calls;
    }

    // The driver reports exactly these; its range is widened so that any
    // position a driver might report can be presented.
    static void poll_with(uint16_t bx, uint16_t cx, uint16_t dx) {
        driver().set_limits(0xFFFF, 0xFFFF);
        driver().set_buttons(bx);
        driver().set_position(cx, dx);
        mouse_poll();
    }
};

TEST_F(MouseTest, EveryStateVariableIsZeroAtProgramStart) { EXPECT_EQ(state_at_start, MouseState{}); }

TEST_F(MouseTest, EachCallIssuesInterrupt33hOnceWithItsFunctionInAx) {
    struct Case { const char* name; void (*call)(); uint16_t function; };
    const Case cases[] = {{"reset", mouse_reset, MOUSE_RESET},
                          {"show", mouse_show, MOUSE_SHOW_CURSOR},
                          {"hide", mouse_hide, MOUSE_HIDE_CURSOR},
                          {"poll", mouse_poll, MOUSE_GET_POSITION}};
    mouse_reset();
    for (const Case& c : cases) {
        start_trace();
        c.call();
        const std::vector<emu::InterruptCall> calls = mouse_interrupts();
        ASSERT_EQ(calls.size(), 1u) << c.name;
        EXPECT_EQ(calls[0].in.eax, c.function) << c.name;
    }
}

TEST_F(MouseTest, ResetRecordsWhetherTheLastResetFoundADriver) {
    struct Case { std::vector<bool> installed_at_each_reset; uint16_t present; };
    const Case cases[] = {{{true}, kFound},         {{false}, 0},       {{true, false}, 0},
                          {{false, true}, kFound},  {{true, true}, kFound}};
    for (const Case& c : cases) {
        set_state({1, 2, 4, 300, 150, 0x1234});
        start_trace();
        for (bool installed : c.installed_at_each_reset) {
            driver().set_installed(installed);
            mouse_reset();
        }
        const std::string scenario = ::testing::PrintToString(c.installed_at_each_reset);
        EXPECT_EQ(state(), (MouseState{1, 2, 4, 300, 150, c.present})) << scenario;
        EXPECT_EQ(mouse_interrupts().size(), c.installed_at_each_reset.size()) << scenario;
    }
}

TEST_F(MouseTest, PollStoresEachButtonAsItsBitInPlace) {
    struct Case { uint16_t bx; uint8_t left, right, middle; };
    const Case cases[] = {{0, 0, 0, 0}, {1, 1, 0, 0}, {2, 0, 2, 0}, {4, 0, 0, 4},
                          {7, 1, 2, 4}, {8, 0, 0, 0}, {0xFFF9, 1, 0, 0}};
    mouse_reset();
    for (const Case& c : cases) {
        mouse_left = mouse_right = mouse_middle = 0xAA;
        poll_with(c.bx, 10, 20);
        EXPECT_EQ(mouse_left, c.left) << "BX " << c.bx;
        EXPECT_EQ(mouse_right, c.right) << "BX " << c.bx;
        EXPECT_EQ(mouse_middle, c.middle) << "BX " << c.bx;
    }
}

TEST_F(MouseTest, PollHalvesTheColumnWithoutClampingAndKeepsTheRow) {
    struct Case { uint16_t cx, dx; uint16_t x, y; };
    const Case cases[] = {{639, 199, 319, 199}, {1, 0, 0, 0},         {640, 100, 320, 100}, {0, 1, 0, 1},
                          {1279, 399, 639, 399}, {0xFFFF, 0xFFFF, 0x7FFF, 0xFFFF}};
    mouse_reset();
    for (const Case& c : cases) {
        poll_with(0, c.cx, c.dx);
        EXPECT_EQ(mouse_x, c.x) << "CX " << c.cx;
        EXPECT_EQ(mouse_y, c.y) << "DX " << c.dx;
    }
}

TEST_F(MouseTest, ShowAndHideLeaveEveryStateVariableUnchanged) {
    mouse_reset();
    poll_with(7, 600, 150);
    const MouseState before = state();
    ASSERT_EQ(before, (MouseState{1, 2, 4, 300, 150, kFound}));

    mouse_show();
    EXPECT_EQ(state(), before);
    EXPECT_TRUE(driver().cursor_visible());
    mouse_hide();
    EXPECT_EQ(state(), before);
    EXPECT_FALSE(driver().cursor_visible());
}

// Without a driver the register block comes back as it went in; on the
// integer-only target it still holds the last answer, so a poll that trusted
// it would report a position again that the driver gave long ago. The calls
// stay quiet while the interrupt 33h vector shows no driver: null, or leading
// to a bare IRET.
TEST_F(MouseTest, WithoutADriverPollShowAndHideIssueNothingAndChangeNothing) {
    struct Case { const char* name; std::function<void()> before; };
    const Case cases[] = {
        {"no reset yet, no driver", [] { driver().set_installed(false); }},
        {"reset found no driver", [] {
             driver().set_installed(false);
             mouse_reset();
         }},
        {"driver gone after it answered a poll", [] {
             mouse_reset();
             poll_with(7, 600, 150);
             driver().set_installed(false);
             mouse_reset();
         }},
        {"null vector", [] { m().vectors.set(INT_MOUSE, {0, 0}); }},
        {"vector to an IRET in low memory", [] {
             m().memory.bytes()[0x600] = 0xCF;
             m().vectors.set(INT_MOUSE, {0x0050, 0x0100});
         }},
    };
    for (const Case& c : cases) {
        driver().reset();
        set_state({});
        c.before();
        // Marks that neither a fresh answer nor a stale block could leave.
        const MouseState before{9, 9, 9, 1234, 4321, 0};
        set_state(before);
        driver().set_buttons(1);
        driver().set_position(100, 50);

        start_trace();
        mouse_poll();
        mouse_show();
        mouse_hide();
        mouse_poll();

        EXPECT_TRUE(mouse_interrupts().empty()) << c.name;
        EXPECT_EQ(state(), before) << c.name;
    }
}

// A driver is found through its vector, as careful DOS programs find it, so a
// client that never resets still polls, shows and hides; mouse_present still
// only tells what the last reset found.
TEST_F(MouseTest, AnInstalledDriverAnswersWithoutAReset) {
    struct Case { const char* name; emu::FarPointer vector; };
    const Case cases[] = {{"the driver's own entry", emu::MouseDriver::kEntry},
                          {"the driver's entry by another segment and offset", {0x0072, 0x0000}}};
    for (const Case& c : cases) {
        driver().reset();
        set_state({});
        m().vectors.set(INT_MOUSE, c.vector);
        driver().set_buttons(5);
        driver().set_position(601, 77);
        start_trace();
        mouse_poll();
        EXPECT_EQ(state(), (MouseState{1, 0, 4, 300, 77, 0})) << c.name;
        mouse_show();
        EXPECT_TRUE(driver().cursor_visible()) << c.name;
        mouse_hide();
        EXPECT_FALSE(driver().cursor_visible()) << c.name;
        EXPECT_EQ(mouse_interrupts().size(), 3u) << c.name;
    }
}

// An interrupt through a null vector would jump to address 0: a reset does not
// issue it and finds no driver, also after an earlier reset had found one. A
// vector that leads to a bare IRET is safe to call, and the reset goes out.
TEST_F(MouseTest, AResetThroughANullVectorIssuesNothingAndFindsNoDriver) {
    mouse_reset();
    ASSERT_EQ(mouse_present, kFound);
    m().vectors.set(INT_MOUSE, {0, 0});
    start_trace();
    mouse_reset();
    EXPECT_TRUE(mouse_interrupts().empty());
    EXPECT_EQ(mouse_present, 0u);

    m().memory.bytes()[0x600] = 0xCF;
    m().vectors.set(INT_MOUSE, {0x0050, 0x0100});
    mouse_reset();
    EXPECT_EQ(mouse_interrupts().size(), 1u);
}

TEST_F(MouseTest, AResetThatFindsTheDriverAgainBringsPollingBack) {
    mouse_reset();
    driver().set_installed(false);
    mouse_reset();
    driver().set_installed(true);
    mouse_reset();
    ASSERT_EQ(mouse_present, kFound);
    poll_with(2, 101, 33);
    EXPECT_EQ(state(), (MouseState{0, 2, 0, 50, 33, kFound}));
}

}  // namespace
