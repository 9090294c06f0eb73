// Reading a PNG back with libpng, for tests: the indices and palette of an
// indexed image exactly as stored.
#pragma once
#include <png.h>

#include <cstdio>
#include <string>
#include <vector>

// Decodes a PNG file in one call, asking libpng for no conversions, so each sample keeps its
// stored value. read_png fills a DecodedPng and sets ok only after the end of the file has been
// read, so check ok before using the other fields.
struct DecodedPng {
    bool ok = false;
    unsigned width = 0, height = 0;
    int colour_type = -1, bit_depth = 0;
    std::vector<png_color> palette;
    std::vector<uint8_t> indices;
};

inline DecodedPng read_png(const std::string& path) {
    DecodedPng d;
    std::FILE* in = std::fopen(path.c_str(), "rb");
    if (!in) return d;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports a decoding error by jumping back here, so this branch has to release the
    // reader and the file itself.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        std::fclose(in);
        d.ok = false;
        return d;
    }
    png_init_io(png, in);
    png_read_info(png, info);
    d.width = png_get_image_width(png, info);
    d.height = png_get_image_height(png, info);
    d.colour_type = png_get_color_type(png, info);
    d.bit_depth = png_get_bit_depth(png, info);
    png_colorp colours = nullptr;
    int count = 0;
    // The colours belong to libpng and go away with info, hence the copy. Without a PLTE chunk the
    // palette stays empty.
    if (png_get_PLTE(png, info, &colours, &count)) d.palette.assign(colours, colours + count);
    d.indices.resize(size_t(d.width) * d.height);
    std::vector<png_bytep> rows(d.height);
    for (unsigned y = 0; y < d.height; ++y) rows[y] = d.indices.data() + size_t(y) * d.width;
    png_read_image(png, rows.data());
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(in);
    d.ok = true;
    return d;
}
