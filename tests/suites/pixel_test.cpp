// Single pixels: which byte each coordinate reaches, round trips for every
// colour, where access is established, and coordinates outside the frame.
#include <gtest/gtest.h>

#include <cstring>

#include "drawing_log.h"
#include "machine_fixture.h"
#include "platform/memory.h"
#include "platform/target.h"
#include "target_address.h"

namespace {

// Draws and reads single pixels and checks the result twice: through the pixels, stray stores and
// segment loads that record reports, and through the bytes in memory. On protected mode put_pixel
// and get_pixel load the frame selector themselves, while the _ns forms use what FS already holds,
// so shared tests call put_pixel before them. The preprocessor picks one of two tests for that
// difference.
class PixelTest : public MachineTest {};

TEST_F(PixelTest, PutPixelChangesItsOneFrameByte) {
    struct Case { uint16_t x, y; uint32_t offset; };
    // The offset is y * 320 + x, so (160, 100) gives 32000 + 160 = 32160.
    const Case cases[] = {{0, 0, 0}, {319, 0, 319}, {0, 1, 320}, {319, 199, 63999}, {160, 100, 32160}, {1, 199, 63681}};
    set_mode13();
    for (const Case& c : cases) {
        std::memset(frame(), 0, 0x10000);
        const Drawing d = record(0x9D, [&] { put_pixel(c.x, c.y, 0x9D); });
        EXPECT_EQ(d.pixels, (std::vector<Pixel>{{int(c.offset % 320), int(c.offset / 320)}})) << c.x << "," << c.y;
        EXPECT_TRUE(d.strays.empty());
        // Scans the whole 64 KB window, so a second byte changed anywhere in it fails.
        for (uint32_t i = 0; i < 0x10000; ++i) ASSERT_EQ(frame()[i], i == c.offset ? 0x9D : 0) << "offset " << i;
    }
}

TEST_F(PixelTest, EveryColourReadsBackAsWritten) {
    const Pixel spots[] = {{0, 0}, {319, 199}, {17, 42}};
    for (const Pixel& p : spots)
        for (unsigned c = 0; c < 256; ++c) {
            put_pixel(uint16_t(p.x), uint16_t(p.y), uint8_t(c));
            ASSERT_EQ(get_pixel(uint16_t(p.x), uint16_t(p.y)), c) << p;
            ASSERT_EQ(get_pixel_ns(uint16_t(p.x), uint16_t(p.y)), c) << p;
            // Reads the byte without the pixel functions, so a matching mistake in put and get
            // cannot cancel out. Pixel (17, 42) is at 13457.
            ASSERT_EQ(target::peekb(uint32_t(p.y) * 320 + uint32_t(p.x)), c) << p;
        }
}

TEST_F(PixelTest, OnlyTheEstablishingFormsLoadTheFrameSegment) {
    put_pixel(1, 1, 1);  // the _ns forms below need access set up on protected mode
    struct Case { const char* name; void (*call)(); unsigned loads_on_protected_mode; };
    const Case cases[] = {
        {"put_pixel", [] { put_pixel(3, 4, 5); }, 1},
        {"get_pixel", [] { (void)get_pixel(3, 4); }, 1},
        {"put_pixel_ns", [] { put_pixel_ns(3, 4, 5); }, 0},
        {"get_pixel_ns", [] { (void)get_pixel_ns(3, 4); }, 0},
        {"put_pixel twice", [] { put_pixel(3, 4, 5); put_pixel(5, 4, 3); }, 2},
    };
    for (const Case& c : cases) {
        const Drawing d = record(5, c.call);
        // Real-mode targets must show no load for any form.
        EXPECT_EQ(d.segment_loads, target::protected_mode ? c.loads_on_protected_mode : 0u) << c.name;
        for (const emu::SegmentLoad& load : m().trace.segment_loads()) EXPECT_NE(load.selector, 0) << c.name;
    }
}

#if GFX13_PROTECTED_MODE
// The _ns forms reach A0000h + offset through whatever FS holds: a selector
// based elsewhere moves them with it, and put_pixel puts linear_selector back.
TEST_F(PixelTest, NsFormsGoThroughWhateverTheFrameSegmentHolds) {
    struct Case { uint32_t base; };
    // Pixel (100, 50) is at A3EE4h, so the first two bases move it to B3EE4h and E3EE4h; base 0
    // reaches the frame itself.
    const Case cases[] = {{0x10000}, {0x40000}, {0}};
    for (const Case& c : cases) {
        // All memory must be zero for the count of non-zero bytes below to find just the one
        // store.
        std::memset(m().memory.bytes(), 0, emu::Memory::kSize);
        const auto other = m().descriptors.allocate();
        ASSERT_TRUE(other);
        m().descriptors.set_base(*other, c.base);
        // The offset used already includes A0000h, so the limit has to cover the full megabyte.
        m().descriptors.set_limit(*other, 0xFFFFF);
        platform::load_fs(*other);
        const uint32_t offset = VIDEO_LINEAR_BASE + 50 * 320 + 100;
        const Drawing d = record(0x42, [] { put_pixel_ns(100, 50, 0x42); });
        EXPECT_EQ(d.segment_loads, 0u) << c.base;
        EXPECT_EQ(m().memory.bytes()[c.base + offset], 0x42) << c.base;
        EXPECT_EQ(get_pixel_ns(100, 50), 0x42) << c.base;
        size_t written = 0;
        for (uint32_t i = 0; i < emu::Memory::kSize; ++i) written += m().memory.bytes()[i] != 0;
        EXPECT_EQ(written, 1u) << c.base;
        // Changes the byte behind the library's back, so the next read must fetch it through FS.
        m().memory.bytes()[c.base + offset] = 0x17;
        EXPECT_EQ(get_pixel_ns(100, 50), 0x17) << c.base << ": reads go the same way";
        put_pixel(100, 50, 0x99);
        EXPECT_EQ(frame()[50 * 320 + 100], 0x99) << c.base;
        // FS has left the temporary selector, so its descriptor can be freed next.
        EXPECT_EQ(platform::fs.selector, linear_selector);
        ASSERT_TRUE(m().descriptors.free(*other));
    }
}
#else
// Nothing establishes access first, unlike the protected-mode case.
TEST_F(PixelTest, NsFormsNeedNoSetUpOnTheRealModeTargets) {
    put_pixel_ns(100, 50, 0x42);
    EXPECT_EQ(frame()[50 * 320 + 100], 0x42);
    EXPECT_EQ(get_pixel_ns(100, 50), 0x42);
}
#endif

// In 16-bit arithmetic (0, 200) would reach the undisplayed byte 64000, (0, 205)
// would wrap onto pixel (64, 0) and (65535, 0) onto byte 65535.
TEST_F(PixelTest, CoordinatesOutsideTheFrameReachNothing) {
    // x needs its own check: (320, 0) would land on pixel (0, 1) and (1000, 100) on (40, 103),
    // both inside the frame.
    const Pixel outside[] = {{320, 0}, {0, 200}, {319, 200}, {320, 199}, {0, 205}, {64, 204},
                             {65535, 0}, {0, 65535}, {65535, 65535}, {1000, 100}};
    // A non-zero filler, so a result of 0 shows that get_pixel did not read the window.
    std::memset(frame(), 0xAB, 0x10000);
    for (const Pixel& p : outside) {
        const uint16_t x = uint16_t(p.x), y = uint16_t(p.y);
        // Writes the filler's own value, which leaves the final scan valid.
        put_pixel(0, 0, 0xAB);  // establish access for the _ns forms
        const Drawing d = record(0x11, [&] {
            put_pixel(x, y, 0x11);
            put_pixel_ns(x, y, 0x11);
        });
        EXPECT_TRUE(d.pixels.empty() && d.strays.empty()) << p;
        EXPECT_EQ(get_pixel(x, y), 0) << p;
        EXPECT_EQ(get_pixel_ns(x, y), 0) << p;
    }
    for (uint32_t i = 0; i < 0x10000; ++i) ASSERT_EQ(frame()[i], 0xAB) << "offset " << i;
}

}  // namespace
