// The key-value form: exact numbers, any text, salvaged damage and kept unknown keys.
#include "runtime/key_value_file.h"

#include <gtest/gtest.h>

#include <limits>

namespace hfc {
namespace {

TEST(KeyValueFile, NumbersReadBackExactly) {
    for (double v : {0.0, 1.0, -3.5, 200000.0, 0.1, 1.0 / 3.0, 123456.78901234567, 1e-300, 5e300}) {
        KeyValueFile f;
        f.set_number("Dinheiro", "Money", v);
        const auto back = KeyValueFile::parse(f.serialize()).number("Dinheiro", "Money");
        ASSERT_TRUE(back);
        EXPECT_EQ(*back, v);
    }
}

TEST(KeyValueFile, AnyTextReadsBackUnchanged) {
    for (const char* name : {"", "   ", "a\"b\"", "x=y", "[Nome]", "#1", "<b>", "São Paulo", "back\\slash", "l1\nl2"}) {
        KeyValueFile f;
        f.set_text("Nome", "nome", name);
        // The number is written after the text so that a value spilling out of its entry shows. A
        // bare line break in "l1\nl2" would leave l2 as a line of its own, and "[Nome]" could be
        // taken for a heading.
        f.set_number("Nome", "after", 7);
        const KeyValueFile g = KeyValueFile::parse(f.serialize());
        EXPECT_EQ(g.get("Nome", "nome"), std::string(name));
        EXPECT_EQ(g.number("Nome", "after"), 7.0);
        EXPECT_EQ(g.bad_lines(), 0);
    }
}

TEST(KeyValueFile, ReaderTakesOtherFormsAndSkipsBadLines) {
    // The byte order mark must not hide the first heading, and CR LF endings must not stay in the
    // values. Both [Config] headings feed one section, so Divisao and pais are found together. The
    // value nan is acceptable as text and fails only when it is asked for as a number.
    const auto f = KeyValueFile::parse(
        "\xEF\xBB\xBF[Config]\r\nDivisao=\"3\"\r\nnome=Bare Text\r\ngarbage line\r\n=5\r\n[\r\ntemporada=2\r\n"
        "[Config]\r\npais = 1\r\nbad=nan\r\n");
    EXPECT_EQ(f.number("Config", "Divisao"), 3.0);
    EXPECT_EQ(f.get("Config", "nome"), "Bare Text");
    EXPECT_EQ(f.number("Config", "pais"), 1.0);
    EXPECT_FALSE(f.has("Config", "temporada"));  // it stood under a broken heading
    EXPECT_FALSE(f.number("Config", "bad"));
    EXPECT_EQ(f.bad_lines(), 4);
}

TEST(KeyValueFile, UnknownKeysSurviveARewrite) {
    KeyValueFile f = KeyValueFile::parse("[Extra]\nkeep=\"me\"\n[Config]\nold=1\n");
    f.set_number("Config", "Divisao", 2);
    const KeyValueFile g = KeyValueFile::parse(f.serialize());
    EXPECT_EQ(g.get("Extra", "keep"), "me");
    EXPECT_EQ(g.number("Config", "old"), 1.0);
    EXPECT_EQ(g.number("Config", "Divisao"), 2.0);
}

// A number must use up the whole text apart from spaces around it. 1e999 overflows a double, so it
// is refused like a written infinity. Going the other way, whole values get no decimal point and
// no exponent.
TEST(NumberText, RejectsWhatIsNotAFiniteNumber) {
    EXPECT_FALSE(parse_number("inf"));
    EXPECT_FALSE(parse_number("1e999"));
    EXPECT_FALSE(parse_number("12abc"));
    EXPECT_FALSE(parse_number(""));
    EXPECT_EQ(parse_number(" 42 "), 42.0);
    EXPECT_EQ(number_text(0.5), "0.5");
    EXPECT_EQ(number_text(200000), "200000");
}

}  // namespace
}  // namespace hfc
