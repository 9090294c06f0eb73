/* What the generator must refuse: a name defined twice (the second value
 * differs), a number C++ reads as octal and nasm as decimal, a value nasm
 * cannot take, and a layout field of a type it has no size for. */
#define PORT_ONE 0x41
#define MODE 010
#define NAME_TEXT "text"

#define WIDE_LAYOUT(FIELD) \
    FIELD(uint64_t, rax)   \
    FIELD(uint16_t, flags)
