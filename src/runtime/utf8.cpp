// Counting and cutting UTF-8 by characters.
#include "runtime/utf8.h"

namespace hfc {

// The first byte counts even if it is a continuation byte, so a text that isn't empty has at least
// one character.
std::size_t character_count(std::string_view text) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (i == 0 || !continues_character(text[i])) ++n;
    return n;
}

// Cuts where character n + 1 begins; a text with n or fewer comes back whole.
std::string_view first_characters(std::string_view text, std::size_t n) {
    std::size_t seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i != 0 && continues_character(text[i])) continue;
        if (seen == n) return text.substr(0, i);
        ++seen;
    }
    return text;
}

// Pops continuation bytes up to and including their first byte.
void drop_last_character(std::string& text) {
    while (!text.empty()) {
        const bool first_byte = !continues_character(text.back()) || text.size() == 1;
        text.pop_back();
        if (first_byte) break;
    }
}

}  // namespace hfc
