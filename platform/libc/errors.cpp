#include "platform/libc/errors.h"

#include <errno.h>

#include "platform/libc/c_name.h"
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
    case dos_files::kFileNotFound:
    case dos_files::kPathNotFound:
    case dos_files::kInvalidDrive:
    case dos_files::kNoMoreFiles: return set(ENOENT);
    case dos_files::kTooManyOpenFiles: return set(EMFILE);
    case dos_files::kAccessDenied: return set(EACCES);
    case dos_files::kInvalidHandle: return set(EBADF);
    case dos_files::kInsufficientMemory: return set(ENOMEM);
    case dos_files::kNotSameDevice: return set(EXDEV);
    case dos_files::kFileExists: return set(EEXIST);
    case dos_files::kNameTooLong: return set(ENAMETOOLONG);
    default: return set(EINVAL);  // an invalid function, access code, ...
    }
}

}  // namespace c_errors
