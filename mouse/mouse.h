/* The mouse driver (interrupt 33h) and what it last reported, on the mode 13h grid. */
#ifndef GFX13_MOUSE_H
#define GFX13_MOUSE_H
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

extern uint8_t mouse_left;     /* 1 while the left button is down */
extern uint8_t mouse_right;    /* 2 while the right button is down */
extern uint8_t mouse_middle;   /* 4 while the middle button is down */
extern uint16_t mouse_x;       /* column, 0..319 */
extern uint16_t mouse_y;       /* row, 0..199 */
extern uint16_t mouse_present; /* FFFEh after a reset that found a driver, else 0 */

/* Resets the driver (int 33h function 0000h) and sets mouse_present to what
 * it found. It always calls the driver, except through a null interrupt 33h
 * vector, which would jump to address 0: then it finds no driver. */
void mouse_reset(void);
/* mouse_show and mouse_hide show and hide the driver's cursor (functions
 * 0001h and 0002h: the driver counts them, so a cursor hidden twice needs two
 * shows); mouse_poll reads the position and buttons into the state above
 * (function 0003h). All three look at the interrupt 33h vector first, as
 * careful DOS programs do: only when it is neither null nor leads to a bare
 * IRET (CFh) do they call the driver, with or without an earlier
 * mouse_reset(); without a driver they do nothing, so the state never holds
 * values no driver gave. On pm32 the vector is read through linear_selector;
 * without one the three do nothing. A driver draws its cursor into video
 * memory: hide it to draw or read under it. */
void mouse_show(void);
void mouse_hide(void);
void mouse_poll(void);

#ifdef __cplusplus
}
#endif
#endif
