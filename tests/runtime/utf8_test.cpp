// Counting and cutting by characters: a name of ten accented letters is ten characters, and a cut or a deletion
// never leaves half a character behind.
#include "runtime/utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace hfc {
namespace {

TEST(Utf8, CountsCutsAndDropsWholeCharacters) {
    struct Case {
        std::string text;
        std::size_t count;
        std::string first_two;
        std::string without_last;
    };
    const Case cases[] = {
        {"", 0, "", ""},
        {"ab", 2, "ab", "a"},
        {"São", 3, "Sã", "Sã"},
        {"€x€", 3, "€x", "€x"},
        {"a😀", 2, "a😀", "a"},
        // A stray continuation byte belongs to the character before it; a text that begins with one counts it.
        {"a\x80\x80", 1, "a\x80\x80", ""},
        {"\x80\x80", 1, "\x80\x80", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(character_count(c.text), c.count);
        EXPECT_EQ(first_characters(c.text, 2), c.first_two);
        std::string s = c.text;
        drop_last_character(s);
        EXPECT_EQ(s, c.without_last);
    }
}

}  // namespace
}  // namespace hfc
