// Choosing the window's opening size.
#include "platform/window_size.h"

#include <algorithm>

namespace hfc {

namespace {

constexpr int kWideDisplay = 1920;  // wider displays get a window in proportion to them
// The share of the usable area a window that does not fit may take, leaving room for its title bar and borders.
constexpr double kFitWidth = 0.95;
constexpr double kFitHeight = 0.9;

}  // namespace

WindowSize opening_window_size(int display_width, WindowSize usable) {
    double w = kBaseWindowSize.w;
    double h = kBaseWindowSize.h;
    if (display_width > kWideDisplay) {
        w = display_width * 2.0 / 3.0;
        h = w * 9.0 / 16.0;
    }
    if (usable.w < w || usable.h < h) {
        const double k = std::min(usable.w * kFitWidth / w, usable.h * kFitHeight / h);
        w *= k;
        h *= k;
    }
    return {static_cast<int>(w), static_cast<int>(h)};
}

}  // namespace hfc
