// <stdlib.h>'s qsort and bsearch. qsort is a merge sort, stable as glibc's
// usual one is, so that elements that compare equal end in the same order on
// both platforms; where the heap has no room for its copy it sorts in place
// by insertion, stable too and slower.
#include <stddef.h>

#include "platform/libc/c_name.h"

// Not from <stdlib.h>, whose in-line bsearch would stand beside this one on DOS.
extern "C" void* malloc(size_t size) noexcept;
extern "C" void free(void* block) noexcept;

namespace {

using compare = int (*)(const void*, const void*);

void copy(char* to, const char* from, size_t bytes) {
    for (size_t i = 0; i < bytes; ++i) to[i] = from[i];
}

// Sorts count elements at `base`, with `scratch` as large.
void merge_sort(char* base, char* scratch, size_t count, size_t size, compare less) {
    if (count < 2) return;
    const size_t half = count / 2;
    merge_sort(base, scratch, half, size, less);
    merge_sort(base + half * size, scratch, count - half, size, less);
    char* left = base;
    char* const left_end = base + half * size;
    char* right = left_end;
    char* const right_end = base + count * size;
    if (less(left_end - size, right) <= 0) return;  // already in order
    char* out = scratch;
    while (left < left_end && right < right_end) {
        if (less(right, left) < 0) {
            copy(out, right, size);
            right += size;
        } else {
            copy(out, left, size);
            left += size;
        }
        out += size;
    }
    copy(out, left, size_t(left_end - left));
    out += left_end - left;
    copy(base, scratch, size_t(out - scratch));
}

void swap(char* a, char* b, size_t size) {
    for (size_t i = 0; i < size; ++i) {
        const char t = a[i];
        a[i] = b[i];
        b[i] = t;
    }
}

void insertion_sort(char* base, size_t count, size_t size, compare less) {
    for (size_t i = 1; i < count; ++i)
        for (size_t j = i; j > 0 && less(base + (j - 1) * size, base + j * size) > 0; --j)
            swap(base + (j - 1) * size, base + j * size, size);
}

}  // namespace

extern "C" {

void C_NAME(qsort)(void* base, size_t count, size_t size, compare less) {
    if (count < 2 || size == 0) return;
    char* scratch = count <= size_t(-1) / size ? static_cast<char*>(malloc(count * size)) : nullptr;
    if (scratch == nullptr) {
        insertion_sort(static_cast<char*>(base), count, size, less);
        return;
    }
    merge_sort(static_cast<char*>(base), scratch, count, size, less);
    free(scratch);
}

// Halves as glibc's does, so that among equal elements it finds the same one.
void* C_NAME(bsearch)(const void* key, const void* base, size_t count, size_t size, compare order) {
    size_t low = 0, high = count;
    while (low < high) {
        const size_t middle = (low + high) / 2;
        const char* at = static_cast<const char*>(base) + middle * size;
        const int c = order(key, at);
        if (c < 0)
            high = middle;
        else if (c > 0)
            low = middle + 1;
        else
            return const_cast<char*>(at);
    }
    return nullptr;
}

}  // extern "C"
