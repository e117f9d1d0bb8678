// Pictures of the free-running scenes' controls: the joystick's base and knob, the tackle and kick buttons (each also
// showing its mouse-and-keyboard form, the right button or the space bar), the kick's power bar and the arrow at
// the forward's feet.
#pragma once

#include "runtime/picture.h"

namespace hfc::pictures {

// 160 x 160, origin at the centre; half its width is the knob's largest offset.
[[nodiscard]] const Picture& joystick_base();
// 72 x 72, origin at the centre.
[[nodiscard]] const Picture& joystick_knob();
// The tackle button, 150 x 150, origin at the centre.
[[nodiscard]] const Picture& botao_carrinho();
// The kick button, 150 x 150, origin at the centre; painted turned 45 degrees, since the scene draws it turned
// 315 degrees.
[[nodiscard]] const Picture& botao_chute();
// The charge of the power bar, 100 x 20, origin at the top-left: green at the left to red at the right; scaled to
// the charge's width.
[[nodiscard]] const Picture& barra_forca();
// The forward's heading, pointing right from its origin at his feet; 70 x 30.
[[nodiscard]] const Picture& seta_direcao();

}  // namespace hfc::pictures
