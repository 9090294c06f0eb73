// The pm32 heap past its own region: 32 MB through malloc, which the heap gets
// from the DPMI host's memory above 1 MB, written and read back through a
// plain pointer, freed, and had again (run with memsize=63).
#include <stdint.h>
#include <stdlib.h>

#include "tests/dos/probes/dpmi_print.h"

namespace {

constexpr size_t kBytes = size_t(32) << 20;

bool pattern_holds(uint32_t* words, size_t count) {
    for (size_t i = 0; i < count; ++i) words[i] = uint32_t(i) * 0x9E3779B1u;
    for (size_t i = 0; i < count; ++i)
        if (words[i] != uint32_t(i) * 0x9E3779B1u) return false;
    return true;
}

}  // namespace

int main() {
    auto* first = static_cast<uint32_t*>(malloc(kBytes));
    dpmi_test::print_yes_no("malloc 32 MB", first != nullptr);
    if (first == nullptr) return 1;
    dpmi_test::print_yes_no("written and read back", pattern_holds(first, kBytes / 4));
    free(first);
    auto* again = static_cast<uint32_t*>(malloc(kBytes));
    dpmi_test::print_yes_no("freed and had again", again != nullptr && pattern_holds(again, kBytes / 4));
    free(again);
    return 0;
}
