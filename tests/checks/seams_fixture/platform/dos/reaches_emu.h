// Planted: a DOS platform file reaching the emulated PC.
#include "emu/machine.h"
