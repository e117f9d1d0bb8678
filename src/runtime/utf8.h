// UTF-8 texts counted and cut by characters; a stray continuation byte goes with the character before it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace hfc {

// A byte that continues a character begun before it.
[[nodiscard]] constexpr bool continues_character(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

[[nodiscard]] std::size_t character_count(std::string_view text);
[[nodiscard]] std::string_view first_characters(std::string_view text, std::size_t n);
void drop_last_character(std::string& text);

}  // namespace hfc
