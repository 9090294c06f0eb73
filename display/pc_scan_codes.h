// The host keyboard as a PC keyboard: a key of the window (by its position,
// as SDL's scancodes give it) as the PC scan code in that place, and the
// host's shift keys and locks as the BIOS's shift flags.
#pragma once
#include <cstdint>
#include <optional>

#include "emu/bios/keystrokes.h"

namespace display {

// nullopt for a key a PC keyboard has not got. `sdl_scancode` is an SDL_Scancode.
std::optional<emu::Keystroke> pc_keystroke(int sdl_scancode, uint16_t sdl_modifiers);
uint8_t pc_shift_flags(uint16_t sdl_modifiers);

}  // namespace display
