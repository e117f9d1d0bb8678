// What the player did during one frame, as plain values. Positions are in the camera view's units.
#pragma once

#include <array>
#include <string>

#include "runtime/vec2.h"

namespace hfc {

// Touch 0 is the mouse's left button or the first finger; touch 1 the second finger, the right button or the space bar.
struct Touch {
    bool down = false;      // held at the end of the frame
    bool pressed = false;   // went down during the frame
    bool released = false;  // went up during the frame
    Vec2 pos;
};

struct Input {
    std::array<Touch, 2> touches;
    std::string typed;  // UTF-8 text typed during the frame, in order; a '\b' takes back the character before it
    bool quit = false;  // the window was closed or the program was told to end
};

}  // namespace hfc
