/*
 * Carries out the DOS file calls on host files, taking arguments from the registers and leaving AX
 * and the carry flag as the answer. Names are read from emulated memory, resolved by the drive,
 * and then used for host calls; open files are found by handle and shared between duplicated
 * handles. The file position lives in the open file, not in the host descriptor, so reads and
 * writes pass it explicitly. Each call checks its arguments and the DOS rules before it touches
 * the host, and most end in fail or succeed.
 */
#include "emu/dos/dos_files.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <ctime>

#include "pc/constants.h"

namespace emu {

namespace {

constexpr unsigned kLongestName = 128;  // an ASCIZ name is read this far at most
constexpr uint16_t kDriveCIndex = 2;  // 19h's numbering: 0 A:, 1 B:, 2 C:
constexpr uint8_t kLastDrive = 5;     // 0Eh's count of drives, as DOS 5's LASTDRIVE=E
constexpr uint16_t kGetDirectoryDone = 0x0100;
constexpr uint16_t kBytesPerSector = 512;

// 44h 00h's device information word.
constexpr uint16_t kDeviceConsole = 0x80D3, kDeviceNul = 0x8084, kDeviceClock = 0x8088, kDeviceOther = 0x80C0;
// Set in the information word until the first write call on the file.
constexpr uint16_t kFileNotWritten = 0x0040;

void fail(Registers& r, uint16_t error) {
    r.set_ax(error);
    r.set_carry(true);
}

void succeed(Registers& r) { r.set_carry(false); }

// Callers have already resolved the folder, so ENOENT here means that it has gone since, hence
// path not found and not file not found.
uint16_t error_of(int host_errno) {
    switch (host_errno) {
    case ENOENT: return DOS_ERROR_PATH_NOT_FOUND;
    case EMFILE:
    case ENFILE: return DOS_ERROR_TOO_MANY_OPEN_FILES;
    default: return DOS_ERROR_ACCESS_DENIED;
    }
}

// The reverse of dos_date_time: date 14AFh gives day 15, tm_mon 4 and tm_year 90. With tm_isdst at
// -1, mktime works out itself whether daylight saving applies.
time_t host_time_of(uint16_t time, uint16_t date) {
    struct tm t {};
    t.tm_sec = (time & 0x1F) * 2;
    t.tm_min = (time >> 5) & 0x3F;
    t.tm_hour = time >> 11;
    t.tm_mday = date & 0x1F;
    t.tm_mon = ((date >> 5) & 0x0F) - 1;
    t.tm_year = (date >> 9) + 80;
    t.tm_isdst = -1;
    return mktime(&t);
}

// High word in DX, low word in AX: 12345h gives DX = 1, AX = 2345h. The value is returned so that
// seek can store what it reports.
uint32_t dx_ax(uint32_t value, Registers& r) {
    r.set_dx(uint16_t(value >> 16));
    r.set_ax(uint16_t(value));
    return value;
}

}  // namespace

void DosFiles::reset() {
    drive.reset();
    handles.reset();
    find.reset();
}

// Reads up to the closing zero, which is left out; the offset wraps within the segment.
std::string DosFiles::name_at(uint16_t segment, uint16_t offset) const {
    std::string name;
    for (unsigned i = 0; i < kLongestName; ++i) {
        const char c = char(memory_.load_real(segment, uint16_t(offset + i), 1));
        if (c == 0) return name;
        name += c;
    }
    // No end within the longest name DOS reads: too long to be a name.
    return std::string(kLongestName, 'X');
}

// The offset is cut to 16 bits for each byte, so a buffer that starts at FFFFh goes on at offset 0
// of the same segment.
void DosFiles::copy_out(uint16_t segment, uint16_t offset, const uint8_t* bytes, uint32_t count) {
    for (uint32_t i = 0; i < count; ++i) memory_.store_real(segment, uint16_t(offset + i), 1, bytes[i]);
}

void DosFiles::copy_in(uint16_t segment, uint16_t offset, uint8_t* bytes, uint32_t count) const {
    for (uint32_t i = 0; i < count; ++i) bytes[i] = uint8_t(memory_.load_real(segment, uint16_t(offset + i), 1));
}

// Has to list the same functions as serve. It sees only AH, so it says yes to device control as a
// whole, though serve declines most of its subfunctions.
bool DosFiles::serves(uint8_t function) {
    switch (function) {
    case DOS_CREATE_FILE: case DOS_OPEN_FILE: case DOS_CLOSE_FILE: case DOS_READ_FILE: case DOS_WRITE_HANDLE:
    case DOS_SEEK: case DOS_DELETE_FILE: case DOS_RENAME_FILE: case DOS_ATTRIBUTES: case DOS_DUPLICATE_HANDLE:
    case DOS_FORCE_DUPLICATE: case DOS_GET_DIRECTORY: case DOS_CHANGE_DIRECTORY: case DOS_MAKE_DIRECTORY:
    case DOS_REMOVE_DIRECTORY: case DOS_FILE_TIME: case DOS_FIND_FIRST: case DOS_FIND_NEXT: case DOS_FREE_SPACE:
    case DOS_SET_DTA: case DOS_GET_DTA: case DOS_GET_DRIVE: case DOS_SET_DRIVE: case DOS_IOCTL: return true;
    default: return false;
    }
}

// True means the call was answered, even with a DOS error; false leaves the registers alone so
// that the caller can report the function as unknown.
bool DosFiles::serve(Registers& r) {
    switch (r.ah()) {
    case DOS_CREATE_FILE: create(r); return true;
    case DOS_OPEN_FILE: open(r); return true;
    case DOS_CLOSE_FILE: close(r); return true;
    case DOS_READ_FILE: read(r); return true;
    case DOS_WRITE_HANDLE: write(r); return true;
    case DOS_SEEK: seek(r); return true;
    case DOS_DELETE_FILE: remove(r); return true;
    case DOS_RENAME_FILE: rename(r); return true;
    case DOS_ATTRIBUTES: attributes(r); return true;
    case DOS_DUPLICATE_HANDLE: duplicate(r); return true;
    case DOS_FORCE_DUPLICATE: force_duplicate(r); return true;
    case DOS_GET_DIRECTORY: get_directory(r); return true;
    case DOS_CHANGE_DIRECTORY: change_directory(r); return true;
    case DOS_MAKE_DIRECTORY: make_directory(r); return true;
    case DOS_REMOVE_DIRECTORY: remove_directory(r); return true;
    case DOS_FILE_TIME: file_time(r); return true;
    case DOS_FIND_FIRST: find.first(r, name_at(r.ds, r.dx())); return true;
    case DOS_FIND_NEXT: find.next(r); return true;
    case DOS_FREE_SPACE: free_space(r); return true;
    case DOS_SET_DTA: find.set_dta(r.ds, r.dx()); return true;
    case DOS_GET_DTA:
        r.es = find.dta_segment();
        r.set_bx(find.dta_offset());
        return true;
    case DOS_GET_DRIVE: r.set_al(kDriveCIndex); return true;
    // The drive asked for in DL is not looked at: C: stays current and only the drive count is
    // returned.
    case DOS_SET_DRIVE: r.set_al(kLastDrive); return true;
    case DOS_IOCTL:
        if (r.al() != DOS_IOCTL_DEVICE_INFORMATION) return false;
        ioctl(r);
        return true;
    default: return false;
    }
}

// Shared by create and open. The host file is opened after all DOS checks, because O_TRUNC empties
// an existing file at once.
void DosFiles::open_path(Registers& r, const DosDrive::Path& p, uint8_t access, bool create) {
    // A free handle first, as DOS takes one before it looks for the file:
    // with none free every open is refused alike, and touches no file.
    if (!handles.free_handle()) return fail(r, DOS_ERROR_TOO_MANY_OPEN_FILES);
    // Tested before the general error, since resolve reports a bad name as file not found, which
    // suits open but not create.
    if (create && p.bad_name) return fail(r, DOS_ERROR_PATH_NOT_FOUND);
    if (p.error) return fail(r, p.error);
    auto f = std::make_shared<OpenFile>();
    f->access = access;
    if (p.device != DosDevice::none) {
        f->device = p.device;
    } else {
        if (!create && !p.exists) return fail(r, DOS_ERROR_FILE_NOT_FOUND);
        if (p.directory) return fail(r, DOS_ERROR_ACCESS_DENIED);
        struct stat st;
        // Creating empties the file, so it counts as writing whatever the access; a file that does
        // not exist yet has no attribute to check.
        if (p.exists && stat(p.host.c_str(), &st) == 0 && dos_read_only(st) && (create || access != DOS_ACCESS_READ))
            return fail(r, DOS_ERROR_ACCESS_DENIED);
        const int mode = access == DOS_ACCESS_READ ? O_RDONLY : access == DOS_ACCESS_WRITE ? O_WRONLY : O_RDWR;
        // resolve has already replaced a permitted link by its target, so a link met here appeared
        // afterwards and makes the open fail. O_CLOEXEC keeps the descriptor out of programs the
        // host process may start.
        const int flags = mode | O_NOFOLLOW | O_CLOEXEC | (create ? O_CREAT | O_TRUNC : 0);
        f->fd = ::open(p.host.c_str(), flags, 0666);
        if (f->fd < 0) return fail(r, error_of(errno));
        // The mode changes only after the open, so this handle can still write the new file while
        // later opens for writing are refused.
        if (create && (r.cx() & DOS_ATTRIBUTE_READ_ONLY)) fchmod(f->fd, 0444);
    }
    const auto handle = handles.add(f);
    if (!handle) return fail(r, DOS_ERROR_TOO_MANY_OPEN_FILES);
    r.set_ax(*handle);
    succeed(r);
}

void DosFiles::create(Registers& r) {
    open_path(r, drive.resolve(name_at(r.ds, r.dx())), DOS_ACCESS_READ_WRITE, true);
}

void DosFiles::open(Registers& r) {
    // Only the low three bits hold the access mode; AL = 42h opens for reading and writing just as
    // 02h does.
    const uint8_t access = r.al() & 0x07;
    if (access > DOS_ACCESS_READ_WRITE) return fail(r, DOS_ERROR_INVALID_ACCESS);
    open_path(r, drive.resolve(name_at(r.ds, r.dx())), access, false);
}

void DosFiles::close(Registers& r) {
    if (!handles.close(r.bx())) return fail(r, DOS_ERROR_INVALID_HANDLE);
    succeed(r);
}

// Reaching the end of a file is no error: AX is smaller than CX, or 0, with carry clear. Devices
// other than the console give 0 bytes.
void DosFiles::read(Registers& r) {
    const auto f = handles.file(r.bx());
    if (!f) return fail(r, DOS_ERROR_INVALID_HANDLE);
    if (f->access == DOS_ACCESS_WRITE) return fail(r, DOS_ERROR_ACCESS_DENIED);
    std::vector<uint8_t> buffer(r.cx());
    ssize_t got = 0;
    if (f->device == DosDevice::con) {
        // May return fewer bytes than asked, as a terminal hands over a line at a time; a host
        // error is told as the end of input.
        got = buffer.empty() ? 0 : ::read(STDIN_FILENO, buffer.data(), buffer.size());
        if (got < 0) got = 0;
    } else if (f->device == DosDevice::none) {
        got = buffer.empty() ? 0 : pread(f->fd, buffer.data(), buffer.size(), off_t(f->position));
        if (got < 0) return fail(r, DOS_ERROR_ACCESS_DENIED);
        // pread leaves the host's offset alone, so the position is moved here by what was really
        // read.
        f->position += uint32_t(got);
    }
    copy_out(r.ds, r.dx(), buffer.data(), uint32_t(got));
    r.set_ax(uint16_t(got));
    succeed(r);
}

// Console bytes go to the text console or to the host's stderr, other devices swallow them, and
// files are written at the kept position.
void DosFiles::write(Registers& r) {
    const auto f = handles.file(r.bx());
    if (!f) return fail(r, DOS_ERROR_INVALID_HANDLE);
    if (f->access == DOS_ACCESS_READ) return fail(r, DOS_ERROR_ACCESS_DENIED);
    std::vector<uint8_t> buffer(r.cx());
    copy_in(r.ds, r.dx(), buffer.data(), r.cx());
    if (f->device != DosDevice::none) {
        if (f->device == DosDevice::con && !buffer.empty()) {
            if (f->standard_error) {
                // Flushing stdout first keeps earlier normal output ahead of the error text when
                // both reach the same terminal.
                std::fflush(stdout);
                std::fwrite(buffer.data(), 1, buffer.size(), stderr);
                std::fflush(stderr);
            } else {
                console_.write(std::string(buffer.begin(), buffer.end()));
            }
        }
        r.set_ax(r.cx());
        return succeed(r);
    }
    f->written = true;
    // Handled apart because the loop below would do nothing for an empty buffer, while DOS sets
    // the file's length with such a call.
    if (buffer.empty()) {
        // CX = 0: the file ends where the position is, cut short or grown.
        if (ftruncate(f->fd, off_t(f->position)) != 0) return fail(r, DOS_ERROR_ACCESS_DENIED);
        r.set_ax(0);
        return succeed(r);
    }
    uint32_t done = 0;
    // pwrite may take only part, so the rest is offered again. If 600 of 1000 bytes fit and the
    // next try fails, the call still succeeds with AX = 600 and the position moves by 600; an
    // error is told only when nothing was written.
    while (done < buffer.size()) {
        const ssize_t n = pwrite(f->fd, buffer.data() + done, buffer.size() - done, off_t(f->position + done));
        if (n <= 0) {
            // A full disk is told as DOS tells it: fewer bytes written than asked.
            if (n < 0 && errno != ENOSPC && errno != EDQUOT && done == 0) return fail(r, DOS_ERROR_ACCESS_DENIED);
            break;
        }
        done += uint32_t(n);
    }
    f->position += done;
    r.set_ax(uint16_t(done));
    succeed(r);
}

// Moves only the stored position. A place past the end is accepted: a read there gets 0 bytes, and
// a write there grows the file.
void DosFiles::seek(Registers& r) {
    const auto f = handles.file(r.bx());
    if (!f) return fail(r, DOS_ERROR_INVALID_HANDLE);
    if (r.al() > DOS_SEEK_END) return fail(r, DOS_ERROR_INVALID_FUNCTION);
    if (f->device != DosDevice::none) {
        dx_ax(0, r);
        return succeed(r);
    }
    // Unsigned arithmetic wraps, which makes negative distances work: CX:DX = FFFF:FFFE from
    // position 10 gives 8.
    const uint32_t distance = uint32_t(r.cx()) << 16 | r.dx();
    uint32_t from = 0;
    if (r.al() == DOS_SEEK_CURRENT) from = f->position;
    if (r.al() == DOS_SEEK_END) {
        struct stat st;
        if (fstat(f->fd, &st) != 0) return fail(r, DOS_ERROR_ACCESS_DENIED);
        from = uint32_t(st.st_size);
    }
    f->position = dx_ax(from + distance, r);
    succeed(r);
}

void DosFiles::remove(Registers& r) {
    const DosDrive::Path p = drive.resolve(name_at(r.ds, r.dx()));
    if (p.error) return fail(r, p.error);
    if (p.device != DosDevice::none) return fail(r, DOS_ERROR_ACCESS_DENIED);
    // Delete looks for files: a folder's name finds none.
    if (!p.exists || p.directory) return fail(r, DOS_ERROR_FILE_NOT_FOUND);
    struct stat st;
    // The host's unlink asks for write permission on the folder, not on the file, so the read-only
    // attribute has to be checked here.
    if (stat(p.host.c_str(), &st) != 0 || dos_read_only(st)) return fail(r, DOS_ERROR_ACCESS_DENIED);
    if (unlink(p.host.c_str()) != 0) return fail(r, DOS_ERROR_ACCESS_DENIED);
    succeed(r);
}

// Files and folders can both be renamed, also into another folder of the drive; the root cannot,
// as its parts are empty.
void DosFiles::rename(Registers& r) {
    const DosDrive::Path from = drive.resolve(name_at(r.ds, r.dx()));
    if (from.error) return fail(r, from.error);
    if (from.device != DosDevice::none || from.parts.empty()) return fail(r, DOS_ERROR_ACCESS_DENIED);
    if (!from.exists) return fail(r, DOS_ERROR_FILE_NOT_FOUND);
    const DosDrive::Path to = drive.resolve(name_at(r.es, uint16_t(r.edi)));
    // resolve gives another drive the code for a missing path, so the flag is read before the
    // error to answer with not the same device.
    if (to.other_drive) return fail(r, DOS_ERROR_NOT_SAME_DEVICE);
    if (to.bad_name) return fail(r, DOS_ERROR_PATH_NOT_FOUND);
    if (to.error) return fail(r, to.error);
    // A new name that differs only in case finds the old entry and is refused as existing.
    if (to.device != DosDevice::none || to.exists) return fail(r, DOS_ERROR_ACCESS_DENIED);
    // Never over a file that came in between.
    if (renameat2(AT_FDCWD, from.host.c_str(), AT_FDCWD, to.host.c_str(), RENAME_NOREPLACE) != 0)
        return fail(r, errno == ENOENT ? DOS_ERROR_PATH_NOT_FOUND : DOS_ERROR_ACCESS_DENIED);
    succeed(r);
}

// AL = 0 reads and AL = 1 sets. Of the attributes set, only read-only is kept on the host; archive
// and the others allowed through change nothing.
void DosFiles::attributes(Registers& r) {
    if (r.al() > 1) return fail(r, DOS_ERROR_INVALID_FUNCTION);
    const DosDrive::Path p = drive.resolve(name_at(r.ds, r.dx()));
    if (p.error) return fail(r, p.error);
    if (p.device != DosDevice::none) return fail(r, DOS_ERROR_FILE_NOT_FOUND);
    if (!p.exists) return fail(r, DOS_ERROR_FILE_NOT_FOUND);
    struct stat st;
    if (stat(p.host.c_str(), &st) != 0) return fail(r, DOS_ERROR_FILE_NOT_FOUND);
    if (r.al() == 0) {
        r.set_cx(dos_attributes(st));
        r.set_ax(r.cx());
        return succeed(r);
    }
    if (r.cx() & (DOS_ATTRIBUTE_VOLUME | DOS_ATTRIBUTE_DIRECTORY) || p.directory) return fail(r, DOS_ERROR_ACCESS_DENIED);
    // Read-only takes away all write bits, and clearing it gives back the owner's alone: 0666
    // becomes 0444, then 0644.
    const mode_t mode = (r.cx() & DOS_ATTRIBUTE_READ_ONLY) ? st.st_mode & ~mode_t(S_IWUSR | S_IWGRP | S_IWOTH)
                                                            : st.st_mode | S_IWUSR;
    // The mask drops the file type bits that st_mode carries beside the permissions.
    if (chmod(p.host.c_str(), mode & 07777) != 0) return fail(r, DOS_ERROR_ACCESS_DENIED);
    succeed(r);
}

// The new handle refers to the same open file, so a seek or read through one moves the position of
// the other.
void DosFiles::duplicate(Registers& r) {
    const auto f = handles.file(r.bx());
    if (!f) return fail(r, DOS_ERROR_INVALID_HANDLE);
    const auto handle = handles.add(f);
    if (!handle) return fail(r, DOS_ERROR_TOO_MANY_OPEN_FILES);
    r.set_ax(*handle);
    succeed(r);
}

void DosFiles::force_duplicate(Registers& r) {
    if (!handles.force(r.bx(), r.cx())) return fail(r, DOS_ERROR_INVALID_HANDLE);
    succeed(r);
}

void DosFiles::get_directory(Registers& r) {
    if (r.dl() != 0 && r.dl() != DOS_DRIVE_C) return fail(r, DOS_ERROR_INVALID_DRIVE);
    const std::string path = drive.current_directory();
    // Copies the closing zero too. The drive's length limit keeps the whole at 64 bytes or less,
    // and at the root only the zero is written.
    copy_out(r.ds, uint16_t(r.esi), reinterpret_cast<const uint8_t*>(path.c_str()), uint32_t(path.size() + 1));
    r.set_ax(kGetDirectoryDone);
    succeed(r);
}

void DosFiles::change_directory(Registers& r) {
    if (const uint16_t error = drive.change_directory(name_at(r.ds, r.dx()))) return fail(r, error);
    succeed(r);
}

void DosFiles::make_directory(Registers& r) {
    const DosDrive::Path p = drive.resolve(name_at(r.ds, r.dx()));
    // Goes before the general error for the same reason as in open_path: a name that cannot be
    // made is told as path not found.
    if (p.bad_name) return fail(r, DOS_ERROR_PATH_NOT_FOUND);
    if (p.error) return fail(r, p.error);
    if (p.device != DosDevice::none || p.exists) return fail(r, DOS_ERROR_ACCESS_DENIED);
    if (mkdir(p.host.c_str(), 0777) != 0) return fail(r, error_of(errno));
    succeed(r);
}

void DosFiles::remove_directory(Registers& r) {
    const DosDrive::Path p = drive.resolve(name_at(r.ds, r.dx()));
    if (p.error) return fail(r, p.error);
    if (p.device != DosDevice::none || !p.exists || !p.directory) return fail(r, DOS_ERROR_PATH_NOT_FOUND);
    // The current directory, or one it lies in, stays.
    const std::vector<std::string>& current = drive.current_parts();
    // True when the folder's parts begin the current path: GAMES is refused while GAMES\DATA is
    // current, and the root, with no parts, always is. The size test comes first because equal
    // reads as many parts from current as p has.
    if (p.parts.size() <= current.size() && std::equal(p.parts.begin(), p.parts.end(), current.begin()))
        return fail(r, DOS_ERROR_CURRENT_DIRECTORY);
    // rmdir itself refuses a folder that still has entries, which is told as access denied.
    if (rmdir(p.host.c_str()) != 0) return fail(r, DOS_ERROR_ACCESS_DENIED);
    succeed(r);
}

void DosFiles::file_time(Registers& r) {
    if (r.al() > 1) return fail(r, DOS_ERROR_INVALID_FUNCTION);
    const auto f = handles.file(r.bx());
    if (!f) return fail(r, DOS_ERROR_INVALID_HANDLE);
    // A device has no stored time: reading gives the present one, and setting succeeds without
    // effect.
    if (f->device != DosDevice::none) {
        const time_t now = time(nullptr);
        uint16_t t, d;
        dos_date_time(now, t, d);
        if (r.al() == 0) {
            r.set_cx(t);
            r.set_dx(d);
        }
        return succeed(r);
    }
    if (r.al() == 0) {
        struct stat st;
        if (fstat(f->fd, &st) != 0) return fail(r, DOS_ERROR_ACCESS_DENIED);
        uint16_t t, d;
        dos_date_time(st.st_mtime, t, d);
        r.set_cx(t);
        r.set_dx(d);
        return succeed(r);
    }
    // The first entry is the access time, left as it is; only the modification time is set.
    const struct timespec times[2] = {{0, UTIME_OMIT}, {host_time_of(r.cx(), r.dx()), 0}};
    if (futimens(f->fd, times) != 0) return fail(r, DOS_ERROR_ACCESS_DENIED);
    succeed(r);
}

// Failure is told by AX = FFFFh, not by the carry flag, which this call leaves alone either way.
void DosFiles::free_space(Registers& r) {
    struct statvfs vfs;
    if ((r.dl() != 0 && r.dl() != DOS_DRIVE_C) || statvfs(drive.folder().c_str(), &vfs) != 0) {
        r.set_ax(0xFFFF);
        return;
    }
    // As DOS 5 reports a large disk: clusters of up to 64 sectors, counts
    // that stop at what a word holds.
    const uint64_t free_bytes = uint64_t(vfs.f_bavail) * vfs.f_frsize, total_bytes = uint64_t(vfs.f_blocks) * vfs.f_frsize;
    // Doubles the cluster until the count fits a word. For 100 MiB, 1 and 2 sectors give 204800
    // and 102400 clusters, and 4 sectors give 51200, which fits.
    uint16_t sectors = 1;
    while (sectors < 64 && total_bytes / (uint64_t(sectors) * kBytesPerSector) > 0xFFFF) sectors = uint16_t(sectors * 2);
    const uint64_t cluster = uint64_t(sectors) * kBytesPerSector;
    r.set_ax(sectors);
    // Past 64 sectors per cluster the counts may still be too big; without the cap the cast would
    // keep only their low 16 bits and a large disk could look almost full.
    r.set_bx(uint16_t(std::min<uint64_t>(free_bytes / cluster, 0xFFFF)));
    r.set_cx(kBytesPerSector);
    r.set_dx(uint16_t(std::min<uint64_t>(total_bytes / cluster, 0xFFFF)));
}

void DosFiles::ioctl(Registers& r) {
    const auto f = handles.file(r.bx());
    if (!f) return fail(r, DOS_ERROR_INVALID_HANDLE);
    uint16_t info = 0;
    switch (f->device) {
    // A file gives 0042h before its first write and 0002h after. Bit 7 is clear here and set in
    // the device words, which is how a program tells the two apart.
    case DosDevice::none: info = uint16_t(kDriveCIndex | (f->written ? 0 : kFileNotWritten)); break;
    case DosDevice::con: info = kDeviceConsole; break;
    case DosDevice::nul: info = kDeviceNul; break;
    case DosDevice::clock: info = kDeviceClock; break;
    default: info = kDeviceOther; break;
    }
    r.set_dx(info);
    r.set_ax(info);
    succeed(r);
}

}  // namespace emu
