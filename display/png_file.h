// Pictures as indexed PNG files: one PNG pixel per picture index, the picture's
// colours (6-bit DAC values brought to 8 bits) as the PNG palette.
//
// A file is never seen half-written, and a killed program leaves no part of
// one behind: it is written without a name in the target's folder and put in
// place in one step when complete (see atomic_file.h).
//
// What a name may be: a new file in an existing folder, or a regular file,
// which is replaced and keeps its permissions (and, where the program may set
// it, its owner). A symbolic link is followed and its target written, the
// link kept: a link is how a user points a fixed name somewhere else, and the
// target must be a regular file or nothing, by the same rules. Anything else
// (a folder, a device, a pipe, a socket, a link to nothing) is refused.
#pragma once
#include <string>

#include "display/atomic_file.h"
#include "display/picture.h"

namespace display {

// true when the file is in place; otherwise `error` says why (file names
// escaped) and nothing is left behind.
bool write_png(const std::string& path, const Picture& picture, std::string& error);

// Encodes the picture into `file` (opened, not yet placed). `error` says why not.
bool encode_png(AtomicFile& file, const Picture& picture, std::string& error);

}  // namespace display
