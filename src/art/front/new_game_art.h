// The pictures of a new game's three screens: difficulty, country and club name with its on-screen keyboard.
#pragma once

#include "runtime/picture.h"

namespace hfc::pictures {

// Backdrops, 1000 x 562, origin at the top-left.
const Picture& difficulty_backdrop();
const Picture& country_backdrop();
const Picture& name_backdrop();

// A difficulty card, 280 x 210, origin at its centre; 0 easy, 1 medium. Frame 0 up, 1 pressed.
const Picture& difficulty_button(int dificuldade);
// A country's flag card, 220 x 124, origin at its centre; 0 Brazil, 1 England, 2 Spain.
const Picture& country_button(int pais);

// The club-name plate, 480 x 84, origin at its centre.
const Picture& name_field();

// The tray behind the keys, 1000 x 236, origin at the top-left: it hangs from the top of the view.
const Picture& keyboard_tray();
// Keys at their size on a 1000-unit keyboard, origin at the centre. Frame 0 up, 1 pressed.
const Picture& letter_key();    // 89 x 51
const Picture& function_key();  // 125 x 51: caps, mode and delete
const Picture& space_key();     // 366 x 51
// The bubble over a held key, 113 x 79, origin at the top-left; its tail points down at the key.
const Picture& key_bubble();
// Icons the size of a function key, origin at the centre. The caps icon: frame 0 off, 1 on.
const Picture& caps_icon();
const Picture& delete_icon();

}  // namespace hfc::pictures
