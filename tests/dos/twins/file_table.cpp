// DOS's file services, case by case, through int 21h with names and data in
// a DOS memory block: what each call returns, printed as facts that hold on
// any DOS 5 (no dates of today, no segments), so that the host build over
// the emulated DOS and the DOS build in DOSBox print the same table. Every
// case runs in a folder of its own on drive C:, made first and removed last.
// What DOSBox answers otherwise than DOS 5 (read-only files, setting a file's
// date, an unknown seek origin or access mode, reading NUL, a rename to
// another drive) is checked on the host alone, in tests/suites/dos_files_test.cpp.
#include <stdint.h>

#include "pc/constants.h"
#include "platform/console.h"
#include "platform/memory.h"
#include "platform/target.h"

namespace {

using platform::interrupt_registers;

// A paragraph is 16 bytes, so 0x200 of them make 8192.
constexpr uint16_t kParagraphs = 0x200;  // 8 KB of DOS memory
// Areas of the block, as offsets: 256 bytes for each of two names, 512 for the search results,
// then the data up to 0x1400, inside the 0x2000 allocated.
constexpr uint16_t kName = 0x0000, kNewName = 0x0100, kDta = 0x0200, kData = 0x0400, kDataBytes = 0x1000;
constexpr unsigned kPatternBytes = 100;

// The segment of the DOS block. main sets it before any helper runs, as peek, poke and dos() all
// address through it.
uint16_t block = 0;

// The block's bytes: through the linear selector on protected mode, by
// segment on real mode.
void poke(uint16_t offset, uint8_t value) {
#if GFX13_PROTECTED_MODE
    // Loaded on every call, so nothing depends on what other code left in FS. The linear address
    // is the segment times 16 plus the offset: 0x1234 and 0x0400 give 0x12740.
    platform::load_fs(linear_selector);
    platform::fs_store<uint8_t>((uint32_t(block) << 4) + offset, value);
#else
    platform::real_store<uint8_t>(block, offset, value);
#endif
}

uint8_t peek(uint16_t offset) {
#if GFX13_PROTECTED_MODE
    platform::load_fs(linear_selector);
    return platform::fs_load<uint8_t>((uint32_t(block) << 4) + offset);
#else
    return platform::real_load<uint8_t>(block, offset);
#endif
}

// Puts the bytes together lowest first, as DOS stores them: 10 27 00 00 in hex is 0x2710, or
// 10000.
uint32_t peek32(uint16_t offset) {
    return uint32_t(peek(offset)) | uint32_t(peek(uint16_t(offset + 1))) << 8 | uint32_t(peek(uint16_t(offset + 2))) << 16 |
           uint32_t(peek(uint16_t(offset + 3))) << 24;
}

// Neighbouring bytes differ by 7, and no value comes twice within 256 bytes, so a read from the
// wrong place shows: byte 0 is 3, byte 90 is 633 & 255 = 121.
uint8_t pattern_byte(unsigned i) { return uint8_t(i * 7 + 3); }

// Copies the closing zero as well, which DOS needs to find the end of a name.
void put_text(uint16_t offset, const char* text) {
    for (unsigned i = 0;; ++i) {
        poke(uint16_t(offset + i), uint8_t(text[i]));
        if (!text[i]) break;
    }
}

// Addresses are offsets in the block, since DS and ES are set to it. After the call, carry means
// failure and AX then holds the DOS error code.
interrupt_registers dos(uint16_t ax, uint16_t bx = 0, uint16_t cx = 0, uint16_t dx = 0) {
    interrupt_registers r;
    r.ax = ax;
    r.bx = bx;
    r.cx = cx;
    r.dx = dx;
    r.ds = r.es = block;
    platform::interrupt_call(INT_DOS, r);
    return r;
}

// Each call overwrites the name of the one before. cx carries the attributes for creating and
// finding.
interrupt_registers named(uint16_t ax, const char* name, uint16_t cx = 0) {
    put_text(kName, name);
    return dos(ax, 0, cx, kName);
}

uint16_t fn(uint8_t ah, uint8_t al = 0) { return uint16_t(ah << 8 | al); }

// "ok <value>" or "error <code>".
void show(const char* what, const interrupt_registers& r, bool value = true) {
    // Callers pass false where success leaves nothing meaningful in AX, as after a close or a
    // delete; printing it could make the two builds differ.
    if (r.carry)
        console_printf("%s: error %u\n", what, r.ax);
    else if (value)
        console_printf("%s: ok %u\n", what, r.ax);
    else
        console_printf("%s: ok\n", what);
}

// DOS returns a file position in two halves, the high one in DX.
uint32_t position(const interrupt_registers& r) { return uint32_t(r.dx) << 16 | r.ax; }

void show_seek(const char* what, uint16_t handle, uint8_t origin, int32_t distance) {
    const uint32_t d = uint32_t(distance);
    // The distance is signed and goes in as CX:DX: -10 is 0xFFFFFFF6, so CX is 0xFFFF and DX
    // 0xFFF6.
    const interrupt_registers r = dos(fn(DOS_SEEK, origin), handle, uint16_t(d >> 16), uint16_t(d));
    if (r.carry)
        console_printf("%s: error %u\n", what, r.ax);
    else
        console_printf("%s: at %lu\n", what, static_cast<unsigned long>(position(r)));
}

// For names that are expected to open: the result is AX as it stands, a handle only if the call
// succeeded.
uint16_t open_file(const char* name, uint8_t access) { return named(fn(DOS_OPEN_FILE, access), name).ax; }

void write_pattern(uint16_t handle, unsigned count) {
    // Starts from byte 0 of the pattern wherever the file's position is, so an append repeats the
    // beginning.
    for (unsigned i = 0; i < count; ++i) poke(uint16_t(kData + i), pattern_byte(i));
    show("write", dos(fn(DOS_WRITE_HANDLE), handle, uint16_t(count), kData));
}

// Reads `count` bytes and tells how many came and whether they are the
// pattern's from `first` on (or zeros, for a file grown by a zero-length write).
void read_back(const char* what, uint16_t handle, unsigned count, unsigned first, bool zeros = false) {
    // 0xEE is not among the pattern bytes compared here (it first comes at 253), so a byte DOS
    // counts but did not store turns up as different.
    for (unsigned i = 0; i < count; ++i) poke(uint16_t(kData + i), 0xEE);
    const interrupt_registers r = dos(fn(DOS_READ_FILE), handle, uint16_t(count), kData);
    if (r.carry) {
        console_printf("%s: error %u\n", what, r.ax);
        return;
    }
    bool same = true;
    // Compares only what arrived. A short read still says "as written", and the count printed
    // beside it tells the rest; 0 bytes count as the same.
    for (unsigned i = 0; i < r.ax; ++i) {
        const uint8_t expected = zeros ? 0 : pattern_byte(first + i);
        if (peek(uint16_t(kData + i)) != expected) same = false;
    }
    console_printf("%s: %u bytes, %s\n", what, r.ax, same ? "as written" : "DIFFERENT");
}

void files_and_positions() {
    const interrupt_registers made = named(fn(DOS_CREATE_FILE), "TEST.DAT");
    show("create TEST.DAT", made);
    const uint16_t h = made.ax;
    write_pattern(h, kPatternBytes);
    show_seek("seek start 0", h, DOS_SEEK_SET, 0);
    read_back("read 100", h, kPatternBytes, 0);
    // At the end of a file DOS reports success with 0 bytes, not an error.
    read_back("read at the end", h, 10, kPatternBytes);
    show_seek("seek end -10", h, DOS_SEEK_END, -10);
    // Only the 10 bytes from 90 to 99 are left, which puts the position at 100, so the next seek
    // of -50 lands on 50.
    read_back("read 20 there", h, 20, 90);
    show_seek("seek current -50", h, DOS_SEEK_CURRENT, -50);
    read_back("read 5 there", h, 5, 50);
    show_seek("seek current 0", h, DOS_SEEK_CURRENT, 0);
    show_seek("append: seek end 0", h, DOS_SEEK_END, 0);
    write_pattern(h, 5);
    show_seek("length after append", h, DOS_SEEK_END, 0);
    show_seek("seek start 200", h, DOS_SEEK_SET, 200);
    // A write of no bytes sets the file's length to the current position. Here that is 200, past
    // the 105 bytes there are, so the file grows.
    show("grow: write 0 bytes", dos(fn(DOS_WRITE_HANDLE), h, 0, kData));
    show_seek("length after grow", h, DOS_SEEK_END, 0);
    show_seek("seek start 150", h, DOS_SEEK_SET, 150);
    read_back("read the grown part", h, 50, 0, true);
    show_seek("seek start 30", h, DOS_SEEK_SET, 30);
    // The same call with the position inside the file cuts it to 30 bytes, the length TEST.DAT
    // keeps for the cases after this function.
    show("truncate: write 0 bytes", dos(fn(DOS_WRITE_HANDLE), h, 0, kData));
    show_seek("length after truncate", h, DOS_SEEK_END, 0);
    show("close", dos(fn(DOS_CLOSE_FILE), h), false);
    show("close again", dos(fn(DOS_CLOSE_FILE), h), false);

    const uint16_t lower = open_file("test.dat", DOS_ACCESS_READ);
    show_seek("test.dat in lower case, length", lower, DOS_SEEK_END, 0);
    dos(fn(DOS_CLOSE_FILE), lower);
    // A drive with no backslash after it means that drive's current folder, so this is the same
    // file, with the same length of 30.
    const uint16_t slashed = open_file("C:.\\TEST.DAT", DOS_ACCESS_READ);
    show_seek("C:.\\TEST.DAT, length", slashed, DOS_SEEK_END, 0);
    dos(fn(DOS_CLOSE_FILE), slashed);
}

void access_and_handles() {
    show("open missing file", named(fn(DOS_OPEN_FILE, DOS_ACCESS_READ), "NOFILE.DAT"));
    show("open in missing folder", named(fn(DOS_OPEN_FILE, DOS_ACCESS_READ), "NODIR\\X.DAT"));
    show("open on drive Q:", named(fn(DOS_OPEN_FILE, DOS_ACCESS_READ), "Q:\\TEST.DAT"));
    show("create in missing folder", named(fn(DOS_CREATE_FILE), "NODIR\\X.DAT"));

    const uint16_t reading = open_file("TEST.DAT", DOS_ACCESS_READ);
    show("write to a file open for reading", dos(fn(DOS_WRITE_HANDLE), reading, 1, kData));
    dos(fn(DOS_CLOSE_FILE), reading);
    const uint16_t writing = open_file("TEST.DAT", DOS_ACCESS_WRITE);
    show("read from a file open for writing", dos(fn(DOS_READ_FILE), writing, 1, kData));
    dos(fn(DOS_CLOSE_FILE), writing);
    // Two kinds of bad handle: 99 lies outside the program's table of twenty, 19 is inside it but
    // not open.
    show("read handle 99", dos(fn(DOS_READ_FILE), 99, 1, kData));
    show("write handle 19, never opened", dos(fn(DOS_WRITE_HANDLE), 19, 1, kData));
    show("seek handle 19", dos(fn(DOS_SEEK, DOS_SEEK_SET), 19));

    // Twenty handles, five of them the standard devices.
    uint16_t handles[20];
    unsigned opened = 0;
    interrupt_registers r;
    // One try more than the table has places, so the loop is expected to end on a refusal: five
    // places are taken, which leaves handles 5 to 19.
    for (unsigned i = 0; i < 21; ++i) {
        r = named(fn(DOS_OPEN_FILE, DOS_ACCESS_READ), "TEST.DAT");
        if (r.carry) break;
        handles[opened++] = r.ax;
    }
    console_printf("21 opens: %u opened, first handle %u, last %u, then error %u\n", opened, handles[0],
                   handles[opened - 1], r.carry ? r.ax : 0);
    show("duplicate with none free", dos(fn(DOS_DUPLICATE_HANDLE), handles[0]));
    show("create with none free", named(fn(DOS_CREATE_FILE), "MORE.DAT"));
    // Two things are wrong at once here, and the line shows which one DOS reports.
    show("open missing file with none free", named(fn(DOS_OPEN_FILE, DOS_ACCESS_READ), "NOFILE.DAT"));
    for (unsigned i = 0; i < opened; ++i) dos(fn(DOS_CLOSE_FILE), handles[i]);
    // The refused create must not have left an empty file behind.
    show("MORE.DAT not made", named(fn(DOS_OPEN_FILE, DOS_ACCESS_READ), "MORE.DAT"));

    // Duplicates share one position.
    const uint16_t first = open_file("TEST.DAT", DOS_ACCESS_READ);
    const interrupt_registers copy = dos(fn(DOS_DUPLICATE_HANDLE), first);
    show("duplicate", copy);
    // Moves the shared position to 10, which the first handle then reports.
    read_back("read 10 through the duplicate", copy.ax, 10, 0);
    show_seek("the first handle's position", first, DOS_SEEK_CURRENT, 0);
    show("force duplicate onto 19", dos(fn(DOS_FORCE_DUPLICATE), first, 19), false);
    // Handle 19 joins in at 10 and takes bytes 10 to 14, so the read after the close starts at 15.
    read_back("read 5 through 19", 19, 5, 10);
    // The file itself stays open as long as another handle refers to it.
    show("close the first", dos(fn(DOS_CLOSE_FILE), first), false);
    read_back("read 5 through the duplicate after", copy.ax, 5, 15);
    dos(fn(DOS_CLOSE_FILE), copy.ax);
    dos(fn(DOS_CLOSE_FILE), 19);
    // The source handle was closed above, so there is nothing to duplicate.
    show("force duplicate of a closed handle", dos(fn(DOS_FORCE_DUPLICATE), first, 18), false);

    const uint16_t console = open_file("CON", DOS_ACCESS_READ_WRITE);
    const interrupt_registers out = dos(fn(DOS_IOCTL, DOS_IOCTL_DEVICE_INFORMATION), console);
    console_printf("CON is a device: %s\n", !out.carry && (out.dx & DOS_DEVICE_INFO_IS_DEVICE) ? "yes" : "no");
    dos(fn(DOS_CLOSE_FILE), console);
    const uint16_t file = open_file("TEST.DAT", DOS_ACCESS_READ);
    const interrupt_registers info = dos(fn(DOS_IOCTL, DOS_IOCTL_DEVICE_INFORMATION), file);
    console_printf("a file is a device: %s\n", !info.carry && (info.dx & DOS_DEVICE_INFO_IS_DEVICE) ? "yes" : "no");
    dos(fn(DOS_CLOSE_FILE), file);
    show("device information of handle 19", dos(fn(DOS_IOCTL, DOS_IOCTL_DEVICE_INFORMATION), 19));

    const interrupt_registers nul = named(fn(DOS_OPEN_FILE, DOS_ACCESS_READ_WRITE), "NUL");
    console_printf("NUL opens: %s\n", nul.carry ? "no" : "yes");
    show("write 10 to NUL", dos(fn(DOS_WRITE_HANDLE), nul.ax, 10, kData));
    const interrupt_registers nul_info = dos(fn(DOS_IOCTL, DOS_IOCTL_DEVICE_INFORMATION), nul.ax);
    console_printf("NUL is a device: %s\n", !nul_info.carry && (nul_info.dx & DOS_DEVICE_INFO_IS_DEVICE) ? "yes" : "no");
    dos(fn(DOS_CLOSE_FILE), nul.ax);
    // DOS knows a device by its name whatever the extension, so this opens no file.
    const interrupt_registers nul_in_folder = named(fn(DOS_OPEN_FILE, DOS_ACCESS_READ), "NUL.TXT");
    const interrupt_registers nul_folder_info = dos(fn(DOS_IOCTL, DOS_IOCTL_DEVICE_INFORMATION), nul_in_folder.ax);
    console_printf("NUL.TXT is the device: %s\n",
                   !nul_in_folder.carry && (nul_folder_info.dx & DOS_DEVICE_INFO_IS_DEVICE) ? "yes" : "no");
    dos(fn(DOS_CLOSE_FILE), nul_in_folder.ax);
}

// Callers give every file a length of its own, so a listing shows which file a name belongs to,
// even after a rename.
void make_file(const char* name, unsigned bytes) {
    const uint16_t h = named(fn(DOS_CREATE_FILE), name).ax;
    write_pattern(h, bytes);
    dos(fn(DOS_CLOSE_FILE), h);
}

// The names a search finds, in alphabetical order (DOS gives them in the
// order of its directory, which differs from drive to drive).
void show_find(const char* pattern, uint16_t attributes) {
    // Eight characters, a dot, three more and the closing zero.
    char names[16][13];
    uint32_t sizes[16];
    uint8_t kinds[16];
    unsigned count = 0;
    // DOS puts each file found in this area and keeps the state of the search there too, so
    // nothing may write to it between find first and find next.
    dos(fn(DOS_SET_DTA), 0, 0, kDta);
    interrupt_registers r = named(fn(DOS_FIND_FIRST), pattern, attributes);
    while (!r.carry && count < 16) {
        // The name is at 0x1E of the search area, the size at 0x1A and the attributes at 0x15.
        for (unsigned i = 0; i < 13; ++i) names[count][i] = char(peek(uint16_t(kDta + 0x1E + i)));
        names[count][12] = 0;
        sizes[count] = peek32(uint16_t(kDta + 0x1A));
        kinds[count] = peek(uint16_t(kDta + 0x15));
        ++count;
        r = dos(fn(DOS_FIND_NEXT));
    }
    // An insertion sort: each entry moves down past the larger names before it. Names, sizes and
    // kinds are parallel arrays, so all three are swapped together.
    for (unsigned i = 1; i < count; ++i)
        for (unsigned j = i; j > 0; --j) {
            // Goes to the first character that differs, or to the common zero of equal names,
            // which then count as in order.
            unsigned k = 0;
            while (names[j - 1][k] && names[j - 1][k] == names[j][k]) ++k;
            if (uint8_t(names[j - 1][k]) <= uint8_t(names[j][k])) break;
            for (unsigned b = 0; b < 13; ++b) {
                const char t = names[j][b];
                names[j][b] = names[j - 1][b];
                names[j - 1][b] = t;
            }
            const uint32_t s = sizes[j];
            sizes[j] = sizes[j - 1];
            sizes[j - 1] = s;
            const uint8_t a = kinds[j];
            kinds[j] = kinds[j - 1];
            kinds[j - 1] = a;
        }
    console_printf("find %s (attributes %u):", pattern, attributes);
    for (unsigned i = 0; i < count; ++i)
        if (kinds[i] & DOS_ATTRIBUTE_DIRECTORY)
            console_printf(" %s/", names[i]);
        else
            console_printf(" %s %lu", names[i], static_cast<unsigned long>(sizes[i]));
    // The error of the call that ended the search: find next's after the last match, or find
    // first's own when nothing matched.
    console_printf(", then error %u\n", r.ax);
}

void folders_and_finding() {
    make_file("ALPHA1.TXT", 11);
    make_file("ALPHA2.TXT", 12);
    make_file("BETA.TXT", 13);
    make_file("G.DAT", 14);
    make_file("NOEXT", 15);
    show("make folder SUB", named(fn(DOS_MAKE_DIRECTORY), "SUB"), false);
    show("make folder SUB again", named(fn(DOS_MAKE_DIRECTORY), "SUB"));
    show("make folder in missing folder", named(fn(DOS_MAKE_DIRECTORY), "NODIR\\SUB"));
    make_file("SUB\\INNER.TXT", 16);
    show_find("*.TXT", 0);
    show_find("ALPHA?.TXT", 0);
    show_find("?.DAT", 0);
    show_find("*.*", 0);
    // The directory attribute adds folders to the ordinary files instead of selecting folders
    // alone, so . and .. are listed too.
    show_find("*.*", DOS_ATTRIBUTE_DIRECTORY);
    show_find("S*.*", DOS_ATTRIBUTE_DIRECTORY);
    show_find("SUB\\*.*", 0);
    show_find("*.XYZ", 0);
    // A missing folder, set against the line before, where the folder is there and no name
    // matches.
    show_find("NODIR\\*.*", 0);

    show("change to SUB", named(fn(DOS_CHANGE_DIRECTORY), "SUB"), false);
    {
        interrupt_registers r;
        // Called without dos(), because the path goes to DS:SI and that helper doesn't set SI. A
        // drive of 0 means the current one.
        r.ax = fn(DOS_GET_DIRECTORY);
        r.dx = 0;
        r.si = kNewName;
        r.ds = r.es = block;
        platform::interrupt_call(INT_DOS, r);
        char text[65];
        for (unsigned i = 0; i < 64; ++i) text[i] = char(peek(uint16_t(kNewName + i)));
        text[64] = 0;
        // The table's own folder is the first part; what follows it is the case's.
        const char* inner = text;
        // Keeps what follows the last backslash: FTABLE\SUB becomes SUB.
        for (const char* c = text; *c; ++c)
            if (*c == '\\') inner = c + 1;
        console_printf("current directory ends in: %s (carry %u)\n", inner, r.carry);
    }
    // Found without a folder in its name only if the change into SUB took effect.
    const uint16_t inner = open_file("INNER.TXT", DOS_ACCESS_READ);
    show_seek("INNER.TXT from inside, length", inner, DOS_SEEK_END, 0);
    dos(fn(DOS_CLOSE_FILE), inner);
    show("change to missing folder", named(fn(DOS_CHANGE_DIRECTORY), "NOPE"));
    show("change to a file", named(fn(DOS_CHANGE_DIRECTORY), "INNER.TXT"));
    // The names below are relative to the table's folder, and SUB can't be removed while it is the
    // current one.
    show("change back up", named(fn(DOS_CHANGE_DIRECTORY), ".."), false);
    show("remove SUB, not empty", named(fn(DOS_REMOVE_DIRECTORY), "SUB"));
    show("delete SUB as a file", named(fn(DOS_DELETE_FILE), "SUB"));

    // DOS wants the old name at DS:DX and the new one at ES:DI, so the two need separate places in
    // the block.
    auto rename = [](const char* from, const char* to) {
        put_text(kName, from);
        put_text(kNewName, to);
        interrupt_registers r;
        r.ax = fn(DOS_RENAME_FILE);
        r.dx = kName;
        r.di = kNewName;
        r.ds = r.es = block;
        platform::interrupt_call(INT_DOS, r);
        return r;
    };
    show("rename ALPHA1.TXT to RENAMED.TXT", rename("ALPHA1.TXT", "RENAMED.TXT"), false);
    show("rename it again", rename("ALPHA1.TXT", "OTHER.TXT"));
    show("rename onto a file", rename("ALPHA2.TXT", "BETA.TXT"));
    // On one drive a rename may change the folder, which moves the file; SUB's listing then has
    // G.DAT with its 14 bytes.
    show("rename into SUB", rename("G.DAT", "SUB\\G.DAT"), false);
    show_find("*.*", 0);
    show_find("SUB\\*.*", 0);
    show("delete BETA.TXT", named(fn(DOS_DELETE_FILE), "BETA.TXT"), false);
    show("delete BETA.TXT again", named(fn(DOS_DELETE_FILE), "BETA.TXT"));
    // All that the cases above left behind except TEST.DAT, which dates_and_drive still needs. SUB
    // has to be empty before it can be removed.
    const char* leftovers[] = {"RENAMED.TXT", "ALPHA2.TXT", "NOEXT", "SUB\\INNER.TXT", "SUB\\G.DAT"};
    for (const char* name : leftovers) named(fn(DOS_DELETE_FILE), name);
    show("remove SUB", named(fn(DOS_REMOVE_DIRECTORY), "SUB"), false);
    show("remove SUB again", named(fn(DOS_REMOVE_DIRECTORY), "SUB"));
    show_find("*.*", DOS_ATTRIBUTE_DIRECTORY);
}

void dates_and_drive() {
    const uint16_t h = open_file("TEST.DAT", DOS_ACCESS_READ_WRITE);
    const interrupt_registers got = dos(fn(DOS_FILE_TIME, 0), h);
    // The year is in the top seven bits, counted from 1980, so 2020 is 40 there.
    console_printf("the file's date: %s\n", !got.carry && (got.dx >> 9) + 1980 >= 2020 ? "this decade or later" : "older");
    dos(fn(DOS_CLOSE_FILE), h);
    show("current drive", dos(fn(DOS_GET_DRIVE)));
    const interrupt_registers space = dos(fn(DOS_FREE_SPACE), 0, 0, 0);
    // This call reports a bad drive as 0xFFFF in AX and not through carry, so show() would not
    // notice it.
    console_printf("free space of C: answered: %s, %u bytes a sector\n", space.ax != 0xFFFF ? "yes" : "no", space.cx);
    // Drives are counted from 1 for A, which makes Q the 17th.
    const interrupt_registers none = dos(fn(DOS_FREE_SPACE), 0, 0, 17);
    console_printf("free space of Q: answered: %s\n", none.ax != 0xFFFF ? "yes" : "no");
    show("current directory of Q:", dos(fn(DOS_GET_DIRECTORY), 0, 0, 17));
    // The last file in the table's folder; main can remove the folder only once it is gone.
    show("delete TEST.DAT", named(fn(DOS_DELETE_FILE), "TEST.DAT"), false);
}

}  // namespace

int main() {
    interrupt_registers r;
    r.ax = fn(DOS_ALLOCATE_MEMORY);
    r.bx = kParagraphs;
    platform::interrupt_call(INT_DOS, r);
    if (r.carry) {
        console_printf("no DOS memory for the table\n");
        return 1;
    }
    // Every helper below addresses its names and data through this segment.
    block = r.ax;
    show("make the table's folder", named(fn(DOS_MAKE_DIRECTORY), "FTABLE"), false);
    show("change into it", named(fn(DOS_CHANGE_DIRECTORY), "FTABLE"), false);
    // The order matters: this leaves TEST.DAT with 30 bytes, the next three use it or list it, and
    // the last deletes it.
    files_and_positions();
    access_and_handles();
    folders_and_finding();
    dates_and_drive();
    // DOS refuses to remove the current folder, so the program leaves it first.
    show("change back to the root", named(fn(DOS_CHANGE_DIRECTORY), "\\"), false);
    show("remove the table's folder", named(fn(DOS_REMOVE_DIRECTORY), "FTABLE"), false);
    return 0;
}
