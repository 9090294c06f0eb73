// Text in mode 13h on every target: draw_text against the glyph table the
// video BIOS reports (int 10h AX = 1130h), cut at the four edges, coloured and
// transparent; and the video BIOS's teletype drawing into the frame, directly
// and as the console in mode 13h.
#include <sys/resource.h>

#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "gfx13/gfx13.h"
#include "machine_fixture.h"
#include "pc/constants.h"
#include "platform/console.h"

namespace {

using Glyphs = std::array<uint8_t, 256 * 8>;

class TextTest : public MachineTest {
protected:
    void SetUp() override {
        MachineTest::SetUp();
        set_mode13();
    }

    // The BIOS's 8 x 8 font, read as draw_text reads it: both halves through 1130h.
    static Glyphs glyphs() {
        Glyphs g{};
        for (const uint8_t half : {VIDEO_FONT_8X8_LOW, VIDEO_FONT_8X8_HIGH}) {
            emu::Registers r;
            r.set_ax(VIDEO_FONT_INFORMATION);
            r.ebx = uint32_t(half) << 8;
            m().interrupt(INT_VIDEO_BIOS, r);
            for (unsigned i = 0; i < 128 * 8; ++i)
                g[(half == VIDEO_FONT_8X8_HIGH ? 128 * 8 : 0) + i] =
                    m().memory.bytes()[emu::Memory::linear(r.es, uint16_t(r.ebp + i))];
        }
        return g;
    }

    // What the 64 KB window should hold: `before` with the text's glyph bits in
    // `colour` wherever the 16-bit position lands inside the frame.
    static std::vector<uint8_t> with_text(std::vector<uint8_t> window, uint16_t x, uint16_t y, const std::string& text,
                                          uint8_t colour) {
        const Glyphs g = glyphs();
        for (size_t i = 0; i < text.size(); ++i)
            for (unsigned row = 0; row < 8; ++row)
                for (unsigned column = 0; column < 8; ++column) {
                    const uint16_t px = uint16_t(x + 8 * i + column), py = uint16_t(y + row);
                    if (px < 320 && py < 200 && (g[uint8_t(text[i]) * 8 + row] & (0x80 >> column)))
                        window[py * 320u + px] = colour;
                }
        return window;
    }

    static std::vector<uint8_t> window() { return {frame(), frame() + 0x10000}; }

    // A background no glyph pixel matches by chance.
    static void paint_background() {
        for (uint32_t o = 0; o < 0x10000; ++o) frame()[o] = uint8_t(0x80 | (o % 97));
    }

    static std::string first_difference(const std::vector<uint8_t>& got, const std::vector<uint8_t>& want) {
        for (size_t i = 0; i < got.size(); ++i)
            if (got[i] != want[i])
                return "at " + std::to_string(i % 320) + "," + std::to_string(i / 320) + ": " + std::to_string(got[i]) +
                       " instead of " + std::to_string(want[i]);
        return "";
    }
};

TEST_F(TextTest, TheBiosReportsAFontWithGlyphs) {
    const Glyphs g = glyphs();
    for (const uint8_t c : {uint8_t('A'), uint8_t('g'), uint8_t('0'), uint8_t('#'), uint8_t(0xDB) /* full block */}) {
        unsigned bits = 0;
        for (unsigned row = 0; row < 8; ++row) bits += __builtin_popcount(g[c * 8 + row]);
        EXPECT_GT(bits, 4u) << "character " << int(c);
    }
    for (unsigned row = 0; row < 8; ++row) EXPECT_EQ(g[' ' * 8 + row], 0) << "a space is blank";
}

TEST_F(TextTest, GlyphsInTheirColourOverAnUntouchedBackgroundCutAtEveryEdge) {
    struct Case {
        const char* name;
        uint16_t x, y;
        std::string text;
        uint8_t colour;
    };
    const Case cases[] = {
        {"inside, top left", 0, 0, "Ag#", 15},
        {"cut at the right edge", 308, 40, "WMW", 4},
        {"cut at the bottom edge", 100, 195, "Hy_", 9},
        {"cut at the left edge", uint16_t(-5), 80, "LEFT", 12},
        {"cut at the top edge", 60, uint16_t(-3), "TOP", 2},
        {"cut at two edges at once", 315, 196, "XX", 1},
        {"the upper half of the font", 150, 100, "\x80\xB0\xDB\xE1", 14},
        {"colour 0 is drawn too", 20, 150, "zero", 0},
        {"wholly right of the frame", 320, 10, "none", 3},
        {"wholly below the frame", 10, 200, "none", 3},
        {"far outside", 40000, 40000, "none", 3},
        {"the empty text", 10, 10, "", 3},
    };
    for (const Case& c : cases) {
        paint_background();
        const std::vector<uint8_t> want = with_text(window(), c.x, c.y, c.text, c.colour);
        draw_text(c.x, c.y, c.text.c_str(), c.colour);
        const std::vector<uint8_t> got = window();
        EXPECT_TRUE(got == want) << c.name << ": " << first_difference(got, want);
    }
}

TEST_F(TextTest, ATextLongerThanTheRowEndsAtTheEdge) {
    paint_background();
    const std::string text(60, 'W');
    const std::vector<uint8_t> want = with_text(window(), 4, 20, text, 5);
    draw_text(4, 20, text.c_str(), 5);
    EXPECT_TRUE(window() == want) << first_difference(window(), want);
}

// Function 0Eh with the character in AL and the colour in BL.
void teletype(uint8_t character, uint8_t colour) {
    emu::Registers r;
    r.set_ax(uint16_t(VIDEO_TELETYPE << 8 | character));
    r.set_bx(colour);
    emu::machine().interrupt(INT_VIDEO_BIOS, r);
}

class TeletypeTest : public TextTest {
protected:
    // The 8 x 8 cell at text column c, row r as the BIOS writes it: the glyph in
    // `colour` on 0.
    static void expect_cell(unsigned c, unsigned r, uint8_t character, uint8_t colour, const char* what) {
        const Glyphs g = glyphs();
        for (unsigned y = 0; y < 8; ++y)
            for (unsigned x = 0; x < 8; ++x) {
                const uint8_t want = (g[character * 8 + y] & (0x80 >> x)) ? colour : 0;
                ASSERT_EQ(frame()[(r * 8 + y) * 320 + c * 8 + x], want)
                    << what << ": cell " << c << "," << r << " pixel " << x << "," << y;
            }
    }
    static std::pair<unsigned, unsigned> cursor() {
        const uint8_t* bda = m().memory.bytes() + BIOS_DATA_SEGMENT * PARAGRAPH_BYTES + BDA_CURSOR_POSITIONS;
        return {bda[0], bda[1]};
    }
};

TEST_F(TeletypeTest, CharactersFillCellsAndControlsMoveTheCursor) {
    std::fill(frame(), frame() + FRAME_BYTES, uint8_t(9));
    for (const char c : std::string("AB\rC\nD\x08\x08" "E\x07")) teletype(uint8_t(c), 14);
    expect_cell(0, 0, 'C', 14, "carriage return: back to column 0");
    expect_cell(1, 0, 'B', 14, "B stays");
    expect_cell(0, 1, 'E', 14, "line feed keeps the column, two backspaces stop at 0");
    EXPECT_EQ(cursor(), (std::pair<unsigned, unsigned>{1, 1}));
    EXPECT_EQ(frame()[2 * 8], 9) << "past the last character the frame is untouched";
}

TEST_F(TeletypeTest, TheFortiethColumnWrapsAndThePictureScrollsPastTheLastRow) {
    for (unsigned row = 0; row < 24; ++row) teletype('\n', 1);
    for (unsigned i = 0; i < 40; ++i) teletype(uint8_t('a' + i % 26), uint8_t(i));
    EXPECT_EQ(cursor(), (std::pair<unsigned, unsigned>{0, 24})) << "the 40th character wrapped and scrolled";
    expect_cell(0, 23, 'a', 0, "scrolled up a row");
    expect_cell(39, 23, uint8_t('a' + 39 % 26), 39, "scrolled up a row");
    for (uint32_t o = 24 * 8 * 320; o < FRAME_BYTES; ++o) ASSERT_EQ(frame()[o], 0) << "the new last row is blank";
}

TEST_F(TeletypeTest, ConsoleOutputInMode13hIsDrawnInColour7) {
    m().console.output_to_screen(true);
    console_printf("Hi\n%u", 42u);
    expect_cell(0, 0, 'H', 7, "first line");
    expect_cell(1, 0, 'i', 7, "first line");
    expect_cell(0, 1, '4', 7, "a line end is a carriage return and a line feed");
    expect_cell(1, 1, '2', 7, "second line");
    EXPECT_EQ(cursor(), (std::pair<unsigned, unsigned>{2, 1}));
}

// As on DOS, output redirected to a file is not on the screen.
TEST_F(TeletypeTest, RedirectedConsoleOutputLeavesTheFrameAlone) {
    m().console.output_to_screen(false);
    std::fill(frame(), frame() + FRAME_BYTES, uint8_t(3));
    console_printf("to a file\n");
    for (uint32_t o = 0; o < FRAME_BYTES; ++o) ASSERT_EQ(frame()[o], 3) << o;
    EXPECT_EQ(cursor(), (std::pair<unsigned, unsigned>{0, 0}));
}

TEST_F(TeletypeTest, InTextModeTheFrameIsLeftAlone) {
    m().console.output_to_screen(true);
    set_textmode();
    std::fill(frame(), frame() + FRAME_BYTES, uint8_t(3));
    teletype('A', 15);
    console_printf("text\n");
    EXPECT_EQ(m().console.screen(), "text\n");
    for (uint32_t o = 0; o < FRAME_BYTES; ++o) ASSERT_EQ(frame()[o], 3) << o;
}

// A text longer than memory allows reaches the console in pieces: 300 MB
// of digits printed under a 256 MB address-space limit, the screen showing
// their end. (The address sanitizer reserves more than that limit itself.)
TEST_F(TeletypeTest, AnyLengthIsPrintedInBoundedMemory) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "a sanitizer's own reservations exceed the limit";
#else
    set_textmode();
    m().console.echo_to_host(false);
    const auto print_under_the_limit = [] {
        const rlimit limit{256u << 20, 256u << 20};
        setrlimit(RLIMIT_AS, &limit);
        console_printf("%.*d|end\n", 300000000, 1);
        const std::string& screen = m().console.screen();
        const bool kept = screen.size() <= emu::Console::kMostKept && screen.find("0001|end\n") != std::string::npos;
        std::_Exit(kept ? 0 : 1);
    };
    EXPECT_EXIT(print_under_the_limit(), ::testing::ExitedWithCode(0), "");
#endif
}

}  // namespace
