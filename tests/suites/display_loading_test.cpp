// The display module is loaded only when asked for: a headless program has
// none of the window and screenshot libraries in its address space, and a
// module that cannot be loaded is one line on standard error.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "display/attach.h"

namespace {

std::string mapped_files() {
    std::ifstream maps("/proc/self/maps");
    return std::string(std::istreambuf_iterator<char>(maps), std::istreambuf_iterator<char>());
}

TEST(DisplayLoading, HeadlessProgramMapsNoDisplayLibrary) {
    ASSERT_FALSE(display::display_asked()) << "run with GFX13_DISPLAY and GFX13_SCREENSHOT unset";
    const std::string maps = mapped_files();
    ASSERT_NE(maps.find("libc.so"), std::string::npos) << "maps unreadable:\n" << maps;
    for (const char* library : {"libSDL2", "libpng", "libX11", "libz.so", "gfx13_display.so"})
        EXPECT_EQ(maps.find(library), std::string::npos) << library << " is loaded:\n" << maps;
}

TEST(DisplayLoading, ModuleBesideTheProgramLoadsWithBothEntries) {
    const std::string path = display::module_path();
    EXPECT_EQ(path.substr(path.rfind('/') + 1), "gfx13_display.so");
    const display::ModuleEntries entries = display::load_module(path);
    EXPECT_TRUE(entries.loaded());
    EXPECT_NE(mapped_files().find("libSDL2"), std::string::npos);
}

TEST(DisplayLoading, MissingModuleIsOneLineOnStandardError) {
    testing::internal::CaptureStderr();
    const display::ModuleEntries entries = display::load_module("/nonexistent/gfx13_display.so");
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(entries.loaded());
    EXPECT_EQ(entries.start, nullptr);
    EXPECT_EQ(entries.stop, nullptr);
    EXPECT_EQ(said.rfind("gfx13: the display module could not be loaded (/nonexistent/gfx13_display.so: ", 0), 0u)
        << said;
    EXPECT_NE(said.find("); running headless\n"), std::string::npos) << said;
    EXPECT_EQ(said.find('\n'), said.size() - 1) << said;
}

}  // namespace
