// Number formatting, independent of the locale.
#include "ui/number_text.h"

#include <charconv>
#include <cmath>

namespace hfc {

std::string number_to_text(double value) {
    char buf[64];
    // Infinity equals its own floor and would pass as whole, so non-finite values become 0 first.
    if (!std::isfinite(value)) value = 0;
    const bool whole = std::floor(value) == value;
    const auto res = whole ? std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, 0)
                           : std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, 2);
    std::string out(buf, res.ptr);
    // Negative zero counts as whole and is written "-0".
    if (out == "-0") out = "0";
    return out;
}

std::string money_text(double value) { return number_to_text(value) + "$"; }

// Rounds towards minus infinity: 12.7 gives "12" and -0.5 gives "-1".
std::string floor_text(double value) { return number_to_text(std::isfinite(value) ? std::floor(value) : 0); }

}  // namespace hfc
