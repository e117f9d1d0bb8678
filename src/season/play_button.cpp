// PLAY and its refusal.
#include "season/play_button.h"

#include "season/cup_notices.h"
#include "season/season_end.h"
#include "gamestate/context.h"
#include "art/front/ui_pictures.h"

namespace hfc {

namespace {

constexpr Tri kJogar{"PLAY", "JOGAR", "JUGAR"};

}  // namespace

bool time_completo(const Career& c) {
    // An indice of 0 marks an empty place. Only the first goalkeeper place counts, while every
    // place of the other three families must be filled.
    if (c.lugares(Familia::goleiro).lugar[0].indice == 0) return false;
    for (Familia f : {Familia::defesa, Familia::meio, Familia::ataque})
        for (const Lugar& l : c.lugares(f).lugar)
            if (l.indice == 0) return false;
    return true;
}

// The action given to Button is empty because on_release below chooses between the notice and the
// match.
Testebotao::Testebotao(const Settings& settings) : Button(settings, pictures::lead_button(), kJogar, {}) {
    scale = {0.8, 0.8};
    label_style.size = 30;
}

void Testebotao::on_press(World& world, int touch, Vec2 at) {
    if (touch != 0 || season_end_open(world)) return;
    Button::on_press(world, touch, at);
}

// Like every button, it acts on a release over it wherever the press began.
void Testebotao::on_release(World& world, int touch, Vec2 at) {
    if (touch != 0) return;
    Button::on_release(world, touch, at);
    // Tested again here, since a release counts even if its press was refused or began elsewhere.
    if (season_end_open(world)) return;
    if (!time_completo(career(world))) {
        mostrar_aviso(world, Aviso::precisa_time);
        return;
    }
    // Any room other than the league pre-match screen leads to the cup match.
    go_to(world, current_room(world) == Room::times ? Room::jogo : Room::jogoCOPA);
}

void Testebotao::draw(const World& world, DrawList& out) const {
    // Hidden while the season-end panel stands, in step with the refusals above.
    if (!season_end_open(world)) Button::draw(world, out);
}

Testebotao& create_play_button(World& world, Vec2 at) { return world.create<Testebotao>(at, context(world).settings); }

}  // namespace hfc
