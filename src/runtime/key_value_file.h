// A sectioned key-value text file: `[Section]` lines and `key=value` lines, UTF-8. Texts stand in double quotes with
// backslash escapes; numbers in their shortest form that reads back exactly. The reader salvages damaged files and
// keeps keys it does not know, in their order, so that they survive a save.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hfc {

class KeyValueFile {
  public:
    // Reads a file's text. Lines that are neither a section, a key nor blank are skipped and counted.
    static KeyValueFile parse(std::string_view text);
    [[nodiscard]] std::string serialize() const;

    [[nodiscard]] bool has(std::string_view section, std::string_view key) const;
    // The value as text, quotes and escapes undone; nothing when the key is absent.
    [[nodiscard]] std::optional<std::string> get(std::string_view section, std::string_view key) const;
    // A number, quoted or bare; nothing when absent, not a number or not finite.
    [[nodiscard]] std::optional<double> number(std::string_view section, std::string_view key) const;

    void set_text(std::string_view section, std::string_view key, std::string_view value);
    void set_number(std::string_view section, std::string_view key, double value);

    // Lines the reader had to skip.
    [[nodiscard]] int bad_lines() const { return bad_lines_; }

  private:
    struct Entry {
        std::string key;
        std::string raw;  // as written after '=': quoted text or a bare word
    };
    struct Section {
        std::string name;
        std::vector<Entry> entries;
    };

    [[nodiscard]] const Entry* find(std::string_view section, std::string_view key) const;
    Entry& slot(std::string_view section, std::string_view key);

    std::vector<Section> sections_;
    int bad_lines_ = 0;
};

// The shortest decimal text that reads back as exactly the same double, in any locale.
[[nodiscard]] std::string number_text(double value);
// Reads a whole string as a finite number, in any locale.
[[nodiscard]] std::optional<double> parse_number(std::string_view text);

}  // namespace hfc
