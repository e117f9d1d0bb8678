// The title screen's backdrop: the club's ground at night, with the game's logo.
#pragma once

#include "runtime/picture.h"

namespace hfc::pictures {

// 1000 x 562, origin at the top-left.
const Picture& title_backdrop();

}  // namespace hfc::pictures

namespace hfc::pictures {

// The window's icon: the club's crest, 64 x 64.
const Picture& app_icon();

}  // namespace hfc::pictures
