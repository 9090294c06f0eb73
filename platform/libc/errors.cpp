#include "platform/libc/errors.h"

#include <errno.h>

#include "platform/libc/c_name.h"
#include "pc/constants.h"
#include "platform/libc/dos_files.h"

namespace {
int error_number;
}

extern "C" int* C_NAME(__errno_location)(void) { return &error_number; }

namespace c_errors {

int& number() { return error_number; }

int set(int value) {
    error_number = value;
    return -1;
}

// What a C program expects of each refusal: a name that is not there (the
// file, its folder, its drive, or nothing more to find) is ENOENT.
int from_dos(uint16_t dos_error) {
    switch (dos_error) {
    case DOS_ERROR_FILE_NOT_FOUND:
    case DOS_ERROR_PATH_NOT_FOUND:
    case DOS_ERROR_INVALID_DRIVE:
    case DOS_ERROR_NO_MORE_FILES: return set(ENOENT);
    case DOS_ERROR_TOO_MANY_OPEN_FILES: return set(EMFILE);
    case DOS_ERROR_ACCESS_DENIED: return set(EACCES);
    case DOS_ERROR_INVALID_HANDLE: return set(EBADF);
    case DOS_ERROR_INSUFFICIENT_MEMORY: return set(ENOMEM);
    case DOS_ERROR_NOT_SAME_DEVICE: return set(EXDEV);
    case dos_files::kNameTooLong: return set(ENAMETOOLONG);
    default: return set(EINVAL);  // an invalid function, access code, ...
    }
}

}  // namespace c_errors
