// Planted: a driver reaching up into the library it serves.
#include "gfx13/access/frame_access.h"
