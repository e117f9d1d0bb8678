// The gallery's sound check: every synthesised sound as a WAV file, with its level, its ends and its loop seam.
#pragma once

#include <string>

namespace gallery {

// Writes DIR/sounds/<name>.wav at the game's mixing rate and prints each sound's figures; false when a file cannot
// be written.
bool write_sounds(const std::string& dir);

}  // namespace gallery
