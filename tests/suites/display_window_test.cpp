// The real window, in an X server of the test's own: an example program runs
// with GFX13_DISPLAY, xdotool moves and clicks the pointer, and what the
// program's mouse calls saw comes back in its report. The window's pixels,
// captured with xwd, are the frame scaled as the window scales it, with the
// driver's arrow over it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "display/render.h"
#include "emu/fault.h"
#include "png_reader.h"
#include "x_session.h"

namespace {

namespace fs = std::filesystem;

class WindowTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        std::string t = (fs::temp_directory_path() / "gfx13-window-XXXXXX").string();
        dir_ = mkdtemp(t.data());
        server_ = new xtest::XServer;
        if (!server_->start(dir_, why_not_)) {
            delete server_;
            server_ = nullptr;
        }
    }
    static void TearDownTestSuite() {
        delete server_;
        server_ = nullptr;
        if (!std::getenv("GFX13_KEEP_WINDOW_TEST")) fs::remove_all(dir_);
    }
    void SetUp() override {
        if (!server_) GTEST_SKIP() << why_not_;
        ASSERT_FALSE(xtest::on_path("xdotool").empty()) << "xdotool is not installed (Debian package xdotool)";
        ASSERT_FALSE(xtest::on_path("xwd").empty()) << "xwd is not installed (Debian package x11-apps)";
        // A key that ended a program on its press (its window gone before the
        // release could reach it) stays down in the X server, and the next
        // window would hear it pressed: every test starts with them let go.
        xdotool("keyup space Escape");
    }

    static std::string path(const std::string& name) { return dir_ + "/" + name; }
    static const std::string& display() { return server_->name(); }
    static std::string xdotool(const std::string& args) { return xtest::run(display(), "xdotool " + args); }

    static xtest::Child start(const std::string& program, const std::vector<std::string>& args,
                              const std::vector<std::string>& env) {
        std::vector<std::string> argv = {program};
        argv.insert(argv.end(), args.begin(), args.end());
        // Under the leak checker, what libdbus keeps for SDL is not the program's leak.
        std::vector<std::string> e = {"DISPLAY=" + display(), "LSAN_OPTIONS=suppressions=" GFX13_LEAK_SUPPRESSIONS};
        e.insert(e.end(), env.begin(), env.end());
        return xtest::Child(argv, e, path("out.txt"), path("err.txt"), dir_);
    }

    static inline std::string dir_;
    static inline std::string why_not_;
    static inline xtest::XServer* server_ = nullptr;
};

struct Geometry {
    int width = 0, height = 0;
};

Geometry geometry(Display* d, ::Window w) {
    XWindowAttributes a;
    if (!XGetWindowAttributes(d, w, &a)) return {};
    return {a.width, a.height};
}

// The window position at the middle of mode 13h pixel (column, row).
std::string at(const display::Rect& picture, unsigned column, unsigned row) {
    const int x = picture.x + int((2 * column + 1) * picture.width / 640);
    const int y = picture.y + int((2 * row + 1) * picture.height / 400);
    return std::to_string(x) + " " + std::to_string(y);
}

void pause_ms(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

// Captures the window until `ready` holds for what it shows, for about 10 s at
// most: on a loaded machine the window may lag behind the events sent to it.
// Returns the last capture either way, for the test's own checks.
template <class Ready>
std::optional<xtest::Capture> capture_when(const std::string& display, ::Window w, const std::string& file, Ready ready) {
    std::optional<xtest::Capture> shot;
    for (int tries = 0; tries < 100; ++tries) {
        shot = xtest::capture(display, w, file);
        if (shot && ready(*shot)) break;
        pause_ms(100);
    }
    return shot;
}

// The picture as the window would show it for a frame read back from a PNG.
display::Scene scene_from(const DecodedPng& png, display::DriverCursor cursor) {
    display::Scene s;
    s.mode = 0x13;
    s.frame.width = png.width;
    s.frame.height = png.height;
    s.frame.indices = png.indices;
    for (unsigned i = 0; i < png.palette.size() && i < 256; ++i)
        s.frame.colours[i] = {uint8_t(png.palette[i].red >> 2), uint8_t(png.palette[i].green >> 2), uint8_t(png.palette[i].blue >> 2)};
    s.cursor = cursor;
    return s;
}

TEST_F(WindowTest, TheHostMouseDrivesMousePaintAndTheWindowShowsItsFrame) {
    xtest::Child paint = start(GFX13_MOUSE_PAINT, {}, {"GFX13_DISPLAY=window:close", "GFX13_SCREENSHOT=" + path("end.png")});
    const ::Window w = xtest::find_window(display(), "gfx13: mouse_paint");
    ASSERT_NE(w, 0u) << xtest::read_file(path("err.txt"));
    const Geometry g = geometry(server_->display(), w);
    ASSERT_EQ(g.width, 1280);
    ASSERT_EQ(g.height, 960);
    display::Rect picture = display::fit_picture({g.width, g.height}, 320, 200, display::Aspect::monitor_4_3);

    // A stroke with the left button, then colour 12 picked from the strip with the right.
    xdotool("mousemove --window " + std::to_string(w) + " " + at(picture, 20, 30));
    pause_ms(100);
    xdotool("mousedown 1");
    for (unsigned c = 20; c <= 120; c += 10) {
        xdotool("mousemove --window " + std::to_string(w) + " " + at(picture, c, 30 + (c - 20) / 2));
        pause_ms(30);
    }
    pause_ms(100);
    xdotool("mouseup 1");
    pause_ms(100);
    xdotool("mousemove --window " + std::to_string(w) + " " + at(picture, 125, 190));
    pause_ms(100);
    xdotool("mousedown 3");
    pause_ms(100);
    xdotool("mouseup 3");
    pause_ms(100);

    // Smaller and wider: bars above and below. Pointer in the top bar is row 0,
    // below the picture row 199; the picked colour is the strip's at column 37.
    xdotool("windowsize " + std::to_string(w) + " 1000 960");
    pause_ms(300);
    const Geometry resized = geometry(server_->display(), w);
    ASSERT_EQ(resized.width, 1000);
    picture = display::fit_picture({resized.width, resized.height}, 320, 200, display::Aspect::monitor_4_3);
    ASSERT_EQ(picture.y, 105);
    xdotool("mousemove --window " + std::to_string(w) + " " + std::to_string(picture.x + 37 * picture.width / 320 + 1) + " 950");
    pause_ms(100);
    xdotool("mousedown 3");
    pause_ms(100);
    xdotool("mouseup 3");
    pause_ms(100);
    xdotool("mousemove --window " + std::to_string(w) + " " + at(picture, 300, 100));
    pause_ms(100);
    xdotool("mousedown 1");
    pause_ms(60);
    xdotool("mousemove --window " + std::to_string(w) + " " + at(picture, 300, 100).substr(0, at(picture, 300, 100).find(' ')) + " 20");
    pause_ms(100);
    xdotool("mouseup 1");
    pause_ms(400);

    // The window and an F12 shot of what it shows. On a loaded machine the
    // window may take a while to catch up with the last events: wait until it
    // shows the arrow where the pointer went and two captures agree.
    const int arrow_x = picture.x + (2 * 302 + 1) * picture.width / 640, arrow_y = picture.y + (2 * 6 + 1) * picture.height / 400;
    std::vector<uint32_t> previous;
    const std::optional<xtest::Capture> shown =
        capture_when(display(), w, path("window.xwd"), [&](const xtest::Capture& now) {
            const bool settled = now.pixels == previous && now.pixels[size_t(arrow_y) * now.width + arrow_x] == 0xFFFFFFu;
            previous = now.pixels;
            return settled;
        });
    ASSERT_TRUE(shown);
    xdotool("key --window " + std::to_string(w) + " F12");
    pause_ms(300);

    // Both buttons end it.
    xdotool("mousedown 3");
    pause_ms(60);
    xdotool("mousedown 1");
    const std::optional<int> status = paint.wait(10);
    xdotool("mouseup 1");
    xdotool("mouseup 3");
    ASSERT_TRUE(status) << "mouse_paint did not end";
    EXPECT_EQ(*status, 0) << xtest::read_file(path("err.txt"));
    const std::string out = xtest::read_file(path("out.txt"));
    for (const char* line : {"left down at 20,30\n", "left up at 120,80\n", "right down at 125,190: colour 12\n",
                             "right down at 37,199: colour 3\n", "left down at 300,100\n", "left up at 300,0\n",
                             "both buttons at 300,0: done\n", "mouse_paint: bye\n"})
        EXPECT_NE(out.find(line), std::string::npos) << "missing \"" << line << "\" in\n" << out;

    const DecodedPng f12 = read_png(path("gfx13-0001.png"));
    ASSERT_TRUE(f12.ok) << xtest::read_file(path("err.txt"));
    const display::Rendered expected =
        display::render_scene(scene_from(f12, {true, 600, 0, true}), nullptr, {resized.width, resized.height}, display::Aspect::monitor_4_3);
    ASSERT_EQ(shown->width, expected.size.width);
    ASSERT_EQ(shown->height, expected.size.height);
    size_t differing = 0, first = 0;
    for (size_t i = 0; i < expected.pixels.size(); ++i)
        if (shown->pixels[i] != expected.pixels[i] && !differing++) first = i;
    EXPECT_EQ(differing, 0u) << "of " << expected.pixels.size() << " window pixels; the first at "
                             << first % shown->width << "," << first / shown->width << ": " << std::hex
                             << shown->pixels[first] << " instead of " << expected.pixels[first];
    // The stroke is in the frame; the bars are black; the arrow's white is over row 0 at column 300.
    EXPECT_EQ(f12.indices[30 * 320 + 20], 15);
    EXPECT_EQ(shown->pixels[size_t(50) * shown->width + 500], 0u);
    EXPECT_EQ(shown->pixels[size_t(arrow_y) * shown->width + arrow_x], 0xFFFFFFu);

    // The screenshot at the switch to text mode holds the same frame (only the
    // colour swatch may differ: the last right press picked again).
    const DecodedPng end = read_png(path("end.png"));
    ASSERT_TRUE(end.ok);
    EXPECT_EQ(end.width, 320u);
    EXPECT_EQ(end.colour_type, PNG_COLOR_TYPE_PALETTE);
    for (unsigned y = 20; y < 185; ++y)
        for (unsigned x = 0; x < 290; ++x) ASSERT_EQ(end.indices[y * 320 + x], f12.indices[y * 320 + x]) << x << "," << y;
}

// A run that opens a window ends with the program's status under the leak
// checker (test-asan) without being told what the display's libraries keep:
// the program carries that list itself.
TEST_F(WindowTest, AWindowedRunNeedsNoLeakCheckerOptions) {
    xtest::Child program({GFX13_GALLERY, "--frames", "3"}, {"DISPLAY=" + display(), "GFX13_DISPLAY=window:close"},
                         path("out.txt"), path("err.txt"), dir_);
    const std::optional<int> status = program.wait(30);
    ASSERT_TRUE(status) << "the program hangs";
    EXPECT_EQ(*status, 0) << xtest::read_file(path("err.txt"));
    EXPECT_EQ(xtest::read_file(path("err.txt")).find("LeakSanitizer"), std::string::npos)
        << xtest::read_file(path("err.txt"));
}

// A fault with the window open (one that no key can answer: a store past
// the machine's memory) ends the program at once with the fault's status,
// the window closed and the screenshot of the frame as it stood written; the
// window does not wait for the user as at a normal end.
TEST_F(WindowTest, AFaultClosesTheWindowAndKeepsTheScreenshot) {
    xtest::Child program = start(GFX13_FAULT_KEEPS_WORK, {path("log.txt"), "access"},
                                 {"GFX13_DISPLAY=window", "GFX13_SCREENSHOT=" + path("shot.png")});
    const std::optional<int> status = program.wait(20);
    ASSERT_TRUE(status) << "the window waits after the fault";
    EXPECT_EQ(*status, emu::kFaultExitStatus) << xtest::read_file(path("err.txt"));
    EXPECT_NE(xtest::read_file(path("err.txt")).find("emulated PC: page fault"), std::string::npos)
        << xtest::read_file(path("err.txt"));
    EXPECT_EQ(xtest::read_file(path("log.txt")), "written before the fault\n");
    const DecodedPng shot = read_png(path("shot.png"));
    ASSERT_TRUE(shot.ok);
    EXPECT_EQ(shot.indices[0], 4) << "the cleared frame";
    EXPECT_EQ(shot.indices[15 * 320 + 15], 15) << "the rectangle drawn before the fault";
}

TEST_F(WindowTest, ClosingTheWindowWhileTheProgramRunsStopsIt) {
    xtest::Child gallery = start(GFX13_GALLERY, {"60"}, {"GFX13_DISPLAY=window"});
    const ::Window w = xtest::find_window(display(), "gfx13: gallery");
    ASSERT_NE(w, 0u) << xtest::read_file(path("err.txt"));
    pause_ms(300);
    xtest::ask_to_close(server_->display(), w);
    const std::optional<int> status = gallery.wait(5);
    ASSERT_TRUE(status) << "the program went on running";
    EXPECT_NE(*status, 0);
    EXPECT_NE(xtest::read_file(path("err.txt")).find("the window was closed while the program was running"), std::string::npos);
}

TEST_F(WindowTest, AtTheEndTheWindowKeepsTheLastPictureUntilAKeyAndF11SquaresThePixels) {
    xtest::Child gallery = start(GFX13_GALLERY, {"0"}, {"GFX13_DISPLAY=window"});
    const ::Window w = xtest::find_window(display(), "gfx13: gallery");
    ASSERT_NE(w, 0u) << xtest::read_file(path("err.txt"));
    pause_ms(800);
    EXPECT_TRUE(gallery.running());
    EXPECT_NE(xtest::read_file(path("out.txt")).find("gallery: every drawing call"), std::string::npos);
    // The text screen shows the report: lit dots in the first text row (and the
    // blended edge below it), none further down.
    size_t lit_top = 0, lit_below = 0;
    const std::optional<xtest::Capture> shown =
        capture_when(display(), w, path("text.xwd"), [&](const xtest::Capture& now) {
            lit_top = lit_below = 0;
            for (int y = 0; y < now.height; ++y)
                for (int x = 0; x < now.width; ++x)
                    (y <= now.height / 25 ? lit_top : lit_below) += now.pixels[size_t(y) * now.width + x] != 0;
            return lit_top > 1000u;
        });
    ASSERT_TRUE(shown);
    EXPECT_GT(lit_top, 1000u);
    EXPECT_EQ(lit_below, 0u);

    // F11: square pixels, 16:10 in the 4:3 window, so a bar of 80 rows above the text.
    xdotool("key --window " + std::to_string(w) + " F11");
    pause_ms(400);
    size_t lit_in_bar = 0, lit_first_row = 0;
    display::Rect bar_free{};
    const std::optional<xtest::Capture> square =
        capture_when(display(), w, path("square.xwd"), [&](const xtest::Capture& now) {
            bar_free = display::fit_picture({now.width, now.height}, 640, 400, display::Aspect::square_pixels);
            lit_in_bar = lit_first_row = 0;
            for (int y = 0; y < bar_free.y + bar_free.height / 25; ++y)
                for (int x = 0; x < now.width; ++x)
                    (y < bar_free.y ? lit_in_bar : lit_first_row) += now.pixels[size_t(y) * now.width + x] != 0;
            return lit_in_bar == 0 && lit_first_row > 1000u;
        });
    ASSERT_TRUE(square);
    ASSERT_EQ(bar_free.y, 80);
    EXPECT_EQ(lit_in_bar, 0u);
    EXPECT_GT(lit_first_row, 1000u);
    xdotool("key --window " + std::to_string(w) + " space");
    const std::optional<int> status = gallery.wait(5);
    ASSERT_TRUE(status) << "the window stayed";
    EXPECT_EQ(*status, 0);
}

// ---- the window losing its display ------------------------------------------

// Each case in an X server of its own, which the case kills or which kills
// the program's connection: the window goes, the program does not. It runs
// on headless (or, waiting at its end for a key, ends) with status 0, its
// whole report on standard output and one line on standard error.
class LostDisplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string t = (fs::temp_directory_path() / "gfx13-lost-XXXXXX").string();
        dir_ = mkdtemp(t.data());
        std::string why_not;
        if (!server_.start(dir_, why_not)) GTEST_SKIP() << why_not;
        ASSERT_FALSE(xtest::on_path("xdotool").empty()) << "xdotool is not installed (Debian package xdotool)";
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string path(const std::string& name) const { return dir_ + "/" + name; }
    xtest::Child start_gallery(const std::string& seconds, const std::string& display_value) {
        return xtest::Child({GFX13_GALLERY, seconds},
                            {"DISPLAY=" + server_.name(), "GFX13_DISPLAY=" + display_value,
                             "LSAN_OPTIONS=suppressions=" GFX13_LEAK_SUPPRESSIONS},
                            path("out.txt"), path("err.txt"), dir_);
    }
    void expect_survived(xtest::Child& program, const char* stage) {
        const std::optional<int> status = program.wait(20);
        ASSERT_TRUE(status) << "the program hangs";
        EXPECT_EQ(*status, 0) << xtest::read_file(path("err.txt"));
        const std::string out = xtest::read_file(path("out.txt"));
        EXPECT_EQ(out.rfind("gallery: every drawing call", 0), 0u) << out;
        EXPECT_EQ(out.back(), '\n') << out;
        // One line of ours: "gfx13: the window is gone (<why>); <stage>" (a
        // sanitizer's leak summary may follow it).
        const std::string err = xtest::read_file(path("err.txt"));
        std::vector<std::string> ours;
        std::istringstream lines(err);
        for (std::string line; std::getline(lines, line);)
            if (line.rfind("gfx13:", 0) == 0) ours.push_back(line);
        ASSERT_EQ(ours.size(), 1u) << err;
        const std::string head = "gfx13: the window is gone (", tail = std::string("); ") + stage;
        EXPECT_EQ(ours[0].rfind(head, 0), 0u) << err;
        EXPECT_TRUE(ours[0].size() > head.size() + tail.size() &&
                    ours[0].compare(ours[0].size() - tail.size(), tail.size(), tail) == 0)
            << err;
    }

    std::string dir_;
    xtest::XServer server_;
};

TEST_F(LostDisplayTest, TheServerDyingWhileTheProgramRunsEndsOnlyTheWindow) {
    for (const char* value : {"window", "window:close"}) {
        SCOPED_TRACE(value);
        xtest::Child gallery = start_gallery("3", value);
        ASSERT_NE(xtest::find_window(server_.name(), "gfx13: gallery"), 0u) << xtest::read_file(path("err.txt"));
        pause_ms(300);
        server_.kill_now();
        expect_survived(gallery, "running on without it");
        std::string why_not;
        ASSERT_TRUE(server_.start(dir_, why_not)) << why_not;
    }
}

TEST_F(LostDisplayTest, TheServerDyingWhileTheEndedProgramWaitsForAKeyLetsItEnd) {
    xtest::Child gallery = start_gallery("0", "window");
    ASSERT_NE(xtest::find_window(server_.name(), "gfx13: gallery"), 0u) << xtest::read_file(path("err.txt"));
    pause_ms(800);
    ASSERT_TRUE(gallery.running()) << "it should wait for a key";
    server_.kill_now();
    expect_survived(gallery, "the program has ended");
}

TEST_F(LostDisplayTest, TheWindowKilledByTheUserEndsOnlyTheWindow) {
    xtest::Child gallery = start_gallery("3", "window");
    const ::Window w = xtest::find_window(server_.name(), "gfx13: gallery");
    ASSERT_NE(w, 0u) << xtest::read_file(path("err.txt"));
    pause_ms(300);
    xtest::run(server_.name(), "xdotool windowkill " + std::to_string(w));
    expect_survived(gallery, "running on without it");
}

// Keys typed in the window reach a program waiting in read_key as PC scan
// codes and characters: letters with and without Shift, the grey arrows, Escape.
TEST_F(WindowTest, KeysTypedInTheWindowReachReadKeyAsPcScanCodes) {
    xtest::Child reader = start(GFX13_KEY_READER, {}, {"GFX13_DISPLAY=window:close"});
    const ::Window w = xtest::find_window(display(), "gfx13: key_reader");
    ASSERT_NE(w, 0u) << xtest::read_file(path("err.txt"));
    pause_ms(300);
    // Each key once the program has reported the one before: the shift state
    // it prints is the keyboard's as it stands when it reads the key, so a
    // Shift pressed before a slow program read the last key would be in it.
    unsigned lines = 0;
    const auto reported = [&] {
        const std::string out = xtest::read_file(path("out.txt"));
        return unsigned(std::count(out.begin(), out.end(), '\n'));
    };
    const auto type = [&](const std::string& what, bool reports) {
        xdotool(what);
        if (reports) ++lines;
        for (int waited = 0; reports && reported() < lines && waited < 5000; waited += 20) pause_ms(20);
        pause_ms(50);
    };
    const std::string window = " --window " + std::to_string(w) + " ";
    type("key" + window + "a", true);
    type("key" + window + "z", true);
    // Shift held down while the program reads the key and the shift state.
    type("keydown" + window + "shift", false);
    type("key" + window + "q", true);
    type("keyup" + window + "shift", false);
    for (const char* key : {"Up", "Down", "Left", "Right", "Return", "Escape"}) type("key" + window + key, true);
    const std::optional<int> status = reader.wait(10);
    ASSERT_TRUE(status) << "key_reader did not see Escape\n" << xtest::read_file(path("out.txt"));
    EXPECT_EQ(*status, 0) << xtest::read_file(path("err.txt"));
    EXPECT_EQ(xtest::read_file(path("out.txt")),
              "key 30 97 shift 0\n"
              "key 44 122 shift 0\n"
              "key 16 81 shift 2\n"
              "key 72 0 shift 0\n"
              "key 80 0 shift 0\n"
              "key 75 0 shift 0\n"
              "key 77 0 shift 0\n"
              "key 28 13 shift 0\n"
              "key 1 27 shift 0\n"
              "key_reader: done\n");
}

// A key held down in the window is held for the program's keyboard interrupt
// until it is let go: its make code on the press, its break code on the release.
TEST_F(WindowTest, AKeyHeldInTheWindowIsHeldForTheProgramUntilItIsLetGo) {
    xtest::Child reader = start(GFX13_HELD_KEY_READER, {}, {"GFX13_DISPLAY=window:close"});
    const ::Window w = xtest::find_window(display(), "gfx13: held_key_reader");
    ASSERT_NE(w, 0u) << xtest::read_file(path("err.txt"));
    pause_ms(300);
    const std::string window = " --window " + std::to_string(w) + " ";
    xdotool("keydown" + window + "Right");
    pause_ms(500);
    xdotool("keyup" + window + "Right");
    pause_ms(200);
    xdotool("keydown" + window + "Escape");
    const std::optional<int> status = reader.wait(10);
    xdotool("keyup" + window + "Escape");
    ASSERT_TRUE(status) << "held_key_reader did not see Escape\n" << xtest::read_file(path("out.txt"));
    EXPECT_EQ(*status, 0) << xtest::read_file(path("err.txt"));
    const std::string out = xtest::read_file(path("out.txt"));
    // Half a second is 35 frames; a loaded host may pass the keys on a little late.
    unsigned frames = 0;
    ASSERT_EQ(std::sscanf(out.c_str(), "right down\nright up after %u frames\nheld_key_reader: done\n", &frames), 1) << out;
    EXPECT_GE(frames, 20u) << out;
    EXPECT_LE(frames, 50u) << out;
    EXPECT_NE(out.find("held_key_reader: done\n"), std::string::npos) << out;
}

// A program waiting in read_key for the window's keys still ends when the
// window is closed, as one that draws does.
TEST_F(WindowTest, ClosingTheWindowWhileReadKeyWaitsStopsTheProgram) {
    xtest::Child reader = start(GFX13_KEY_READER, {}, {"GFX13_DISPLAY=window"});
    const ::Window w = xtest::find_window(display(), "gfx13: key_reader");
    ASSERT_NE(w, 0u) << xtest::read_file(path("err.txt"));
    pause_ms(300);
    EXPECT_TRUE(reader.running()) << "read_key did not wait for a key";
    xtest::ask_to_close(server_->display(), w);
    const std::optional<int> status = reader.wait(5);
    ASSERT_TRUE(status) << "the program went on waiting";
    EXPECT_EQ(*status, 2);
    EXPECT_NE(xtest::read_file(path("err.txt")).find("the window was closed while the program was running"), std::string::npos);
    EXPECT_EQ(xtest::read_file(path("out.txt")), "");
}

// mouse_paint reads keys as it paints: each is reported, a character picks
// the colour shown in its swatch, Escape ends it.
TEST_F(WindowTest, MousePaintReportsEachKeyAndACharacterPicksItsColour) {
    xtest::Child paint = start(GFX13_MOUSE_PAINT, {}, {"GFX13_DISPLAY=window:close", "GFX13_SCREENSHOT=" + path("keys.png")});
    const ::Window w = xtest::find_window(display(), "gfx13: mouse_paint");
    ASSERT_NE(w, 0u) << xtest::read_file(path("err.txt"));
    pause_ms(300);
    for (const char* key : {"c", "Left", "e"}) {
        xdotool("key --window " + std::to_string(w) + " " + key);
        pause_ms(100);
    }
    pause_ms(200);
    xdotool("key --window " + std::to_string(w) + " Escape");
    const std::optional<int> status = paint.wait(10);
    ASSERT_TRUE(status) << "mouse_paint did not end on Escape";
    EXPECT_EQ(*status, 0) << xtest::read_file(path("err.txt"));
    EXPECT_EQ(xtest::read_file(path("out.txt")),
              "key scan 46 char 99\nkey scan 75 char 0\nkey scan 18 char 101\nkey scan 1 char 27\nmouse_paint: bye\n");
    const DecodedPng end = read_png(path("keys.png"));
    ASSERT_TRUE(end.ok) << xtest::read_file(path("err.txt"));
    EXPECT_EQ(end.indices[5 * 320 + 305], 'e' % 32) << "the swatch shows the colour the last character picked";
}

// A program that only draws and waits for the retrace is seen live: the band
// it moves shows in the window while it runs.
TEST_F(WindowTest, AProgramThatOnlyDrawsAndWaitsForRetraceShowsInTheWindow) {
    xtest::Child animation = start(GFX13_RETRACE_ANIMATION, {"700"}, {"GFX13_DISPLAY=window:close"});
    const ::Window w = xtest::find_window(display(), "gfx13: retrace_animation");
    ASSERT_NE(w, 0u) << xtest::read_file(path("err.txt"));
    std::vector<int> band_rows;
    for (int shot = 0; shot < 3; ++shot) {
        pause_ms(500);
        const std::optional<xtest::Capture> c = xtest::capture(display(), w, path("band.xwd"));
        ASSERT_TRUE(c);
        int first_lit = -1;
        for (int y = 0; y < c->height && first_lit < 0; ++y)
            if (c->pixels[size_t(y) * c->width + c->width / 2] != 0) first_lit = y;
        band_rows.push_back(first_lit);
    }
    EXPECT_TRUE(animation.running()) << "the captures were meant to be taken while it ran";
    for (int row : band_rows) EXPECT_GE(row, 0) << "the window showed a black frame";
    EXPECT_TRUE(band_rows[0] != band_rows[1] || band_rows[1] != band_rows[2]) << "the band did not move";
    const std::optional<int> status = animation.wait(20);
    ASSERT_TRUE(status);
    EXPECT_EQ(*status, 0);
}

}  // namespace
