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

void mouse_reset(void);
void mouse_show(void);
void mouse_hide(void);
void mouse_poll(void);

#ifdef __cplusplus
}
#endif
#endif
