/*
 * Decodes PC Screen Font files into a Font and looks up glyphs and pixels in it. load_console_font
 * hands its fixed paths to load_first_font, which tries them in turn through load_psf; that
 * unpacks the file into memory with zlib and gives the bytes to parse_psf. There the header and
 * the glyphs' extent are checked before the bitmaps are copied, and a table reader then fills
 * glyph_of. A failure comes back as nullopt with a message that load_psf and load_first_font add
 * to; on success `error` is left as it was.
 */
#include "emu/bios/psf_font.h"

#include <dlfcn.h>

#include <cerrno>
#include <cstring>

namespace emu {

namespace {

// Each byte is widened before its shift, since p[3] shifted 24 places as an int could reach the
// sign bit. Bytes 72h B5h 4Ah 86h give 864AB572h. The caller makes sure that four bytes are there.
uint32_t le32(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }

// Version 1 table: 16-bit code points per glyph, FFFFh ends a glyph, FFFEh starts a sequence.
void read_table_v1(const std::vector<uint8_t>& b, size_t at, unsigned glyphs, Font& f) {
    // `at` runs on from one glyph to the next, so g depends on the FFFFh marks passed. A table
    // that ends early is no error: the glyphs left over just get no code points.
    for (unsigned g = 0; g < glyphs && at + 1 < b.size(); ++g) {
        bool in_sequence = false;
        while (at + 1 < b.size()) {
            const uint16_t u = uint16_t(b[at] | b[at + 1] << 8);
            at += 2;
            if (u == 0xFFFF) break;
            // A sequence is several code points shown as one glyph, which a map of single code
            // points cannot hold, so the rest of the glyph's entry is skipped. emplace keeps the
            // first glyph listed for a code point.
            if (u == 0xFFFE) in_sequence = true;
            else if (!in_sequence) f.glyph_of.emplace(u, g);
        }
    }
}

// Version 2 table: UTF-8 per glyph, FFh ends a glyph, FEh starts a sequence.
void read_table_v2(const std::vector<uint8_t>& b, size_t at, unsigned glyphs, Font& f) {
    for (unsigned g = 0; g < glyphs && at < b.size(); ++g) {
        bool in_sequence = false;
        while (at < b.size()) {
            const uint8_t c = b[at];
            if (c == 0xFF) { ++at; break; }
            if (c == 0xFE) { in_sequence = true; ++at; continue; }
            // The lead byte gives the number of continuation bytes, each adding six bits: E2h 94h
            // 80h has two, so u goes 2h, 94h, 2500h.
            unsigned extra = c < 0x80 ? 0 : c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : 1;
            uint32_t u = extra == 0 ? c : extra == 1 ? c & 0x1F : extra == 2 ? c & 0x0F : c & 0x07;
            ++at;
            for (unsigned k = 0; k < extra && at < b.size(); ++k, ++at) u = u << 6 | (b[at] & 0x3F);
            if (!in_sequence) f.glyph_of.emplace(u, g);
        }
    }
}

// zlib's reading of packed files, loaded the first time a font is read: a
// program that never reads one (every headless program until its video BIOS
// is asked for text) never maps the library. Its calls are declared here as
// its ABI has them (its file is a pointer to state of its own), so that the
// build needs no zlib headers.
using gzFile = void*;
using voidp = void*;
struct packed_file_reader {
    gzFile (*open)(const char*, const char*) = nullptr;
    int (*read)(gzFile, voidp, unsigned) = nullptr;
    int (*close)(gzFile) = nullptr;
    // dlsym can fail for one name alone, so all three pointers must be there.
    bool loaded() const { return open && read && close; }
};

const packed_file_reader& zlib() {
    // Runs once, at the first call. A failed load is kept as well: later calls get the same
    // unloaded reader without trying dlopen again.
    static const packed_file_reader reader = [] {
        packed_file_reader r;
        void* library = dlopen("libz.so.1", RTLD_NOW | RTLD_LOCAL);  // never closed: read again later
        if (!library) return r;
        r.open = reinterpret_cast<gzFile (*)(const char*, const char*)>(dlsym(library, "gzopen"));
        r.read = reinterpret_cast<int (*)(gzFile, voidp, unsigned)>(dlsym(library, "gzread"));
        r.close = reinterpret_cast<int (*)(gzFile)>(dlsym(library, "gzclose"));
        return r;
    }();
    return reader;
}

}  // namespace

unsigned Font::glyph_for(uint32_t code_point) const {
    if (auto it = glyph_of.find(code_point); it != glyph_of.end()) return it->second;
    // Only a font without table entries is indexed by number; where there is a table, a code point
    // it lacks goes on to the question mark.
    if (glyph_of.empty() && code_point < glyph_count()) return code_point;
    if (auto it = glyph_of.find('?'); it != glyph_of.end()) return it->second;
    return '?' < glyph_count() ? '?' : 0;
}

bool Font::pixel(unsigned glyph, unsigned x, unsigned y) const {
    if (glyph >= glyph_count() || x >= width || y >= height) return false;
    // Bit 7 is the leftmost pixel. In an 8 x 16 font, glyph 65 at x 2, y 3 reads byte 65 * 16 + 3
    // = 1043 and shifts it right by 5.
    const uint8_t row = glyphs[(size_t(glyph) * height + y) * bytes_per_row + x / 8];
    return (row >> (7 - x % 8)) & 1;
}

std::optional<Font> parse_psf(const std::vector<uint8_t>& b, std::string& error) {
    Font f;
    size_t glyph_at = 0, table_at = 0;
    unsigned count = 0;
    bool has_table = false, v2 = false;
    if (b.size() >= 4 && b[0] == 0x36 && b[1] == 0x04) {
        const uint8_t mode = b[2];
        f.width = 8;
        f.height = b[3];
        f.bytes_per_row = 1;
        count = (mode & 0x01) ? 512 : 256;
        has_table = (mode & 0x06) != 0;
        glyph_at = 4;
    } else if (b.size() >= 32 && le32(b.data()) == 0x864AB572u) {
        const uint32_t header = le32(b.data() + 8), flags = le32(b.data() + 12);
        count = le32(b.data() + 16);
        const uint32_t glyph_bytes = le32(b.data() + 20);
        f.height = le32(b.data() + 24);
        f.width = le32(b.data() + 28);
        f.bytes_per_row = (f.width + 7) / 8;
        // These limits keep the glyph data to at most 65536 * 8 * 64 bytes (32 MiB). A width near
        // 2^32 wraps in the rounding above, but is turned away here by the limit of 64.
        if (f.width == 0 || f.height == 0 || f.width > 64 || f.height > 64 || glyph_bytes != f.bytes_per_row * f.height ||
            count == 0 || count > 65536) {
            error = "a PC Screen Font 2 header with sizes out of range";
            return std::nullopt;
        }
        has_table = (flags & 1) != 0;
        glyph_at = header;
        v2 = true;
    } else {
        error = "not a PC Screen Font";
        return std::nullopt;
    }
    const size_t glyph_bytes = size_t(count) * f.bytes_per_row * f.height;
    // glyph_at is compared first because the subtraction is unsigned and would wrap for a header
    // length past the end of the data. A height of 0 can still arrive here from a version 1
    // header.
    if (f.height == 0 || glyph_at > b.size() || b.size() - glyph_at < glyph_bytes) {
        error = "the font's glyphs are cut short";
        return std::nullopt;
    }
    f.glyphs.assign(b.begin() + long(glyph_at), b.begin() + long(glyph_at + glyph_bytes));
    table_at = glyph_at + glyph_bytes;
    // For 256 glyphs of 8 x 16 in version 1 the table starts at 4 + 4096 = 4100. Without one
    // glyph_of stays empty, which glyph_for takes as leave to use code points as glyph numbers.
    if (has_table) (v2 ? read_table_v2 : read_table_v1)(b, table_at, count, f);
    return f;
}

std::optional<Font> load_psf(const std::string& path, std::string& error) {
    const packed_file_reader& z = zlib();
    if (!z.loaded()) {
        error = path + ": zlib (libz.so.1) cannot be loaded to read it";
        return std::nullopt;
    }
    gzFile in = z.open(path.c_str(), "rb");  // reads plain files as they are
    if (!in) {
        error = path + ": " + std::strerror(errno);
        return std::nullopt;
    }
    std::vector<uint8_t> bytes;
    uint8_t chunk[16384];
    int n;
    while ((n = z.read(in, chunk, sizeof chunk)) > 0) bytes.insert(bytes.end(), chunk, chunk + n);
    // gzread returns 0 at the end of the data and a negative number on an error, and both end the
    // loop; bytes unpacked before an error are not parsed.
    const bool failed = n < 0;
    z.close(in);
    if (failed) {
        error = path + ": cannot be unpacked";
        return std::nullopt;
    }
    std::optional<Font> f = parse_psf(bytes, error);
    if (!f) error = path + ": " + error;
    return f;
}

const std::vector<std::string>& console_font_paths() {
    static const std::vector<std::string> paths = {
        "/usr/share/consolefonts/Lat15-VGA16.psf.gz",        // console-setup-linux
        "/usr/share/kbd/consolefonts/default8x16.psf.gz",    // kbd
        "/usr/share/consolefonts/default8x16.psf.gz",
    };
    return paths;
}

std::optional<Font> load_first_font(const std::vector<std::string>& paths, unsigned width, unsigned height,
                                    std::string& error) {
    const std::string size = std::to_string(width) + " x " + std::to_string(height);
    std::string tried;
    for (const std::string& path : paths) {
        std::string why;
        std::optional<Font> f = load_psf(path, why);
        // A font that loads but has another size is passed over like one that fails, and its
        // reason joins the list.
        if (f && f->width == width && f->height == height) return f;
        if (f) why = path + ": not " + size;
        tried += (tried.empty() ? "" : "; ") + why;
    }
    error = "no " + size + " console font (" + tried + ")";
    return std::nullopt;
}

std::optional<Font> load_console_font(std::string& error) { return load_first_font(console_font_paths(), 8, 16, error); }

}  // namespace emu
