// The heap as a client uses it: malloc and its family, new and delete in their
// forms, a class with a virtual destructor, alignment, exhaustion and reuse.
// Every line states a fact that holds on DOS and on the host alike, so the
// DOS program and its host build print the same. With the argument
// "exhaust" it allocates with plain new until there is no memory, with
// "free_twice" it frees a block twice: either ends a DOS program with a
// message and exit status 255. So do "overrun", which writes past a block's
// end over the next block's header and frees that block, and "neighbour",
// which clears a free block's header and frees the block before it: the heap
// names the damaged block (the address its owner was given).
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include <new>

#include "errors_to_output.h"
#include "platform/console.h"

namespace {

const char* yes(bool b) { return b ? "yes" : "NO"; }
bool aligned(const void* p, uintptr_t to) { return reinterpret_cast<uintptr_t>(p) % to == 0; }

int constructed, destroyed;

struct shape {
    virtual ~shape() { ++destroyed; }
    virtual int corners() const = 0;
};
struct square : shape {
    square() { ++constructed; }
    ~square() override { ++destroyed; }
    int corners() const override { return 4; }
};
struct alignas(64) cache_line {
    char bytes[64];
};

shape& the_square() {
    static square s;  // constructed on first use
    return s;
}

// Not const: the compiler must not see through it.
volatile size_t too_much = SIZE_MAX / 2;

void malloc_family() {
    bool all_aligned = true, kept = true;
    unsigned char* blocks[9];
    const size_t sizes[9] = {0, 1, 7, 16, 17, 100, 255, 1000, 4000};
    for (int i = 0; i < 9; ++i) {
        blocks[i] = static_cast<unsigned char*>(malloc(sizes[i]));
        all_aligned = all_aligned && blocks[i] && aligned(blocks[i], 8);
        if (blocks[i]) memset(blocks[i], i + 1, sizes[i]);
    }
    for (int i = 0; i < 9; ++i) {
        for (size_t k = 0; k < sizes[i]; ++k) kept = kept && blocks[i][k] == i + 1;
        free(blocks[i]);
    }
    console_printf("malloc: nine sizes, each block aligned: %s, each kept its bytes: %s\n", yes(all_aligned), yes(kept));
    console_printf("malloc of too much: %s\n", malloc(too_much) == nullptr ? "null" : "a block");

    unsigned char* zeroed = static_cast<unsigned char*>(calloc(300, 7));
    bool all_zero = zeroed != nullptr;
    for (int i = 0; zeroed && i < 2100; ++i) all_zero = all_zero && zeroed[i] == 0;
    free(zeroed);
    console_printf("calloc: zeroed: %s; a count times size past the address range: %s\n", yes(all_zero),
                   calloc(too_much, 4) == nullptr ? "null" : "a block");

    unsigned char* p = static_cast<unsigned char*>(malloc(100));
    for (int i = 0; i < 100; ++i) p[i] = static_cast<unsigned char>(i);
    void* neighbour = malloc(10);
    p = static_cast<unsigned char*>(realloc(p, 3000));
    bool grown = p != nullptr;
    for (int i = 0; grown && i < 100; ++i) grown = p[i] == i;
    p = static_cast<unsigned char*>(realloc(p, 10));
    bool shrunk = p != nullptr;
    for (int i = 0; shrunk && i < 10; ++i) shrunk = p[i] == i;
    void* kept_block = realloc(p, too_much);
    console_printf("realloc: grown to 3000 kept the bytes: %s; shrunk to 10 kept them: %s; past the address range: %s\n",
                   yes(grown), yes(shrunk), kept_block == nullptr ? "null" : "a block");
    free(p);
    free(neighbour);
    void* fresh = realloc(nullptr, 0);
    console_printf("realloc of null, 0 bytes: %s\n", fresh != nullptr ? "a block" : "null");
    free(fresh);
}

void new_and_delete() {
    shape* s = new square;
    const int corners = s->corners();
    delete s;  // through the base's virtual destructor
    console_printf("new square: %d corners; constructed %d, destroyed %d (its own and its base's)\n", corners,
                   constructed, destroyed);
    int* numbers = new int[100];
    for (int i = 0; i < 100; ++i) numbers[i] = i * i;
    console_printf("new int[100]: numbers[99] = %d\n", numbers[99]);
    delete[] numbers;
    cache_line* line = new cache_line;
    cache_line* lines = new cache_line[3];
    console_printf("alignas(64) new: aligned: %s; new[]: aligned: %s\n", yes(aligned(line, 64)), yes(aligned(lines, 64)));
    delete line;
    delete[] lines;
    char* none = new (std::nothrow) char[too_much];
    console_printf("new (std::nothrow) of too much: %s\n", none == nullptr ? "null" : "a block");
    console_printf("function-local static: %d corners, constructed once: %s\n", the_square().corners(),
                   yes(&the_square() == &the_square() && constructed == 2));
}

// 1000-byte blocks until there are no more or 1000 of them, all freed, then
// the same again: freed memory serves as before.
void exhaustion_and_reuse() {
    static void* blocks[1000];
    unsigned counts[2];
    for (unsigned& count : counts) {
        count = 0;
        while (count < 1000 && (blocks[count] = malloc(1000)) != nullptr) ++count;
        for (unsigned i = 0; i < count; ++i) free(blocks[i]);
    }
    console_printf("blocks until none is left, freed, and again: the same count: %s\n", yes(counts[0] == counts[1]));
    void* big = malloc(counts[0] * 900);
    console_printf("after that one block of nine tenths of it: %s\n", yes(big != nullptr));
    free(big);
}

// Bytes written where the compiler cannot see which object they belong to,
// as a stray store would.
[[gnu::noinline]] void scribble(unsigned char* at, unsigned char value, unsigned count) {
    __asm__("" : "+r"(at));
    for (unsigned i = 0; i < count; ++i) at[i] = value;
}

constexpr unsigned kHeaderBytes = 16;  // a block's header on DOS

void print_address(const char* what, const void* p) {
    console_printf("%s %08lX\n", what, static_cast<unsigned long>(reinterpret_cast<uintptr_t>(p)));
}

void damaged_header(bool overrun) {
    errors_to_output();
    auto* first = static_cast<unsigned char*>(malloc(32));
    auto* second = static_cast<unsigned char*>(malloc(32));
    void* third = malloc(32);
    if (overrun) {
        print_address("second block at", second);
        scribble(first, 0x41, 32 + kHeaderBytes);  // its 32 bytes and the next header
        free(second);
    } else {
        free(second);
        print_address("free block at", second);
        scribble(second - kHeaderBytes, 0, kHeaderBytes);
        free(first);
    }
    console_printf("no report; the heap %s\n", malloc(64) != nullptr ? "goes on" : "gives nothing");
    free(third);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && (strcmp(argv[1], "overrun") == 0 || strcmp(argv[1], "neighbour") == 0)) {
        damaged_header(strcmp(argv[1], "overrun") == 0);
        return 0;
    }
    if (argc > 1 && strcmp(argv[1], "exhaust") == 0) {
        errors_to_output();
        for (unsigned n = 1;; ++n) {
            char* p = new char[16000];
            p[0] = 1;
            console_printf("block %u\n", n);
        }
    }
    if (argc > 1 && strcmp(argv[1], "free_twice") == 0) {
        errors_to_output();
        void* p = malloc(10);
        free(p);
        console_printf("freed once\n");
        free(p);
        console_printf("freed twice\n");
        return 0;
    }
    malloc_family();
    new_and_delete();
    exhaustion_and_reuse();
    return 0;
}
