// How numbers become text: without decimals when whole, with two decimals otherwise.
#pragma once

#include <string>

namespace hfc {

[[nodiscard]] std::string number_to_text(double value);
// Money shown unrounded, with "$" behind it (the bank, the panels, the prize box).
[[nodiscard]] std::string money_text(double value);
// A whole number, rounded down (the status bar, prices).
[[nodiscard]] std::string floor_text(double value);

}  // namespace hfc
