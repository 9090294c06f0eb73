// Planted: the emulated PC reaching up into the platform layer.
#include "platform/registers.h"
