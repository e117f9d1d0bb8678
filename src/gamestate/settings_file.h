// The settings file "save_geral.ini": sound and language, read once at program start, written after every slot save.
#pragma once

#include <optional>
#include <string>

#include "ui/settings.h"
#include "runtime/storage.h"

namespace hfc {

inline constexpr const char* kSettingsFile = "save_geral.ini";

// Reads the settings; a missing file, key or bad value gives the default of that value. When the file held a bad
// line or value, `damaged` (if given) receives the file's text, to be kept aside before the first save over it.
[[nodiscard]] Settings load_settings(const Storage& storage, std::optional<std::string>* damaged = nullptr);
// The settings as the file's text, keeping whatever else the old text held.
[[nodiscard]] std::string settings_text(const Settings& settings, const std::string& old_text);

}  // namespace hfc
