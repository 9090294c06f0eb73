/* Image files: 8-bit PCX (run-length encoded, the 256-colour palette at the
 * end) and 8-bit BMP (uncompressed or RLE8, bottom-up or top-down; saved
 * uncompressed, bottom-up). Palettes are 256 entries of red, green, blue in
 * the DAC's 6 bits, converted from and to the file's 8.
 *
 * The codecs work on bytes in memory; the load and save calls are the same
 * codecs over a file. A bad file is refused with the error that says why,
 * never read past its end: every call that can fail sets *error when error
 * is not null (IMAGE_OK on success). */
#ifndef GFX13_IMAGE_H
#define GFX13_IMAGE_H
#include <stdint.h>

#include "gfx13/bitmap.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef enum image_error {
    IMAGE_OK = 0,
    IMAGE_TRUNCATED,        /* the file ends before what its header promises */
    IMAGE_NOT_THIS_FORMAT,  /* no PCX or BMP signature */
    IMAGE_UNSUPPORTED,      /* another bit depth, plane count, header or compression */
    IMAGE_TOO_LARGE,        /* a size this target cannot hold as a bitmap */
    IMAGE_BAD_SIZE,         /* a width or height of 0 or less */
    IMAGE_BAD_RUN,          /* a run that overflows its row, or an unknown code */
    IMAGE_NO_PALETTE,       /* no 256-colour palette where the format keeps it */
    IMAGE_NO_MEMORY,        /* no memory for the bitmap */
    IMAGE_NO_ROOM,          /* the output buffer is too small */
    IMAGE_FILE_ERROR        /* the file could not be opened, read or written */
} image_error;

/* What an error means, in a few words. */
const char* image_error_text(image_error error);

typedef uint8_t image_palette[256][3];

/* The sides of a loaded image at most, on every target: a few bytes of RLE8
 * can describe a picture of any size, almost all of it skipped, and a loader
 * should not be made to clear hundreds of megabytes for them. */
#define IMAGE_LARGEST_SIDE 4096

/* decode_pcx and decode_bmp: a bitmap decoded from `size` bytes, its palette
 * in `palette` (which may be null); null on error. */
bitmap* decode_pcx(const uint8_t* bytes, uint32_t size, image_palette palette, image_error* error);
bitmap* decode_bmp(const uint8_t* bytes, uint32_t size, image_palette palette, image_error* error);

/* encode_pcx and encode_bmp: the whole bitmap (its clip rectangle aside) and
 * the palette encoded into `out`: the number of bytes written, or 0 on error
 * (IMAGE_NO_ROOM when they do not fit in `capacity`). encode_pcx_bound and
 * encode_bmp_bound give a capacity that always suffices. Palette values are
 * saved as v << 2 | v >> 4, so 63 is 255 and every value comes back. */
uint32_t encode_pcx(const bitmap* b, const image_palette palette, uint8_t* out, uint32_t capacity, image_error* error);
uint32_t encode_bmp(const bitmap* b, const image_palette palette, uint8_t* out, uint32_t capacity, image_error* error);
uint32_t encode_pcx_bound(const bitmap* b);
uint32_t encode_bmp_bound(const bitmap* b);

/* load_pcx, load_bmp, save_pcx and save_bmp: the same through a file of that
 * name (a DOS path), through the C library's <stdio.h> (on the host over the
 * emulated DOS). A save writes NAME.$$$ beside the file and puts it in the
 * file's place only once it is whole, so a save that fails (a full disk)
 * leaves the file that was there as it was, and says so. */
bitmap* load_pcx(const char* name, image_palette palette, image_error* error);
bitmap* load_bmp(const char* name, image_palette palette, image_error* error);
image_error save_pcx(const char* name, const bitmap* b, const image_palette palette);
image_error save_bmp(const char* name, const bitmap* b, const image_palette palette);

#ifdef __cplusplus
}
#endif
#endif
