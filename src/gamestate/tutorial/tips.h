// The six tips of the first weeks: one short hint for each league week of the first six.
#pragma once

#include <string>

namespace hfc {

inline constexpr int kTipCount = 6;

// Tip n (1 to 6) in a language, opening with the language's "Tip: "; empty outside 1 to 6.
[[nodiscard]] std::string tip_text(int n, int idioma);

}  // namespace hfc
