// The formatter's table (tests/shared/format_cases.h) printed through console_printf,
// one case a line: the DOS program and its host build must print the same
// bytes, and the host's are glibc's (format_table_test.cpp).
#include "format_cases.h"
#include "platform/console.h"

namespace {

struct printer {
    // The trailing 0 is never read: it keeps a case without arguments a
    // call with one.
    template <class... Args>
    void operator()(const char* format, Args... args) {
        console_printf("%s\t[", format);
        console_printf(format, args..., 0);
        console_printf("]\n");
    }
};

}  // namespace

int main() {
    format_cases::every_case(printer{});
    return 0;
}
