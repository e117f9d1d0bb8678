// The size the window opens at, from the display it opens on.
#pragma once

namespace hfc {

struct WindowSize {
    int w = 0;
    int h = 0;
    bool operator==(const WindowSize&) const = default;
};

// The window on a display up to 1920 wide, and wherever the display's size cannot be told.
inline constexpr WindowSize kBaseWindowSize{1280, 720};

// `display_width` is the whole display's width, `usable` the part of the display that panels and docks leave free,
// both in the units windows are sized in. Up to 1920 wide the window is 1280 x 720; on a wider display it is two
// thirds of the display's width, 16:9. Either is scaled down, keeping its shape, to leave room for the window's frame
// when it would not fit the usable area.
[[nodiscard]] WindowSize opening_window_size(int display_width, WindowSize usable);

}  // namespace hfc
