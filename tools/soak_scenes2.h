// The rows of heirloom-soak scenes N for the free kick, the wing cross, the penalty, the shoot-out, the defending run
// and the attacking run.
#pragma once

namespace hfc::soak {

// Plays each of these scenes n times by squad (cheapest, best) and bot (aim, random; the defending run also by one
// that stands still), prints one row each in the soak table's columns
//   scene squad bot plays goal miss goal_contra stuck
// (the shoot-out's plays are kicks, its goal and miss the kicks scored and missed), and returns false when a play did
// not end, showed other than one banner, left a score that differs from its banner, when a shoot-out did not end in
// the bracket with its result, or when defending conceded no fewer goals than standing still.
bool jogar_cenas2(int n);

}  // namespace hfc::soak
