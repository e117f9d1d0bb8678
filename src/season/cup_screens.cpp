// What stands on a cup screen.
#include "season/cup_screens.h"

#include "season/club_records.h"
#include "season/cup_bracket.h"
#include "season/cup_controller.h"
#include "season/cup_tie.h"
#include "season/cup_won_panel.h"
#include "season/play_button.h"
#include "gamestate/back_buttons.h"
#include "gamestate/context.h"
#include "ui/decor.h"
#include "art/season/season_art.h"

namespace hfc {

// Assembles a cup screen from the backdrop, the trophy, the bracket, the match-up controller and
// the tie, all for the same level. The pre-match and bracket screens share this path and differ
// only in the PLAY button.
void build_cup_screen(World& world, int nivel, bool chave) {
    clubes(world);
    // Levels count from 1, picture frames from 0.
    world.create<Decor>({0, 0}, pictures::cup_backdrop()).frame = nivel - 1;
    Decor& trofeu = world.create<Decor>(pictures::kTrofeuChave, pictures::cup_trophy(), 55);
    trofeu.frame = nivel - 1;
    trofeu.scale = {pictures::kEscalaTrofeuChave, pictures::kEscalaTrofeuChave};
    create_bracket(world, nivel);
    world.create<ControlTimesCopa>({0, 0}, nivel);
    world.create<CupTie>({0, 0}, nivel);
    // The bracket screen gets no PLAY button.
    if (!chave) create_play_button(world, {500, 510});
    create_back_to_events(world, {}, cup_won_open);
}

}  // namespace hfc
