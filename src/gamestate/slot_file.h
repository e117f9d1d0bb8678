// The slot file: one table binds each of its 194 keys to a field of the career, a default and a valid range.
// Loading and both writers walk that table.
#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "gamestate/career.h"
#include "ui/settings.h"

namespace hfc {

inline constexpr const char* kSlotFiles[3] = {"save1.ini", "save2.ini", "save3.ini"};

struct SlotKey {
    using Field = std::variant<double*, int*, bool*, std::string*, const int*>;
    enum class Writer { both, service };  // the uniform and the slot copy of the language: the save service only

    std::string section;
    std::string key;
    std::function<Field(Career&, const Settings&)> field;
    double fallback = 0;  // the default of a number; texts default to ""
    double min = 0;
    double max = 0;
    bool whole = true;   // a whole number
    bool loaded = true;  // the copies of the settings are written, never read back
    Writer writer = Writer::both;
};

[[nodiscard]] const std::vector<SlotKey>& slot_keys();

struct LoadReport {
    bool damaged = false;  // a bad line, a value that is not a number or out of range, or values that disagree
};

// Loads a career from a slot file's text (empty for a missing file); damage takes defaults and is reported.
[[nodiscard]] Career load_career(const std::string& text, LoadReport* report = nullptr);

enum class SaveKind {
    service,  // every key
    manual,   // all but the uniform and the slot copy of the language
};

// The slot file's new text: the old text with every key of the kind written.
[[nodiscard]] std::string career_text(const Career& career, const Settings& settings, const std::string& old_text,
                                      SaveKind kind);

}  // namespace hfc
