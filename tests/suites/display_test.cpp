// The display's parts that need no window: colours, pictures, PNG files,
// scaling and letterbox, the pointer, the cursor, the font and text screen,
// the settings, and the meeting of the program's and the window's threads.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <thread>

#include "display/colour.h"
#include "display/cursor.h"
#include "display/escaped.h"
#include "display/handover.h"
#include "display/session.h"
#include "display/numbered_name.h"
#include "display/picture.h"
#include "display/png_file.h"
#include "display/pointer.h"
#include "emu/bios/psf_font.h"
#include "display/render.h"
#include "display/scaling.h"
#include "display/settings.h"
#include "display/text_screen.h"
#include "emu/machine.h"
#include "pc/constants.h"
#include "png_reader.h"

namespace {

namespace fs = std::filesystem;
using namespace display;
using emu::Font;
using emu::load_console_font;
using emu::load_psf;
using emu::parse_psf;
using emu::DacColour;

// A fresh folder per test, removed afterwards.
class TempDir {
public:
    TempDir() {
        std::string t = (fs::temp_directory_path() / "gfx13-display-XXXXXX").string();
        path_ = mkdtemp(t.data());
    }
    ~TempDir() { fs::remove_all(path_); }
    std::string operator/(const std::string& name) const { return (path_ / name).string(); }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(path_)) out.push_back(e.path().filename().string());
        std::sort(out.begin(), out.end());
        return out;
    }

private:
    fs::path path_;
};

void set_mode(emu::Machine& m, uint16_t ax) {
    emu::Registers r;
    r.set_ax(ax);
    m.interrupt(INT_VIDEO_BIOS, r);
}

uint8_t* frame_of(emu::Machine& m) { return m.memory.bytes() + VIDEO_LINEAR_BASE; }

// ---- colours -------------------------------------------------------------

TEST(ScreenColour, SixBitDacLevelsSpreadEvenlyOverEightBits) {
    EXPECT_EQ(screen_level(0), 0);
    EXPECT_EQ(screen_level(63), 255);
    for (unsigned v = 0; v < 64; ++v) {
        EXPECT_LE(std::abs(screen_level(uint8_t(v)) - v * 255.0 / 63), 1.0) << v;
        if (v) {
            EXPECT_GT(screen_level(uint8_t(v)), screen_level(uint8_t(v - 1))) << v;
        }
    }
    EXPECT_EQ(screen_colour({63, 32, 1}), (Rgb{255, 130, 4}));
}

// ---- pictures and PNG files ------------------------------------------------

class PictureTest : public ::testing::Test {
protected:
    void SetUp() override {
        m.console.echo_to_host(false);
        set_mode(m, VIDEO_SET_MODE_13H);
        for (unsigned i = 0; i < 64000; ++i) frame_of(m)[i] = uint8_t(i * 7 + i / 320);
        for (unsigned reg = 0; reg < 256; ++reg)
            m.dac.set_colour(uint8_t(reg), {uint8_t(reg & 63), uint8_t((reg * 5) & 63), uint8_t((255 - reg) & 63)});
    }
    emu::Machine m;
};

TEST_F(PictureTest, EachIndexShowsTheDacRegisterItPicksThroughThePixelMask) {
    for (uint8_t mask : {uint8_t(0xFF), uint8_t(0x0F), uint8_t(0x00), uint8_t(0xA5)}) {
        m.ports.out(PORT_DAC_PIXEL_MASK, mask);
        const Picture p = mode13h_picture(m);
        ASSERT_EQ(p.indices.size(), 64000u);
        const std::vector<DacColour> shown = m.display();
        const std::vector<Rgb> rgb = p.rgb();
        for (unsigned i = 0; i < 64000; i += 97) {
            EXPECT_EQ(p.indices[i], frame_of(m)[i]);
            EXPECT_EQ(p.colours[p.indices[i]], shown[i]) << "mask " << int(mask) << " pixel " << i;
            EXPECT_EQ(rgb[i], screen_colour(shown[i])) << i;
        }
    }
}

TEST_F(PictureTest, PngHoldsTheFrameAsIndicesAndTheDacAsItsPalette) {
    TempDir dir;
    m.ports.out(PORT_DAC_PIXEL_MASK, 0x3F);
    const Picture p = mode13h_picture(m);
    std::string error;
    ASSERT_TRUE(write_png(dir / "shot.png", p, error)) << error;
    EXPECT_EQ(dir.names(), std::vector<std::string>{"shot.png"});  // nothing left beside it

    const DecodedPng d = read_png(dir / "shot.png");
    ASSERT_TRUE(d.ok);
    EXPECT_EQ(d.width, 320u);
    EXPECT_EQ(d.height, 200u);
    EXPECT_EQ(d.colour_type, PNG_COLOR_TYPE_PALETTE);
    EXPECT_EQ(d.bit_depth, 8);
    EXPECT_EQ(d.indices, p.indices);
    ASSERT_EQ(d.palette.size(), 256u);
    for (unsigned i = 0; i < 256; ++i) {
        const Rgb c = screen_colour(m.dac.colour(uint8_t(i & 0x3F)));
        EXPECT_EQ(d.palette[i].red, c.red) << i;
        EXPECT_EQ(d.palette[i].green, c.green) << i;
        EXPECT_EQ(d.palette[i].blue, c.blue) << i;
    }
}

TEST_F(PictureTest, AShotThatCannotBeWrittenSaysWhyAndLeavesNothingBehind) {
    TempDir dir;
    fs::create_directory(dir / "a-folder");
    const Picture p = mode13h_picture(m);
    struct Case { std::string path; };
    const Case cases[] = {{dir / "no-such-folder/shot.png"}, {dir / "a-folder"}};
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(write_png(c.path, p, error)) << c.path;
        EXPECT_NE(error.find(c.path), std::string::npos) << error;
    }
    EXPECT_EQ(dir.names(), std::vector<std::string>{"a-folder"});
    EXPECT_TRUE(fs::is_directory(dir / "a-folder"));
    std::string error;
    EXPECT_FALSE(write_png(dir / "empty.png", Picture{}, error));
}

// The names a shot may be given, each as it is on the disk before the shot.
// A refused name is left exactly as it was, and nothing is left beside it.
TEST_F(PictureTest, AShotNameIsWrittenOnlyWhereARegularFileMayBe) {
    const Picture p = mode13h_picture(m);
    enum class Expect { written, refused };
    struct Case {
        const char* what;
        std::function<void(const TempDir&)> make;  // makes "shot.png"
        Expect expect;
        const char* reason;
    };
    const Case cases[] = {
        {"new file", [](const TempDir&) {}, Expect::written, ""},
        {"pipe", [](const TempDir& d) { ASSERT_EQ(mkfifo((d / "shot.png").c_str(), 0644), 0); }, Expect::refused,
         "not a regular file"},
        {"link to a device",
         [](const TempDir& d) { fs::create_symlink("/dev/null", d / "shot.png"); }, Expect::refused,
         "not a regular file"},
        {"link to a folder",
         [](const TempDir& d) {
             fs::create_directory(d / "sub");
             fs::create_symlink(d / "sub", d / "shot.png");
         },
         Expect::refused, "not a regular file"},
        {"link to nothing", [](const TempDir& d) { fs::create_symlink(d / "gone.png", d / "shot.png"); },
         Expect::refused, "a symbolic link to nothing"},
    };
    for (const Case& c : cases) {
        TempDir dir;
        c.make(dir);
        const std::vector<std::string> before = dir.names();
        std::string error;
        const bool ok = write_png(dir / "shot.png", p, error);
        if (c.expect == Expect::written) {
            EXPECT_TRUE(ok) << c.what << ": " << error;
            EXPECT_TRUE(read_png(dir / "shot.png").ok) << c.what;
        } else {
            EXPECT_FALSE(ok) << c.what;
            EXPECT_NE(error.find(dir / "shot.png"), std::string::npos) << c.what << ": " << error;
            EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
            EXPECT_EQ(dir.names(), before) << c.what;
        }
    }
}

// As root (as in CI containers) a device node can be named too: it stays one.
TEST_F(PictureTest, ADeviceNodeNamedAsTheShotStaysOne) {
    TempDir dir;
    if (mknod((dir / "shot.png").c_str(), S_IFCHR | 0644, makedev(1, 3)) != 0)
        GTEST_SKIP() << "cannot make a device node here: " << std::strerror(errno);
    std::string error;
    EXPECT_FALSE(write_png(dir / "shot.png", mode13h_picture(m), error));
    EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
    struct stat st;
    ASSERT_EQ(lstat((dir / "shot.png").c_str(), &st), 0);
    EXPECT_TRUE(S_ISCHR(st.st_mode));
}

TEST_F(PictureTest, ALinkIsWrittenThroughAndKeptAndAFileKeepsItsMode) {
    TempDir dir;
    fs::create_directory(dir / "pictures");
    std::fclose(std::fopen((dir / "pictures/latest.png").c_str(), "w"));
    ASSERT_EQ(chmod((dir / "pictures/latest.png").c_str(), 0600), 0);
    fs::create_symlink("pictures/latest.png", dir / "shot.png");
    std::string error;
    ASSERT_TRUE(write_png(dir / "shot.png", mode13h_picture(m), error)) << error;
    EXPECT_TRUE(fs::is_symlink(dir / "shot.png"));
    EXPECT_TRUE(read_png(dir / "pictures/latest.png").ok);
    struct stat st;
    ASSERT_EQ(stat((dir / "pictures/latest.png").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    EXPECT_EQ(dir.names(), (std::vector<std::string>{"pictures", "shot.png"}));
    EXPECT_EQ(fs::directory_iterator(dir / "pictures")->path().filename(), "latest.png");
}

// An existing shot is written as a shell's redirect would write it: a file
// the user may not write is refused and left as it was; a file with another
// name (a hard link) is written in place, so that both names show the new
// picture; a set-id bit is never carried onto the picture. Each shot is
// written by a child process as an ordinary user (root, who may write any
// file, writes as "nobody", the files made that user's).
TEST_F(PictureTest, AnExistingShotIsWrittenAsARedirectWouldWriteIt) {
    const Picture p = mode13h_picture(m);
    struct Case {
        const char* what;
        mode_t mode;       // of the existing shot.png
        bool hard_link;    // "other.png" is a second name of it
        bool written;
        mode_t mode_after;  // when written
    };
    const Case cases[] = {
        {"plain file", 0640, false, true, 0640},
        {"read-only file", 0444, false, false, 0},
        {"hard link", 0644, true, true, 0644},
        {"read-only hard link", 0444, true, false, 0},
        {"set-user-id file", 04755, false, true, 0755},
        {"set-group-id file", 02775, false, true, 0775},
        {"set-id hard link", 06755, true, true, 0755},
    };
    constexpr uid_t kNobody = 65534;
    const bool root = geteuid() == 0;
    for (const Case& c : cases) {
        TempDir dir;
        const std::string shot = dir / "shot.png";
        {
            std::FILE* f = std::fopen(shot.c_str(), "w");
            ASSERT_NE(f, nullptr);
            std::fputs("old picture", f);
            std::fclose(f);
        }
        if (c.hard_link) {
            ASSERT_EQ(link(shot.c_str(), (dir / "other.png").c_str()), 0) << c.what;
        }
        if (root) {
            ASSERT_EQ(chown((dir / "").c_str(), kNobody, kNobody), 0);
            ASSERT_EQ(chown(shot.c_str(), kNobody, kNobody), 0);
        }
        ASSERT_EQ(chmod(shot.c_str(), c.mode), 0) << c.what;
        struct stat before {};
        ASSERT_EQ(stat(shot.c_str(), &before), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            if (root && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) _exit(9);
            std::string error;
            if (write_png(shot, p, error)) _exit(0);
            _exit(error.find("Permission denied") != std::string::npos ? 1 : 2);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status)) << c.what;
        EXPECT_EQ(WEXITSTATUS(status), c.written ? 0 : 1) << c.what;
        struct stat after {};
        ASSERT_EQ(stat(shot.c_str(), &after), 0) << c.what;
        if (!c.written) {
            EXPECT_EQ(after.st_ino, before.st_ino) << c.what;
            EXPECT_EQ(after.st_size, before.st_size) << c.what;
            EXPECT_EQ(after.st_mode & 07777, c.mode) << c.what;
            continue;
        }
        EXPECT_TRUE(read_png(shot).ok) << c.what;
        EXPECT_EQ(after.st_mode & 07777, c.mode_after) << c.what;
        if (c.hard_link) {
            EXPECT_EQ(after.st_ino, before.st_ino) << c.what;
            EXPECT_EQ(after.st_nlink, 2u) << c.what;
            EXPECT_TRUE(read_png(dir / "other.png").ok) << c.what;
        }
        const std::vector<std::string> expected_names =
            c.hard_link ? std::vector<std::string>{"other.png", "shot.png"} : std::vector<std::string>{"shot.png"};
        EXPECT_EQ(dir.names(), expected_names) << c.what;
    }
}

// The names a replacing writer removes beside the shot are only those a
// writer made and whose writer is gone; every other name stays, however
// much it looks like one.
TEST_F(PictureTest, AShotRemovesOnlyTheHiddenNamesOfGoneWriters) {
    TempDir dir;
    const Picture p = mode13h_picture(m);
    std::string error;
    ASSERT_TRUE(write_png(dir / "shot.png", p, error)) << error;
    char own[64], reused[64];
    const unsigned long long start = process_start_time(getpid());
    ASSERT_NE(start, 0u);
    std::snprintf(own, sizeof own, ".gfx13-%x-%llx-7.part", unsigned(getpid()), start);
    std::snprintf(reused, sizeof reused, ".gfx13-%x-%llx-7.part", unsigned(getpid()), start + 1);
    struct Name {
        std::string name;
        bool removed;
    };
    const Name names[] = {
        {".gfx13-beef-notes.txt", false},          // a user's file
        {".gfx13-7ffffffe-1-0.part", true},         // a writer that is gone
        {".gfx13-7ffffffe-1-0.part.txt", false},    // not the form
        {".gfx13-7ffffffe-1-0", false},             // the form without its suffix
        {".gfx13-7FFFFFFE-1-0.part", false},        // digits a writer never writes
        {own, false},                               // this live writer's own
        {reused, true},                             // its id, another start: that writer is gone
    };
    for (const Name& n : names) {
        std::FILE* f = std::fopen((dir / n.name).c_str(), "w");
        ASSERT_NE(f, nullptr) << n.name;
        std::fclose(f);
    }
    ASSERT_TRUE(write_png(dir / "shot.png", p, error)) << error;
    for (const Name& n : names) EXPECT_EQ(fs::exists(dir / n.name), !n.removed) << n.name;
}

TEST_F(PictureTest, ANameAsLongAsTheFileSystemTakesIsWritten) {
    TempDir dir;
    const long longest = pathconf((dir / "").c_str(), _PC_NAME_MAX);
    ASSERT_GT(longest, 4);
    const std::string name = std::string(size_t(longest) - 4, 'n') + ".png";
    std::string error;
    ASSERT_TRUE(write_png(dir / name, mode13h_picture(m), error)) << error;
    EXPECT_EQ(dir.names(), std::vector<std::string>{name});
}

// A program killed while it writes its shot leaves the old shot or the new
// one, never a part of one; a temporary name is left only by a kill in the
// moment of the rename, and the next shot into the folder removes it.
TEST_F(PictureTest, AProgramKilledWhileWritingLeavesNothingBehind) {
    TempDir dir;
    const Picture p = mode13h_picture(m);
    const std::string path = dir / "shot.png";
    for (int kill_number = 0; kill_number < 30; ++kill_number) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            std::string error;
            for (;;) write_png(path, p, error);
        }
        usleep(useconds_t(2000 + 1000 * (kill_number % 7)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        if (fs::exists(path)) {
            EXPECT_TRUE(read_png(path).ok) << "after kill " << kill_number;
        }
        std::string error;
        ASSERT_TRUE(write_png(path, p, error)) << error;  // the next run
        EXPECT_EQ(dir.names(), std::vector<std::string>{"shot.png"}) << "after kill " << kill_number;
    }
}

TEST_F(PictureTest, F12TakesTheFirstFreeNumberAndNeverOverwrites) {
    TempDir dir;
    const std::string folder = (dir / "").substr(0, (dir / "").size() - 1);
    const Picture p = mode13h_picture(m);
    for (const char* taken : {"gfx13-0001.png", "gfx13-0002.png", "gfx13-0004.png"}) {
        std::FILE* f = std::fopen((dir / taken).c_str(), "w");
        std::fputs("mine", f);
        std::fclose(f);
    }
    std::string saved, error;
    ASSERT_TRUE(save_numbered_png(folder, p, saved, error)) << error;
    EXPECT_EQ(saved, dir / "gfx13-0003.png");
    ASSERT_TRUE(save_numbered_png(folder, p, saved, error)) << error;
    EXPECT_EQ(saved, dir / "gfx13-0005.png");
    for (const char* taken : {"gfx13-0001.png", "gfx13-0002.png", "gfx13-0004.png"})
        EXPECT_EQ(fs::file_size(dir / taken), 4u) << taken;
    EXPECT_TRUE(read_png(dir / "gfx13-0003.png").ok);
}

TEST_F(PictureTest, F12WithEveryNumberTakenSaysNoneIsFree) {
    TempDir dir;
    const std::string folder = (dir / "").substr(0, (dir / "").size() - 1);
    for (unsigned n = 1; n <= kLastShotNumber; ++n) std::fclose(std::fopen(numbered_name(folder, n).c_str(), "w"));
    std::string saved, error;
    EXPECT_FALSE(save_numbered_png(folder, mode13h_picture(m), saved, error));
    EXPECT_NE(error.find("no number is free"), std::string::npos) << error;
    EXPECT_EQ(fs::file_size(numbered_name(folder, kLastShotNumber)), 0u);
    EXPECT_EQ(dir.names().size(), size_t(kLastShotNumber));
}

// Two programs saving into one folder at once: every "saved" a file of its own.
TEST_F(PictureTest, F12ShotsOfTwoProgramsInOneFolderNeverCollide) {
    TempDir dir;
    const std::string folder = (dir / "").substr(0, (dir / "").size() - 1);
    const Picture p = mode13h_picture(m);
    constexpr int kEach = 30;
    pid_t children[2];
    for (pid_t& child : children) {
        child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            int saves = 0;
            for (int i = 0; i < kEach; ++i) {
                std::string saved, error;
                saves += save_numbered_png(folder, p, saved, error);
            }
            _exit(saves == kEach ? 0 : 1);
        }
    }
    for (pid_t child : children) {
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    EXPECT_EQ(dir.names().size(), size_t(2 * kEach));
}

// ---- scaling and letterbox --------------------------------------------------

TEST(Scaling, ThePictureKeepsItsShapeCentredWithBlackBars) {
    struct Case { Size window; unsigned w, h; Aspect aspect; Rect expected; };
    const Case cases[] = {
        {{1280, 960}, 320, 200, Aspect::monitor_4_3, {0, 0, 1280, 960}},
        {{1920, 1080}, 320, 200, Aspect::monitor_4_3, {240, 0, 1440, 1080}},
        {{1600, 1000}, 320, 200, Aspect::monitor_4_3, {133, 0, 1333, 1000}},
        {{1000, 960}, 320, 200, Aspect::monitor_4_3, {0, 105, 1000, 750}},
        {{640, 400}, 640, 400, Aspect::monitor_4_3, {53, 0, 533, 400}},
        {{1600, 1000}, 320, 200, Aspect::square_pixels, {0, 0, 1600, 1000}},
        {{1280, 960}, 320, 200, Aspect::square_pixels, {0, 80, 1280, 800}},
        {{1280, 960}, 640, 400, Aspect::square_pixels, {0, 80, 1280, 800}},
        {{321, 199}, 320, 200, Aspect::monitor_4_3, {28, 0, 265, 199}},
        {{1, 1}, 320, 200, Aspect::monitor_4_3, {0, 0, 1, 1}},
        {{0, 500}, 320, 200, Aspect::monitor_4_3, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        const Rect r = fit_picture(c.window, c.w, c.h, c.aspect);
        EXPECT_EQ(r, c.expected) << c.window.width << "x" << c.window.height << " got " << r.x << "," << r.y << " "
                                 << r.width << "x" << r.height;
        if (r.width == 0) continue;
        // Centred: the bars on either side differ by at most one pixel.
        EXPECT_LE(std::abs((c.window.width - r.width - r.x) - r.x), 1);
        EXPECT_LE(std::abs((c.window.height - r.height - r.y) - r.y), 1);
    }
}

TEST(Scaling, TheDefaultWindowFitsA1080pScreenWithWholeFactorsAcross) {
    for (Aspect a : {Aspect::monitor_4_3, Aspect::square_pixels}) {
        const Size s = default_window_size(a);
        EXPECT_LE(s.width, 1920);
        EXPECT_LE(s.height, 1080 - 40);  // room for a title bar
        const Rect r = fit_picture(s, 320, 200, a);
        EXPECT_EQ(r, (Rect{0, 0, s.width, s.height}));
        EXPECT_EQ(r.width % 320, 0);
        if (a == Aspect::monitor_4_3) {
            EXPECT_EQ(r.height * 4, r.width * 3);
        } else {
            EXPECT_EQ(r.height % 200, 0);
        }
    }
}

// Whole factors are nearest-neighbour; other factors blend only the one output
// pixel that straddles each edge, in proportion to what it covers.
TEST(Scaling, StepsAreSharpAtWholeFactorsAndBlendAtMostOnePixelPerEdge) {
    struct Case { unsigned picture, output; };
    const Case cases[] = {{320, 1280}, {200, 1000}, {200, 960}, {200, 750}, {320, 1333}, {320, 321}, {200, 300}, {400, 1080}};
    for (const Case& c : cases) {
        const std::vector<AxisStep> steps = axis_steps(c.picture, c.output);
        ASSERT_EQ(steps.size(), c.output);
        unsigned blended = 0;
        std::vector<bool> seen(c.picture);
        for (unsigned i = 0; i < c.output; ++i) {
            const AxisStep& s = steps[i];
            ASSERT_LT(s.first, c.picture);
            seen[s.first] = true;
            if (i) {
                EXPECT_GE(s.first, steps[i - 1].first);
            }
            // Exact coverage of picture pixel first + 1 by output pixel i, in 256ths.
            const double start = double(i) * c.picture / c.output, end = double(i + 1) * c.picture / c.output;
            const double into_next = std::max(0.0, end - (s.first + 1));
            EXPECT_NEAR(s.next_share, std::floor(into_next / (end - start) * 256), 1.0) << c.picture << "->" << c.output << " at " << i;
            if (s.next_share) ++blended;
        }
        EXPECT_LE(blended, c.picture - 1) << c.picture << "->" << c.output;
        for (unsigned p = 0; p < c.picture; ++p) EXPECT_TRUE(seen[p]) << p;
        if (c.output % c.picture == 0) {
            EXPECT_EQ(blended, 0u) << c.picture << "->" << c.output;
        }
    }
    // 1.5 x: the middle output pixel of each three covers a third of the next picture pixel.
    EXPECT_EQ(axis_steps(200, 300)[1], (AxisStep{0, 128}));
}

TEST(Scaling, APictureFillsItsRectangleAndTheBarsStayBlack) {
    const Rgb a{255, 0, 0}, b{0, 255, 0}, c{0, 0, 255}, d{255, 255, 255};
    const std::vector<Rgb> picture = {a, b, c, d};
    std::vector<uint32_t> surface(8 * 6, 0xDEADBEEF);
    scale_picture(picture, 2, 2, {2, 1, 4, 4}, surface.data(), {8, 6}, 8);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x) {
            uint32_t expected = 0;
            if (x >= 2 && x < 6 && y >= 1 && y < 5) expected = xrgb(picture[size_t((y - 1) / 2) * 2 + (x - 2) / 2]);
            EXPECT_EQ(surface[size_t(y) * 8 + x], expected) << x << "," << y;
        }
    // Two pixels into three: the middle one is the even mix of its neighbours.
    std::vector<uint32_t> line(3);
    scale_picture({Rgb{0, 0, 0}, Rgb{200, 100, 50}}, 2, 1, {0, 0, 3, 1}, line.data(), {3, 1}, 3);
    EXPECT_EQ(line, (std::vector<uint32_t>{0, xrgb({100, 50, 25}), xrgb({200, 100, 50})}));
}

// ---- the pointer -----------------------------------------------------------

TEST(Pointer, MapsOntoTheDriversRangeAndHoldsAtTheEdges) {
    const Rect full{0, 0, 1280, 960}, barred{0, 105, 1000, 750};
    struct Case { Rect picture; int x, y; DriverPoint expected; };
    const Case cases[] = {
        {full, 0, 0, {0, 0}},          {full, 3, 4, {0, 0}},         {full, 4, 5, {2, 1}},
        {full, 1279, 959, {638, 199}}, {full, 1279, 0, {638, 0}},     {full, 0, 959, {0, 199}},
        {full, 640, 480, {320, 100}},  {full, -50, -7, {0, 0}},       {full, 5000, 5000, {638, 199}},
        {full, -1, 480, {0, 100}},     {full, 1280, 480, {638, 100}}, {barred, 500, 0, {320, 0}},
        {barred, 500, 104, {320, 0}},  {barred, 500, 105, {320, 0}},  {barred, 999, 854, {638, 199}},
        {barred, 0, 855, {0, 199}},    {barred, 500, 959, {320, 199}}, {barred, 500, 480, {320, 100}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(driver_point(c.x, c.y, c.picture), c.expected)
            << c.x << "," << c.y << " got " << driver_point(c.x, c.y, c.picture).x << "," << driver_point(c.x, c.y, c.picture).y;
    EXPECT_EQ(driver_buttons(true, false, false), 1);
    EXPECT_EQ(driver_buttons(false, true, false), 2);
    EXPECT_EQ(driver_buttons(false, false, true), 4);
    EXPECT_EQ(driver_buttons(true, true, true), 7);
}

// Only a loaded driver hears the host mouse; the program sees it through interrupt 33h.
TEST(Pointer, TheHostMouseReachesTheProgramOnlyThroughALoadedDriver) {
    for (bool installed : {true, false}) {
        emu::Machine m;
        m.mouse.set_installed(installed);
        Session session(m, Settings{});
        m.attach(&session);
        session.handover().post_mouse({{638, 199}, 5});
        emu::Registers r;
        r.set_ax(MOUSE_GET_POSITION);
        const emu::Registers before = r;
        m.interrupt(INT_MOUSE, r);
        if (installed) {
            EXPECT_EQ(r.cx(), 638);
            EXPECT_EQ(r.dx(), 199);
            EXPECT_EQ(r.bx(), 5);
        } else {
            EXPECT_EQ(r, before);
            m.mouse.set_installed(true);
            EXPECT_EQ(m.mouse.x(), emu::MouseDriver::kCentreX);
            EXPECT_EQ(m.mouse.y(), emu::MouseDriver::kCentreY);
        }
        m.attach(nullptr);
    }
}

// A click shorter than the time between two polls is still seen, at the place
// it happened; moves in between are taken together.
TEST(Pointer, EveryPressAndReleaseReachesThePollsInOrder) {
    emu::Machine m;
    Session session(m, Settings{});
    m.attach(&session);
    const HostMouse posted[] = {{{10, 10}, 0}, {{12, 10}, 0}, {{14, 10}, 1}, {{16, 10}, 0},
                                {{18, 12}, 0}, {{20, 14}, 0}, {{22, 16}, 2}, {{24, 18}, 2}};
    for (const HostMouse& h : posted) session.handover().post_mouse(h);
    struct Poll { uint16_t x, y, buttons; };
    const Poll expected[] = {{12, 10, 0}, {14, 10, 1}, {16, 10, 0}, {20, 14, 0}, {22, 16, 2}, {24, 18, 2}, {24, 18, 2}};
    for (const Poll& e : expected) {
        emu::Registers r;
        r.set_ax(MOUSE_GET_POSITION);
        m.interrupt(INT_MOUSE, r);
        EXPECT_EQ(r.cx(), e.x);
        EXPECT_EQ(r.dx(), e.y);
        EXPECT_EQ(r.bx(), e.buttons) << e.x;
    }
    m.attach(nullptr);
}

// ---- the cursor ------------------------------------------------------------

// In mode 13h the driver draws its arrow into video memory, as DOS drivers
// do: the frame holds it, the window draws no second one, and hiding it puts
// back what it covered.
TEST(Cursor, InMode13hTheDriversArrowIsInVideoMemoryWhileShown) {
    emu::Machine m;
    m.console.echo_to_host(false);
    set_mode(m, VIDEO_SET_MODE_13H);
    std::memset(frame_of(m), 1, 64000);  // blue everywhere
    emu::Registers r;
    r.set_ax(MOUSE_SHOW_CURSOR);
    m.interrupt(INT_MOUSE, r);
    m.mouse.set_position(200, 50);  // column 100

    const Scene scene = take_scene(m);
    ASSERT_TRUE(scene.cursor.visible);
    ASSERT_TRUE(scene.cursor.in_frame);
    EXPECT_EQ(frame_of(m)[50 * 320 + 100], 0);   // the tip's outline
    EXPECT_EQ(frame_of(m)[55 * 320 + 102], 15);  // inside the arrow
    EXPECT_EQ(frame_of(m)[50 * 320 + 99], 1);    // left of the tip
    EXPECT_EQ(frame_of(m)[49 * 320 + 100], 1);   // above it
    EXPECT_EQ(frame_of(m)[60 * 320 + 130], 1);   // well clear of it
    std::vector<Rgb> pixels = scene.frame.rgb();
    draw_cursor(pixels, 320, 200, scene.cursor);
    EXPECT_EQ(pixels, scene.frame.rgb()) << "a second arrow over the driver's";

    r.set_ax(MOUSE_HIDE_CURSOR);
    m.interrupt(INT_MOUSE, r);
    EXPECT_FALSE(take_scene(m).cursor.visible);
    for (unsigned i = 0; i < 64000; ++i) ASSERT_EQ(frame_of(m)[i], 1) << i;  // what it covered is back
    m.mouse.set_installed(false);
    r.set_ax(MOUSE_SHOW_CURSOR);
    EXPECT_FALSE(take_scene(m).cursor.visible);
}

// Over text the driver draws nothing into memory: the window draws the arrow,
// twice the size on the 640-wide picture.
TEST(Cursor, OverTextTheWindowDrawsTheArrowAtTheDriversPosition) {
    emu::Machine m;
    m.console.echo_to_host(false);
    emu::Registers r;
    r.set_ax(MOUSE_SHOW_CURSOR);
    m.interrupt(INT_MOUSE, r);
    m.mouse.set_position(200, 50);
    const Scene scene = take_scene(m);
    ASSERT_TRUE(scene.cursor.visible);
    ASSERT_FALSE(scene.cursor.in_frame);
    std::vector<Rgb> pixels(640 * 400, Rgb{0, 0, 170});
    draw_cursor(pixels, 640, 400, scene.cursor);
    EXPECT_EQ(pixels[100 * 640 + 200], (Rgb{0, 0, 0}));         // the tip's outline
    EXPECT_EQ(pixels[110 * 640 + 204], (Rgb{255, 255, 255}));  // inside the arrow
    EXPECT_EQ(pixels[99 * 640 + 200], (Rgb{0, 0, 170}));       // above it
}

// ---- font and text screen --------------------------------------------------

std::vector<uint8_t> psf1(unsigned height, bool with_table) {
    std::vector<uint8_t> b = {0x36, 0x04, uint8_t(with_table ? 0x02 : 0x00), uint8_t(height)};
    for (unsigned g = 0; g < 256; ++g)
        for (unsigned y = 0; y < height; ++y) b.push_back(uint8_t(g));  // glyph g: every row is the byte g
    if (with_table)
        for (unsigned g = 0; g < 256; ++g) {
            const uint16_t u = uint16_t(g ^ 0x40);  // a table that swaps the letters with the numbers' row
            b.push_back(uint8_t(u));
            b.push_back(uint8_t(u >> 8));
            b.push_back(0xFF);
            b.push_back(0xFF);
        }
    return b;
}

TEST(Font, ReadsPcScreenFontsAndTheirUnicodeTables) {
    std::string error;
    const std::optional<Font> plain = parse_psf(psf1(16, false), error);
    ASSERT_TRUE(plain) << error;
    EXPECT_EQ(plain->width, 8u);
    EXPECT_EQ(plain->height, 16u);
    EXPECT_EQ(plain->glyph_count(), 256u);
    EXPECT_EQ(plain->glyph_for('A'), unsigned('A'));
    EXPECT_TRUE(plain->pixel(0x80, 0, 3));
    EXPECT_FALSE(plain->pixel(0x80, 1, 3));
    EXPECT_TRUE(plain->pixel(0x01, 7, 15));

    const std::optional<Font> mapped = parse_psf(psf1(16, true), error);
    ASSERT_TRUE(mapped) << error;
    EXPECT_EQ(mapped->glyph_for('A'), unsigned('A' ^ 0x40));

    const std::vector<uint8_t> whole = psf1(16, false);
    const std::vector<uint8_t> cut_short(whole.begin(), whole.begin() + 100);
    for (const std::vector<uint8_t>& bad : {std::vector<uint8_t>{}, std::vector<uint8_t>{1, 2, 3, 4, 5}, cut_short}) {
        error.clear();
        EXPECT_FALSE(parse_psf(bad, error));
        EXPECT_FALSE(error.empty());
    }
}

// The font comes from the system (console-setup or kbd), read at run time.
TEST(Font, TheConsoleFontOfTheSystemLoadsAs8By16) {
    std::string error;
    const std::optional<Font> font = load_console_font(error);
    ASSERT_TRUE(font) << error << " (install console-setup-linux or kbd)";
    EXPECT_EQ(font->width, 8u);
    EXPECT_EQ(font->height, 16u);
    auto lit = [&](char c) {
        unsigned n = 0;
        for (unsigned y = 0; y < 16; ++y)
            for (unsigned x = 0; x < 8; ++x) n += font->pixel(font->glyph_for(uint8_t(c)), x, y);
        return n;
    };
    EXPECT_EQ(lit(' '), 0u);
    EXPECT_GT(lit('A'), 10u);
    EXPECT_NE(font->glyph_for('A'), font->glyph_for('B'));
    error.clear();
    EXPECT_FALSE(load_psf("/no/such/font.psf.gz", error));
    EXPECT_NE(error.find("/no/such/font.psf.gz"), std::string::npos);
}

TEST(TextScreen, LinesWrapAtColumn80AndTheScreenScrollsPastRow25) {
    struct Case { std::string text; unsigned row; std::string starts; };
    const std::string eighty_five(85, 'x');
    std::string thirty_lines;
    for (int i = 0; i < 30; ++i) thirty_lines += "line " + std::to_string(i) + "\n";
    const Case cases[] = {
        {"123.456 FPS\n", 0, "123.456 FPS "}, {"a\nb", 1, "b "},   {"abc\rX", 0, "Xbc "},
        {eighty_five, 1, "xxxxx "},            {thirty_lines, 0, "line 6 "}, {thirty_lines, 23, "line 29 "},
        {thirty_lines, 24, "    "},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> rows = text_rows(c.text);
        ASSERT_EQ(rows.size(), 25u);
        for (const std::string& r : rows) ASSERT_EQ(r.size(), 80u);
        EXPECT_EQ(rows[c.row].substr(0, c.starts.size()), c.starts) << c.text;
    }
}

TEST(TextScreen, TextShowsInTheColoursOfAttribute7ThroughTheDac) {
    std::string error;
    const std::optional<Font> font = parse_psf(psf1(16, false), error);
    ASSERT_TRUE(font);
    emu::Machine m;
    m.console.echo_to_host(false);
    set_mode(m, VIDEO_SET_MODE_TEXT);
    m.console.write("\xFF");
    const Scene scene = take_scene(m);
    const Picture p = scene_picture(scene, &*font);
    ASSERT_EQ(p.width, 640u);
    ASSERT_EQ(p.height, 400u);
    EXPECT_EQ(p.indices[0], 7);  // glyph FFh is all dots
    EXPECT_EQ(p.indices[8], 0);  // the next cell is blank
    EXPECT_EQ(p.colours[7], (DacColour{42, 42, 42}));
    EXPECT_EQ(p.rgb()[0], (Rgb{170, 170, 170}));
}

// ---- settings ----------------------------------------------------------------

TEST(Settings, TheTwoVariablesAndWhatIsNotUnderstood) {
    struct Case { const char* display; const char* shot; WindowWish wish; std::string shot_path; bool complaint; };
    const Case cases[] = {
        {nullptr, nullptr, WindowWish::none, "", false},
        {"", "", WindowWish::none, "", false},
        {"window", nullptr, WindowWish::keep_open_at_end, "", false},
        {"window:close", "a.png", WindowWish::close_at_end, "a.png", false},
        {nullptr, "dir/shot.png", WindowWish::none, "dir/shot.png", false},
        {"Window", nullptr, WindowWish::none, "", true},
        {"windows", "x.png", WindowWish::none, "x.png", true},
        {"window:keep", nullptr, WindowWish::none, "", true},
        {"1", nullptr, WindowWish::none, "", true},
        {"window\nforged line", nullptr, WindowWish::none, "", true},
        {"\x1b[2J\x1b]0;title\x07", nullptr, WindowWish::none, "", true},
    };
    for (const Case& c : cases) {
        const Settings s = read_settings(c.display, c.shot);
        EXPECT_EQ(s.window, c.wish) << (c.display ? c.display : "(unset)");
        EXPECT_EQ(s.screenshot, c.shot_path);
        ASSERT_EQ(s.problems.size(), c.complaint ? 1u : 0u) << (c.display ? c.display : "(unset)");
        if (c.complaint) {
            EXPECT_NE(s.problems[0].find("GFX13_DISPLAY=\"" + escaped(c.display) + "\""), std::string::npos);
            EXPECT_EQ(s.problems[0].find('\n'), std::string::npos);
            for (const char ch : s.problems[0]) EXPECT_TRUE(ch >= 0x20 && ch < 0x7F) << int(ch);
        }
    }
}

TEST(Escaped, OnlyPrintableCharactersReachTheMessage) {
    struct Case { std::string_view text, shown; };
    const Case cases[] = {
        {"window", "window"},
        {"a b/c.png", "a b/c.png"},
        {"two\nlines", "two\\nlines"},
        {"\r\t", "\\r\\t"},
        {"\x1b[31mred", "\\x1B[31mred"},
        {"say \"hi\" \\", "say \\\"hi\\\" \\\\"},
        {std::string_view("nul\0byte", 8), "nul\\x00byte"},
        {"caf\xc3\xa9", "caf\\xC3\\xA9"},
        {"\x7f", "\\x7F"},
    };
    for (const Case& c : cases) EXPECT_EQ(escaped(c.text), c.shown) << c.shown;
}

// ---- the screenshot as a program takes it ----------------------------------

Settings shot_settings(const std::string& path) {
    Settings s;
    s.screenshot = path;
    return s;
}

// The session attached to a quiet machine, as the start-up attaches it.
bool watch_for_the_shot(emu::Machine& m, Session& session) {
    m.console.echo_to_host(false);
    if (!session.start("test")) return false;
    m.attach(&session);
    return true;
}

TEST(Screenshot, TheLastMode13hPictureAtTheSwitchOutOrAtTheEnd) {
    TempDir dir;
    for (bool ends_in_mode13h : {false, true}) {
        const std::string path = dir / (ends_in_mode13h ? "end.png" : "switch.png");
        emu::Machine m;
        Session session(m, shot_settings(path));
        ASSERT_TRUE(watch_for_the_shot(m, session));
        set_mode(m, VIDEO_SET_MODE_13H);
        frame_of(m)[5] = 40;
        set_mode(m, VIDEO_SET_MODE_13H);  // mode 13h again: not a switch out
        EXPECT_FALSE(fs::exists(path));
        frame_of(m)[7] = 44;
        m.dac.set_colour(44, {1, 2, 3});
        const Picture expected = mode13h_picture(m);
        if (!ends_in_mode13h) {
            set_mode(m, VIDEO_SET_MODE_TEXT);
            set_mode(m, VIDEO_SET_MODE_TEXT);  // text again: the shot stays
            EXPECT_FALSE(fs::exists(path));  // written once, at the end
        }
        session.finish();
        const DecodedPng d = read_png(path);
        ASSERT_TRUE(d.ok) << path;
        EXPECT_EQ(d.indices, expected.indices);
        EXPECT_EQ(d.palette[44].red, screen_level(1));
        EXPECT_EQ(m.observer(), nullptr);
    }
}

// Many times in and out of mode 13h: one file, holding the frame as the
// program left mode 13h for the last time.
TEST(Screenshot, OfManySwitchesOutTheLastOneIsWrittenOnce) {
    TempDir dir;
    const std::string path = dir / "shot.png";
    emu::Machine m;
    Session session(m, shot_settings(path));
    ASSERT_TRUE(watch_for_the_shot(m, session));
    Picture last;
    for (uint8_t round = 1; round <= 5; ++round) {
        set_mode(m, VIDEO_SET_MODE_13H);
        frame_of(m)[round] = round;
        m.dac.set_colour(round, {round, 0, 0});
        last = mode13h_picture(m);
        set_mode(m, VIDEO_SET_MODE_TEXT);
        EXPECT_FALSE(fs::exists(path)) << "round " << int(round);
    }
    m.dac.set_colour(5, {0, 63, 0});  // in text mode, after the last switch out
    session.finish();
    const DecodedPng d = read_png(path);
    ASSERT_TRUE(d.ok);
    EXPECT_EQ(d.indices, last.indices);
    ASSERT_EQ(d.palette.size(), 256u);
    EXPECT_EQ(d.palette[5].red, screen_level(5));
    EXPECT_EQ(d.palette[5].green, 0);
    EXPECT_EQ(dir.names(), std::vector<std::string>{"shot.png"});
}

// ---- the two threads ---------------------------------------------------------

// A machine in mode 13h with a session attached (no window): the program's
// side of the hand-over.
class LinkTest : public ::testing::Test {
protected:
    LinkTest() {
        m.console.echo_to_host(false);
        set_mode(m, VIDEO_SET_MODE_13H);
        m.attach(&session);
    }
    ~LinkTest() override { m.attach(nullptr); }

    emu::Machine m;
    Session session{m, Settings{}};
    Handover& handover = session.handover();
};

// The window's thread asks and takes; the program's thread answers inside the
// machine. (Under the thread sanitizer this is the race check of the hand-over.)
TEST_F(LinkTest, RequestsAndScenesCrossBetweenTheThreadsIntact) {
    std::atomic<bool> done{false};
    std::atomic<unsigned> scenes{0};
    std::atomic<bool> intact{true};
    std::thread window([&] {
        for (uint16_t i = 0; !done; ++i) {
            handover.ask_for_frame();
            handover.post_mouse({{uint16_t(i % 640), uint16_t(i % 200)}, uint16_t(i % 8)});
            if (std::optional<Scene> s = handover.take_scene()) {
                ++scenes;
                // Each frame is written whole between two visits: all its bytes agree.
                const uint8_t first = s->frame.indices[0];
                for (uint8_t b : s->frame.indices)
                    if (b != first) intact = false;
            }
            std::this_thread::yield();
        }
    });
    // Bounded by time, not by a count of visits: on a machine of two busy
    // cores the window's thread may get few turns while the program runs.
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    for (unsigned n = 0; n < 2000 || scenes < 20; ++n) {
        std::memset(frame_of(m), uint8_t(n), 64000);
        m.ports.out(PORT_DAC_PIXEL_MASK, 0xFF);  // enters the machine
        if (std::chrono::steady_clock::now() > give_up) break;
    }
    handover.post_mouse({{600, 150}, 3});
    m.ports.in(PORT_DAC_PIXEL_MASK);
    done = true;
    window.join();
    m.ports.in(PORT_DAC_PIXEL_MASK);
    EXPECT_GE(scenes, 20u);
    EXPECT_TRUE(intact);
}

// A program that enters the machine often between two polls (as one waiting
// for the retrace does, thousands of port reads a frame) still sees each
// press and release at its own poll, where it happened.
TEST_F(LinkTest, EveryClickWaitsForAPollHoweverOftenTheProgramEntersTheMachine) {
    const auto poll = [this] {
        emu::Registers r;
        r.eax = MOUSE_GET_POSITION;
        m.interrupt(INT_MOUSE, r);
        return std::vector<uint16_t>{r.bx(), r.cx(), r.dx()};
    };
    const auto visits = [this] {
        for (int i = 0; i < 1000; ++i) m.ports.in(PORT_VGA_INPUT_STATUS);
    };
    handover.post_mouse({{20, 30}, 0});
    handover.post_mouse({{40, 60}, 1});   // press
    handover.post_mouse({{80, 60}, 1});
    handover.post_mouse({{100, 70}, 1});
    handover.post_mouse({{100, 70}, 0});  // release
    handover.post_mouse({{200, 90}, 0});
    visits();
    EXPECT_EQ(m.mouse.x(), 20) << "moves before the press are heard at any visit";
    EXPECT_EQ(poll(), (std::vector<uint16_t>{1, 40, 60})) << "the press, where it happened";
    visits();
    EXPECT_EQ(poll(), (std::vector<uint16_t>{0, 100, 70})) << "the release, after the moves with the button down";
    visits();
    EXPECT_EQ(poll(), (std::vector<uint16_t>{0, 200, 90}));
}

}  // namespace
