// The routing probe: the same fopen from an object that gfx13_c_library()
// renamed (client_part.cpp) and from one it did not (this one, as the
// library's own code, SDL2 and libpng are): only the first is the emulated
// DOS's, which reads an absolute host path as a path on C: and finds nothing
// there, and an 8.3 name on the drive folder given by GFX13_DRIVE_C.
//   routing_probe <absolute host path of an existing file> <its 8.3 name on C:>
#include <stdio.h>

bool client_can_open(const char* name);

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    FILE* f = fopen(argv[1], "rb");
    const bool host_opens_host_path = f != nullptr;
    if (f != nullptr) fclose(f);
    printf("host object, host path: %s\n", host_opens_host_path ? "opened" : "refused");
    printf("client object, host path: %s\n", client_can_open(argv[1]) ? "opened" : "refused");
    printf("client object, DOS name: %s\n", client_can_open(argv[2]) ? "opened" : "refused");
    return 0;
}
