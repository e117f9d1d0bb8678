// The gallery's season screens: events, bank, wheel, league, calendar, trophies, cups and their panels.
#include "gallery/reach.h"
#include "support/saves.h"
#include "season/cup_notices.h"
#include "season/post_match_panel.h"

namespace gallery {
namespace {

// Opens the first slot, then goes straight to a room that no click of the hub reaches yet.
Reach open_room(hfc::Room room) {
    // The lambda copies `room`, because it runs after open_room has returned, when someone calls
    // the screen's reach. The slot is opened first so that go_to acts on a world with a career
    // loaded, and the three frames let the room settle before the picture.
    return [=](Driver& d) {
        open_slot(d);
        hfc::go_to(d.game().world(), room);
        d.wait(3);
    };
}

// The events screen, then one click.
Reach events_click(Vec2 at, const std::function<void(Driver&)>& then = {}) {
    // `[=]` copies the function that `then` refers to, not the reference, so the temporary passed
    // in or the empty default may die before the reach runs.
    return [=](Driver& d) {
        open_events(d);
        d.click(at);
        // An empty std::function throws when called, so a screen that needs no second step has to
        // be skipped here.
        if (then) then(d);
    };
}

// A season in progress: `rodadas` rounds played with points spread over the table, at date `data`.
std::function<void(hfc::Career&)> season_at(int rodadas, int data, const std::function<void(hfc::Career&)>& edit = {}) {
    // Builds an edit for match_day rather than a career: nothing changes until the returned
    // function is run on one. The edit passed in is copied for the same reason.
    return [=](hfc::Career& c) {
        c.tabela.cont = rodadas;
        c.tabela.cont2 = rodadas == 18 ? 19 : rodadas + 1;
        static constexpr int kPontos[10] = {19, 12, 7, 22, 15, 9, 4, 17, 11, 6};
        // The list is the table after nine rounds, scaled to the rounds played. Multiplying before
        // the integer division keeps the fraction until the end: 19 points become 19 * 4 / 9 = 8
        // after four rounds and 38 after eighteen.
        for (int i = 0; i < 10; ++i) c.tabela.pontos[static_cast<std::size_t>(i)] = kPontos[i] * rodadas / 9;
        c.valores.calendario = data;
        c.valores.ataque = 212;
        c.valores.defesa = 187;
        // Runs last so that it can override anything set above. The relegated screen uses this to
        // cut the first club from 38 points to 2, below the 8 of the next lowest.
        if (edit) edit(c);
    };
}

// The hub with a cup notice over it.
Reach notice(hfc::Aviso aviso) {
    return [=](Driver& d) {
        open_slot(d);
        hfc::mostrar_aviso(d.game().world(), aviso);
    };
}

using places::kBank;
using places::kCalendar;
using places::kNextMatch;
using places::kSpin;
using places::kTrophies;
using places::kWheel;

}  // namespace

// The save files are made while this list is being built, but the reaches are only stored and run
// later, one screen at a time. Rooms that need a particular cup or season state get it from their
// save, then are entered through open_room or by clicks.
std::vector<Screen> season_screens() {
    return {
        {"room_eventos", open_events, founded()},
        {"room_eventos-waiting", open_events, match_day([](hfc::Career& c) {
             // The count of rounds and the flag are separate fields of the save, so both are set
             // to keep them in agreement.
             c.status.rodadas_falta = 3;
             c.status.pode_girar = false;
             c.cartas.existe_carta = false;
         })},
        {"room_banco", events_click(kBank),
         match_day([](hfc::Career& c) { c.valores.dinheiro_emprestado = 110250.5; })},
        {"room_banco-pay",
         events_click(kBank,
                      [](Driver& d) {
                          // Runs once events_click has opened the bank. The debt is the same as in
                          // room_banco, so the two pictures differ only by what this click does.
                          d.click({610, 420});
                      }),
         match_day([](hfc::Career& c) { c.valores.dinheiro_emprestado = 110250.5; })},
        {"room_roleta", events_click(kWheel), founded()},
        {"room_roleta-spinning",
         events_click(kWheel,
                      [](Driver& d) {
                          d.click(kSpin);
                          // Fifty frames, a little under a second, catch the wheel while it is
                          // still turning; the prize screen below makes the same click and waits
                          // 400, nearly seven seconds.
                          d.wait(50);
                      }),
         founded()},
        {"room_roleta-prize",
         events_click(kWheel,
                      [](Driver& d) {
                          d.click(kSpin);
                          d.wait(400);
                      }),
         founded()},
        {"room_roleta-countdown", events_click(kWheel), match_day([](hfc::Career& c) {
             c.status.rodadas_falta = 4;
             c.status.pode_girar = false;
         })},
        {"room_times", events_click(kNextMatch), match_day(season_at(4, 5))},
        {"room_times-full_team", events_click(kNextMatch, [](Driver& d) { d.click(places::kLeaguePlay); }), founded()},
        {"room_times-season_end", open_room(hfc::Room::times), match_day(season_at(18, 26))},
        {"room_classificacao", open_room(hfc::Room::classificacao), match_day(season_at(9, 13))},
        {"room_classificacao-champion", open_room(hfc::Room::classificacao),
         match_day(season_at(18, 26, [](hfc::Career& c) { c.tabela.pontos[0] = 41; }))},
        {"room_classificacao-relegated", open_room(hfc::Room::classificacao),
         match_day(season_at(18, 26, [](hfc::Career& c) { c.tabela.pontos[0] = 2; }))},
        {"room_calendar", hub_click(kCalendar), match_day(season_at(7, 11))},
        {"room_calendar-out", hub_click(kCalendar),
         match_day(season_at(10, 15, [](hfc::Career& c) { c.valores.caiu = true; }))},
        {"room_trofeus", hub_click(kTrophies), founded()},
        {"room_trofeus-won", hub_click(kTrophies), {{"save1.ini", hfc::test::founded_save([](hfc::Career& c) {
                                                         // Won and missing trophies are mixed on purpose in
                                                         // both rows, so one picture shows both states.
                                                         c.trofeus.liga = {false, true, true, true};
                                                         c.trofeus.copa = {true, true, true, false, false, true};
                                                     })}}},
        {"room_copa1", events_click(kNextMatch), match_day(cup_at(1, 1, 0, 0, false, 1))},
        {"room_copa2", open_room(hfc::Room::copa2), match_day(cup_at(2, 2, 2, 1))},
        {"room_copa3", open_room(hfc::Room::copa3), match_day(cup_at(3, 3, 0, 0, false, 2))},
        {"room_copa4", open_room(hfc::Room::copa4), match_day(cup_at(4, 5))},
        {"room_copa5", open_room(hfc::Room::copa5), match_day(cup_at(5, 6, 1, 1, false, 1))},
        {"room_copa6", open_room(hfc::Room::copa6), match_day(cup_at(6, 8, 3, 0))},
        {"room_copa1_class", open_room(hfc::Room::copa1_class), match_day(cup_at(1, 7, 0, 0, false, 1))},
        {"room_copa2_class-passou", open_room(hfc::Room::copa2_class), match_day(cup_at(2, 3, 3, 1, true))},
        {"room_copa3_class-caiu", open_room(hfc::Room::copa3_class), match_day(cup_at(3, 5, 0, 2, true, 2))},
        {"room_copa4_class", open_room(hfc::Room::copa4_class), match_day(cup_at(4, 8, 1, 0))},
        {"room_copa5_class", open_room(hfc::Room::copa5_class), match_day(cup_at(5, 7, 0, 0, false, 2))},
        {"room_copa6_class-final_COPA", open_room(hfc::Room::copa6_class), match_day(cup_at(6, 9, 4, 2, true))},
        {"room_copa1_class-final_COPA", open_room(hfc::Room::copa1_class), match_day(cup_at(1, 9, 2, 1, true))},
        {"room_controle_time-avisoCopa1", notice(hfc::Aviso::copa1), founded()},
        {"room_controle_time-avisoCopa2", notice(hfc::Aviso::copa2), founded()},
        {"room_jogoCOPA-final_jogo",
         events_click(kNextMatch,
                      [](Driver& d) {
                          d.click(places::kCupPlay);
                          // No match is played: the goals and the crowd are written straight into
                          // the live career. That happens before the panel is created, so they are
                          // in place from its first frame.
                          hfc::career(d.game().world()).valores.gol = 2;
                          hfc::career(d.game().world()).valores.torcida = 855;
                          hfc::create_post_match_panel(d.game().world(), {true, 1, 1.1, {}});
                      }),
         match_day([](hfc::Career& c) {
             // cup_at returns an edit, which is applied here at once. The capacity is set after it
             // so that the edit cannot overwrite it, and it leaves room for the crowd of 855 set
             // above.
             cup_at(2, 1)(c);
             c.valores.capacidade = 5000;
         })},
    };
}

}  // namespace gallery
