// The C library's files, one case a line: printed by the DOS program in
// DOSBox and by its host build over the emulated DOS, which must print the
// same. Each case names what it does and prints what the calls returned.
#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "platform/console.h"

namespace {

// Names stand in for numbers so that the line printed doesn't depend on the values a C library
// gives its errno constants. A code not listed here prints as "other", so a new case that expects
// one needs its name added.
const char* error_name(int e) {
    switch (e) {
    case 0: return "0";
    case ENOENT: return "ENOENT";
    case EACCES: return "EACCES";
    case EMFILE: return "EMFILE";
    case EBADF: return "EBADF";
    case EEXIST: return "EEXIST";
    case EINVAL: return "EINVAL";
    case ENOMEM: return "ENOMEM";
    case ENAMETOOLONG: return "ENAMETOOLONG";
    default: return "other";
    }
}

// The low byte of i * 7 + i / 256. The second term keeps the pattern from repeating every 256
// bytes: pattern(0) is 0 but pattern(256) is 1793 & 255 = 1, so data shifted by a whole 256-byte
// block is noticed.
unsigned char pattern(long i) { return (unsigned char)(i * 7 + (i >> 8)); }

constexpr long kBig = 5000;  // more than a stream's buffer and than pm32's transfer buffer
// Shared by write_pattern, which fills it, and read_pattern, which clears it before reading into
// it.
unsigned char big[kBig];

// One file of kBig bytes of the pattern, written in pieces of several sizes.
void write_pattern(const char* name) {
    for (long i = 0; i < kBig; ++i) big[i] = pattern(i);
    FILE* f = fopen(name, "wb");
    size_t written = 0;
    // The pieces follow on from one another: 1 + 99 bytes reach 100, 25 items of 100 reach 2600,
    // 500 single bytes reach 3100, and the last call writes the remaining 1900.
    written += fwrite(big, 1, 1, f);
    written += fwrite(big + 1, 1, 99, f);
    written += 100 * fwrite(big + 100, 100, 25, f);  // 2500 bytes at once
    // fputc returns the byte it wrote as an unsigned char, so each success adds 1; EOF is negative
    // and equals no byte.
    for (long i = 2600; i < 3100; ++i) written += fputc(big[i], f) == big[i];
    written += fwrite(big + 3100, 1, kBig - 3100, f);
    printf("write %s: %u bytes, close %d\n", name, unsigned(written), fclose(f));
}

void read_pattern(const char* name) {
    FILE* f = fopen(name, "rb");
    // Without this the bytes left by write_pattern would pass for bytes read.
    memset(big, 0, sizeof big);
    size_t got = fread(big, 1, 3, f);
    got += fread(big + 3, 1, 4500, f);
    long i = 4503;
    // c is an int, so a byte of 0xFF stays apart from EOF. The bound is tested before fgetc, so
    // the loop stops after byte 4999 without trying to read past it, and the eof flag is first
    // asked for with the file exactly used up.
    for (int c; i < kBig && (c = fgetc(f)) != EOF; ++i) big[i] = (unsigned char)c;
    got += size_t(i - 4503);
    long wrong = 0;
    for (long k = 0; k < kBig; ++k) wrong += big[k] != pattern(k);
    const int at_end_before = feof(f);
    // This read finds nothing, and it is what raises the eof flag that the next line samples.
    const int past = fgetc(f);
    const int at_end = feof(f);
    printf("read %s: %u bytes, %ld wrong, eof before %d, past the end %d, eof %d, error %d\n", name, unsigned(got),
           wrong, at_end_before, past, at_end, ferror(f));
    // A read of more than is left: the items that fitted.
    rewind(f);
    fseek(f, kBig - 10, SEEK_SET);
    // Ten bytes hold two whole items of 4 and half of a third. fread counts whole items, so 2 is
    // the result, and running into the end sets eof.
    const size_t items = fread(big, 4, 5, f);
    printf("fread of 4-byte items with 10 left: %u, eof %d\n", unsigned(items), feof(f));
    fclose(f);
}

void seeks(const char* name) {
    FILE* f = fopen(name, "rb");
    int r = fseek(f, 100, SEEK_SET);
    int c = fgetc(f);
    printf("seek set 100: %d, byte %d (want %d), tell %ld\n", r, c, pattern(100), ftell(f));
    // The read of byte 100 left the stream at 101, so 50 back is 51, the byte wanted below.
    r = fseek(f, -50, SEEK_CUR);
    long at = ftell(f);
    c = fgetc(f);
    printf("seek cur -50: %d, tell %ld, byte %d (want %d)\n", r, at, c, pattern(51));
    r = fseek(f, -1, SEEK_END);
    at = ftell(f);
    c = fgetc(f);
    int after = fgetc(f);
    printf("seek end -1: %d, tell %ld, byte %d (want %d), then %d, eof %d\n", r, at, c, pattern(kBig - 1), after,
           feof(f));
    errno = 0;
    // 8000 back from 5000 lies before the start, so the seek must fail. The read before it ran
    // into the end, so the line also shows what a failed seek does to the eof flag.
    r = fseek(f, -8000, SEEK_END);
    // Saved at once, because the ftell and printf that follow may change errno.
    int e = errno;
    printf("seek end -8000: %d %s, tell %ld, eof %d\n", r, error_name(e), ftell(f), feof(f));
    errno = 0;
    r = fseek(f, -1, SEEK_SET);
    e = errno;
    printf("seek set -1: %d %s, tell %ld\n", r, error_name(e), ftell(f));
    // Going past the end is no error in itself; the read there is what comes up empty.
    r = fseek(f, 20000, SEEK_SET);
    at = ftell(f);
    c = fgetc(f);
    printf("seek past the end: %d, tell %ld, read %d, eof %d\n", r, at, c, feof(f));
    fseek(f, 5, SEEK_SET);
    c = getc(f);
    // Byte 5 has been read, so the place is 6; the pushed character takes it back to 5. The next
    // two reads give Z and then byte 6 of the file.
    const int pushed = ungetc('Z', f);
    at = ftell(f);
    c = getc(f);
    after = getc(f);
    const int first = ungetc('A', f);
    // C promises room for one pushed character only, so the second result shows what the library
    // allows: the read after it gives B if it was taken, A if not.
    const int second = ungetc('B', f);
    printf("ungetc: %d, tell %ld, read %d, %d (want %d), ungetc twice %d %d, read %d\n", pushed, at, c, after,
           pattern(6), first, second, getc(f));
    printf("ungetc EOF: %d\n", ungetc(EOF, f));
    fclose(f);
}

// Returns -1 for a file that can't be opened, which keeps a missing file apart from an empty one.
// Opened as binary, so the size counts the bytes as they are stored.
long size_of(const char* name) {
    FILE* f = fopen(name, "rb");
    if (f == nullptr) return -1;
    fseek(f, 0, SEEK_END);
    const long size = ftell(f);
    fclose(f);
    return size;
}

void modes() {
    int c, e;
    FILE* f = fopen("MODES.TXT", "w");
    fputs("first line\n", f);
    // The formats give "second -42 03.14|ff  |": %05.2f pads with a zero to five characters, %-4x
    // with blanks on the right.
    fprintf(f, "%s %d %05.2f|%-4x|\n", "second", -42, 3.14159, 255u);
    // No newline here, so the text appended next continues this line as "third and more".
    fputs("third", f);
    fclose(f);
    printf("w: size %ld\n", size_of("MODES.TXT"));

    f = fopen("MODES.TXT", "a");
    fputs(" and more\n", f);
    fseek(f, 0, SEEK_SET);  // appending writes at the end wherever the stream was
    fputs("end\n", f);
    fclose(f);
    printf("a: size %ld\n", size_of("MODES.TXT"));

    f = fopen("MODES.TXT", "rt");
    char line[64];
    int n = 0;
    while (fgets(line, sizeof line, f) != nullptr) printf("line %d: [%s]\n", ++n, line);
    printf("fgets at end: eof %d\n", feof(f));
    rewind(f);
    char small[5];
    printf("fgets in 5: [%s]", fgets(small, sizeof small, f));
    // A call of its own, since both reads fill the same array: four characters and a terminator
    // each, "firs" and then "t li".
    printf(" [%s]\n", fgets(small, sizeof small, f));
    const char* one = fgets(small, 1, f);
    printf("fgets of size 1: [%s], of 0: %s\n", one, fgets(small, 0, f) == nullptr ? "null" : "text");
    errno = 0;
    c = fputc('x', f);
    e = errno;
    printf("write on a read stream: %d, error %d %s", c, ferror(f), error_name(e));
    clearerr(f);
    printf(", cleared %d\n", ferror(f));
    fclose(f);

    f = fopen("MODES.TXT", "r+b");
    fseek(f, 6, SEEK_SET);
    fputs("LINE", f);
    // C asks for a seek or a flush between writing and reading on one stream.
    fseek(f, 0, SEEK_SET);
    printf("r+: [%s]", fgets(line, sizeof line, f));
    fputs("SECOND", f);  // writing after reading, at the stream's place
    fflush(f);
    fseek(f, 0, SEEK_SET);
    // Skips the first line; the next call reads the second, whose first six letters were
    // overwritten.
    fgets(line, sizeof line, f);
    printf(" [%s]\n", fgets(line, sizeof line, f));
    fclose(f);

    f = fopen("WPLUS.TXT", "w+");
    fputs("written then read", f);
    rewind(f);
    printf("w+: [%s]\n", fgets(line, sizeof line, f));
    fclose(f);
    f = fopen("WPLUS.TXT", "w");
    fclose(f);
    printf("w truncates: size %ld\n", size_of("WPLUS.TXT"));
    // a+ keeps what is in the file, so the result [123456] needs a folder without an APLUS.TXT
    // from before. The read at 1 gives 2, and the 6 still goes to the end.
    f = fopen("APLUS.TXT", "a+");
    fputs("12345", f);
    fseek(f, 1, SEEK_SET);
    c = fgetc(f);
    printf("a+: read %c", c);
    fputs("6", f);
    fseek(f, 0, SEEK_SET);
    printf(" [%s]\n", fgets(line, sizeof line, f));
    fclose(f);

    static const char* const kModes[] = {"rb", "r+", "rt+", "wb+", "ab", "rw", "x", "", "r++", "rbx", "R"};
    for (const char* mode : kModes) {
        // Cleared for each mode, because a call that succeeds need not reset errno.
        errno = 0;
        f = fopen("MODES.TXT", mode);
        e = errno;
        printf("mode \"%s\": %s %s\n", mode, f != nullptr ? "opened" : "refused", error_name(e));
        if (f != nullptr) fclose(f);
    }
}

void names() {
    static const char* const kMissing[] = {"MISSING.TXT", "NOFOLDER\\X.TXT", "missing"};
    for (const char* name : kMissing) {
        errno = 0;
        FILE* f = fopen(name, "r");
        const int e = errno;
        printf("open %s: %s %s\n", name, f != nullptr ? "opened" : "refused", error_name(e));
    }
    char long_name[200];
    // 199 letters and a terminator fill the array.
    memset(long_name, 'A', sizeof long_name - 1);
    long_name[sizeof long_name - 1] = '\0';
    errno = 0;
    const bool opened = fopen(long_name, "r") != nullptr;
    int e = errno;
    printf("open a 199-character name: %s %s\n", opened ? "opened" : "refused", error_name(e));

    FILE* f = fopen("OLD.TXT", "w");
    fputs("renamed", f);
    fclose(f);
    errno = 0;
    int r = rename("OLD.TXT", "NEW.TXT");
    e = errno;
    printf("rename OLD.TXT NEW.TXT: %d %s", r, error_name(e));
    const long old_size = size_of("OLD.TXT");
    printf(", old %ld, new %ld\n", old_size, size_of("NEW.TXT"));
    f = fopen("OTHER.TXT", "w");
    fclose(f);
    errno = 0;
    // Libraries differ on a target that exists: some replace it, others refuse. NEW.TXT is there
    // afterwards either way for the removal below.
    r = rename("OTHER.TXT", "NEW.TXT");
    e = errno;
    printf("rename onto a file that exists: %d %s\n", r, error_name(e));
    errno = 0;
    r = rename("NONE.TXT", "NONE2.TXT");
    e = errno;
    printf("rename a missing file: %d %s\n", r, error_name(e));
    errno = 0;
    r = remove("NEW.TXT");
    e = errno;
    printf("remove NEW.TXT: %d %s", r, error_name(e));
    r = remove("NEW.TXT");
    e = errno;
    printf(", again: %d %s\n", r, error_name(e));
    // Needed if the rename was refused and OTHER.TXT kept its name.
    remove("OTHER.TXT");
}

void many_open() {
    // More than the twenty handles DOS gives a program by default, five of which the standard
    // devices take, so the limit is met before the array is full.
    FILE* open_files[24];
    int n = 0;
    errno = 0;
    for (; n < 24; ++n) {
        char name[16];
        snprintf(name, sizeof name, "MANY%d.TMP", n);
        open_files[n] = fopen(name, "w");
        // n stays the number of files opened, so the loop below closes and removes just those.
        if (open_files[n] == nullptr) break;
    }
    const int e = errno;
    printf("files open at once: %d, then %s\n", n, error_name(e));
    for (int i = 0; i < n; ++i) {
        char name[16];
        snprintf(name, sizeof name, "MANY%d.TMP", i);
        fclose(open_files[i]);
        remove(name);
    }
    // Opens only if the closes above gave their handles back.
    FILE* f = fopen("MANY0.TMP", "w");
    printf("and one after closing them: %s\n", f != nullptr ? "opened" : "refused");
    fclose(f);
    remove("MANY0.TMP");
}

// What an earlier run left: each line of the file, or that there is none.
int print_file(const char* name) {
    FILE* f = fopen(name, "r");
    if (f == nullptr) return printf("no %s\n", name), 1;
    // A longer line arrives in pieces, and fputs adds no newline, so it is still printed whole.
    char line[64];
    while (fgets(line, sizeof line, f) != nullptr) fputs(line, stdout);
    fclose(f);
    return 0;
}

// At namespace scope because an atexit handler takes no argument.
FILE* exit_file;
void last_words() { fputs("from the exit handler\n", exit_file); }

// exit() from inside a call: the handler runs and writes, then the file, never
// closed, is written out, and the status is exit's.
void leave_early() {
    exit_file = fopen("EXIT.TXT", "w");
    fputs("before exit\n", exit_file);
    atexit(last_words);
    exit(3);
}

}  // namespace

// With an argument: `unclosed` and `exited` print what the runs before left;
// `exit` ends through exit(3); `environment` prints a variable DOS's shell sets.
int main(int argc, char** argv) {
    if (argc > 1 && strcmp(argv[1], "unclosed") == 0) return print_file("UNCLOSED.TXT");
    if (argc > 1 && strcmp(argv[1], "exited") == 0) return print_file("EXIT.TXT");
    // Does not come back: exit(3) ends the program inside the call.
    if (argc > 1 && strcmp(argv[1], "exit") == 0) leave_early();
    if (argc > 1 && strcmp(argv[1], "environment") == 0) {
        const char* shell = getenv("COMSPEC");
        printf("COMSPEC=%s, NOSUCH %s\n", shell != nullptr ? shell : "(none)", getenv("NOSUCH") == nullptr ? "none" : "set");
        return 0;
    }
    // The next two calls read this file, so it is removed only after them.
    write_pattern("BIG.DAT");
    read_pattern("BIG.DAT");
    seeks("BIG.DAT");
    remove("BIG.DAT");
    modes();
    names();
    many_open();
    // Left without a newline: the two ways of printing share a line only if this text goes out
    // before console_printf's.
    printf("printf, then ");
    console_printf("console_printf, in that order\n");
    puts("puts to standard output");
    fputs("fputs to standard output\n", stdout);
    putchar('p');
    putc('c', stdout);
    fputc('\n', stdout);
    fprintf(stdout, "fprintf %d%%\n", 100);
    // Left open: the program's end writes it out.
    FILE* f = fopen("UNCLOSED.TXT", "w");
    fputs("written at the end\n", f);
    return 0;
}
