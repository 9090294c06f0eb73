#include "emu/fault.h"

#include <cstdio>
#include <cstdlib>

namespace emu {

void fault(const std::string& what) {
    std::fflush(stdout);
    std::fprintf(stderr, "emulated PC: %s\n", what.c_str());
    std::fflush(stderr);
    std::_Exit(kFaultExitStatus);
}

}  // namespace emu
