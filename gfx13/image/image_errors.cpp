// What the image calls' errors mean: a file of its own, so that a program
// that loads files links no codec over memory for it.
#include "gfx13/image.h"

extern "C" {

const char* image_error_text(image_error error) {
    switch (error) {
    case IMAGE_OK: return "no error";
    case IMAGE_TRUNCATED: return "the file is cut short";
    case IMAGE_NOT_THIS_FORMAT: return "not a file of this format";
    case IMAGE_UNSUPPORTED: return "not an 8-bit image of a kind this reads";
    case IMAGE_TOO_LARGE: return "the image is too large for this target";
    case IMAGE_BAD_SIZE: return "the image has no pixels";
    case IMAGE_BAD_RUN: return "a run of pixels overflows its row";
    case IMAGE_NO_PALETTE: return "the file has no 256-colour palette";
    case IMAGE_NO_MEMORY: return "no memory for the image";
    case IMAGE_NO_ROOM: return "no room for the encoded image";
    case IMAGE_FILE_ERROR: return "the file could not be opened, read or written";
    }
    return "unknown error";
}
}
