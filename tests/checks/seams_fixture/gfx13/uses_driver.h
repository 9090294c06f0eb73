// Allowed: the library uses a driver below it.
#include "mouse/mouse.h"
