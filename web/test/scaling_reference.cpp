// The window's scaling of a test picture, for the page's own to be compared
// with: the picture (its pixels a fixed pattern) scaled into an output of the
// given size, written as RGB bytes to standard output.
//   scaling_reference <picture width> <picture height> <output width> <output height>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "display/scaling.h"

int main(int argc, char** argv) {
    if (argc != 5) return 2;
    const unsigned pw = unsigned(std::atoi(argv[1])), ph = unsigned(std::atoi(argv[2]));
    const int ow = std::atoi(argv[3]), oh = std::atoi(argv[4]);
    if (pw == 0 || ph == 0 || ow <= 0 || oh <= 0) return 2;
    std::vector<display::Rgb> picture(size_t(pw) * ph);
    for (unsigned y = 0; y < ph; ++y)
        for (unsigned x = 0; x < pw; ++x)
            picture[size_t(y) * pw + x] = {uint8_t(x * 7 + y * 3), uint8_t(x ^ y), uint8_t(x * y)};
    const display::Size output{ow, oh};
    const display::Rect where = display::fit_picture(output, pw, ph, display::Aspect::monitor_4_3);
    std::vector<uint32_t> surface(size_t(ow) * oh);
    display::scale_picture(picture, pw, ph, where, surface.data(), output, ow);
    for (const uint32_t p : surface) {
        const unsigned char rgb[3] = {uint8_t(p >> 16), uint8_t(p >> 8), uint8_t(p)};
        std::fwrite(rgb, 1, 3, stdout);
    }
    return 0;
}
