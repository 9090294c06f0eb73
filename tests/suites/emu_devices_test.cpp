// The VGA DAC, the mode 13h display and the mouse driver of the emulated PC,
// reached as a program reaches them: through ports and interrupt 33h.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <stdexcept>
#include <tuple>
#include <vector>

#include "emu/machine.h"
#include "pc/constants.h"

namespace {

using emu::DacColour;
using emu::MouseDriver;
using emu::Registers;

class DeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        m.reset();
        m.console.echo_to_host(false);
    }

    void write_dac(uint8_t index, std::initializer_list<uint8_t> bytes) {
        m.ports.out(PORT_DAC_WRITE_INDEX, index);
        for (uint8_t b : bytes) m.ports.out(PORT_DAC_DATA, b);
    }

    std::vector<uint8_t> read_dac(uint8_t index, unsigned count) {
        m.ports.out(PORT_DAC_READ_INDEX, index);
        std::vector<uint8_t> bytes;
        for (unsigned i = 0; i < count; ++i) bytes.push_back(m.ports.in(PORT_DAC_DATA));
        return bytes;
    }

    Registers mouse_call(uint16_t function) {
        Registers r;
        r.set_ax(function);
        m.interrupt(INT_MOUSE, r);
        return r;
    }

    emu::Machine& m = emu::machine();
};

TEST_F(DeviceTest, DacKeepsTheLowSixBitsOfEveryWrittenComponent) {
    struct Case { uint8_t written, kept; };
    const Case cases[] = {{0x00, 0}, {0x3F, 63}, {0x40, 0}, {0x7F, 63}, {0x80, 0}, {0xC5, 5}, {0xFF, 63}};
    for (const Case& c : cases) {
        write_dac(9, {c.written, 1, 2});
        EXPECT_EQ(m.dac.colour(9), (DacColour{c.kept, 1, 2})) << int(c.written);
        write_dac(9, {1, 2, c.written});
        EXPECT_EQ(m.dac.colour(9), (DacColour{1, 2, c.kept})) << int(c.written);
    }
}

TEST_F(DeviceTest, DacWriteIndexAdvancesAfterEveryThirdByteAndWrapsPastRegister255) {
    m.dac.set_colour(1, {7, 7, 7});
    write_dac(254, {1, 2, 3, 4, 5, 6, 10, 11, 12});
    EXPECT_EQ(m.dac.colour(254), (DacColour{1, 2, 3}));
    EXPECT_EQ(m.dac.colour(255), (DacColour{4, 5, 6}));
    EXPECT_EQ(m.dac.colour(0), (DacColour{10, 11, 12}));
    EXPECT_EQ(m.dac.colour(1), (DacColour{7, 7, 7}));
    EXPECT_EQ(m.ports.in(PORT_DAC_WRITE_INDEX), 1);
}

TEST_F(DeviceTest, DacRegisterChangesOnlyWithItsThirdComponent) {
    m.dac.set_colour(5, {30, 31, 32});
    write_dac(5, {1, 2});
    EXPECT_EQ(m.dac.colour(5), (DacColour{30, 31, 32}));
    // A new index starts again at red: the two latched bytes are lost.
    write_dac(5, {3, 4, 5});
    EXPECT_EQ(m.dac.colour(5), (DacColour{3, 4, 5}));
    EXPECT_EQ(m.dac.colour(6), DacColour{});
}

TEST_F(DeviceTest, DacReadIndexStreamsRegistersThreeBytesEachAndWraps) {
    m.dac.set_colour(255, {1, 2, 3});
    m.dac.set_colour(0, {4, 5, 6});
    m.dac.set_colour(1, {7, 8, 9});
    EXPECT_EQ(read_dac(255, 9), (std::vector<uint8_t>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    // A fresh read index starts again at red, whatever was read before.
    (void)read_dac(0, 1);
    EXPECT_EQ(read_dac(0, 3), (std::vector<uint8_t>{4, 5, 6}));
}

TEST_F(DeviceTest, DacReadsEveryRegisterAndLeavesThemAsTheyWere) {
    auto colour_of = [](unsigned reg) {
        return DacColour{uint8_t(reg & 63), uint8_t(reg >> 2), uint8_t(63 - (reg & 63))};
    };
    std::vector<uint8_t> expected;
    for (unsigned reg = 0; reg < emu::VgaDac::kRegisters; ++reg) {
        m.dac.set_colour(uint8_t(reg), colour_of(reg));
        expected.insert(expected.end(), {colour_of(reg).red, colour_of(reg).green, colour_of(reg).blue});
    }
    EXPECT_EQ(read_dac(0, 3 * emu::VgaDac::kRegisters), expected);
    for (unsigned reg = 0; reg < emu::VgaDac::kRegisters; ++reg) EXPECT_EQ(m.dac.colour(uint8_t(reg)), colour_of(reg));
}

// One address register behind both index ports, as on the chip: the read index
// prefetches its register, so the address already points one further.
TEST_F(DeviceTest, DacStateAndAddressPortsShowTheLastIndexWritten) {
    struct Case { uint16_t index_port; uint8_t index; uint8_t state, address; };
    const Case cases[] = {{PORT_DAC_WRITE_INDEX, 7, 0x00, 7},
                          {PORT_DAC_READ_INDEX, 7, 0x03, 8},
                          {PORT_DAC_READ_INDEX, 255, 0x03, 0},
                          {PORT_DAC_WRITE_INDEX, 255, 0x00, 255}};
    for (const Case& c : cases) {
        m.ports.out(c.index_port, c.index);
        EXPECT_EQ(m.ports.in(PORT_DAC_READ_INDEX), c.state) << std::hex << c.index_port << " " << int(c.index);
        EXPECT_EQ(m.ports.in(PORT_DAC_WRITE_INDEX), c.address) << std::hex << c.index_port << " " << int(c.index);
    }
}

TEST_F(DeviceTest, PixelMaskIsOpenAtPowerOnAndReadsBackWhatWasWritten) {
    EXPECT_EQ(m.ports.in(PORT_DAC_PIXEL_MASK), 0xFF);
    m.ports.out(PORT_DAC_PIXEL_MASK, 0x0F);
    EXPECT_EQ(m.ports.in(PORT_DAC_PIXEL_MASK), 0x0F);
    EXPECT_EQ(m.dac.pixel_mask(), 0x0F);
}

TEST_F(DeviceTest, DisplayShowsEachFrameByteThroughPixelMaskAndDac) {
    Registers r;
    r.set_ax(VIDEO_SET_MODE_13H);
    m.interrupt(INT_VIDEO_BIOS, r);
    uint8_t* frame = m.memory.bytes() + VIDEO_LINEAR_BASE;
    frame[0] = 0x17;
    frame[319] = 0x07;
    frame[320] = 0xFF;
    frame[63999] = 0x0F;
    write_dac(0x07, {63, 0, 0});
    write_dac(0x0F, {0, 0, 40});
    write_dac(0x17, {0, 63, 0});
    write_dac(0xFF, {1, 2, 3});

    struct Case { uint8_t mask; unsigned pixel; DacColour shown; };
    const Case cases[] = {{0xFF, 0, {0, 63, 0}},  {0xFF, 319, {63, 0, 0}}, {0xFF, 320, {1, 2, 3}},
                          {0xFF, 63999, {0, 0, 40}}, {0xFF, 1, {0, 0, 0}},   {0x0F, 0, {63, 0, 0}},
                          {0x0F, 320, {0, 0, 40}}, {0x00, 63999, {0, 0, 0}}};
    for (const Case& c : cases) {
        m.ports.out(PORT_DAC_PIXEL_MASK, c.mask);
        const std::vector<DacColour> image = m.display();
        ASSERT_EQ(image.size(), emu::Machine::kDisplayWidth * emu::Machine::kDisplayHeight);
        EXPECT_EQ(image[c.pixel], c.shown) << "mask " << int(c.mask) << " pixel " << c.pixel;
    }
}

TEST_F(DeviceTest, DisplayIsEmptyOutsideMode13h) { EXPECT_TRUE(m.display().empty()); }

TEST_F(DeviceTest, MouseResetAnswersInstalledWithThreeButtonsAndCentresAHiddenCursor) {
    m.mouse.set_limits(1000, 1000);
    m.mouse.set_position(900, 900);
    m.mouse.set_buttons(MOUSE_BUTTON_LEFT);
    mouse_call(MOUSE_SHOW_CURSOR);
    mouse_call(MOUSE_SHOW_CURSOR);

    const Registers reset = mouse_call(MOUSE_RESET);
    EXPECT_EQ(reset.ax(), MOUSE_INSTALLED);
    EXPECT_EQ(reset.bx(), 3);
    EXPECT_EQ(m.mouse.cursor_counter(), -1);
    const Registers where = mouse_call(MOUSE_GET_POSITION);
    EXPECT_EQ(where.cx(), 320);
    EXPECT_EQ(where.dx(), 100);
    EXPECT_EQ(where.bx(), MOUSE_BUTTON_LEFT);  // the buttons belong to the hardware
    // The limits are back to the mode 13h range.
    m.mouse.set_position(900, 900);
    EXPECT_EQ(mouse_call(MOUSE_GET_POSITION).cx(), 639);
}

TEST_F(DeviceTest, MouseCursorCounterCountsHidesAndStopsShowsAtZero) {
    struct Case { std::vector<uint16_t> calls; int counter; };
    const Case cases[] = {
        {{}, -1},
        {{MOUSE_SHOW_CURSOR}, 0},
        {{MOUSE_SHOW_CURSOR, MOUSE_SHOW_CURSOR}, 0},
        {{MOUSE_HIDE_CURSOR}, -2},
        {{MOUSE_HIDE_CURSOR, MOUSE_SHOW_CURSOR}, -1},
        {{MOUSE_SHOW_CURSOR, MOUSE_SHOW_CURSOR, MOUSE_HIDE_CURSOR}, -1},
        {{MOUSE_HIDE_CURSOR, MOUSE_HIDE_CURSOR, MOUSE_SHOW_CURSOR, MOUSE_SHOW_CURSOR, MOUSE_SHOW_CURSOR}, 0},
        {{MOUSE_SHOW_CURSOR, MOUSE_RESET}, -1},
    };
    for (const Case& c : cases) {
        m.reset();
        for (uint16_t fn : c.calls) mouse_call(fn);
        EXPECT_EQ(m.mouse.cursor_counter(), c.counter) << "after " << c.calls.size() << " calls";
        EXPECT_EQ(m.mouse.cursor_visible(), c.counter == 0);
    }
}

TEST_F(DeviceTest, MousePositionAndButtonsComeBackFromFunction3) {
    struct Case { uint16_t max_x, max_y, x, y, buttons; uint16_t cx, dx, bx; };
    const Case cases[] = {
        {639, 199, 0, 0, 0, 0, 0, 0},
        {639, 199, 639, 199, 7, 639, 199, 7},
        {639, 199, 1, 50, 2, 1, 50, 2},
        {639, 199, 700, 250, 4, 639, 199, 4},  // held at the edge of the range
        {1000, 300, 640, 250, 8, 640, 250, 8},  // a widened range and a fourth button
        {0xFFFF, 0xFFFF, 0xFFFF, 0x8000, 0xFFFF, 0xFFFF, 0x8000, 0xFFFF},
    };
    for (const Case& c : cases) {
        m.mouse.set_limits(c.max_x, c.max_y);
        m.mouse.set_position(c.x, c.y);
        m.mouse.set_buttons(c.buttons);
        const Registers r = mouse_call(MOUSE_GET_POSITION);
        EXPECT_EQ(r.ax(), MOUSE_GET_POSITION) << c.x;
        EXPECT_EQ(r.bx(), c.bx) << c.x;
        EXPECT_EQ(r.cx(), c.cx) << c.x;
        EXPECT_EQ(r.dx(), c.dx) << c.x;
    }
}

TEST_F(DeviceTest, WithoutADriverInterrupt33hReturnsEveryRegisterUnchanged) {
    m.mouse.set_installed(false);
    for (uint16_t fn : {MOUSE_RESET, MOUSE_SHOW_CURSOR, MOUSE_HIDE_CURSOR, MOUSE_GET_POSITION}) {
        Registers r;
        r.eax = 0x12340000u | fn;
        r.ebx = 0x1111;
        r.ecx = 0x2222;
        r.edx = 0x3333;
        r.esi = 0x4444;
        r.edi = 0x5555;
        r.flags = 0x0202;
        const Registers in = r;
        m.interrupt(INT_MOUSE, r);
        EXPECT_EQ(r, in) << "function " << fn;
    }
    EXPECT_EQ(m.mouse.cursor_counter(), -1);
}

// What a program finds at a vector: the byte at the far pointer stored at 4n.
uint8_t first_byte_at_vector(const emu::Machine& m, uint8_t number) {
    const uint8_t* table = m.memory.bytes() + 4u * number;
    const uint16_t offset = uint16_t(table[0] | table[1] << 8), segment = uint16_t(table[2] | table[3] << 8);
    return m.memory.bytes()[emu::Memory::linear(segment, offset)];
}

TEST_F(DeviceTest, VectorTableLeadsTheServicesToCodeAndEveryOtherVectorToAnIret) {
    const uint8_t services[] = {INT_TIMER, INT_KEYBOARD_HARDWARE, INT_VIDEO_BIOS, INT_KEYBOARD, INT_DOS, INT_DPMI, INT_MOUSE};
    for (unsigned n = 0; n < 256; ++n) {
        const bool service = std::find(std::begin(services), std::end(services), n) != std::end(services);
        const uint32_t pointer = uint32_t(m.memory.load_real(0, uint16_t(4 * n), 4));
        EXPECT_NE(pointer, 0u) << "vector " << n;
        if (service)
            EXPECT_NE(first_byte_at_vector(m, uint8_t(n)), 0xCF) << "vector " << n;
        else
            EXPECT_EQ(first_byte_at_vector(m, uint8_t(n)), 0xCF) << "vector " << n;
    }
    // Distinct entry points, none of them inside the vector table itself.
    std::vector<uint32_t> entries;
    for (uint8_t n : services) {
        const emu::FarPointer v = m.vectors.vector(n);
        entries.push_back(emu::Memory::linear(v.segment, v.offset));
        EXPECT_GE(entries.back(), 0x400u) << int(n);
    }
    std::sort(entries.begin(), entries.end());
    EXPECT_EQ(std::unique(entries.begin(), entries.end()), entries.end());
}

// Dispatch follows the vector, as a PC's does: the same mouse reset (AX = 0)
// is answered wherever a vector leads to the driver's code, by whatever far
// pointer, and nowhere else. The driver counts as loaded only while vector 33h
// leads to it.
TEST_F(DeviceTest, AnInterruptGoesWhereItsVectorLeads) {
    struct Case {
        const char* name;
        uint8_t number;                     // the interrupt issued
        uint8_t redirected;                 // the vector changed first
        emu::FarPointer to;
        bool answered, driver_loaded;
    };
    const Case cases[] = {
        {"the driver at vector 33h", INT_MOUSE, INT_MOUSE, MouseDriver::kEntry, true, true},
        {"its entry by another segment and offset", INT_MOUSE, INT_MOUSE, {0x0072, 0x0000}, true, true},
        {"vector 33h at the IRET", INT_MOUSE, INT_MOUSE, emu::VectorTable::kIretEntry, false, false},
        {"vector 33h null", INT_MOUSE, INT_MOUSE, {0, 0}, false, false},
        {"vector 33h into memory no service holds", INT_MOUSE, INT_MOUSE, {0x1234, 0x0010}, false, false},
        {"vector 60h led to the driver", 0x60, 0x60, MouseDriver::kEntry, true, true},
        {"vector 60h untouched", 0x60, INT_MOUSE, MouseDriver::kEntry, false, true},
    };
    for (const Case& c : cases) {
        m.reset();
        m.vectors.set(c.redirected, c.to);
        Registers r;
        r.set_ax(MOUSE_RESET);
        m.interrupt(c.number, r);
        EXPECT_EQ(r.ax(), c.answered ? MOUSE_INSTALLED : MOUSE_RESET) << c.name;
        EXPECT_EQ(r.bx(), c.answered ? MouseDriver::kButtonCount : 0) << c.name;
        EXPECT_EQ(m.mouse.installed(), c.driver_loaded) << c.name;
    }
}

// Each device answers the ports it claimed and no other: a port nothing
// claimed reads FFh, and writing it changes none of the devices.
TEST_F(DeviceTest, PortsNobodyClaimedReadFFAndIgnoreWrites) {
    for (uint16_t port : {uint16_t(0x0000), uint16_t(0x0072), uint16_t(0x03C5), uint16_t(0x03CA), uint16_t(0x03DB), uint16_t(0xFFFF)}) {
        m.ports.out(port, 0x5A);
        EXPECT_EQ(m.ports.in(port), 0xFF) << std::hex << port;
    }
    EXPECT_EQ(m.dac.pixel_mask(), 0xFF);
    EXPECT_EQ(m.cmos.index(), 0);
    EXPECT_EQ(m.ports.in(PORT_CMOS_INDEX), 0xFF) << "the CMOS index port is only written";
    m.ports.out(PORT_CMOS_INDEX, CMOS_BASE_MEMORY_LOW);
    EXPECT_EQ(m.ports.in(PORT_CMOS_DATA), m.cmos.get(CMOS_BASE_MEMORY_LOW));
}

// A bus of its own: what a device claims it answers, a port only read or only
// written answers the other way as the open bus does, and a second claim of a
// port is refused rather than hiding the first device.
TEST(PortBus, RoutesEachPortToTheDeviceThatClaimedIt) {
    emu::Trace trace;
    emu::PortBus bus(trace);
    uint8_t latch = 0, written_only = 0;
    bus.claim(0x0300, [&] { return latch; }, [&](uint8_t v) { latch = v; });
    bus.claim(0x0301, nullptr, [&](uint8_t v) { written_only = v; });
    bus.claim(0x0302, [] { return uint8_t(0x42); }, nullptr);
    bus.out(0x0300, 0x17);
    bus.out(0x0301, 0x29);
    bus.out(0x0302, 0x33);
    EXPECT_EQ(bus.in(0x0300), 0x17);
    EXPECT_EQ(written_only, 0x29);
    EXPECT_EQ(bus.in(0x0301), 0xFF);
    EXPECT_EQ(bus.in(0x0302), 0x42);
    EXPECT_EQ(bus.in(0x0303), 0xFF);
    EXPECT_THROW(bus.claim(0x0300, nullptr, nullptr), std::logic_error);
    EXPECT_EQ(bus.in(0x0300), 0x17) << "the first device keeps its port";
}

TEST_F(DeviceTest, UnloadingTheMouseDriverPointsItsVectorAtTheIret) {
    m.mouse.set_installed(false);
    EXPECT_EQ(first_byte_at_vector(m, INT_MOUSE), 0xCF);
    EXPECT_NE(first_byte_at_vector(m, INT_VIDEO_BIOS), 0xCF) << "only the mouse driver's vector changes";
    m.mouse.set_installed(true);
    EXPECT_NE(first_byte_at_vector(m, INT_MOUSE), 0xCF);
    m.mouse.set_installed(false);
    m.reset();
    EXPECT_NE(first_byte_at_vector(m, INT_MOUSE), 0xCF) << "a reset loads the driver again";
}

TEST_F(DeviceTest, ResetRestoresThePowerOnDacAndMouseDriver) {
    write_dac(3, {1, 2, 3});
    m.ports.out(PORT_DAC_PIXEL_MASK, 0);
    m.ports.out(PORT_DAC_READ_INDEX, 9);
    m.mouse.set_installed(false);
    m.mouse.set_buttons(7);
    m.mouse.set_position(5, 5);
    m.reset();
    EXPECT_EQ(m.dac.colour(3), DacColour{});
    EXPECT_EQ(m.dac.pixel_mask(), 0xFF);
    EXPECT_EQ(m.ports.in(PORT_DAC_READ_INDEX), 0x00);
    EXPECT_EQ(m.ports.in(PORT_DAC_WRITE_INDEX), 0);
    EXPECT_TRUE(m.mouse.installed());
    const Registers r = mouse_call(MOUSE_GET_POSITION);
    EXPECT_EQ(r.bx(), 0);
    EXPECT_EQ(r.cx(), 320);
    EXPECT_EQ(r.dx(), 100);
    EXPECT_EQ(m.mouse.cursor_counter(), -1);
}

}  // namespace

// The driver's pointer in mode 13h: drawn into video memory with the screen
// and cursor masks at the hot spot, what it covered put back when it moves
// or hides. A pixel drawn under the shown pointer is lost at its next move,
// and reading one there reads the pointer: programs hide it to draw.
class PointerTest : public DeviceTest {
protected:
    void SetUp() override {
        Registers r;
        r.set_ax(VIDEO_SET_MODE_13H);
        m.interrupt(INT_VIDEO_BIOS, r);
        std::memset(screen(), 1, 64000);
    }
    uint8_t* screen() { return m.memory.bytes() + VIDEO_LINEAR_BASE; }
    uint8_t at(unsigned x, unsigned y) { return screen()[y * 320 + x]; }
};

TEST_F(PointerTest, TheArrowIsDrawnWhereTheMouseIsAndWhatItCoveredComesBack) {
    m.mouse.set_position(200, 50);  // column 100
    EXPECT_FALSE(m.mouse.pointer_drawn()) << "hidden after reset";
    mouse_call(MOUSE_SHOW_CURSOR);
    ASSERT_TRUE(m.mouse.pointer_drawn());
    EXPECT_EQ(at(100, 50), 0);   // the tip's outline
    EXPECT_EQ(at(102, 55), 15);  // inside: cleared, then turned over by colour 15
    EXPECT_EQ(at(99, 50), 1);

    // A pixel drawn under the pointer, then a move: it is gone.
    screen()[52 * 320 + 101] = 12;
    m.mouse.host_mouse(400, 120, 0);
    EXPECT_EQ(at(101, 52), 1) << "the driver put back what it had saved";
    EXPECT_EQ(at(200, 120), 0);
    mouse_call(MOUSE_HIDE_CURSOR);
    EXPECT_FALSE(m.mouse.pointer_drawn());
    for (unsigned i = 0; i < 64000; ++i) ASSERT_EQ(screen()[i], 1) << i;

    // Hidden, a drawing stays.
    screen()[52 * 320 + 101] = 12;
    m.mouse.host_mouse(200, 50, 0);
    EXPECT_EQ(at(101, 52), 12);
}

TEST_F(PointerTest, FunctionNineSetsAnotherShapeAndHotSpotAndResetBringsBackTheArrow) {
    // A 2 x 2 white block, hot spot one pixel in and down: screen mask clear
    // there, cursor mask set.
    const uint16_t segment = 0x2000;
    for (unsigned row = 0; row < 16; ++row) {
        m.memory.store_real(segment, uint16_t(2 * row), 2, row < 2 ? 0x3FFF : 0xFFFF);
        m.memory.store_real(segment, uint16_t(32 + 2 * row), 2, row < 2 ? 0xC000 : 0x0000);
    }
    Registers r;
    r.set_ax(MOUSE_SET_GRAPHICS_CURSOR);
    r.set_bx(1);
    r.set_cx(1);
    r.es = segment;
    r.set_dx(0);
    m.interrupt(INT_MOUSE, r);
    m.mouse.set_position(200, 50);
    mouse_call(MOUSE_SHOW_CURSOR);
    for (const auto& [x, y, colour] : {std::tuple{99u, 49u, 15}, {100u, 49u, 15}, {99u, 50u, 15}, {100u, 50u, 15},
                                       {101u, 50u, 1}, {100u, 51u, 1}, {98u, 49u, 1}})
        EXPECT_EQ(at(x, y), colour) << x << "," << y;
    EXPECT_EQ(m.mouse.pointer_shape().hot_x, 1);

    mouse_call(MOUSE_RESET);
    EXPECT_FALSE(m.mouse.pointer_drawn());
    for (unsigned i = 0; i < 64000; ++i) ASSERT_EQ(screen()[i], 1) << i;
    EXPECT_EQ(m.mouse.pointer_shape().screen_mask, MouseDriver::kArrow.screen_mask);
    EXPECT_EQ(m.mouse.pointer_shape().cursor_mask, MouseDriver::kArrow.cursor_mask);
}
