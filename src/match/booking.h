// The booking of a match at the final whistle: points or the cup tie, prize money, fans, ticket income, the
// interest on the loan and the letter of the first win. Nothing is saved here; the post-match panel asks for that.
#pragma once

#include "season/post_match_panel.h"
#include "gamestate/career.h"
#include "runtime/random.h"

namespace hfc {

// Interest charged on the debt after every match, as a factor.
inline constexpr double kJurosPorPartida = 1.05;

// The ticket price factors, each as likely: 1 to 1.6 in steps of 0.1.
inline constexpr double kPrecosIngresso[] = {1, 1.1, 1.2, 1.3, 1.4, 1.5, 1.6};

// Books a league match against the club that valores.time names, with the club's goals in valores.gol.
// Returns the ticket price factor drawn for the match.
double apitar_liga(Career& c, int gol_adversario, Random& dado);

// Books a cup match into the running tie and moves the cup stage on. Returns the ticket price factor.
double apitar_copa(Career& c, int gol_adversario, Random& dado);

}  // namespace hfc
