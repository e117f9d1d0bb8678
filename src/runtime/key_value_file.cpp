// Reading and writing the sectioned key-value text form.
#include "runtime/key_value_file.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace hfc {

namespace {

// Turns text into ordered sections of entries and back, holding each value in the raw form it had
// after '='. parse() only trims values; get() undoes quotes and escapes when a value is read, and
// number() reads through get(), so a quoted number works too. The setters encode a value and store
// it in the entry that slot() finds or adds. serialize() therefore writes untouched values as they
// were read, while comments, blank lines and skipped lines are dropped.
std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

std::string quote(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            // A raw newline would cut the entry in two, because parse() splits lines without
            // looking at quotes.
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                out += c;
        }
    }
    return out + "\"";
}

// Undoes quote(); a bare value stands as it is. An unterminated quote keeps what follows it.
std::string unquote(std::string_view raw) {
    if (raw.empty() || raw.front() != '"') return std::string(raw);
    std::string out;
    for (std::size_t i = 1; i < raw.size(); ++i) {
        const char c = raw[i];
        if (c == '"') break;
        if (c == '\\' && i + 1 < raw.size()) {
            const char e = raw[++i];
            out += e == 'n' ? '\n' : e == 'r' ? '\r' : e == 't' ? '\t' : e;
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

std::string number_text(double value) {
    // Plain digits read best ("200000", "0.5"); very large or small numbers take an exponent instead.
    char buf[400];
    const auto fixed = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
    // 1e30 would take 31 digits here, so it falls through to the general form, "1e+30".
    if (fixed.ec == std::errc() && fixed.ptr - buf <= 24) return std::string(buf, fixed.ptr);
    const auto general = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, general.ptr);
}

std::optional<double> parse_number(std::string_view text) {
    text = trim(text);
    // from_chars accepts a leading minus but no plus.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    double v = 0;
    const auto res = std::from_chars(text.data(), text.data() + text.size(), v);
    // from_chars stops quietly at the first character it can't use, so "12px" is caught by the end
    // pointer; it also accepts "inf" and "nan", which isfinite refuses.
    if (res.ec != std::errc() || res.ptr != text.data() + text.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

KeyValueFile KeyValueFile::parse(std::string_view text) {
    KeyValueFile file;
    // A byte order mark left in place would hide the '[' of a heading on the first line.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    Section* current = nullptr;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = trim(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        if (line.empty() || line.front() == ';' || line.front() == '#') continue;
        if (line.front() == '[') {
            const std::size_t close = line.find(']');
            if (close == std::string_view::npos || close == 1) {
                file.bad_lines_ += 1;
                current = nullptr;  // keys under a broken heading belong nowhere
                continue;
            }
            const std::string name(trim(line.substr(1, close - 1)));
            current = nullptr;
            // A repeated heading continues the earlier section, so section names stay unique in a
            // parsed file.
            for (Section& s : file.sections_)
                if (s.name == name) current = &s;
            if (!current) current = &file.sections_.emplace_back(Section{name, {}});
            continue;
        }
        // The first '=' splits the line, so "a=b=c" gives key "a" and value "b=c".
        const std::size_t eq = line.find('=');
        if (eq == std::string_view::npos || eq == 0 || !current) {
            file.bad_lines_ += 1;
            continue;
        }
        const std::string key(trim(line.substr(0, eq)));
        const std::string raw(trim(line.substr(eq + 1)));
        bool replaced = false;
        // For a duplicate key the last value wins but keeps the first one's place.
        for (Entry& e : current->entries)
            if (e.key == key) e.raw = raw, replaced = true;
        if (!replaced) current->entries.push_back({key, raw});
    }
    return file;
}

std::string KeyValueFile::serialize() const {
    std::string out;
    for (const Section& s : sections_) {
        out += "[" + s.name + "]\n";
        for (const Entry& e : s.entries) out += e.key + "=" + e.raw + "\n";
    }
    return out;
}

const KeyValueFile::Entry* KeyValueFile::find(std::string_view section, std::string_view key) const {
    for (const Section& s : sections_)
        if (s.name == section)
            for (const Entry& e : s.entries)
                if (e.key == key) return &e;
    return nullptr;
}

// The reference points into a vector and may dangle once another entry or section is added, so the
// setters assign through it at once.
KeyValueFile::Entry& KeyValueFile::slot(std::string_view section, std::string_view key) {
    Section* sec = nullptr;
    for (Section& s : sections_)
        if (s.name == section) sec = &s;
    if (!sec) sec = &sections_.emplace_back(Section{std::string(section), {}});
    for (Entry& e : sec->entries)
        if (e.key == key) return e;
    return sec->entries.emplace_back(Entry{std::string(key), ""});
}

bool KeyValueFile::has(std::string_view section, std::string_view key) const { return find(section, key) != nullptr; }

std::optional<std::string> KeyValueFile::get(std::string_view section, std::string_view key) const {
    const Entry* e = find(section, key);
    // Absent differs from empty: "key=" yields an empty string here, though number() finds nothing
    // in it.
    if (!e) return std::nullopt;
    return unquote(e->raw);
}

std::optional<double> KeyValueFile::number(std::string_view section, std::string_view key) const {
    const auto text = get(section, key);
    if (!text) return std::nullopt;
    return parse_number(*text);
}

void KeyValueFile::set_text(std::string_view section, std::string_view key, std::string_view value) {
    slot(section, key).raw = quote(value);
}

void KeyValueFile::set_number(std::string_view section, std::string_view key, double value) {
    slot(section, key).raw = number_text(value);
}

}  // namespace hfc
