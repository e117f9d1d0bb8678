// The pictures of the shared widgets: buttons, back buttons, the sound and language buttons and the popup panel.
#pragma once

#include "runtime/picture.h"

namespace hfc::pictures {

// Labelled button, 250 x 64, origin at its centre. Frame 0 up, 1 pressed, 2 chosen.
const Picture& button();
// The same in green: the one button of a screen that leads on.
const Picture& lead_button();
// The smaller button of questions and pickers, 150 x 56, same frames.
const Picture& small_button();
// Square 64 x 64 icon buttons, origin at the centre.
const Picture& back_button();
const Picture& settings_button();
const Picture& save_button();
// Frame 0 the muted look, frame 1 sound on.
const Picture& sound_button();
// Flags: English, Portuguese, Spanish by language index; frame 1 marks the current language.
const Picture& language_button(int idioma);
// The panel of questions and notices, 600 x 280, origin at its centre. Frame 0 a question, 1 a notice.
const Picture& popup_panel();

}  // namespace hfc::pictures
