// The gallery's action scenes: corner, header, keeper save, free kick, wing cross, penalty, shoot-out, defender
// and attacker, before and during the kick as a press leaves them, and each outcome as a bot plays to it.
#include "gallery/play.h"
#include "gallery/reach.h"
#include "support/saves.h"
#include "scenes/shootout/shootout_scene.h"
#include "match/banner.h"
#include "match/clock.h"

namespace gallery {
namespace {

// Opens the header with no scene named and the last argument true, the same call abrir_cabeceio
// makes for the played outcomes. Unlike scene and falta it does not release the pointer before
// `then`.
Reach header(const Reach& then) {
    return [=](Driver& d) {
        hfc::test::ir_para_a_partida(d);
        hfc::test::abrir(d, hfc::Cena::nenhuma, true);
        then(d);
    };
}

// The free-kick room in a mode, opened from the match as the clock opens it.
Reach falta(hfc::ModoFalta modo, const Reach& then) {
    // Three kinds of play share this room, told apart by the clock's mode, so the mode is set
    // before the scene opens. The scene passed to abrir has to agree with it: jogada goes with
    // cruzamento, penalti with penalti, and any other mode with falta.
    return [=](Driver& d) {
        hfc::test::ir_para_a_partida(d);
        if (hfc::Cronometro* relogio = d.game().world().first<hfc::Cronometro>()) relogio->modo = modo;
        hfc::test::abrir(d, modo == hfc::ModoFalta::jogada    ? hfc::Cena::cruzamento
                            : modo == hfc::ModoFalta::penalti ? hfc::Cena::penalti
                                                              : hfc::Cena::falta);
        d.release();
        then(d);
    };
}

// A level second leg of a cup tie, decided on the bracket: the shoot-out.
Reach disputa(const Reach& then) {
    // No click starts the shoot-out: the bracket room gets three frames to move on to it by
    // itself. That depends on the save holding a level tie still to be decided, so this goes with
    // tie_level.
    return [=](Driver& d) {
        open_slot(d);
        hfc::go_to(d.game().world(), hfc::Room::copa2_class);
        d.wait(3);
        then(d);
    };
}
// Keeps the files of best_squad but replaces the contents of the first, which has to be the save
// slot. cup_at runs after the squad is filled, so its strengths of 230 and 205 are the ones that
// stand. Its arguments give level 2, stage 3 and a 2-2 tie to be decided, which also puts the club
// in division 3.
Files tie_level() {
    Files files = best_squad();
    files[0].second = hfc::test::founded_save([](hfc::Career& c) {
        hfc::test::preencher_elenco(c, hfc::test::Elenco::melhor);
        cup_at(2, 3, 2, 2, true)(c);
    });
    return files;
}

// Holds the joystick pushed toward `para` (from its centre) for `quadros` frames.
Reach correr(Vec2 centro, Vec2 para, int quadros) {
    // The press is never released, so the stick is still held when the picture is taken or when
    // later steps run. A centre of {150, 420} with a push of {40, 45} presses at {190, 465}.
    return [=](Driver& d) {
        d.press(centro + para);
        d.wait(quadros);
    };
}

// write_pictures waits two more frames after every reach, so waits(0) is pictured two frames after
// the scene opens and waits(30) after 32.
Reach waits(int frames) {
    return [=](Driver& d) { d.wait(frames); };
}

// Until the player's next shoot-out kick can be aimed: every kick before it booked, whatever their banners' waits.
void until_own_kick(Driver& d) {
    // Checks before each wait, so it returns at once if the kick is already open. After 600 frames
    // it gives up without a message and the caller carries on from wherever the shoot-out stands.
    const hfc::World& w = d.game().world();
    for (int i = 0; i < 600; ++i) {
        const hfc::BolaPenalti* bola = w.first<hfc::BolaPenalti>();
        // The ball may be absent between kicks, hence the null test. An open aim is not enough by
        // itself: a banner from the kick before must be gone too.
        if (bola && bola->mira_aberta(w) && !w.exists<hfc::Banner>()) return;
        d.wait();
    }
}

}  // namespace

// Building the list plays nothing. Each entry holds steps that run later, once per language on a
// new game, so no entry can rely on what another did. The name becomes the picture's file name and
// is what the command line's prefixes match, so renaming an entry changes both.
std::vector<Screen> scene_screens() {
    using hfc::Cena;
    using hfc::DesfechoCena;
    using hfc::ModoFalta;
    using hfc::Room;
    using hfc::test::chutar;
    using hfc::test::comecar_mira;
    return {
        {"room_partida_escanteio", scene(Cena::escanteio, waits(0)), best_squad()},
        {"room_partida_escanteio-aim",
         scene(Cena::escanteio,
               [](Driver& d) {
                   // The aim is left held, with no release, so the picture shows it still being
                   // drawn.
                   comecar_mira(d, {60, -60});
               }),
         best_squad()},
        {"room_partida_escanteio-kicked",
         scene(Cena::escanteio,
               [](Driver& d) {
                   chutar(d, {70, -70}, {-40, -70});
                   // The wait after a kick sets how far the play has run in the picture: 30 frames
                   // here and 2 more before drawing.
                   d.wait(30);
               }),
         best_squad()},
        {"room_partida_escanteio-miss",
         jogar_ate({DesfechoCena::miss, Room::partida_escanteio}, Bot::mira, 1, abrir_cena(Cena::escanteio)),
         best_squad()},
        {"room_escanteio_cabeca", header(waits(20)), best_squad()},
        {"room_escanteio_cabeca-headed", header([](Driver& d) {
             d.wait(30);
             // Read after the wait and used at once, because the click is placed relative to the
             // ball: a position taken before the 30 frames would be out of date.
             const Vec2 b = hfc::test::bola_profunda_na_vista(d.game().world());
             d.click(b + Vec2{-6, 14});
             d.wait(20);
         }),
         best_squad()},
        {"room_escanteio_cabeca-goal",
         jogar_ate({DesfechoCena::goal, Room::escanteio_cabeca}, Bot::mira, 1, abrir_cabeceio()), best_squad()},
        {"room_defesa_partida", scene(Cena::defesa_partida, waits(30)), best_squad()},
        {"room_defesa_partida-shot", scene(Cena::defesa_partida, waits(105)), best_squad()},
        {"room_defesa_partida-save",
         jogar_ate({DesfechoCena::miss, Room::defesa_partida}, Bot::mira, 1, abrir_cena(Cena::defesa_partida)),
         best_squad()},
        {"room_defesa_partida-goal_contra",
         jogar_ate({DesfechoCena::goal_contra, Room::defesa_partida}, Bot::mira_ao_acaso, 1,
                   abrir_cena(Cena::defesa_partida)),
         best_squad()},
        {"room_falta", falta(ModoFalta::falta, waits(2)), best_squad()},
        {"room_falta-aim",
         falta(ModoFalta::falta,
               [](Driver& d) {
                   comecar_mira(d, {-30, 70});
               }),
         best_squad()},
        {"room_falta-picker",
         falta(ModoFalta::falta,
               [](Driver& d) {
                   comecar_mira(d, {-30, 70});
                   // This release is the only difference from the aim picture: it ends the pull
                   // and brings up what follows it.
                   d.release();
               }),
         best_squad()},
        {"room_falta-kicked",
         falta(ModoFalta::falta,
               [](Driver& d) {
                   chutar(d, {-20, 100}, {30, -90});
                   d.wait(30);
               }),
         best_squad()},
        {"room_falta-goal", jogar_ate({DesfechoCena::goal, Room::falta}, Bot::frente, 1, abrir_falta(ModoFalta::falta)),
         best_squad()},
        {"room_falta-cross", falta(ModoFalta::jogada, waits(2)), best_squad()},
        {"room_falta-cross_aim",
         falta(ModoFalta::jogada,
               [](Driver& d) {
                   comecar_mira(d, {40, 60});
               }),
         best_squad()},
        {"room_falta-cross_kicked",
         falta(ModoFalta::jogada,
               [](Driver& d) {
                   chutar(d, {60, 80}, {0, -100});
                   d.wait(70);
               }),
         best_squad()},
        {"room_falta-cross_goal",
         jogar_ate({DesfechoCena::goal, Room::falta}, Bot::frente, 1, abrir_falta(ModoFalta::jogada)), best_squad()},
        {"room_falta-penalty", falta(ModoFalta::penalti, waits(2)), best_squad()},
        {"room_falta-penalty_kicked",
         falta(ModoFalta::penalti,
               [](Driver& d) {
                   chutar(d, {30, 100}, {0, -40});
                   d.wait(22);
               }),
         best_squad()},
        {"room_falta-penalty_miss",
         jogar_ate({DesfechoCena::miss, Room::falta}, Bot::frente, 2, abrir_falta(ModoFalta::penalti)),
         hfc::test::arquivos_com_elenco(hfc::test::Elenco::mais_barato)},
        {"room_disputa_penalti", disputa(waits(2)), tie_level()},
        {"room_disputa_penalti-aim", disputa([](Driver& d) {
             comecar_mira(d, {40, 110});
         }),
         tie_level()},
        {"room_disputa_penalti-kicked", disputa([](Driver& d) {
             chutar(d, {40, 150}, {0, -40});
             d.wait(22);
         }),
         tie_level()},
        {"room_disputa_penalti-keeper", disputa([](Driver& d) {
             chutar(d, {40, 150}, {0, -40});
             // The player's own kick has to be over before the click below can count for the
             // keeper, and these 130 frames leave room for that.
             d.wait(130);
             d.click({400, 90});
             d.wait(20);
         }),
         tie_level()},
        {"room_disputa_penalti-booked", disputa([](Driver& d) {
             // Each round is the player's kick, a wait, the keeper's click on the opponent's turn,
             // then a wait until the player may aim again. Without that last step the next chutar
             // could come while a kick or its banner is still running.
             for (int k = 0; k < 3; ++k) {
                 // The sideways part goes -30, 0, 30 over the three rounds, so the kicks differ.
                 chutar(d, {k * 30 - 30.0, 150}, {0, -40});
                 d.wait(130);
                 // The middle round clicks at x 600 and the other two at 400.
                 d.click({k == 1 ? 600.0 : 400.0, 90});
                 until_own_kick(d);
             }
             d.wait(2);
         }),
         tie_level()},
        {"room_disputa_penalti-goal", disputa(chutes_da_disputa(DesfechoCena::goal, 1)), tie_level()},
        {"room_defesa_zagueiro", scene(Cena::defesa_zagueiro, waits(10)), best_squad()},
        {"room_defesa_zagueiro-running", scene(Cena::defesa_zagueiro, correr({150, 420}, {40, 45}, 60)), best_squad()},
        {"room_defesa_zagueiro-tackle",
         scene(Cena::defesa_zagueiro,
               [](Driver& d) {
                   // correr only builds the steps; the trailing (d) runs them now. The stick stays
                   // held at {200, 450} through the tackle.
                   correr({150, 420}, {50, 30}, 40)(d);
                   // Pointer 1 is a second finger, so this press does not disturb the one holding
                   // the stick.
                   d.press({860, 420}, 1);
                   d.wait(14);
               }),
         best_squad()},
        {"room_defesa_zagueiro-goal_contra",
         jogar_ate({DesfechoCena::goal_contra, Room::defesa_zagueiro}, Bot::frente, 1,
                   abrir_cena(Cena::defesa_zagueiro)),
         best_squad()},
        {"room_atacante", scene(Cena::atacante, waits(10)), best_squad()},
        {"room_atacante-running", scene(Cena::atacante, correr({150, 540}, {10, -60}, 60)), best_squad()},
        {"room_atacante-charge",
         scene(Cena::atacante,
               [](Driver& d) {
                   correr({150, 540}, {10, -60}, 50)(d);
                   d.press({860, 540}, 1);
                   // Pointer 1 is still down when the picture is taken, so it shows the charge
                   // before any kick.
                   d.wait(16);
               }),
         best_squad()},
        {"room_atacante-kicked",
         scene(Cena::atacante,
               [](Driver& d) {
                   correr({150, 540}, {10, -60}, 50)(d);
                   d.press({860, 540}, 1);
                   d.wait(24);
                   // Lets go of pointer 1 alone, after 24 frames held, while the stick stays
                   // pushed. The 20 frames after it show the kick under way.
                   d.release(1);
                   d.wait(20);
               }),
         best_squad()},
        {"room_atacante-goal",
         jogar_ate({DesfechoCena::goal, Room::atacante}, Bot::frente, 1, abrir_cena(Cena::atacante)), best_squad()},
    };
}

}  // namespace gallery
