// The <cstring> functions on a table of texts: on DOS the run-time's, on the
// host the C library's; both must print the same. Comparisons print their
// sign only, the one thing the functions promise. With the argument "assert"
// it fails an assert, which ends a DOS program with the message and status
// 255.
// The assert stays in the release build.
#undef NDEBUG
#include <assert.h>
#include <string.h>

#include <initializer_list>

#include "errors_to_output.h"
#include "platform/console.h"

// Not const: the compiler must not work the results out itself.
const char* texts[] = {"", "a", "abc", "abd", "ab", "hello, world", "world", "\xff", "lo", "o, w"};
constexpr int kTexts = sizeof texts / sizeof texts[0];

namespace {

int sign(int x) { return x < 0 ? -1 : x > 0 ? 1 : 0; }

long offset(const char* found, const char* in) { return found ? long(found - in) : -1L; }

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && strcmp(argv[1], "assert") == 0) {
        errors_to_output();
        assert(strlen(texts[2]) == 3);
        console_printf("held\n");
        assert(strlen(texts[2]) == 4);
        console_printf("went on\n");
        return 0;
    }
    for (const char* a : texts) {
        console_printf("\"%s\" strlen %u", a, unsigned(strlen(a)));
        for (int c : {int('o'), int('l'), int('a'), 0, 0xff})
            console_printf(" chr %ld rchr %ld mem %ld", offset(strchr(a, c), a), offset(strrchr(a, c), a),
                           offset(static_cast<const char*>(memchr(a, c, strlen(a))), a));
        console_printf("\n");
        for (const char* b : texts) {
            console_printf("  \"%s\" cmp %d ncmp2 %d ncmp0 %d memcmp %d str %ld\n", b, sign(strcmp(a, b)),
                           sign(strncmp(a, b, 2)), sign(strncmp(a, b, 0)),
                           sign(memcmp(a, b, strlen(a) < strlen(b) ? strlen(a) + 1 : strlen(b) + 1)),
                           offset(strstr(a, b), a));
        }
    }
    char buffer[64];
    for (int i = 0; i < kTexts; ++i) {
        memset(buffer, '#', sizeof buffer);
        strcpy(buffer, texts[i]);
        strcat(buffer, "+");
        strncat(buffer, texts[(i + 1) % kTexts], 3);
        console_printf("cat [%s]", buffer);
        memset(buffer, '#', sizeof buffer);
        strncpy(buffer, texts[i], 5);
        console_printf(" ncpy [%.8s]", buffer);
        for (int k = 0; k < 8; ++k) console_printf(" %d", buffer[k] == '\0' ? 0 : 1);
        console_printf("\n");
    }
    // Overlapping moves both ways.
    char moving[] = "0123456789abcdef";
    memmove(moving + 3, moving, 10);
    console_printf("move up [%s]\n", moving);
    memmove(moving, moving + 5, 10);
    console_printf("move down [%s]\n", moving);
    memcpy(moving, "xyz", 3);
    memset(moving + 10, '-', 4);
    console_printf("copy and set [%s]\n", moving);
    return 0;
}
