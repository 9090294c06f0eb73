#include "display/png_file.h"

#include <png.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace display {

namespace {

struct PngError {
    char text[200] = "";
};

void on_error(png_structp png, png_const_charp message) {
    auto* e = static_cast<PngError*>(png_get_error_ptr(png));
    std::snprintf(e->text, sizeof e->text, "%s", message);
    png_longjmp(png, 1);
}

void on_warning(png_structp, png_const_charp) {}

// Only plain data lives in this frame: libpng leaves it by longjmp on an error.
bool encode(std::FILE* out, const Picture& p, const png_color* palette, png_bytep* rows, PngError& e) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &e, on_error, on_warning);
    if (!png) {
        std::snprintf(e.text, sizeof e.text, "out of memory");
        return false;
    }
    png_infop info = png_create_info_struct(png);
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        if (!e.text[0]) std::snprintf(e.text, sizeof e.text, "out of memory");
        return false;
    }
    png_init_io(png, out);
    png_set_IHDR(png, info, p.width, p.height, 8, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_PLTE(png, info, palette, 256);
    png_write_info(png, info);
    png_write_image(png, rows);
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

bool write_png(const std::string& path, const Picture& p, std::string& error) {
    if (p.width == 0 || p.height == 0 || p.indices.size() != size_t(p.width) * p.height) {
        error = "no picture to write";
        return false;
    }
    std::vector<png_color> palette(256);
    for (unsigned i = 0; i < 256; ++i) {
        const Rgb c = screen_colour(p.colours[i]);
        palette[i] = {c.red, c.green, c.blue};
    }
    std::vector<png_bytep> rows(p.height);
    for (unsigned y = 0; y < p.height; ++y) rows[y] = const_cast<png_bytep>(p.indices.data() + size_t(y) * p.width);

    std::string temporary = path + ".XXXXXX";
    const int fd = mkstemp(temporary.data());
    if (fd < 0) {
        error = "cannot write " + path + ": " + std::strerror(errno);
        return false;
    }
    std::FILE* out = fdopen(fd, "wb");
    if (!out) {
        error = std::string("cannot open the temporary file: ") + std::strerror(errno);
        ::close(fd);
        std::remove(temporary.c_str());
        return false;
    }
    PngError e;
    bool ok = encode(out, p, palette.data(), rows.data(), e);
    if (!ok) error = std::string("cannot encode the picture: ") + e.text;
    if (std::fflush(out) != 0 || std::ferror(out)) {
        if (ok) error = std::string("cannot write ") + temporary + ": " + std::strerror(errno);
        ok = false;
    }
    if (std::fclose(out) != 0 && ok) {
        error = std::string("cannot write ") + temporary + ": " + std::strerror(errno);
        ok = false;
    }
    // mkstemp makes the file for its owner alone; a picture is for anyone to read.
    if (ok) {
        const mode_t mask = umask(0);
        umask(mask);
        chmod(temporary.c_str(), 0666 & ~mask);
    }
    if (ok && std::rename(temporary.c_str(), path.c_str()) != 0) {
        error = "cannot rename " + temporary + " to " + path + ": " + std::strerror(errno);
        ok = false;
    }
    if (!ok) std::remove(temporary.c_str());
    return ok;
}

}  // namespace display
