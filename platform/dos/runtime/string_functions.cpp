// The string functions of <cstring>. (The memory functions beside them are in
// memory_routines.cpp.) Compiled so that the compiler does not turn the loops
// back into calls of these very functions.
#include <stddef.h>

extern "C" {

size_t strlen(const char* text) {
    size_t n = 0;
    while (text[n] != '\0') ++n;
    return n;
}

int strcmp(const char* a, const char* b) {
    for (; *a != '\0' && *a == *b; ++a, ++b) {
    }
    return int(static_cast<unsigned char>(*a)) - int(static_cast<unsigned char>(*b));
}

int strncmp(const char* a, const char* b, size_t count) {
    for (; count > 0; --count, ++a, ++b)
        if (*a != *b || *a == '\0') return int(static_cast<unsigned char>(*a)) - int(static_cast<unsigned char>(*b));
    return 0;
}

char* strcpy(char* destination, const char* source) {
    char* d = destination;
    while ((*d++ = *source++) != '\0') {
    }
    return destination;
}

// Pads with zeros up to count, and leaves the text unterminated if it fills it.
char* strncpy(char* destination, const char* source, size_t count) {
    size_t i = 0;
    for (; i < count && source[i] != '\0'; ++i) destination[i] = source[i];
    for (; i < count; ++i) destination[i] = '\0';
    return destination;
}

char* strcat(char* destination, const char* source) {
    strcpy(destination + strlen(destination), source);
    return destination;
}

char* strncat(char* destination, const char* source, size_t count) {
    char* d = destination + strlen(destination);
    for (; count > 0 && *source != '\0'; --count) *d++ = *source++;
    *d = '\0';
    return destination;
}

// The terminating 0 counts as part of the text: strchr(s, 0) finds it.
char* strchr(const char* text, int c) {
    for (;; ++text) {
        if (*text == char(c)) return const_cast<char*>(text);
        if (*text == '\0') return nullptr;
    }
}

char* strrchr(const char* text, int c) {
    const char* found = nullptr;
    for (;; ++text) {
        if (*text == char(c)) found = text;
        if (*text == '\0') return const_cast<char*>(found);
    }
}

char* strstr(const char* text, const char* part) {
    const size_t n = strlen(part);
    for (; *text != '\0' || n == 0; ++text) {
        if (strncmp(text, part, n) == 0) return const_cast<char*>(text);
        if (*text == '\0') break;
    }
    return nullptr;
}
}
