// Allowed: the host platform runs on the emulated PC.
#include "emu/machine.h"
