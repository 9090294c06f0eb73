// Int 16h function 05h: a key word stored in the BIOS's type-ahead buffer as
// if typed, through the target's interrupt call (one file per form of it).
#pragma once
#include <stdint.h>

#include "pc/constants.h"
#include "platform/target.h"

constexpr uint16_t KEYBOARD_STORE_KEY = 0x0500;

void store_key(uint16_t word);
