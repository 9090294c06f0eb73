// DOS's file services on the emulated PC's drive C:, what the shared table of
// tests/dos/twins/file_table.cpp cannot show beside DOSBox: the answers of DOS 5
// where DOSBox gives others, that nothing a program names leads out of the
// drive's folder, names DOS cannot hold, a full disk, a read-only folder, a
// file another process changes, and what the machine does not serve.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "emu/machine.h"
#include "pc/constants.h"

namespace {

namespace fs = std::filesystem;

constexpr uint16_t kSegment = 0x2000;  // the names and data, in DOS memory
// Offsets within kSegment. The tests that search put the DTA at 0x0800, between the new name and
// the data, so a name, a search result and file data never overlap.
constexpr uint16_t kName = 0x0000, kNewName = 0x0200, kData = 0x1000;

// A file that cannot be opened gives an empty string, the same as an empty file, so a test that
// must tell them apart asks fs::exists as well.
std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Opening truncates an existing file in place instead of replacing it, so a DOS handle already
// open on it sees the new contents. The shared-file test depends on this.
void spit(const fs::path& p, const std::string& text) {
    std::ofstream out(p, std::ios::binary);
    out << text;
}

// Every file and folder under `root`, with its contents, to compare before and after.
std::set<std::string> tree(const fs::path& root) {
    // A sorted set makes two snapshots comparable whatever order the host lists its folders in.
    std::set<std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(root, fs::directory_options::none)) {
        std::string line = e.path().lexically_relative(root).string();
        // The link test comes first because is_regular_file follows links. A link is recorded by
        // its target and not by the contents behind it, so retargeting or replacing one shows up
        // in the comparison.
        if (e.is_symlink()) line += " -> " + fs::read_symlink(e.path()).string();
        else if (e.is_regular_file()) line += " = " + slurp(e.path());
        out.insert(line);
    }
    return out;
}

// Drives the DOS services as a program would: the helpers put strings into emulated memory, load
// registers and raise INT 21h, and the tests then compare the answer with what is on the host's
// disk. Every test gets its own temporary folder and machine, while handles, the current directory
// and the DTA carry over from call to call within one test.
class DosFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the unique name over the X's, so the pattern has to be a writable array
        // and not a pointer to a literal.
        char pattern[] = "/tmp/gfx13-drive.XXXXXX";
        base_ = mkdtemp(pattern);
        drive_ = base_ / "drive";
        // The outside folder is a sibling of the drive's, so a name that climbed out would have
        // something to reach, and one snapshot of base_ covers both.
        outside_ = base_ / "outside";
        fs::create_directories(drive_);
        fs::create_directories(outside_);
        m.reset();
        m.console.echo_to_host(false);
        m.dos.files.drive.set_folder(drive_.string());
    }
    void TearDown() override {
        // Emptying a folder needs write and search permission on it, so the owner's rights are put
        // back before the removal.
        fs::permissions(drive_, fs::perms::owner_all, fs::perm_options::add);
        std::error_code ignored;
        // The overload with an error code does not throw, so a failed removal does not become a
        // failure of the test.
        fs::remove_all(base_, ignored);
    }

    // Stores size + 1 bytes: the loop runs one step past the text to add the zero that ends a DOS
    // name. With file data that zero lies behind the counted bytes and is not part of the write.
    void put(uint16_t offset, const std::string& text) {
        for (std::size_t i = 0; i <= text.size(); ++i)
            m.memory.store_real(kSegment, uint16_t(offset + i), 1, i < text.size() ? uint8_t(text[i]) : 0);
    }
    // Returns exactly count bytes, zeros included. Callers that want a zero-terminated name cut
    // the result with c_str().
    std::string get(uint16_t offset, unsigned count) {
        std::string out;
        for (unsigned i = 0; i < count; ++i) out += char(m.memory.load_real(kSegment, uint16_t(offset + i), 1));
        return out;
    }

    // Starts from fresh registers each time, so nothing leaks from one call's answer into the next
    // one's input. DS:DX addresses the name or data, ES:DI the new name of a rename, and DS:SI the
    // buffer for the current directory; the last two share kNewName.
    emu::Registers call(uint16_t ax, uint16_t bx = 0, uint16_t cx = 0, uint16_t dx = 0) {
        emu::Registers r;
        r.set_ax(ax);
        r.set_bx(bx);
        r.set_cx(cx);
        r.set_dx(dx);
        r.ds = r.es = kSegment;
        r.edi = kNewName;
        r.esi = kNewName;
        m.interrupt(INT_DOS, r);
        return r;
    }
    // CX carries the attributes for create, set attributes and find first. The name at kName is
    // overwritten by each use.
    emu::Registers named(uint16_t ax, const std::string& name, uint16_t cx = 0) {
        put(kName, name);
        return call(ax, 0, cx, kName);
    }
    // The error code of a call that must fail, or 0 when it did not.
    static uint16_t error(const emu::Registers& r) { return r.carry() ? r.ax() : 0; }

    // The access mode goes in AL. A failure is recorded but does not stop the test, and the value
    // returned is then the error code and not a handle.
    uint16_t open(const std::string& name, uint8_t access) {
        const emu::Registers r = named(uint16_t(DOS_OPEN_FILE << 8 | access), name);
        EXPECT_FALSE(r.carry()) << name << " error " << r.ax();
        return r.ax();
    }
    uint16_t create(const std::string& name) {
        const emu::Registers r = named(DOS_CREATE_FILE << 8, name);
        EXPECT_FALSE(r.carry()) << name << " error " << r.ax();
        return r.ax();
    }
    // Returns the registers unchecked, because the tests look at both the carry flag and the count
    // in AX: a full disk shows only in the count. The text must fit in the 16-bit count.
    emu::Registers write(uint16_t handle, const std::string& text) {
        put(kData, text);
        return call(DOS_WRITE_HANDLE << 8, handle, uint16_t(text.size()), kData);
    }
    // AX holds the number of bytes really read, so the result is shorter than count near the end
    // of the file and empty at or past it. The buffer is the one write() uses.
    std::string read(uint16_t handle, uint16_t count) {
        const emu::Registers r = call(DOS_READ_FILE << 8, handle, count, kData);
        EXPECT_FALSE(r.carry());
        return get(kData, r.ax());
    }
    void close(uint16_t handle) { EXPECT_FALSE(call(DOS_CLOSE_FILE << 8, handle).carry()); }
    // Both names must be in memory before the call, which points DX at the old one and DI at the
    // new one.
    emu::Registers rename(const std::string& from, const std::string& to) {
        put(kName, from);
        put(kNewName, to);
        return call(DOS_RENAME_FILE << 8, 0, 0, kName);
    }

    emu::Machine m;
    fs::path base_, drive_, outside_;
};

TEST_F(DosFilesTest, AnswersAsDos5WhereDosBoxAnswersOtherwise) {
    const uint16_t h = create("TEST.DAT");
    EXPECT_EQ(write(h, "0123456789").ax(), 10);
    // Seek origins run from 0 to 2, and so do the access modes of the next line, so 3 is the first
    // value out of range in both. Each has its own error code.
    EXPECT_EQ(error(call(DOS_SEEK << 8 | 3, h)), DOS_ERROR_INVALID_FUNCTION);
    EXPECT_EQ(error(named(DOS_OPEN_FILE << 8 | 3, "TEST.DAT")), DOS_ERROR_INVALID_ACCESS);
    EXPECT_EQ(error(rename("TEST.DAT", "D:\\TEST.DAT")), DOS_ERROR_NOT_SAME_DEVICE);

    // NUL reads as an empty file.
    const uint16_t nul = open("NUL", DOS_ACCESS_READ_WRITE);
    // Reaching the end is not an error: the carry flag stays clear and the count is 0.
    const emu::Registers nothing = call(DOS_READ_FILE << 8, nul, 10, kData);
    EXPECT_FALSE(nothing.carry());
    EXPECT_EQ(nothing.ax(), 0);
    close(nul);

    // A date set is the date got, and the host file's.
    const uint16_t time = 12 << 11 | 34 << 5 | 56 / 2, date = (2020 - 1980) << 9 | 5 << 5 | 6;
    // The time packs hours, minutes and two-second units into 5, 6 and 5 bits: 12:34:56 is 24576 +
    // 1088 + 28 = 0x645C. The date packs years since 1980, month and day: 6 May 2020 is 20480 +
    // 160 + 6 = 0x50A6.
    EXPECT_FALSE(call(DOS_FILE_TIME << 8 | 1, h, time, date).carry());
    const emu::Registers got = call(DOS_FILE_TIME << 8, h);
    EXPECT_EQ(got.cx(), time);
    EXPECT_EQ(got.dx(), date);
    // The host's time is looked at only after the close, so this also shows that closing a file
    // written earlier does not replace the date that was set.
    close(h);
    struct stat st;
    ASSERT_EQ(stat((drive_ / "TEST.DAT").c_str(), &st), 0);
    struct tm t;
    // DOS times carry no zone and stand for local time, so the host's time stamp is converted to
    // local time before the hour is compared.
    localtime_r(&st.st_mtime, &t);
    EXPECT_EQ(t.tm_year + 1900, 2020);
    EXPECT_EQ(t.tm_hour, 12);

    EXPECT_EQ(error(named(DOS_ATTRIBUTES << 8 | 1, "..", 0)), DOS_ERROR_ACCESS_DENIED);
    EXPECT_EQ(error(named(DOS_ATTRIBUTES << 8 | 1, "TEST.DAT", DOS_ATTRIBUTE_DIRECTORY)), DOS_ERROR_ACCESS_DENIED);
}

// Read-only is kept even for a host user whom the host lets write anything.
TEST_F(DosFilesTest, AReadOnlyFileIsReadAndNeitherWrittenNorDeleted) {
    const uint16_t h = create("RO.DAT");
    write(h, "keep me");
    close(h);
    // AL = 1 sets the attributes from CX; AL = 0, used next, reads them back into CX.
    EXPECT_FALSE(named(DOS_ATTRIBUTES << 8 | 1, "RO.DAT", DOS_ATTRIBUTE_READ_ONLY).carry());
    const emu::Registers attributes = named(DOS_ATTRIBUTES << 8, "ro.dat");
    EXPECT_FALSE(attributes.carry());
    // Masked, because other attribute bits may be set beside this one.
    EXPECT_EQ(attributes.cx() & DOS_ATTRIBUTE_READ_ONLY, DOS_ATTRIBUTE_READ_ONLY);
    EXPECT_EQ(error(named(DOS_OPEN_FILE << 8 | DOS_ACCESS_WRITE, "RO.DAT")), DOS_ERROR_ACCESS_DENIED);
    EXPECT_EQ(error(named(DOS_OPEN_FILE << 8 | DOS_ACCESS_READ_WRITE, "RO.DAT")), DOS_ERROR_ACCESS_DENIED);
    // Creating over an existing file would empty it, so the read-only attribute has to stop this
    // call as well as the opens for writing.
    EXPECT_EQ(error(named(DOS_CREATE_FILE << 8, "RO.DAT")), DOS_ERROR_ACCESS_DENIED);
    EXPECT_EQ(error(named(DOS_DELETE_FILE << 8, "RO.DAT")), DOS_ERROR_ACCESS_DENIED);
    const uint16_t r = open("RO.DAT", DOS_ACCESS_READ);
    EXPECT_EQ(read(r, 100), "keep me");
    close(r);
    EXPECT_EQ(slurp(drive_ / "RO.DAT"), "keep me");
    // A file created read-only is still open for writing on its handle.
    const emu::Registers made = named(DOS_CREATE_FILE << 8, "NEW.DAT", DOS_ATTRIBUTE_READ_ONLY);
    // An assertion, because after a failure AX would hold an error code that the next lines would
    // use as a handle.
    ASSERT_FALSE(made.carry());
    EXPECT_EQ(write(made.ax(), "abc").ax(), 3);
    close(made.ax());
    EXPECT_EQ(error(named(DOS_OPEN_FILE << 8 | DOS_ACCESS_WRITE, "NEW.DAT")), DOS_ERROR_ACCESS_DENIED);
    // Once the attribute is cleared the same delete succeeds, so it was the attribute that refused
    // it before.
    EXPECT_FALSE(named(DOS_ATTRIBUTES << 8 | 1, "RO.DAT", 0).carry());
    EXPECT_FALSE(named(DOS_DELETE_FILE << 8, "RO.DAT").carry());
    EXPECT_FALSE(fs::exists(drive_ / "RO.DAT"));
}

TEST_F(DosFilesTest, NamesAreDosNames) {
    // These files are made on the host, past DOS, so their names can have lower case, long parts
    // or two dots.
    spit(drive_ / "sprites.dat", "sheet");
    spit(drive_ / "longfilename.txt", "long");
    spit(drive_ / "two.dots.txt", "dots");
    spit(drive_ / "Mixed.Txt", "mixed");
    // Case does not matter in a lookup, and the calls below reach the same file with a drive
    // letter, a forward slash and a dot folder.
    const uint16_t h = open("SPRITES.DAT", DOS_ACCESS_READ);
    EXPECT_EQ(read(h, 100), "sheet");
    close(h);
    close(open("c:/Sprites.Dat", DOS_ACCESS_READ));
    close(open("\\.\\SPRITES.DAT", DOS_ACCESS_READ));
    // Host names DOS could not hold are not on the drive, and a name too long
    // is refused, never cut short to another file's.
    EXPECT_EQ(error(named(DOS_OPEN_FILE << 8, "longfilename.txt")), DOS_ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(error(named(DOS_OPEN_FILE << 8, "two.dots.txt")), DOS_ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(error(named(DOS_DELETE_FILE << 8, "longfilename.txt")), DOS_ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(error(named(DOS_MAKE_DIRECTORY << 8, "longfoldername")), DOS_ERROR_PATH_NOT_FOUND);
    EXPECT_EQ(error(rename("sprites.dat", "longfilename.dat")), DOS_ERROR_PATH_NOT_FOUND);
    // LONGFILE.TXT is what LONGFILENAME.TXT would become if its base were cut to eight characters.
    // A create that cut the name would empty this file, which the contents check further down
    // would notice.
    spit(drive_ / "LONGFILE.TXT", "other");
    EXPECT_EQ(error(named(DOS_CREATE_FILE << 8, "LONGFILENAME.TXT")), DOS_ERROR_PATH_NOT_FOUND);
    EXPECT_EQ(error(named(DOS_CREATE_FILE << 8, "NAME.LONG")), DOS_ERROR_PATH_NOT_FOUND);
    EXPECT_EQ(error(named(DOS_CREATE_FILE << 8, "BAD|NAME.TXT")), DOS_ERROR_PATH_NOT_FOUND);
    EXPECT_EQ(error(named(DOS_CREATE_FILE << 8, std::string(70, 'A'))), DOS_ERROR_PATH_NOT_FOUND);
    EXPECT_EQ(slurp(drive_ / "LONGFILE.TXT"), "other");
    EXPECT_EQ(slurp(drive_ / "longfilename.txt"), "long");
    // A path past DOS's 64 characters is refused as DOS refuses it.
    std::string deep;
    // Each pass makes one folder inside the last, so the parent exists already. Eight names of 7
    // characters with 7 separators come to 63, which still fits; the ninth folder would make 71.
    for (int i = 0; i < 8; ++i) {
        if (!deep.empty()) deep += '\\';
        deep += "FOLDER";
        deep += char('0' + i);
        EXPECT_FALSE(named(DOS_MAKE_DIRECTORY << 8, deep).carry()) << deep;
    }
    EXPECT_EQ(error(named(DOS_MAKE_DIRECTORY << 8, deep + "\\FOLDER9")), DOS_ERROR_PATH_NOT_FOUND);

    // Find lists each DOS name once, in upper case; a new file gets the
    // upper-case name the program gave.
    close(create("newfile.txt"));
    EXPECT_TRUE(fs::exists(drive_ / "NEWFILE.TXT"));
    put(0x0100, "");
    // Find writes its results to the DTA, so the address is set before the first search. The name
    // is at offset 0x1E and takes 13 bytes: eight characters, a dot, three more and the zero.
    EXPECT_FALSE(call(DOS_SET_DTA << 8, 0, 0, 0x0800).carry());
    std::set<std::string> found;
    for (emu::Registers r = named(DOS_FIND_FIRST << 8, "*.*"); !r.carry(); r = call(DOS_FIND_NEXT << 8))
        found.insert(get(0x0800 + 0x1E, 13).c_str());
    // FOLDER0 is missing because a search with attribute 0 leaves folders out. longfilename.txt
    // and two.dots.txt are missing because they are not DOS names.
    EXPECT_EQ(found, (std::set<std::string>{"LONGFILE.TXT", "MIXED.TXT", "NEWFILE.TXT", "SPRITES.DAT"}));
}

// Each way a name could lead out of the folder is refused, and nothing outside
// is read, written, made or removed.
TEST_F(DosFilesTest, NothingLeavesTheDrivesFolder) {
    spit(outside_ / "SECRET.TXT", "secret");
    spit(drive_ / "INSIDE.TXT", "inside");
    fs::create_directories(drive_ / "SUB");
    // The links cover a file outside, a folder outside, a target that does not exist yet, which a
    // create could bring into being, and a target inside the drive, which must go on working.
    fs::create_symlink(outside_ / "SECRET.TXT", drive_ / "LINK.TXT");
    fs::create_symlink(outside_, drive_ / "OUTDIR");
    fs::create_symlink(outside_ / "NOTYET.TXT", drive_ / "DANGLING.TXT");
    fs::create_symlink(drive_ / "INSIDE.TXT", drive_ / "INLINK.TXT");
    // Taken once the links are in place and compared at the end, so whatever the test creates in
    // between it must also remove.
    const std::set<std::string> before = tree(base_);
    const std::string absolute = (outside_ / "SECRET.TXT").string();

    // The function goes in AH and al beside it: the access mode for an open, or 1 to set
    // attributes. CX is 0 in every case.
    struct Case {
        const char* what;
        uint8_t function;
        uint8_t al;
        std::string name;
    };
    const std::vector<Case> cases = {
        {"open .. above the root", DOS_OPEN_FILE, 0, "..\\OUTSIDE\\SECRET.TXT"},
        {"open \\..\\.. above the root", DOS_OPEN_FILE, 0, "\\..\\..\\OUTSIDE\\SECRET.TXT"},
        {"open an absolute host path", DOS_OPEN_FILE, 0, absolute},
        {"open on another drive", DOS_OPEN_FILE, 0, "D:\\SECRET.TXT"},
        {"open A:", DOS_OPEN_FILE, 0, "A:SECRET.TXT"},
        {"open a link out", DOS_OPEN_FILE, 0, "LINK.TXT"},
        {"open a link out for writing", DOS_OPEN_FILE, 2, "LINK.TXT"},
        {"create over a link out", DOS_CREATE_FILE, 0, "LINK.TXT"},
        {"create through a dangling link", DOS_CREATE_FILE, 0, "DANGLING.TXT"},
        {"open through a folder link out", DOS_OPEN_FILE, 0, "OUTDIR\\SECRET.TXT"},
        {"create through a folder link out", DOS_CREATE_FILE, 0, "OUTDIR\\NEW.TXT"},
        {"delete a link out", DOS_DELETE_FILE, 0, "LINK.TXT"},
        {"delete through a folder link out", DOS_DELETE_FILE, 0, "OUTDIR\\SECRET.TXT"},
        {"delete an absolute host path", DOS_DELETE_FILE, 0, absolute},
        {"make a folder through a folder link out", DOS_MAKE_DIRECTORY, 0, "OUTDIR\\NEW"},
        {"remove the folder link out", DOS_REMOVE_DIRECTORY, 0, "OUTDIR"},
        {"change into the folder link out", DOS_CHANGE_DIRECTORY, 0, "OUTDIR"},
        {"attributes through a link out", DOS_ATTRIBUTES, 1, "LINK.TXT"},
        {"find through a folder link out", DOS_FIND_FIRST, 0, "OUTDIR\\*.*"},
        {"find on another drive", DOS_FIND_FIRST, 0, "D:\\*.*"},
    };
    // What matters is that the call fails, so any of several errors is accepted. They differ with
    // the function and with where the name is turned away.
    for (const Case& c : cases) {
        const emu::Registers r = named(uint16_t(c.function << 8 | c.al), c.name);
        EXPECT_TRUE(r.carry()) << c.what;
        const uint16_t e = r.ax();
        EXPECT_TRUE(e == DOS_ERROR_FILE_NOT_FOUND || e == DOS_ERROR_PATH_NOT_FOUND || e == DOS_ERROR_ACCESS_DENIED ||
                    e == DOS_ERROR_INVALID_DRIVE || e == DOS_ERROR_NO_MORE_FILES)
            << c.what << ": error " << e;
        // Should an open or create succeed after all, its handle is closed so that the later cases
        // do not run with it open.
        if (!r.carry()) call(DOS_CLOSE_FILE << 8, r.ax());
    }
    // Renames take two names and so do not fit the table. Both ends are tried: a new name outside
    // the drive, and an old name that is a link leading out.
    EXPECT_EQ(error(rename("INSIDE.TXT", "..\\OUTSIDE\\MOVED.TXT")), DOS_ERROR_PATH_NOT_FOUND);
    EXPECT_EQ(error(rename("INSIDE.TXT", "OUTDIR\\MOVED.TXT")), DOS_ERROR_PATH_NOT_FOUND);
    EXPECT_EQ(error(rename("LINK.TXT", "MINE.TXT")), DOS_ERROR_ACCESS_DENIED);
    EXPECT_EQ(error(rename("INSIDE.TXT", absolute)), DOS_ERROR_PATH_NOT_FOUND);

    // `..` at the root stays at the root.
    const uint16_t above = create("..\\..\\ABOVE.TXT");
    close(above);
    EXPECT_TRUE(fs::exists(drive_ / "ABOVE.TXT"));
    // Another spelling of the same root file. Deleting it also brings the folder back to the state
    // of the snapshot.
    EXPECT_FALSE(named(DOS_DELETE_FILE << 8, "\\..\\ABOVE.TXT").carry());
    EXPECT_FALSE(named(DOS_CHANGE_DIRECTORY << 8, "..\\..\\..").carry());
    // The buffer is filled first so that the check below proves the call wrote to it: the root is
    // reported as an empty string, and its zero must replace the j.
    put(kNewName, "junk");
    EXPECT_FALSE(call(DOS_GET_DIRECTORY << 8).carry());
    EXPECT_EQ(get(kNewName, 1), std::string(1, '\0'));
    // Goes into SUB, up to the root, stays there at the second .., and enters SUB again. The
    // reported path has neither a drive letter nor a leading backslash.
    EXPECT_FALSE(named(DOS_CHANGE_DIRECTORY << 8, "SUB\\..\\..\\SUB").carry());
    EXPECT_FALSE(call(DOS_GET_DIRECTORY << 8).carry());
    // The explicit length keeps the terminator in the expected string; without it the literal
    // would end after SUB.
    EXPECT_EQ(get(kNewName, 4), std::string("SUB\0", 4));
    // Back to the root, because the search and the open below use relative names.
    EXPECT_FALSE(named(DOS_CHANGE_DIRECTORY << 8, "\\").carry());

    // Find lists neither link out, and a link that stays inside works.
    EXPECT_FALSE(call(DOS_SET_DTA << 8, 0, 0, 0x0800).carry());
    std::set<std::string> found;
    // The directory attribute adds folders to the ordinary files and does not replace them, so SUB
    // is listed beside the two names of INSIDE.TXT.
    for (emu::Registers r = named(DOS_FIND_FIRST << 8, "*.*", DOS_ATTRIBUTE_DIRECTORY); !r.carry();
         r = call(DOS_FIND_NEXT << 8))
        found.insert(get(0x0800 + 0x1E, 13).c_str());
    EXPECT_EQ(found, (std::set<std::string>{"INLINK.TXT", "INSIDE.TXT", "SUB"}));
    const uint16_t in = open("INLINK.TXT", DOS_ACCESS_READ);
    EXPECT_EQ(read(in, 100), "inside");
    close(in);

    EXPECT_EQ(tree(base_), before);
}

TEST_F(DosFilesTest, DeviceNamesAreDevicesInEveryFolder) {
    fs::create_directories(drive_ / "SUB");
    // Upper and lower case, an extension and a leading folder make no difference: NUL.DAT and
    // SUB\NUL are still the device.
    for (const char* name : {"CON", "nul", "NUL.DAT", "PRN", "AUX.TXT", "CLOCK$", "COM1", "LPT3.X", "SUB\\NUL",
                             "C:\\SUB\\prn.txt"}) {
        const emu::Registers r = named(DOS_CREATE_FILE << 8, name);
        ASSERT_FALSE(r.carry()) << name;
        // A successful create alone would not tell a device from a file, so the handle's device
        // bit is checked too.
        const emu::Registers info = call(DOS_IOCTL << 8 | DOS_IOCTL_DEVICE_INFORMATION, r.ax());
        EXPECT_TRUE(info.dx() & DOS_DEVICE_INFO_IS_DEVICE) << name;
        close(r.ax());
    }
    const uint16_t nul = open("NUL", DOS_ACCESS_WRITE);
    // NUL reports all four bytes as written although it keeps none of them.
    EXPECT_EQ(write(nul, "gone").ax(), 4);
    close(nul);
    // Only the folder made at the start is there, so none of the creates above left a host file
    // with a device's name.
    EXPECT_EQ(tree(drive_), (std::set<std::string>{"SUB"}));
    EXPECT_EQ(error(named(DOS_DELETE_FILE << 8, "NUL")), DOS_ERROR_ACCESS_DENIED);
    EXPECT_EQ(error(named(DOS_MAKE_DIRECTORY << 8, "CON")), DOS_ERROR_ACCESS_DENIED);
    // What a program writes to CON is its standard output.
    const uint16_t con = open("CON", DOS_ACCESS_WRITE);
    write(con, "to the console");
    close(con);
    // Looks in the emulated screen's text, since SetUp turned the echo to the host off.
    EXPECT_NE(m.console.screen().find("to the console"), std::string::npos);
}

TEST_F(DosFilesTest, WhatIsWrittenIsOnDiskAtOnce) {
    const uint16_t h = create("SCORES.DAT");
    EXPECT_EQ(write(h, "first").ax(), 5);
    // Read through the host while the DOS handle is still open, so data held back until the close
    // would fail here.
    EXPECT_EQ(slurp(drive_ / "SCORES.DAT"), "first");
    close(h);
    EXPECT_EQ(slurp(drive_ / "SCORES.DAT"), "first");
}

TEST_F(DosFilesTest, AFileChangedByAnotherProcessReadsAsItIsNow) {
    spit(drive_ / "SHARED.DAT", "0123456789");
    const uint16_t h = open("SHARED.DAT", DOS_ACCESS_READ_WRITE);
    EXPECT_EQ(read(h, 4), "0123");
    spit(drive_ / "SHARED.DAT", "abcdefghijklmnop");  // rewritten in place, longer
    // The position stays at 4 from the first read, and the bytes from there on are now efgh. Data
    // kept from before the rewrite would have given 4567.
    EXPECT_EQ(read(h, 4), "efgh");
    // The position is 8 by now and the file only 6 bytes long. Reading past the end gives no bytes
    // and no error.
    EXPECT_EQ(truncate((drive_ / "SHARED.DAT").c_str(), 6), 0);  // cut short under the position
    EXPECT_EQ(read(h, 4), "");
    // An offset of 0 from the end returns the length, so the new size of 6 is seen through the old
    // handle.
    const emu::Registers end = call(DOS_SEEK << 8 | DOS_SEEK_END, h);
    EXPECT_EQ(end.ax(), 6);
    // Removed by the other process: the open file is still read and written,
    // as on the host; a new open finds no file.
    fs::remove(drive_ / "SHARED.DAT");
    EXPECT_FALSE(call(DOS_SEEK << 8, h).carry());
    // Ten bytes are asked for and the six that are left come back, through a file that no longer
    // has a name.
    EXPECT_EQ(read(h, 10), "abcdef");
    EXPECT_EQ(error(named(DOS_OPEN_FILE << 8, "SHARED.DAT")), DOS_ERROR_FILE_NOT_FOUND);
    close(h);
    EXPECT_EQ(error(named(DOS_OPEN_FILE << 8, "MISSING.DAT")), DOS_ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(error(named(DOS_DELETE_FILE << 8, "MISSING.DAT")), DOS_ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(error(rename("MISSING.DAT", "OTHER.DAT")), DOS_ERROR_FILE_NOT_FOUND);
}

// A small file system of its own for the drive: tmpfs, which needs the
// superuser; without it the case is skipped and says why.
class SmallDiskTest : public DosFilesTest {
protected:
    // The base class goes first because drive_ must exist to be mounted on. The skip leaves this
    // function before mounted_ is set, and TearDown then has nothing to unmount.
    void SetUp() override {
        DosFilesTest::SetUp();
        if (geteuid() != 0 || mount("tmpfs", drive_.c_str(), "tmpfs", 0, "size=64k") != 0)
            GTEST_SKIP() << "mounting a small tmpfs needs the superuser";
        mounted_ = true;
    }
    void TearDown() override {
        // Unmounted before the base class removes the folder, which cannot be deleted while it is
        // a mount point. MNT_DETACH works even if a failed test left a file open there.
        if (mounted_) umount2(drive_.c_str(), MNT_DETACH);
        DosFilesTest::TearDown();
    }
    bool mounted_ = false;
};

TEST_F(SmallDiskTest, AFullDiskWritesLessAndLosesNothingWritten) {
    const uint16_t keep = create("KEEP.DAT");
    write(keep, "precious");
    close(keep);
    const uint16_t h = create("BIG.DAT");
    // Two blocks of 32768 bytes equal the whole 64 KiB disk, and KEEP.DAT already takes some of
    // it, so the second write must fall short. The limit of eight only ends the loop if no write
    // ever does.
    const std::string block(32768, 'x');
    unsigned total = 0;
    bool short_write = false;
    for (int i = 0; i < 8 && !short_write; ++i) {
        const emu::Registers r = write(h, block);
        EXPECT_FALSE(r.carry()) << "DOS tells a full disk by the count, not by an error";
        total += r.ax();
        short_write = r.ax() < block.size();
    }
    EXPECT_TRUE(short_write);
    close(h);
    // The counts that DOS returned add up to the size on the host, so each byte reported as
    // written is there, those of the short write included.
    EXPECT_EQ(fs::file_size(drive_ / "BIG.DAT"), total);
    EXPECT_EQ(slurp(drive_ / "KEEP.DAT"), "precious");
    const emu::Registers space = call(DOS_FREE_SPACE << 8);
    // 0xFFFF in AX is how this function reports an invalid drive; otherwise BX holds the number of
    // free clusters.
    EXPECT_NE(space.ax(), 0xFFFF);
    EXPECT_EQ(space.bx(), 0) << "no free cluster";
}

TEST_F(SmallDiskTest, AReadOnlyFolderRefusesWritesAndStillReads) {
    const uint16_t h = create("KEEP.DAT");
    write(h, "precious");
    close(h);
    // A read-only mount refuses even the superuser, whom folder permissions would not stop and as
    // whom this test must run. The file is closed first, because Linux will not remount read-only
    // while a file is open for writing.
    ASSERT_EQ(mount("tmpfs", drive_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, "size=64k"), 0);
    EXPECT_EQ(error(named(DOS_CREATE_FILE << 8, "NEW.DAT")), DOS_ERROR_ACCESS_DENIED);
    // Unlike NEW.DAT this file exists, so the create would have to empty it; the read at the end
    // shows that it did not.
    EXPECT_EQ(error(named(DOS_CREATE_FILE << 8, "KEEP.DAT")), DOS_ERROR_ACCESS_DENIED);
    EXPECT_EQ(error(named(DOS_OPEN_FILE << 8 | DOS_ACCESS_WRITE, "KEEP.DAT")), DOS_ERROR_ACCESS_DENIED);
    EXPECT_EQ(error(named(DOS_DELETE_FILE << 8, "KEEP.DAT")), DOS_ERROR_ACCESS_DENIED);
    EXPECT_EQ(error(named(DOS_MAKE_DIRECTORY << 8, "SUB")), DOS_ERROR_ACCESS_DENIED);
    EXPECT_EQ(error(rename("KEEP.DAT", "MOVED.DAT")), DOS_ERROR_ACCESS_DENIED);
    const uint16_t r = open("KEEP.DAT", DOS_ACCESS_READ);
    EXPECT_EQ(read(r, 100), "precious");
    close(r);
}

// Functions this PC does not serve, on every interrupt it knows: each answers
// as the real service answers a function it does not have, and is told once.
TEST(UnservedTest, EachAnswersAsTheRealServiceAndIsToldOnce) {
    emu::Machine m;
    m.console.echo_to_host(false);
    struct Case {
        uint8_t interrupt;
        uint16_t ax;
        bool carry;       // the carry flag after
        uint16_t ax_after;
        const char* told;
    };
    // DOS and DPMI answer with the carry flag and an error code in AX, while the other services
    // leave the registers as they were. The message gives the whole of AX where AL selects a
    // subfunction, and AH alone elsewhere.
    const std::vector<Case> cases = {
        {INT_DOS, 0x5C00, true, DOS_ERROR_INVALID_FUNCTION, "int 21h AH=5Ch is not emulated"},
        {INT_DOS, 0x6C00, true, DOS_ERROR_INVALID_FUNCTION, "int 21h AH=6Ch is not emulated"},
        {INT_DOS, 0x4401, true, DOS_ERROR_INVALID_FUNCTION, "int 21h AX=4401h is not emulated"},
        {INT_VIDEO_BIOS, 0x0C05, false, 0x0C05, "int 10h AH=0Ch is not emulated"},
        {INT_VIDEO_BIOS, 0x1100, false, 0x1100, "int 10h AX=1100h is not emulated"},
        {INT_KEYBOARD, 0x0300, false, 0x0300, "int 16h AH=03h is not emulated"},
        {INT_MOUSE, 0x0004, false, 0x0004, "int 33h AX=0004h is not emulated"},
        {INT_DPMI, 0x0400, true, DPMI_ERROR_UNSUPPORTED_FUNCTION, "int 31h AX=0400h is not emulated"},
        {0x15, 0x8800, false, 0x8800, "int 15h AH=88h is not emulated"},
        {0x1A, 0x0000, false, 0x0000, "int 1Ah AH=00h is not emulated"},
        {INT_MULTIPLEX, 0x1687, false, 0x1687, "int 2Fh AH=16h is not emulated"},
    };
    for (const Case& c : cases) {
        // The second pass makes the same call on the same machine: the answer must be the same,
        // but nothing may be printed again.
        for (int time = 0; time < 2; ++time) {
            emu::Registers r;
            r.set_ax(c.ax);
            // A marker that must come back unchanged, as an unserved call may alter no more than
            // AX and the carry flag.
            r.set_bx(0x1234);
            ::testing::internal::CaptureStderr();
            m.interrupt(c.interrupt, r);
            const std::string said = ::testing::internal::GetCapturedStderr();
            EXPECT_EQ(r.carry(), c.carry) << c.told;
            EXPECT_EQ(r.ax(), c.ax_after) << c.told;
            EXPECT_EQ(r.bx(), 0x1234) << c.told;
            // The whole captured text is compared, so an extra line fails as surely as a missing
            // one.
            EXPECT_EQ(said, time == 0 ? "emulated PC: " + std::string(c.told) + "\n" : "") << c.told;
        }
        EXPECT_EQ(m.unserved.told().count(c.told), 1u);
    }
    // A served function tells nothing; the hardware interrupts' vectors are
    // not a program's calls.
    emu::Registers r;
    r.set_ax(DOS_GET_DATE << 8);
    ::testing::internal::CaptureStderr();
    m.interrupt(INT_DOS, r);
    r.set_ax(0);
    // A hardware interrupt's vector raised by hand must also stay silent, although it is no
    // service that a program calls.
    m.interrupt(MASTER_IRQ_VECTOR, r);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

TEST(DosDeathTest, TheProgramsEndThroughDosIsTheHostProgramsEnd) {
    // The block runs in a child process, so its end does not take the test program along. The exit
    // code comes from AL. Status 100 is reached only if the interrupt returns, and then it does
    // not match.
    EXPECT_EXIT(
        {
            emu::Machine m;
            emu::Registers r;
            r.set_ax(DOS_EXIT << 8 | 7);
            m.interrupt(INT_DOS, r);
            std::_Exit(100);
        },
        ::testing::ExitedWithCode(7), "");
    // This older call carries no exit code, so the program ends with 0.
    EXPECT_EXIT(
        {
            emu::Machine m;
            emu::Registers r;
            r.set_ax(DOS_TERMINATE_PROGRAM << 8);
            m.interrupt(INT_DOS, r);
            std::_Exit(100);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(DosVectorsTest, SetAndGetThroughDos) {
    emu::Machine m;
    emu::Registers set;
    // AL names the vector and DS:DX the handler; the get below answers in ES:BX. Both ways are
    // compared with the machine's own table, so a set and a get that were wrong in the same way
    // would still be noticed.
    set.set_ax(DOS_SET_VECTOR << 8 | 0x60);
    set.ds = 0x1234;
    set.set_dx(0x5678);
    m.interrupt(INT_DOS, set);
    emu::Registers get;
    get.set_ax(DOS_GET_VECTOR << 8 | 0x60);
    m.interrupt(INT_DOS, get);
    EXPECT_EQ(get.es, 0x1234);
    EXPECT_EQ(get.bx(), 0x5678);
    EXPECT_EQ(m.vectors.vector(0x60), (emu::FarPointer{0x1234, 0x5678}));
    // Nothing in this test sets the vector of INT 21h, so a new machine must already point it at
    // its own DOS entry.
    get.set_ax(DOS_GET_VECTOR << 8 | INT_DOS);
    m.interrupt(INT_DOS, get);
    EXPECT_EQ((emu::FarPointer{get.es, get.bx()}), emu::Dos::kEntry);
}

TEST(UnservedDeathTest, StrictStopsTheProgramThere) {
    EXPECT_EXIT(
        {
            setenv("GFX13_STRICT", "1", 1);
            emu::Machine m;
            emu::Registers r;
            r.set_ax(0x5C00);
            m.interrupt(INT_DOS, r);
            std::exit(0);
        },
        ::testing::ExitedWithCode(3), "emulated PC: int 21h AH=5Ch is not emulated");
}

}  // namespace
