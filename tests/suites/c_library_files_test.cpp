// The C library's streams on the emulated DOS, on every target: buffered, so
// that a byte at a time is not a DOS call a byte; large reads and writes in
// the buffer's pieces; and what they write on the drive's folder.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <unistd.h>

#include "machine_fixture.h"

extern "C" {
// Left incomplete: the tests only pass the pointer from gfx13_fopen on to the other calls.
struct gfx13_stream;
gfx13_stream* gfx13_fopen(const char*, const char*);
int gfx13_fclose(gfx13_stream*);
int gfx13_fgetc(gfx13_stream*);
int gfx13_fputc(int, gfx13_stream*);
size_t gfx13_fread(void*, size_t, size_t, gfx13_stream*);
size_t gfx13_fwrite(const void*, size_t, size_t, gfx13_stream*);
}

namespace {

// Gives each test an empty host folder of its own as the emulated drive, so that a test can
// compare what DOS sees with what lies on the host.
class CLibraryFilesTest : public MachineTest {
protected:
    void SetUp() override {
        MachineTest::SetUp();
        // The process id and the test's name keep tests that run at the same time out of each
        // other's folders.
        folder_ = std::filesystem::temp_directory_path() /
                  ("gfx13_c_library_" + std::to_string(::getpid()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        m().dos.files.drive.set_folder(folder_.string());
    }
    void TearDown() override {
        MachineTest::TearDown();
        std::filesystem::remove_all(folder_);
    }

    // The DOS calls of one function (AH) made since tracing began.
    static int dos_calls(uint8_t function) {
        // Counts from the trace, so tracing must be on before the calls of interest. The count
        // runs over the whole trace, not since the last check.
        int n = 0;
        for (const emu::InterruptCall& call : m().trace.interrupts())
            if (call.number == INT_DOS && call.in.ah() == function) ++n;
        return n;
    }

    // Reads past the emulator, straight from the host; a file that cannot be opened gives an empty
    // string.
    std::string host_file(const char* name) const {
        std::ifstream in(folder_ / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    std::filesystem::path folder_;
};

TEST_F(CLibraryFilesTest, ByteAtATimeGoesThroughTheBuffer) {
    m().set_tracing(true, false);
    gfx13_stream* out = gfx13_fopen("BYTES.DAT", "wb");
    ASSERT_NE(out, nullptr);
    for (int i = 0; i < 2000; ++i) ASSERT_EQ(gfx13_fputc(i & 0xFF, out), i & 0xFF);
    // 2000 is 3 * 512 + 464: at most three full pieces may have gone out by now, and the last 464
    // bytes wait for gfx13_fclose, which makes the fourth call.
    EXPECT_LE(dos_calls(DOS_WRITE_HANDLE), 3) << "2000 bytes in 512-byte pieces, before the close";
    ASSERT_EQ(gfx13_fclose(out), 0);
    EXPECT_EQ(dos_calls(DOS_WRITE_HANDLE), 4);
    const std::string written = host_file("BYTES.DAT");
    ASSERT_EQ(written.size(), 2000u);
    for (int i = 0; i < 2000; ++i) ASSERT_EQ(uint8_t(written[size_t(i)]), uint8_t(i)) << i;

    // Opened in lower case on purpose: DOS names do not depend on case.
    gfx13_stream* in = gfx13_fopen("bytes.dat", "rb");
    ASSERT_NE(in, nullptr);
    int count = 0;
    // The data holds 0xFF bytes, first at 255. One returned as EOF would end the loop early, and
    // the count would show it.
    for (int c; (c = gfx13_fgetc(in)) != EOF; ++count) ASSERT_EQ(c, count & 0xFF);
    EXPECT_EQ(count, 2000);
    EXPECT_EQ(dos_calls(DOS_READ_FILE), 5) << "four buffers' worth, then the end of the file";
    EXPECT_EQ(gfx13_fclose(in), 0);
}

TEST_F(CLibraryFilesTest, LargeReadsAndWritesGoInTheTransferBuffersPieces) {
    std::string data(10000, '\0');
    // i * 13 alone repeats every 256 bytes; the added i >> 7 makes pieces differ, so one repeated
    // or swapped shows. Byte 0 is 0, byte 4096 is 32.
    for (size_t i = 0; i < data.size(); ++i) data[i] = char(i * 13 + (i >> 7));
    m().set_tracing(true, false);
    gfx13_stream* out = gfx13_fopen("LARGE.DAT", "w");
    ASSERT_EQ(gfx13_fwrite(data.data(), 1, data.size(), out), data.size());
    EXPECT_EQ(dos_calls(DOS_WRITE_HANDLE), 3) << "4096, 4096 and 1808 bytes";
    ASSERT_EQ(gfx13_fclose(out), 0);
    EXPECT_EQ(host_file("LARGE.DAT"), data);

    gfx13_stream* in = gfx13_fopen("LARGE.DAT", "r");
    std::string back(10000, '\0');
    EXPECT_EQ(gfx13_fread(back.data(), 1, back.size(), in), back.size());
    EXPECT_EQ(back, data);
    // The request is met after 4096, 4096 and 1808 bytes, so no fourth call looks for the end.
    EXPECT_EQ(dos_calls(DOS_READ_FILE), 3);
    EXPECT_EQ(gfx13_fclose(in), 0);
}

TEST_F(CLibraryFilesTest, WhatDosRefusesTheStreamsRefuse) {
    EXPECT_EQ(gfx13_fopen("MISSING.DAT", "r"), nullptr);
    EXPECT_EQ(gfx13_fopen("NOTDOS.TOOLONG", "w"), nullptr) << "a name DOS cannot hold is not made";
    EXPECT_FALSE(std::filesystem::exists(folder_ / "NOTDOS.TOOLONG"));
    // Made on the host directly, with 12 characters before the dot where DOS allows 8.
    std::ofstream(folder_ / "longfilename.txt") << "not on the drive";
    EXPECT_EQ(gfx13_fopen("longfilename.txt", "r"), nullptr);
    EXPECT_EQ(gfx13_fopen("/etc/passwd", "r"), nullptr) << "an absolute host path is a path on C:";
}

}  // namespace
