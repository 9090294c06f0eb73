// Planted: a chip reaching up into the firmware that drives it.
#include "emu/bios/video_bios.h"
