// The gallery's match screens: the match on its clock, and the open-play shot scene.
#include "gallery/play.h"
#include "gallery/reach.h"
#include "match/clock.h"

namespace gallery {
namespace {

// NEXT MATCH, then the league pre-match screen's PLAY.
void kick_off(Driver& d) {
    open_events(d);
    d.click(places::kNextMatch);
    d.click(places::kLeaguePlay);
}

// Plays the match on for `frames` frames, or until the final whistle when `to_the_end`. A chance that opens a scene
// comes straight back, as a missed attempt would, so that the picture shows the match screen.
void play_on(Driver& d, int frames, bool to_the_end = false) {
    hfc::World& w = d.game().world();
    for (int i = 0; (i < frames || to_the_end) && i < 60 * 60; ++i) {
        d.wait();
        hfc::Cronometro* clock = w.first<hfc::Cronometro>();
        if (!clock) return;
        if (clock->stop) {
            clock->stop = false;
            hfc::go_to(w, hfc::Room::jogo);
            d.wait();
        }
        if (to_the_end && clock->final_do_jogo) return;
    }
}

Reach shot(const Reach& then) { return scene(hfc::Cena::partida, then); }

}  // namespace

std::vector<Screen> match_screens() {
    return {
        {"room_jogo",
         [](Driver& d) {
             kick_off(d);
             play_on(d, 60 * 5);
         },
         match_day()},
        {"room_jogo-attack",
         [](Driver& d) {
             kick_off(d);
             play_on(d, 60 * 2);
             d.click(places::kAttackStance);
             play_on(d, 60 * 2);
         },
         match_day([](hfc::Career& c) { c.valores.nome = "Wanderlust"; })},
        {"room_jogo-final",
         [](Driver& d) {
             kick_off(d);
             play_on(d, 0, true);
         },
         match_day()},
        // The shot scene, before, during and after the kick.
        {"room_partida", shot([](Driver&) {}), best_squad()},
        {"room_partida-aim", shot([](Driver& d) {
             hfc::test::comecar_mira(d, {-90, 30});
         }),
         best_squad()},
        {"room_partida-picker", shot([](Driver& d) {
             hfc::test::comecar_mira(d, {-90, 30});
             d.release();
         }),
         best_squad()},
        {"room_partida-kicked", shot([](Driver& d) {
             hfc::test::chutar(d, {-110, -25}, {0, -40});
             d.wait(16);
         }),
         best_squad()},
        {"room_partida-goal",
         jogar_ate({hfc::DesfechoCena::goal, hfc::Room::partida}, Bot::mira, 1, abrir_cena(hfc::Cena::partida)),
         best_squad()},
    };
}

}  // namespace gallery
