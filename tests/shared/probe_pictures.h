// What the back buffer and text probes draw, shared by the programs that draw
// it and the checks that hold the frames against it: a buffer picture and a
// table of texts.
#pragma once
#include <stdint.h>

namespace probe {

constexpr uint32_t kFrameBytes = 64000;

// A picture no two neighbouring rows or columns share, so a copy that drops,
// doubles or shifts a byte shows.
inline uint8_t pattern(uint16_t offset) { return uint8_t(offset * 7u + offset / 320u * 3u + 1u); }

struct text_case {
    uint16_t x, y;
    const char* text;
    uint8_t colour;
};

// Inside, and cut at each of the four edges (positions are 16-bit sums, so
// 65531 is 5 left of the frame), and the font's upper half.
inline constexpr text_case kTexts[] = {
    {8, 8, "Hello, mode 13h!", 15},
    {300, 30, "EDGE", 4},
    {40, 195, "bottom gj", 9},
    {65531, 100, "left", 12},
    {100, 65532, "top", 2},
    {314, 196, "XY", 1},
    {120, 150, "\x80\xB0\xDB\xE1\xFE", 14},
    {60, 60, "colour 0", 0},
};

// The window after the texts: `frame` with each glyph bit of `glyphs` (256
// characters of 8 rows, bit 7 the left column) in its text's colour.
inline void draw_expected(uint8_t* frame, const uint8_t* glyphs) {
    for (const text_case& t : kTexts)
        for (uint16_t i = 0; t.text[i] != '\0'; ++i)
            for (unsigned row = 0; row < 8; ++row)
                for (unsigned column = 0; column < 8; ++column) {
                    const uint16_t x = uint16_t(t.x + 8 * i + column), y = uint16_t(t.y + row);
                    if (x < 320 && y < 200 && (glyphs[uint8_t(t.text[i]) * 8 + row] & (0x80 >> column)))
                        frame[y * 320u + x] = t.colour;
                }
}

// Teletype output (int 10h AH = 0Eh) after the texts, from the top left: the
// characters and where their cells land.
constexpr uint8_t kTeletypeColour = 14;
inline constexpr char kTeletype[] = "Ab\r\nCd";
struct cell {
    unsigned column, row;
    char character;
};
inline constexpr cell kTeletypeCells[] = {{0, 0, 'A'}, {1, 0, 'b'}, {0, 1, 'C'}, {1, 1, 'd'}};

// The window after the teletype: each cell written whole, the glyph in its
// colour on 0.
inline void draw_expected_cells(uint8_t* frame, const uint8_t* glyphs) {
    for (const cell& c : kTeletypeCells)
        for (unsigned row = 0; row < 8; ++row)
            for (unsigned column = 0; column < 8; ++column)
                frame[(c.row * 8 + row) * 320u + c.column * 8 + column] =
                    (glyphs[uint8_t(c.character) * 8 + row] & (0x80 >> column)) ? kTeletypeColour : 0;
}

}  // namespace probe
