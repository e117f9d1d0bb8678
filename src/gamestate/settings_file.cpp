// Reading and writing the settings file.
#include "gamestate/settings_file.h"

#include <utility>

#include "runtime/key_value_file.h"

namespace hfc {

namespace {

// A missing key is no damage; one that holds anything but a whole number in range is.
int whole_in(const KeyValueFile& file, const char* key, int lo, int hi, int fallback, bool& damaged) {
    if (!file.has("Config", key)) return fallback;
    const auto v = file.number("Config", key);
    if (!v || *v < lo || *v > hi || *v != static_cast<int>(*v)) {
        damaged = true;
        return fallback;
    }
    return static_cast<int>(*v);
}

}  // namespace

Settings load_settings(const Storage& storage, std::optional<std::string>* damaged) {
    std::string text;
    if (storage.read(kSettingsFile, text) != Storage::Read::ok) return {};
    const KeyValueFile file = KeyValueFile::parse(text);
    bool bad = file.bad_lines() > 0;
    Settings s;
    s.musica = whole_in(file, "musica", 0, 1, 0, bad);
    s.idioma = whole_in(file, "idioma", 0, 2, 0, bad);
    if (bad && damaged) *damaged = std::move(text);
    return s;
}

std::string settings_text(const Settings& settings, const std::string& old_text) {
    KeyValueFile file = KeyValueFile::parse(old_text);
    file.set_number("Config", "musica", settings.musica);
    file.set_number("Config", "idioma", settings.idioma);
    return file.serialize();
}

}  // namespace hfc
