// Real-mode start-up: nothing to prepare beyond the machine itself.
#include "platform/host/startup.h"

namespace platform {

void target_start() {}
void target_stop() {}

}  // namespace platform
