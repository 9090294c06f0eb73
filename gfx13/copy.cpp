// The back buffer's copy into the frame.
#include "gfx13/access/frame_access.h"
#include "gfx13/gfx13.h"
#include "mouse/mouse.h"

extern "C" {

// A driver that draws its cursor into video memory would have it overwritten
// (and later restore the old picture under it), so the cursor is hidden for
// the copy, as drivers ask. Hide and show count: a cursor that was hidden
// stays hidden, and with no driver neither goes out.
void copy_to_frame(back_buffer_t buffer) {
    mouse_hide();
    frame::copy_in(buffer);
    mouse_show();
}
}
