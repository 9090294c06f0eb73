// The codecs over files: load reads the named file through the decoder;
// save writes a file beside it first and puts it in the file's place only
// once it is whole, so that a save that fails (a full disk, a read-only
// folder) leaves the file that was there as it was.
#include <stdio.h>
#include <string.h>

#include "gfx13/image.h"
#include "gfx13/image/bmp.h"
#include "gfx13/image/file_streams.h"
#include "gfx13/image/pcx.h"

namespace {

// DOS's longest path, its terminating 0 included.
constexpr size_t kLongestName = 128;

void report(image_error* to, image_error error) {
    if (to != nullptr) *to = error;
}

template <class Decode>
bitmap* load(const char* name, image_palette palette, image_error* error, Decode&& decode) {
    FILE* file = name != nullptr ? fopen(name, "rb") : nullptr;
    if (file == nullptr) {
        report(error, IMAGE_FILE_ERROR);
        return nullptr;
    }
    image::file_source source(file);
    image_error e = IMAGE_TRUNCATED;
    bitmap* b = decode(source, palette, e);
    fclose(file);
    report(error, e);
    return b;
}

// The name of the file written first: the same name with the extension
// $$$, in the same folder; false when it does not fit a DOS path.
bool partner_name(const char* name, char (&partner)[kLongestName]) {
    const size_t length = strlen(name);
    size_t stem = length;
    for (size_t i = length; i-- > 0;) {
        if (name[i] == '\\' || name[i] == '/' || name[i] == ':') break;
        if (name[i] == '.') {
            stem = i;
            break;
        }
    }
    if (stem == 0 || stem + 5 > kLongestName) return false;
    memcpy(partner, name, stem);
    memcpy(partner + stem, ".$$$", 5);
    return strcmp(partner, name) != 0;
}

template <class Encode>
image_error save(const char* name, const bitmap* b, Encode&& encode) {
    char partner[kLongestName];
    if (name == nullptr || b == nullptr) return IMAGE_BAD_SIZE;
    if (!partner_name(name, partner)) return IMAGE_FILE_ERROR;
    FILE* file = fopen(partner, "wb");
    if (file == nullptr) return IMAGE_FILE_ERROR;
    image::file_sink sink{file};
    const bool written = encode(sink);
    if (fclose(file) != 0 || !written) {
        remove(partner);
        return IMAGE_FILE_ERROR;
    }
    // DOS renames onto no existing file: the old one goes first. Should the
    // rename still fail, the picture stays under the partner's name.
    remove(name);
    return rename(partner, name) == 0 ? IMAGE_OK : IMAGE_FILE_ERROR;
}

}  // namespace

extern "C" {

bitmap* load_pcx(const char* name, image_palette palette, image_error* error) {
    return load(name, palette, error,
                [](image::file_source& s, image_palette p, image_error& e) { return image::decode_pcx_from(s, p, e); });
}

bitmap* load_bmp(const char* name, image_palette palette, image_error* error) {
    return load(name, palette, error,
                [](image::file_source& s, image_palette p, image_error& e) { return image::decode_bmp_from(s, p, e); });
}

image_error save_pcx(const char* name, const bitmap* b, const image_palette palette) {
    return save(name, b, [&](image::file_sink& sink) { return image::encode_pcx_to(*b, palette, sink); });
}

image_error save_bmp(const char* name, const bitmap* b, const image_palette palette) {
    return save(name, b, [&](image::file_sink& sink) { return image::encode_bmp_to(*b, palette, sink); });
}
}
