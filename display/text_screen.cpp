/*
 * Replays printed text into a character grid, then draws each cell's glyph into an indexed
 * picture. text_rows returns exactly 25 rows of exactly 80 characters, and text_picture relies on
 * that to index them without checks.
 */
#include "display/text_screen.h"

namespace display {

namespace {
constexpr uint8_t kForeground = 0x07, kBackground = 0x00;
}

std::vector<std::string> text_rows(const std::string& text) {
    std::vector<std::string> rows(1);
    auto new_line = [&] {
        rows.emplace_back();
        if (rows.size() > kTextRows) rows.erase(rows.begin());
    };
    unsigned column = 0;
    for (char c : text) {
        if (c == '\n') {
            new_line();
            column = 0;
        } else if (c == '\r') {
            column = 0;
        } else {
            // The wrap waits for the next character, so 80 characters followed by a newline move
            // down one row, not two.
            if (column == kTextColumns) {
                new_line();
                column = 0;
            }
            std::string& row = rows.back();
            // After a carriage return the old characters stay until overwritten: "ab\rc" leaves
            // "cb".
            if (row.size() <= column) row.resize(column + 1, ' ');
            row[column++] = c;
        }
    }
    rows.resize(kTextRows);
    for (std::string& row : rows) row.resize(kTextColumns, ' ');
    return rows;
}

Picture text_picture(const std::string& text, const std::array<emu::DacColour, 256>& colours, const emu::Font* font) {
    Picture p;
    p.width = kTextColumns * 8;
    p.height = kTextRows * 16;
    p.indices.assign(size_t(p.width) * p.height, kBackground);
    p.colours = colours;
    if (!font) return p;
    const std::vector<std::string> rows = text_rows(text);
    for (unsigned r = 0; r < kTextRows; ++r)
        for (unsigned c = 0; c < kTextColumns; ++c) {
            // The cast keeps bytes from 0x80 up from turning negative where char is signed.
            const unsigned glyph = font->glyph_for(uint8_t(rows[r][c]));
            for (unsigned y = 0; y < 16; ++y)
                for (unsigned x = 0; x < 8; ++x)
                    if (font->pixel(glyph, x, y)) p.indices[size_t(r * 16 + y) * p.width + c * 8 + x] = kForeground;
        }
    return p;
}

}  // namespace display
