#include "mouse/mouse.h"

#include "pc/constants.h"
#include "platform/real_memory.h"
#include "platform/target.h"

namespace {

constexpr uint16_t kDriverFound = 0xFFFE;

// Without a driver interrupt 33h returns whatever the register block held, and
// on the integer-only target that is the previous call's results: an answer
// nobody gave, or, through a null vector, a jump to address 0. So show, hide
// and poll go out only when the vector table shows a driver: its interrupt 33h
// vector is not null and does not lead to a bare IRET. That needs no reset.
struct far_pointer {
    uint16_t segment, offset;
    bool null() const { return segment == 0 && offset == 0; }
};

far_pointer mouse_vector() {
    const uint16_t at = INT_MOUSE * VECTOR_BYTES;
    return {platform::real_peekw(VECTOR_TABLE_SEGMENT, uint16_t(at + 2)), platform::real_peekw(VECTOR_TABLE_SEGMENT, at)};
}

bool driver_found() {
    if (!platform::real_memory_reachable()) return false;
    const far_pointer vector = mouse_vector();
    return !vector.null() && platform::real_peekb(vector.segment, vector.offset) != IRET_OPCODE;
}

// A reset goes out through any vector but a null one: an interrupt through a
// null vector jumps to address 0 and takes the program down, and no driver
// answers there, so the reset finds none.
bool vector_not_null() { return !platform::real_memory_reachable() || !mouse_vector().null(); }

}  // namespace

extern "C" {

uint8_t mouse_left;
uint8_t mouse_right;
uint8_t mouse_middle;
uint16_t mouse_x;
uint16_t mouse_y;
uint16_t mouse_present;

void mouse_reset(void) {
    if (!vector_not_null()) {
        mouse_present = 0;
        return;
    }
    const platform::interrupt_result r = platform::interrupt_ax(INT_MOUSE, MOUSE_RESET);
    mouse_present = r.ax == MOUSE_INSTALLED ? kDriverFound : 0;
}

void mouse_show(void) {
    if (driver_found()) platform::interrupt_ax(INT_MOUSE, MOUSE_SHOW_CURSOR);
}

void mouse_hide(void) {
    if (driver_found()) platform::interrupt_ax(INT_MOUSE, MOUSE_HIDE_CURSOR);
}

// The driver counts columns on a 640-wide grid in mode 13h; halving maps them
// onto the 320 pixels. Nothing clamps, so a wider driver range shows through.
void mouse_poll(void) {
    if (!driver_found()) return;
    const platform::interrupt_result r = platform::interrupt_ax(INT_MOUSE, MOUSE_GET_POSITION);
    mouse_x = uint16_t(r.cx >> 1);
    mouse_y = r.dx;
    mouse_left = uint8_t(r.bx & MOUSE_BUTTON_LEFT);
    mouse_right = uint8_t(r.bx & MOUSE_BUTTON_RIGHT);
    mouse_middle = uint8_t(r.bx & MOUSE_BUTTON_MIDDLE);
}
}
