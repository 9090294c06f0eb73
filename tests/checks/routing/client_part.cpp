// The routed half of the routing probe: its fopen is the client's, on the
// emulated DOS's drive C:.
#include <stdio.h>

bool client_can_open(const char* name) {
    FILE* f = fopen(name, "rb");
    if (f == nullptr) return false;
    fclose(f);
    return true;
}
