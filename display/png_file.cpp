#include "display/png_file.h"

#include <fcntl.h>
#include <png.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "display/escaped.h"

namespace display {

namespace {

// Filled by the error handler and read after the jump back; an empty text means libpng gave no
// message.
struct PngError {
    char text[200] = "";
};

// libpng requires that its error handler does not return, so this one copies the message, cut to
// 199 characters, and jumps to the setjmp in encode.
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
    // An error in a later libpng call arrives here as a second, nonzero return of setjmp. Neither
    // pointer changes after the setjmp, so both are still valid for the cleanup.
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

// Where a shot named `path` goes: the name itself, or the file its symbolic
// link leads to. `existing` tells whether a regular file is there, and `st`
// its status.
bool resolve_target(const std::string& path, std::string& target, bool& existing, struct stat& st,
                    std::string& error) {
    target = path;
    existing = false;
    if (::lstat(path.c_str(), &st) != 0) {
        // A missing file is no failure: the target is the path itself and there are no permissions
        // to carry over.
        if (errno == ENOENT) return true;
        error = "cannot write " + escaped(path) + ": " + std::strerror(errno);
        return false;
    }
    if (S_ISLNK(st.st_mode)) {
        // Following the link here means the file it leads to is replaced and the link itself
        // stays.
        char* resolved = ::realpath(path.c_str(), nullptr);
        if (!resolved) {
            error = "cannot write " + escaped(path) + ": a symbolic link to nothing (" + std::strerror(errno) + ")";
            return false;
        }
        target = resolved;
        std::free(resolved);
        // The status so far describes the link, so it is read again for the file whose owner and
        // mode are to be kept.
        if (::stat(target.c_str(), &st) != 0) {
            error = "cannot write " + escaped(path) + ": " + std::strerror(errno);
            return false;
        }
    }
    if (!S_ISREG(st.st_mode)) {
        error = "cannot write " + escaped(path) + ": not a regular file";
        return false;
    }
    existing = true;
    return true;
}

// "shots/a.png" gives "shots", "/a.png" gives "/", and a bare "a.png" gives an empty string.
std::string folder_of(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return "";
    return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

bool encode_png(AtomicFile& file, const Picture& p, std::string& error) {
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

    // The stream gets a descriptor of its own: the file keeps its own to place it.
    const int fd = ::dup(file.fd());
    std::FILE* out = fd >= 0 ? fdopen(fd, "wb") : nullptr;
    if (!out) {
        error = std::string("cannot write the picture: ") + std::strerror(errno);
        if (fd >= 0) ::close(fd);
        return false;
    }
    PngError e;
    bool ok = encode(out, p, palette.data(), rows.data(), e);
    if (!ok) error = std::string("cannot encode the picture: ") + e.text;
    if (std::fflush(out) != 0 || std::ferror(out)) {
        if (ok) error = std::string("cannot write the picture: ") + std::strerror(errno);
        ok = false;
    }
    if (std::fclose(out) != 0 && ok) {
        error = std::string("cannot write the picture: ") + std::strerror(errno);
        ok = false;
    }
    return ok;
}

namespace {

// A file with other names (hard links) is written where it is, as a shell's
// redirect writes it, so that every name shows the new picture: the complete
// picture is copied from the atomic file into it.
bool write_in_place(AtomicFile& file, const std::string& target, const struct stat& seen) {
    const int out = ::open(target.c_str(), O_WRONLY | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC);
    if (out < 0) return false;
    struct stat now {};
    if (::fstat(out, &now) != 0 || now.st_dev != seen.st_dev || now.st_ino != seen.st_ino) {
        ::close(out);
        errno = EAGAIN;  // another file took the name meanwhile
        return false;
    }
    // No set-id bit stays on it either (a write by its owner would keep one).
    bool ok = ::fchmod(out, now.st_mode & 0777) == 0 || errno == EPERM;
    ok = ok && ::ftruncate(out, 0) == 0 && ::lseek(file.fd(), 0, SEEK_SET) == 0;
    char block[16384];
    while (ok) {
        const ssize_t got = ::read(file.fd(), block, sizeof block);
        if (got <= 0) {
            ok = got == 0;
            break;
        }
        for (ssize_t done = 0; ok && done < got;) {
            const ssize_t put = ::write(out, block + done, size_t(got - done));
            ok = put > 0;
            if (ok) done += put;
        }
    }
    const int saved = errno;
    if (::close(out) != 0 && ok) return false;
    errno = saved;
    return ok;
}

}  // namespace

bool write_png(const std::string& path, const Picture& p, std::string& error) {
    std::string target;
    bool existing = false;
    struct stat st {};
    if (!resolve_target(path, target, existing, st, error)) return false;
    // What a shell's redirect would refuse is refused: a file this user may
    // not write.
    if (existing && ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) {
        error = "cannot write " + escaped(path) + ": " + std::strerror(errno);
        return false;
    }
    AtomicFile file;
    if (!file.open(folder_of(target))) {
        error = "cannot write " + escaped(path) + ": " + std::strerror(errno);
        return false;
    }
    if (!encode_png(file, p, error)) return false;
    if (existing && st.st_nlink > 1) {
        if (!write_in_place(file, target, st)) {
            error = "cannot write " + escaped(path) + ": " + std::strerror(errno);
            return false;
        }
        return true;
    }
    // A file that is replaced keeps who may read it, and whose it is; never
    // a set-user-id or set-group-id bit, which would make the picture a
    // program's rights.
    if (existing) {
        if (::fchown(file.fd(), st.st_uid, st.st_gid) != 0) {
            // Only the owner's own files or root's: the permissions still hold.
        }
        ::fchmod(file.fd(), st.st_mode & 0777);
    }
    if (!file.replace(target)) {
        error = "cannot write " + escaped(path) + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

}  // namespace display
