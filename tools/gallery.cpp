// heirloom-gallery DIR: writes a 1280 x 720 picture of every screen, in each language, through the game's own renderer,
// as <room>[-<state>].<en|pt|es>.png.
#include <SDL.h>
#include <cairo.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "gamestate/context.h"
#include "gamestate/new_game/name_field.h"
#include "market/deal.h"
#include "match/banner.h"
#include "match/clock.h"
#include "platform/renderer.h"
#include "scenes/scene_fixture.h"
#include "season/cup_notices.h"
#include "season/post_match_panel.h"
#include "support/driver.h"
#include "support/saves.h"

namespace {

using hfc::Vec2;
using hfc::test::Driver;

// One picture to take. main starts a fresh game from `files` plus a language file, runs `reach` to
// bring it to the wanted screen, then draws the frame; the same entry serves all three languages,
// so `reach` must not depend on the words shown.
struct Screen {
    // Goes straight into the file name, so it has to be unique: a second entry with the same name
    // would overwrite the first one's picture in the same language.
    const char* name;
    std::function<void(Driver&)> reach;                           // from the title, in the chosen language
    // Left empty, the game starts with nothing but the language file, so the first slot has no
    // club and opening it begins a new game.
    std::vector<std::pair<std::string, std::string>> files = {};  // the folder's files before the game starts
};

// The files of a folder whose first slot holds a founded club.
std::vector<std::pair<std::string, std::string>> founded() { return {{"save1.ini", hfc::test::founded_save()}}; }

// Must start on the title. The first click opens the slot list, the second takes the top slot.
// Where that leads depends on the files: with a founded club it is the hub, with an empty slot it
// is the difficulty screen, so the entry's `files` and the clicks that follow have to fit
// together.
void open_first_slot(Driver& d) {
    d.click({500, 320});
    d.click({500, 170});
}

// A founded club that has bought a goalkeeper, two defenders, three midfielders, three forwards and a coach, and
// with `stadium` a stadium too.
std::vector<std::pair<std::string, std::string>> bought(bool stadium = false) {
    using hfc::Familia;
    // The pairs are the family and the number handed to comprar. The array is static so that the
    // lambda below can loop over it without capturing it; a plain local array would have to be
    // captured.
    static constexpr std::pair<Familia, int> kSquad[] = {
        {Familia::goleiro, 14}, {Familia::defesa, 3}, {Familia::defesa, 9},  {Familia::meio, 1},
        {Familia::meio, 3},     {Familia::meio, 31},  {Familia::ataque, 30}, {Familia::ataque, 16},
        {Familia::ataque, 2},   {Familia::tecnico, 5}};
    // `stadium` is captured by value, and the lambda edits the career whose save becomes the text
    // of save1.ini.
    return {{"save1.ini", hfc::test::founded_save([stadium](hfc::Career& c) {
                 // Money is set high ahead of the purchases and set again after them, so the
                 // balance in the picture is 1234567.5 whatever the squad and the stadium cost.
                 c.valores.Money = 9000000;
                 for (auto [f, k] : kSquad) hfc::comprar(c, f, k, 0);
                 if (stadium) hfc::comprar(c, Familia::estadio, 9, 0);
                 c.valores.Money = 1234567.5;
             })}};
}

// A shop of the hub's left column (0 goalkeepers .. 4 coaches) or right column (0 squad, 1 stadiums), then clicks.
std::function<void(Driver&)> shop(double x, int row, std::vector<Vec2> clicks = {}) {
    // The captures are copies because the returned function runs much later, from main, when the
    // arguments of shop are gone. Capturing them by reference would leave `clicks` dangling.
    return [=](Driver& d) {
        open_first_slot(d);
        // The hub's buttons stand 71 apart from y 148: row 0 is at 148, row 1 at 219 and row 4 at
        // 432. x picks the column, 125 for the left and 875 for the right. The later entries that
        // click x 875 at y 290, 361 and 432 use rows 2, 3 and 4 of the same column.
        d.click({x, 148.0 + 71 * row});
        for (Vec2 at : clicks) d.click(at);
    };
}

// A founded club with every player place filled, changed by `edit`.
std::vector<std::pair<std::string, std::string>> match_day(const std::function<void(hfc::Career&)>& edit = {}) {
    // `edit` is a reference to the caller's function or to a temporary default, so the lambda
    // keeps its own copy.
    return {{"save1.ini", hfc::test::founded_save([edit](hfc::Career& c) {
                 // One goalkeeper and three players in each of the other three families, ten in
                 // all. Within a family the first number runs 1, 2, 3 and the second stays 1.
                 c.lugares(hfc::Familia::goleiro).lugar[0] = {1, 1};
                 for (hfc::Familia f : {hfc::Familia::defesa, hfc::Familia::meio, hfc::Familia::ataque})
                     for (int i = 0; i < 3; ++i) c.lugares(f).lugar[static_cast<std::size_t>(i)] = {i + 1, 1};
                 // Defaults for the two strengths, written before `edit` so that it can replace
                 // them: season_at makes them 212 and 187, cup_at 230 and 205.
                 c.valores.ataque = 160;
                 c.valores.defesa = 140;
                 // Runs last, so whatever it sets wins over the values above. The test is needed
                 // because calling an empty std::function throws.
                 if (edit) edit(c);
             })}};
}

// The events screen: the hub's PLAY.
void open_events(Driver& d) {
    open_first_slot(d);
    d.click({500, 462});
}

// NEXT MATCH, then the league pre-match screen's PLAY.
void kick_off(Driver& d) {
    open_events(d);
    d.click({500, 380});
    d.click({240, 460});
}

// Plays the match on for `frames` frames, or until the final whistle when `to_the_end`. A chance that opens a scene
// comes straight back, as a missed attempt would, so that the picture shows the match screen.
void play_on(Driver& d, int frames, bool to_the_end = false) {
    // The world belongs to the driver's game and is the same object over the whole loop; what it
    // holds can change from frame to frame, which is why the clock is looked up again after each
    // wait.
    hfc::World& w = d.game().world();
    // The cap of 3600 turns ends the loop even if the whistle never comes. With (0, true) the
    // frame count is no limit and the whistle or the cap decides; with (300, false) it makes 300
    // turns at most. The extra frame waited after a scene is not counted.
    for (int i = 0; (i < frames || to_the_end) && i < 60 * 60; ++i) {
        d.wait();
        hfc::Cronometro* clock = w.first<hfc::Cronometro>();
        // Without a clock there is no match to play on, and the picture shows whatever screen the
        // game is on by then.
        if (!clock) return;
        // A stopped clock is the sign that a chance has interrupted the match. The flag is cleared
        // before the room change so that the match runs on, and one frame is given for the change
        // to take place.
        if (clock->stop) {
            clock->stop = false;
            hfc::go_to(w, hfc::Room::jogo);
            d.wait();
        }
        if (to_the_end && clock->final_do_jogo) return;
    }
}

// A new game in the first slot, on the club-name screen (easy, Brazil).
void reach_name_screen(Driver& d) {
    // Works only from an empty slot, which is why the entries that come through here have no
    // files. With a founded club the same first step ends on the hub, and the two clicks below
    // would land on other buttons.
    open_first_slot(d);
    d.click({330, 340});
    d.click({215, 360});
}

// Waits until the blinking name plate stays shown over the gallery's last two frames.
void plate_shown(Driver& d) {
    // Gives up after 20 frames, so a plate that never meets the condition delays the picture but
    // cannot hang the run.
    for (int i = 0; i < 20; ++i) {
        const auto* field = d.game().world().first<hfc::NameField>();
        // main lets two more frames pass after `reach`, so it is not enough that the plate shows
        // now: the blink timer must be above 2 to last through them. Whoever changes that wait has
        // to change this limit too. Without a name field there is nothing to wait for.
        if (!field || (field->pisca == 1 && field->timers[hfc::NameField::kBlinkTimer] > 2)) return;
        d.wait();
    }
}

// Types on the on-screen keys by their labels; '^' taps the caps key first.
void tap_keys(Driver& d, std::string_view keys) {
    // Letters are found by the label on the key, in the case given, so the keyboard must be
    // showing that case at that moment: "^Lions" taps caps, then the keys labelled L, i, o, n, s.
    // Caps and space are clicked by position instead.
    for (char c : keys) {
        if (c == '^')
            d.click({84, 139});
        else if (c == ' ')
            d.click({482, 195});
        else
            d.click_label(std::string(1, c));
    }
}

// Opens the first slot, then goes straight to a room that no click of the hub reaches yet.
std::function<void(Driver&)> open_room(hfc::Room room, std::function<void(Driver&)> then = {}) {
    // Needs a save with a founded club in the first slot, since the room is entered from the hub
    // and draws on that career. The entries shape the career with match_day and an edit, for
    // example a cup at the level the room is for.
    return [=](Driver& d) {
        open_first_slot(d);
        hfc::go_to(d.game().world(), room);
        // A few frames for the room change to take effect before anything is done in the new room
        // or the picture is taken.
        d.wait(3);
        if (then) then(d);
    };
}

// A season in progress: `rodadas` rounds played with points spread over the table, at date `data`.
std::function<void(hfc::Career&)> season_at(int rodadas, int data, std::function<void(hfc::Career&)> edit = {}) {
    // Made to be handed to match_day as its `edit`, so it works on a club that already has its
    // players. It captures by value because it is called after season_at has returned.
    return [=](hfc::Career& c) {
        c.tabela.cont = rodadas;
        c.tabela.cont2 = rodadas == 18 ? 19 : rodadas + 1;
        static constexpr int kPontos[10] = {19, 12, 7, 22, 15, 9, 4, 17, 11, 6};
        // The base points count as the table after nine rounds and are scaled from there.
        // Multiplying first keeps the integer division from losing more than the last fraction:
        // after 4 rounds 19 gives 76 / 9 = 8 and 22 gives 88 / 9 = 9, and after 18 rounds each
        // value is doubled.
        for (int i = 0; i < 10; ++i) c.tabela.pontos[static_cast<std::size_t>(i)] = kPontos[i] * rodadas / 9;
        c.valores.calendario = data;
        c.valores.ataque = 212;
        c.valores.defesa = 187;
        // Comes after the table is filled, so that an entry can replace single values. For the
        // relegated picture the lowest row after 18 rounds is 4 * 2 = 8, and setting row 0 to 2
        // puts it below all the others.
        if (edit) edit(c);
    };
}

// A cup of level `nivel` at stage `fase`, with the tie so far.
std::function<void(hfc::Career&)> cup_at(int nivel, int fase, double eu = 0, double voce = 0, bool decidir = false,
                                         int pais = 0) {
    // Returns an edit for match_day, or one to be applied at once to a career in hand, as in
    // cup_at(2, 1)(c). The level has to match the room the entry opens: copa3 goes with level 3.
    return [=](hfc::Career& c) {
        c.valores.copa = nivel;
        c.valores.pais = pais;
        // Levels 1, 2 and 3 go with divisions 4, 3 and 2; levels 4 to 6 all go with division 1,
        // where 5 - nivel would give 1, 0 and -1.
        c.valores.divisao = nivel >= 4 ? 1 : 5 - nivel;
        c.valores.calendario = 3;
        c.eliminatoria.copa = fase;
        c.eliminatoria.eu = eu;
        c.eliminatoria.voce = voce;
        // The flag is the reverse of the argument: `decidir` true clears `parar`, as the entries
        // do whose tie is to be settled on the bracket screen. By default it stays set.
        c.eliminatoria.parar = !decidir;
        c.valores.ataque = 230;
        c.valores.defesa = 205;
    };
}

// The tutorial's topic screen n (0 to 4), from the title.
void open_topic(Driver& d, int n) {
    d.click({500, 395});
    // The topics stand 75 apart from y 172, so n = 0 is at 172 and n = 4 at 472.
    d.click({500, 172.0 + 75 * n});
}

// The intro of a new club with a ten-letter name, after `panels` - 1 clicks on the page.
void reach_intro(Driver& d, int panels) {
    // Founds the club by hand, because the intro follows the naming of a new club; a ready save
    // would skip it. The click after the typing confirms the name.
    reach_name_screen(d);
    tap_keys(d, "^Wanderlust");
    d.click({505, 482});
    // `panels` = 1 makes no click and shows the page as it opens; 3 makes two clicks. The 15
    // frames before each click let the page move on from the one before.
    for (int i = 1; i < panels; ++i) {
        d.wait(15);
        d.click({500, 250});
    }
}

// Every letter unlocked, the first two read; the letters screen with letter `open` shown (0 for none).
std::vector<std::pair<std::string, std::string>> all_letters() {
    return {{"save1.ini", hfc::test::founded_save([](hfc::Career& c) {
                 c.valores.nome = "Wanderlust";
                 c.cartas.carta_existe.fill(true);
                 c.cartas.check_box[0] = c.cartas.check_box[1] = true;
                 c.cartas.pos_liga = {1, 0, 9, 1};
             })}};
}
void reach_letter(Driver& d, int open) {
    open_events(d);
    d.click({750, 200});
    // The list's rows stand 58 apart, with letter 1 at y 98 and letter 8 at 504. With 0 no row is
    // clicked and the list itself stays in view.
    if (open > 0) d.click({210, 40 + 58.0 * open});
}

// A founded club with the best squad the market sells.
std::vector<std::pair<std::string, std::string>> squad() {
    return hfc::test::arquivos_com_elenco(hfc::test::Elenco::melhor);
}

// An action scene opened from the match room, then `then`.
std::function<void(Driver&)> scene(hfc::Cena cena, std::function<void(Driver&)> then) {
    // `then` is called without a test, so an entry that wants the scene just as it opens passes an
    // empty lambda, not an empty function. The save must hold a squad, which is why these entries
    // use squad().
    return [=](Driver& d) {
        hfc::test::ir_para_a_partida(d);
        hfc::test::abrir(d, cena);
        // Lets go of the pointer before `then`, so that an aim or a push of the joystick starts
        // with a press of its own.
        d.release();
        then(d);
    };
}
// The header after a corner has no Cena value of its own here: it is opened with `nenhuma` and the
// last argument true. Otherwise it follows the same path as `scene`, without the release.
std::function<void(Driver&)> header(std::function<void(Driver&)> then) {
    return [=](Driver& d) {
        hfc::test::ir_para_a_partida(d);
        hfc::test::abrir(d, hfc::Cena::nenhuma, true);
        then(d);
    };
}
// The scene's banner, standing on its last picture.
std::function<void(Driver&)> banner(hfc::DesfechoCena r, Vec2 at) {
    // Made to be the `then` of scene, header or falta. The first wait lets the scene run a little
    // before it is ended by hand with result `r`; the second lets the banner at `at` play to the
    // picture where it stays. No kick has to succeed for a goal or a miss to be shown.
    return [=](Driver& d) {
        d.wait(20);
        hfc::encerrar_cena(d.game().world(), r, at);
        d.wait(20);
    };
}

// The free-kick room in a mode, opened from the match as the clock opens it.
std::function<void(Driver&)> falta(hfc::ModoFalta modo, std::function<void(Driver&)> then) {
    // One room serves three kinds of kick, so a mode is needed twice: on the match clock and as
    // the scene to open. The two must agree.
    return [=](Driver& d) {
        hfc::test::ir_para_a_partida(d);
        // Set before the room is opened, so that the mode is already in place when the room
        // starts.
        if (hfc::Cronometro* relogio = d.game().world().first<hfc::Cronometro>()) relogio->modo = modo;
        // `jogada` is the cross and `penalti` the penalty; any other mode falls through to the
        // direct free kick.
        hfc::test::abrir(d, modo == hfc::ModoFalta::jogada    ? hfc::Cena::cruzamento
                            : modo == hfc::ModoFalta::penalti ? hfc::Cena::penalti
                                                              : hfc::Cena::falta);
        d.release();
        then(d);
    };
}
// A level second leg of a cup tie, decided on the bracket: the shoot-out.
std::function<void(Driver&)> disputa(std::function<void(Driver&)> then) {
    // Opens the level 2 bracket, so the save must hold a level 2 cup, as tie_level gives. No click
    // follows: with the tie level and to be decided, the bracket itself leads on to the shoot-out.
    return [=](Driver& d) {
        open_first_slot(d);
        hfc::go_to(d.game().world(), hfc::Room::copa2_class);
        d.wait(3);
        then(d);
    };
}
// Takes the files of the best squad and replaces the text of the first, so it relies on that one
// being the save of the first slot.
std::vector<std::pair<std::string, std::string>> tie_level() {
    auto files = squad();
    files[0].second = hfc::test::founded_save([](hfc::Career& c) {
        hfc::test::preencher_elenco(c, hfc::test::Elenco::melhor);
        // Applied after the squad is filled, so the cup's strengths of 230 and 205 are the ones
        // that stay. The tie is 2 to 2 at stage 3 with `decidir` true, which is what sends it to
        // penalties.
        cup_at(2, 3, 2, 2, true)(c);
    });
    return files;
}
// Holds the joystick pushed toward `para` (from its centre) for `quadros` frames.
std::function<void(Driver&)> correr(Vec2 centro, Vec2 para, int quadros) {
    // The pointer is pressed and not released, so the stick is still pushed when the picture is
    // taken, or when the caller adds a second pointer. With centre {150, 420} and push {40, 45}
    // the press is at {190, 465}.
    return [=](Driver& d) {
        d.press(centro + para);
        d.wait(quadros);
    };
}

// Built on the first call and kept for the run, so the save texts are made once and shared by the
// three languages, while the `reach` functions run again for each. The functions capture by value,
// which lets them outlive the calls that made them. The order of the entries only sets the order
// of writing.
const std::vector<Screen>& screens() {
    static const std::vector<Screen> list = {
        {"room_inicial", [](Driver&) {}},
        {"room_inicial-muted",
         [](Driver& d) {
             d.click({950, 42});
         }},
        {"room_escolha_save",
         [](Driver& d) {
             d.click({500, 320});
         }},
        {"room_escolha_save-saved",
         [](Driver& d) {
             d.click({500, 320});
         },
         founded()},
        {"room_escolha_save-reset",
         [](Driver& d) {
             d.click({500, 320});
             d.click({760, 170});
         },
         founded()},
        {"room_controle_time", open_first_slot, founded()},
        {"room_menu", shop(875, 0), bought()},
        {"room_menu-ataque", shop(875, 0, {{932, 120}}), bought()},
        {"room_loja_goleiro", shop(125, 0), founded()},
        {"room_loja_goleiro-buy", shop(125, 0, {{278, 113}}), founded()},
        {"room_loja_defesa", shop(125, 1), bought()},
        {"room_loja_defesa-sell", shop(125, 1, {{891, 240}}), bought()},
        {"room_loja_meio-last", shop(125, 2, {{459, 468}, {459, 468}, {459, 468}, {459, 468}, {459, 468}}), bought()},
        {"room_loja_ataque-full", shop(125, 3, {{459, 468}, {278, 324}, {400, 365}}), bought()},
        {"room_loja_tecnico", shop(125, 4), bought()},
        {"room_loja_tecnico-money", shop(125, 4, {{459, 468}, {459, 468}, {96, 113}, {400, 365}}), founded()},
        {"room_loja_estadio", shop(875, 1), founded()},
        {"room_loja_estadio-sell", shop(875, 1, {{776, 254}}), bought(true)},
        {"room_controle_time-saved",
         [](Driver& d) {
             open_first_slot(d);
             d.click({130, 42});
         },
         founded()},
        {"room_configuracoes",
         [](Driver& d) {
             open_first_slot(d);
             d.click({50, 42});
         },
         founded()},
        {"room_dificuldade", open_first_slot},
        {"room_pais",
         [](Driver& d) {
             open_first_slot(d);
             d.click({680, 340});
         }},
        {"room_nome_time",
         [](Driver& d) {
             reach_name_screen(d);
             plate_shown(d);
         }},
        {"room_nome_time-letters",
         [](Driver& d) {
             reach_name_screen(d);
             tap_keys(d, "^Lions");
             plate_shown(d);
         }},
        {"room_nome_time-capitals",
         [](Driver& d) {
             reach_name_screen(d);
             tap_keys(d, "^Rio ^");
             plate_shown(d);
         }},
        {"room_nome_time-digits",
         [](Driver& d) {
             reach_name_screen(d);
             tap_keys(d, "^Club ");
             // Turns the keyboard to the page with the digits. It must come before the year is
             // typed, because digits are found by their labels too.
             d.click({120, 195});
             tap_keys(d, "1952");
             plate_shown(d);
         }},
        {"room_nome_time-held",
         [](Driver& d) {
             reach_name_screen(d);
             tap_keys(d, "^Gol");
             Vec2 at;
             // Without the key there is nothing to hold, and the picture shows the name as typed
             // so far.
             if (!d.find_label("d", at)) return;
             // Pressed and never released: the key is held through the wait so that it repeats,
             // and it is still down in the picture.
             d.press(at);
             d.wait(34);
             plate_shown(d);
         }},
        {"room_nome_time-max",
         [](Driver& d) {
             reach_name_screen(d);
             // Ten characters with the space, the same length as the other long name, Wanderlust;
             // the two carets are taps on caps and add nothing.
             tap_keys(d, "^Porto ^Alto");
             plate_shown(d);
         }},
        {"room_tutorial", [](Driver& d) { d.click({500, 395}); }},
        // The topics stand in a column on the menu: players, stadium, coach, general, game.
        {"room_tutorial_jogadores", [](Driver& d) { open_topic(d, 0); }},
        {"room_tutorial_estadios", [](Driver& d) { open_topic(d, 1); }},
        {"room_tutorial_treinadores", [](Driver& d) { open_topic(d, 2); }},
        {"room_tutorial_geral", [](Driver& d) { open_topic(d, 3); }},
        {"room_tutorial_jogo", [](Driver& d) { open_topic(d, 4); }},
        {"room_uniforme",
         [](Driver& d) {
             open_first_slot(d);
             d.click({875, 290});
         },
         founded()},
        {"room_uniforme-dressed",
         [](Driver& d) {
             open_first_slot(d);
             d.click({875, 290});
             // Shirt +1, crest +3, collar +2, details -1: rows at y 206, 290, 374, 458; minus x 700, plus x 920.
             for (const auto& [at, times] : {std::pair{Vec2{920, 206}, 1}, std::pair{Vec2{920, 290}, 3},
                                             std::pair{Vec2{920, 374}, 2}, std::pair{Vec2{700, 458}, 1}})
                 for (int i = 0; i < times; ++i) d.click(at);
         },
         {{"save1.ini", hfc::test::founded_save([](hfc::Career& c) { c.valores.nome = "Wanderlust"; })}}},
        {"room_eventos", open_events, founded()},
        {"room_historia", [](Driver& d) { reach_intro(d, 1); }},
        {"room_historia-2", [](Driver& d) { reach_intro(d, 2); }},
        {"room_historia-3", [](Driver& d) { reach_intro(d, 3); }},
        {"room_historia-4", [](Driver& d) { reach_intro(d, 4); }},
        {"room_historia-5", [](Driver& d) { reach_intro(d, 5); }},
        {"room_historia-6", [](Driver& d) { reach_intro(d, 6); }},
        {"room_carta", [](Driver& d) { reach_letter(d, 0); }, founded()},
        {"room_carta-all", [](Driver& d) { reach_letter(d, 0); }, all_letters()},
        {"room_carta-1", [](Driver& d) { reach_letter(d, 1); }, all_letters()},
        {"room_carta-2", [](Driver& d) { reach_letter(d, 2); }, all_letters()},
        {"room_carta-3", [](Driver& d) { reach_letter(d, 3); }, all_letters()},
        {"room_carta-4", [](Driver& d) { reach_letter(d, 4); }, all_letters()},
        {"room_carta-5", [](Driver& d) { reach_letter(d, 5); }, all_letters()},
        {"room_carta-6", [](Driver& d) { reach_letter(d, 6); }, all_letters()},
        {"room_carta-7", [](Driver& d) { reach_letter(d, 7); }, all_letters()},
        {"room_carta-8", [](Driver& d) { reach_letter(d, 8); }, all_letters()},
        {"room_eventos-waiting", open_events, match_day([](hfc::Career& c) {
             c.status.rodadas_falta = 3;
             c.status.pode_girar = false;
             c.cartas.existe_carta = false;
         })},
        {"room_banco",
         [](Driver& d) {
             open_events(d);
             d.click({250, 200});
         },
         match_day([](hfc::Career& c) { c.valores.dinheiro_emprestado = 110250.5; })},
        {"room_banco-pay",
         [](Driver& d) {
             open_events(d);
             d.click({250, 200});
             d.click({610, 420});
         },
         match_day([](hfc::Career& c) { c.valores.dinheiro_emprestado = 110250.5; })},
        {"room_roleta",
         [](Driver& d) {
             open_events(d);
             d.click({500, 200});
         },
         founded()},
        {"room_roleta-spinning",
         [](Driver& d) {
             open_events(d);
             d.click({500, 200});
             d.click({830, 318});
             d.wait(50);
         },
         founded()},
        {"room_roleta-prize",
         [](Driver& d) {
             open_events(d);
             d.click({500, 200});
             d.click({830, 318});
             // The same click as in the spinning picture, followed by 400 frames instead of 50, so
             // that the wheel has stopped and the prize is up.
             d.wait(400);
         },
         founded()},
        {"room_roleta-countdown",
         [](Driver& d) {
             open_events(d);
             d.click({500, 200});
         },
         match_day([](hfc::Career& c) {
             c.status.rodadas_falta = 4;
             c.status.pode_girar = false;
         })},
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
             d.click({720, 496});
             play_on(d, 60 * 2);
         },
         match_day([](hfc::Career& c) { c.valores.nome = "Wanderlust"; })},
        {"room_jogo-final",
         [](Driver& d) {
             kick_off(d);
             // A frame count of 0 leaves the final whistle as the aim, so the length of the match
             // need not be known here.
             play_on(d, 0, true);
         },
         match_day()},
        {"room_times", [](Driver& d) {
             open_events(d);
             d.click({500, 380});
         },
         match_day(season_at(4, 5))},
        {"room_times-full_team",
         [](Driver& d) {
             open_events(d);
             d.click({500, 380});
             d.click({240, 460});
         },
         founded()},
        {"room_times-season_end", open_room(hfc::Room::times), match_day(season_at(18, 26))},
        {"room_classificacao", open_room(hfc::Room::classificacao), match_day(season_at(9, 13))},
        {"room_classificacao-champion", open_room(hfc::Room::classificacao),
         match_day(season_at(18, 26, [](hfc::Career& c) { c.tabela.pontos[0] = 41; }))},
        {"room_classificacao-relegated", open_room(hfc::Room::classificacao),
         match_day(season_at(18, 26, [](hfc::Career& c) { c.tabela.pontos[0] = 2; }))},
        {"room_calendar", [](Driver& d) {
             open_first_slot(d);
             d.click({875, 361});
         },
         match_day(season_at(7, 11))},
        {"room_calendar-out",
         [](Driver& d) {
             open_first_slot(d);
             d.click({875, 361});
         },
         match_day(season_at(10, 15, [](hfc::Career& c) { c.valores.caiu = true; }))},
        {"room_trofeus",
         [](Driver& d) {
             open_first_slot(d);
             d.click({875, 432});
         },
         founded()},
        {"room_trofeus-won",
         [](Driver& d) {
             open_first_slot(d);
             d.click({875, 432});
         },
         {{"save1.ini", hfc::test::founded_save([](hfc::Career& c) {
               c.trofeus.liga = {false, true, true, true};
               c.trofeus.copa = {true, true, true, false, false, true};
           })}}},
        {"room_copa1", [](Driver& d) {
             open_events(d);
             d.click({500, 380});
         },
         match_day(cup_at(1, 1, 0, 0, false, 1))},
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
        {"room_controle_time-avisoCopa1",
         [](Driver& d) {
             open_first_slot(d);
             // The notice is put up by a direct call on the hub, so the save needs no cup in it.
             hfc::mostrar_aviso(d.game().world(), hfc::Aviso::copa1);
         },
         founded()},
        {"room_controle_time-avisoCopa2",
         [](Driver& d) {
             open_first_slot(d);
             hfc::mostrar_aviso(d.game().world(), hfc::Aviso::copa2);
         },
         founded()},
        {"room_jogoCOPA-final_jogo",
         [](Driver& d) {
             open_events(d);
             d.click({500, 380});
             d.click({500, 510});
             // The running career is changed here, not the save, and before the panel is created,
             // so that goals and crowd are in place when it is built.
             hfc::career(d.game().world()).valores.gol = 2;
             hfc::career(d.game().world()).valores.torcida = 855;
             hfc::create_post_match_panel(d.game().world(), {true, 1, 1.1, {}});
         },
         match_day([](hfc::Career& c) {
             // cup_at returns a function, and the second pair of brackets applies it to this
             // career at once. The capacity is set after it.
             cup_at(2, 1)(c);
             c.valores.capacidade = 5000;
         })},
        // The action scenes, before, during and after the kick.
        {"room_partida", scene(hfc::Cena::partida, [](Driver&) {}), squad()},
        {"room_partida-aim", scene(hfc::Cena::partida, [](Driver& d) { hfc::test::comecar_mira(d, {-90, 30}); }),
         squad()},
        {"room_partida-picker",
         scene(hfc::Cena::partida,
               [](Driver& d) {
                   hfc::test::comecar_mira(d, {-90, 30});
                   d.release();
               }),
         squad()},
        {"room_partida-kicked",
         scene(hfc::Cena::partida,
               [](Driver& d) {
                   hfc::test::chutar(d, {-110, -25}, {0, -40});
                   d.wait(16);
               }),
         squad()},
        {"room_partida-goal", scene(hfc::Cena::partida, banner(hfc::DesfechoCena::goal, {500, 310})), squad()},
        {"room_partida_escanteio", scene(hfc::Cena::escanteio, [](Driver&) {}), squad()},
        {"room_partida_escanteio-aim",
         scene(hfc::Cena::escanteio, [](Driver& d) { hfc::test::comecar_mira(d, {60, -60}); }), squad()},
        {"room_partida_escanteio-kicked",
         scene(hfc::Cena::escanteio,
               [](Driver& d) {
                   hfc::test::chutar(d, {70, -70}, {-40, -70});
                   d.wait(30);
               }),
         squad()},
        {"room_partida_escanteio-miss", scene(hfc::Cena::escanteio, banner(hfc::DesfechoCena::miss, {600, 338})),
         squad()},
        {"room_escanteio_cabeca", header([](Driver& d) { d.wait(20); }), squad()},
        {"room_escanteio_cabeca-headed",
         header([](Driver& d) {
             d.wait(30);
             // The ball's place is read after the wait, since it moves, and the click is set a
             // little to the left of it and below: a ball at {500, 200} would be clicked at {494,
             // 214}.
             const Vec2 b = hfc::test::bola_profunda_na_vista(d.game().world());
             d.click(b + Vec2{-6, 14});
             d.wait(20);
         }),
         squad()},
        {"room_escanteio_cabeca-goal", header(banner(hfc::DesfechoCena::goal, {500, 250})), squad()},
        {"room_defesa_partida", scene(hfc::Cena::defesa_partida, [](Driver& d) { d.wait(30); }), squad()},
        {"room_defesa_partida-shot", scene(hfc::Cena::defesa_partida, [](Driver& d) { d.wait(105); }), squad()},
        {"room_defesa_partida-save",
         scene(hfc::Cena::defesa_partida,
               [](Driver& d) {
                   d.wait(80);
                   // The target is looked up at the moment of the click, so the save does not
                   // depend on where this shot happens to be going.
                   d.click(hfc::test::alvo_na_vista(d.game().world()));
                   d.wait(75);
               }),
         squad()},
        {"room_defesa_partida-goal_contra",
         scene(hfc::Cena::defesa_partida, banner(hfc::DesfechoCena::goal_contra, {500, 250})), squad()},
        {"room_falta", falta(hfc::ModoFalta::falta, [](Driver& d) { d.wait(2); }), squad()},
        {"room_falta-aim", falta(hfc::ModoFalta::falta, [](Driver& d) { hfc::test::comecar_mira(d, {-30, 70}); }),
         squad()},
        {"room_falta-picker",
         falta(hfc::ModoFalta::falta,
               [](Driver& d) {
                   hfc::test::comecar_mira(d, {-30, 70});
                   d.release();
               }),
         squad()},
        {"room_falta-kicked",
         falta(hfc::ModoFalta::falta,
               [](Driver& d) {
                   hfc::test::chutar(d, {-20, 100}, {30, -90});
                   d.wait(30);
               }),
         squad()},
        {"room_falta-goal", falta(hfc::ModoFalta::falta, banner(hfc::DesfechoCena::goal, {500, 281})), squad()},
        {"room_falta-cross", falta(hfc::ModoFalta::jogada, [](Driver& d) { d.wait(2); }), squad()},
        {"room_falta-cross_aim",
         falta(hfc::ModoFalta::jogada, [](Driver& d) { hfc::test::comecar_mira(d, {40, 60}); }), squad()},
        {"room_falta-cross_kicked",
         falta(hfc::ModoFalta::jogada,
               [](Driver& d) {
                   hfc::test::chutar(d, {60, 80}, {0, -100});
                   d.wait(70);
               }),
         squad()},
        {"room_falta-penalty", falta(hfc::ModoFalta::penalti, [](Driver& d) { d.wait(2); }), squad()},
        {"room_falta-penalty_kicked",
         falta(hfc::ModoFalta::penalti,
               [](Driver& d) {
                   hfc::test::chutar(d, {30, 100}, {0, -40});
                   d.wait(22);
               }),
         squad()},
        {"room_falta-penalty_miss", falta(hfc::ModoFalta::penalti, banner(hfc::DesfechoCena::miss, {500, 281})),
         squad()},
        {"room_disputa_penalti", disputa([](Driver& d) { d.wait(2); }), tie_level()},
        {"room_disputa_penalti-aim", disputa([](Driver& d) { hfc::test::comecar_mira(d, {40, 110}); }),
         tie_level()},
        {"room_disputa_penalti-kicked",
         disputa([](Driver& d) {
             hfc::test::chutar(d, {40, 150}, {0, -40});
             d.wait(22);
         }),
         tie_level()},
        {"room_disputa_penalti-keeper",
         disputa([](Driver& d) {
             hfc::test::chutar(d, {40, 150}, {0, -40});
             d.wait(130);
             d.click({400, 90});
             d.wait(20);
         }),
         tie_level()},
        {"room_disputa_penalti-booked",
         disputa([](Driver& d) {
             // Three rounds, each with the club's own kick, 130 frames, a click for the keeper
             // against the other side's kick, and 260 frames before the next round. The aim goes
             // from x -30 over 0 to 30, and the keeper clicks at 400, 600 and 400.
             for (int k = 0; k < 3; ++k) {
                 hfc::test::chutar(d, {k * 30 - 30.0, 150}, {0, -40});
                 d.wait(130);
                 d.click({k == 1 ? 600.0 : 400.0, 90});
                 d.wait(260);
             }
             d.wait(2);
         }),
         tie_level()},
        {"room_defesa_zagueiro", scene(hfc::Cena::defesa_zagueiro, [](Driver& d) { d.wait(10); }), squad()},
        {"room_defesa_zagueiro-running",
         scene(hfc::Cena::defesa_zagueiro, correr({150, 420}, {40, 45}, 60)), squad()},
        {"room_defesa_zagueiro-tackle",
         scene(hfc::Cena::defesa_zagueiro,
               [](Driver& d) {
                   // correr returns a function, called here on the spot. It leaves the first
                   // pointer on the stick, so the button on the right is pressed with pointer 1,
                   // and both are still down in the picture.
                   correr({150, 420}, {50, 30}, 40)(d);
                   d.press({860, 420}, 1);
                   d.wait(14);
               }),
         squad()},
        {"room_defesa_zagueiro-goal_contra",
         scene(hfc::Cena::defesa_zagueiro, banner(hfc::DesfechoCena::goal_contra, {500, 281})), squad()},
        {"room_atacante", scene(hfc::Cena::atacante, [](Driver& d) { d.wait(10); }), squad()},
        {"room_atacante-running", scene(hfc::Cena::atacante, correr({150, 540}, {10, -60}, 60)), squad()},
        {"room_atacante-charge",
         scene(hfc::Cena::atacante,
               [](Driver& d) {
                   correr({150, 540}, {10, -60}, 50)(d);
                   d.press({860, 540}, 1);
                   // Pointer 1 is not released, so the picture catches the kick while it is still
                   // being charged.
                   d.wait(16);
               }),
         squad()},
        {"room_atacante-kicked",
         scene(hfc::Cena::atacante,
               [](Driver& d) {
                   correr({150, 540}, {10, -60}, 50)(d);
                   d.press({860, 540}, 1);
                   d.wait(24);
                   // Letting go of pointer 1 makes the kick, after 24 frames of charge. The stick
                   // stays pushed, and 20 frames later the ball is on its way.
                   d.release(1);
                   d.wait(20);
               }),
         squad()},
        {"room_atacante-goal", scene(hfc::Cena::atacante, banner(hfc::DesfechoCena::goal, {500, 350})), squad()},
    };
    return list;
}

// Returns false when cairo cannot wrap the pixels or write the file, for example because the
// folder is missing. Cairo hands back an error surface instead of null, so a failed wrap shows up
// in the status of the write and needs no test of its own.
bool save_png(SDL_Surface* surface, const std::string& path) {
    // Wraps the SDL pixels without copying them, so the surface must stay alive until the write is
    // done. SDL's ARGB8888 and cairo's RGB24 both hold a pixel in a 32-bit word with red, green
    // and blue in the same places; RGB24 ignores the top byte, so alpha left by the drawing does
    // not reach the picture.
    cairo_surface_t* image = cairo_image_surface_create_for_data(
        static_cast<unsigned char*>(surface->pixels), CAIRO_FORMAT_RGB24, surface->w, surface->h, surface->pitch);
    const bool ok = cairo_surface_write_to_png(image, path.c_str()) == CAIRO_STATUS_SUCCESS;
    // Frees cairo's wrapper only; the pixels still belong to the SDL surface.
    cairo_surface_destroy(image);
    return ok;
}

}  // namespace

// Takes every screen in turn for one language, then for the next, reusing one surface for all
// pictures. Ends with 2 for wrong arguments, 1 when there is no renderer or a picture cannot be
// written, and 0 otherwise. DIR is not created here, so it must exist.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: heirloom-gallery DIR\n");
        return 2;
    }
    const std::string dir = argv[1];
    int width = 1280, height = 720;
    // The software renderer draws straight into this surface, so no window is needed and save_png
    // finds the finished picture in its pixels.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* sdl = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!sdl) {
        std::fprintf(stderr, "heirloom-gallery: no software renderer: %s\n", SDL_GetError());
        return 1;
    }
    // The place in the array is the number written as `idioma` below, so the order must follow the
    // game's own numbering: 0 gives .en, 1 .pt and 2 .es.
    static const char* kLanguages[] = {"en", "pt", "es"};
    int written = 0;
    for (int idioma = 0; idioma < 3; ++idioma) {
        for (const Screen& screen : screens()) {
            // A copy, because the list is shared by the three languages; the language file is
            // added to the copy alone.
            auto files = screen.files;
            files.emplace_back("save_geral.ini", "[Config]\nidioma=" + std::to_string(idioma) + "\n");
            // A new game for each picture, so nothing done for one screen carries over to the
            // next, and `reach` can count on starting from the title.
            Driver d(1, files);
            screen.reach(d);
            // Two frames for the last click to show. plate_shown counts on exactly this number.
            d.wait(2);
            // Lives for one turn of the loop, so it is gone before the SDL renderer it draws with
            // is destroyed at the end.
            hfc::Renderer renderer(sdl);
            renderer.render(d.frame());
            const std::string path = dir + "/" + screen.name + "." + kLanguages[idioma] + ".png";
            // The first failed write ends the run, since the others would most likely fail for the
            // same reason; the pictures already written stay.
            if (!save_png(surface, path)) {
                std::fprintf(stderr, "heirloom-gallery: cannot write %s\n", path.c_str());
                return 1;
            }
            written += 1;
        }
    }
    std::printf("%d pictures in %s\n", written, dir.c_str());
    // The renderer goes first, because it draws into the surface and must not outlast it.
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
    return 0;
}
