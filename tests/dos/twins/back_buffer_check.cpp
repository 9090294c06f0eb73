// Holds the back buffer probe's files against what they must show: in each,
// the frame after the copy is the buffer's picture, the frame after the
// texts is that picture with the texts in the file's own font, and the frame
// after the teletype has its cells written whole in that font; and the copies
// of the host and the DOS build are the same bytes.
//   back_buffer_check <host file> <DOS file>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "probe_pictures.h"

namespace {

constexpr size_t kFontBytes = 256 * 8, kFileBytes = 3 * probe::kFrameBytes + kFontBytes;

std::string first_difference(const uint8_t* got, const uint8_t* want) {
    for (uint32_t i = 0; i < probe::kFrameBytes; ++i)
        if (got[i] != want[i])
            return "at " + std::to_string(i % 320) + "," + std::to_string(i / 320) + ": " + std::to_string(got[i]) +
                   " instead of " + std::to_string(want[i]);
    return "";
}

bool check(const char* name, const std::vector<uint8_t>& file) {
    if (file.size() != kFileBytes) {
        std::printf("%s: %zu bytes, not %zu\n", name, file.size(), kFileBytes);
        return false;
    }
    std::vector<uint8_t> want(probe::kFrameBytes);
    for (uint32_t i = 0; i < probe::kFrameBytes; ++i) want[i] = probe::pattern(uint16_t(i));
    bool ok = true;
    if (std::string d = first_difference(file.data(), want.data()); !d.empty()) {
        std::printf("%s: the frame after the copy is not the buffer, %s\n", name, d.c_str());
        ok = false;
    }
    const uint8_t* font = file.data() + 3 * probe::kFrameBytes;
    size_t lit = 0;
    for (size_t i = 0; i < kFontBytes; ++i) lit += font[i] != 0;
    if (lit < 256) {
        std::printf("%s: the font is (nearly) blank\n", name);
        ok = false;
    }
    probe::draw_expected(want.data(), font);
    if (std::string d = first_difference(file.data() + probe::kFrameBytes, want.data()); !d.empty()) {
        std::printf("%s: the texts are not the font's glyphs, %s\n", name, d.c_str());
        ok = false;
    }
    probe::draw_expected_cells(want.data(), font);
    if (std::string d = first_difference(file.data() + 2 * probe::kFrameBytes, want.data()); !d.empty()) {
        std::printf("%s: the teletype's cells are not the font's glyphs on 0, %s\n", name, d.c_str());
        ok = false;
    }
    return ok;
}

std::vector<uint8_t> read(const char* path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    const std::vector<uint8_t> host = read(argv[1]), dos = read(argv[2]);
    bool ok = check("host", host) & check("DOS", dos);
    if (ok && std::memcmp(host.data(), dos.data(), probe::kFrameBytes) != 0) {
        std::printf("the copies of the host and the DOS build differ\n");
        ok = false;
    }
    return ok ? 0 : 1;
}
