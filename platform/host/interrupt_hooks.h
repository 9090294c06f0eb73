// The host's table of hooked vectors (platform/interrupt.h): the start-up
// forgets it with the machine it belonged to, and the program's end puts
// every vector back.
#pragma once

namespace platform {

void unhook_every_interrupt();

}  // namespace platform
