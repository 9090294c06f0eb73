// A console font in the PC Screen Font format (version 1 or 2, gzip-packed or
// not), as the Linux console uses. Read at run time from the fonts a Debian
// system installs; none ships with gfx13.
#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace emu {

struct Font {
    unsigned width = 0, height = 0;
    unsigned bytes_per_row = 0;
    std::vector<uint8_t> glyphs;          // glyph after glyph, row after row
    std::map<uint32_t, unsigned> glyph_of;  // code point -> glyph, from the font's own table

    unsigned glyph_count() const {
        return bytes_per_row && height ? unsigned(glyphs.size() / (bytes_per_row * height)) : 0;
    }
    // The glyph that shows a code point: the font's table, else the glyph of
    // that number, else the font's replacement for a question mark.
    unsigned glyph_for(uint32_t code_point) const;
    bool pixel(unsigned glyph, unsigned x, unsigned y) const;
};

// Parses a font from its bytes (unpacked). nullopt and `error` when it is not one.
std::optional<Font> parse_psf(const std::vector<uint8_t>& bytes, std::string& error);
// Reads a font file, unpacking gzip when it is packed.
std::optional<Font> load_psf(const std::string& path, std::string& error);

// The 8 x 16 fonts looked for, in order: console-setup's VGA font and kbd's default.
const std::vector<std::string>& console_font_paths();
// The first of those that loads as an 8 x 16 font; `error` names what was tried.
std::optional<Font> load_console_font(std::string& error);
// The first of `paths` that loads as a font of that size; `error` names what was tried.
std::optional<Font> load_first_font(const std::vector<std::string>& paths, unsigned width, unsigned height,
                                    std::string& error);

}  // namespace emu
