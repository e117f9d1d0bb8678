// The penalty shoot-out: the first series in full, sudden death, the booking of each kick, the opponent's strength,
// a level tie played through to the bracket, and the tie stored as lost when the program ends during it.
#include "support/places.h"
#include "scenes/shootout/shootout_scene.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>

#include "scenes/scene_fixture.h"
#include "gamestate/slot_file.h"

namespace hfc {
namespace {

using test::Driver;

// A club level with its opponent after the second leg of a cup tie at `nivel`.
std::vector<std::pair<std::string, std::string>> empate(int nivel = 2) { return test::arquivos_de_empate(nivel); }

Driver& na_disputa(Driver& d) {
    test::open_slot(d);
    go_to(d.game().world(), Room::disputa_penalti);
    d.wait(2);
    return d;
}

// Books kicks as their banners would, the player's and the opponent's in turn: 'g' scored, 'm' missed.
void cobrar(Driver& d, const std::string& kicks) {
    for (char k : kicks) {
        World& w = d.game().world();
        CtrlPenaltis* c = w.first<CtrlPenaltis>();
        if (!c) return;
        c->cobrou_penalti = true;
        d.wait(1);
        registrar_cobranca(w, k == 'g' ? DesfechoCena::goal : DesfechoCena::miss);
        d.wait(1);
    }
    d.wait(10);
}

int marcas(const BoxMarcaPenalti& b) {
    int n = 0;
    for (int k = 1; k <= 5; ++k)
        n += b.marca_gol[static_cast<std::size_t>(k)] + b.marca_errou[static_cast<std::size_t>(k)];
    return n;
}

TEST(ShootOut, TheFirstSeriesIsPlayedInFullAndBookedKickByKick) {
    Driver d(1, empate());
    na_disputa(d);
    World& w = d.game().world();
    cobrar(d, "gmgmgm");  // 3-0 after three pairs
    CtrlPenaltis* c = w.first<CtrlPenaltis>();
    ASSERT_TRUE(c);
    EXPECT_EQ(c->gol_time, 3);
    EXPECT_EQ(c->gol_adv, 0);
    EXPECT_EQ(c->cobranca, 7);
    EXPECT_EQ(c->cobrador, 4);
    EXPECT_EQ(d.room(), Room::disputa_penalti);
    for (const BoxMarcaPenalti* b : w.all<BoxMarcaPenalti>()) {
        EXPECT_EQ(marcas(*b), 3);
        EXPECT_EQ(b->marca_gol[3], b->time);
    }
    cobrar(d, "mmmm");
    // Won: the bracket then takes the club through.
    EXPECT_EQ(d.room(), Room::copa2_class);
    const Career& carreira = d.game().context().slot->career;
    EXPECT_TRUE(carreira.eliminatoria.parar);
    EXPECT_FALSE(carreira.valores.caiu);
}

TEST(ShootOut, LevelAfterTenKicksGoesToSuddenDeathFromTheFirstKicker) {
    Driver d(2, empate());
    na_disputa(d);
    World& w = d.game().world();
    cobrar(d, "ggmmggmmgg");  // 3-3
    CtrlPenaltis* c = w.first<CtrlPenaltis>();
    ASSERT_TRUE(c);
    EXPECT_TRUE(c->alternadas);
    EXPECT_EQ(c->gol_time + c->gol_adv, 0);
    EXPECT_EQ(c->cobranca, 1);
    EXPECT_EQ(c->cobrador, 1);
    EXPECT_TRUE(c->cobranca_time);
    for (const BoxMarcaPenalti* b : w.all<BoxMarcaPenalti>()) EXPECT_EQ(marcas(*b), 0);
    // Two goals go on; a goal against a miss decides after the opponent's kick, never after the player's.
    cobrar(d, "gg");
    EXPECT_EQ(d.room(), Room::disputa_penalti);
    cobrar(d, "m");
    EXPECT_EQ(d.room(), Room::disputa_penalti);
    cobrar(d, "g");
    EXPECT_EQ(d.room(), Room::copa2_class);
    EXPECT_TRUE(d.game().context().slot->career.valores.caiu);
}

TEST(ShootOut, FiveLevelPairsOfSuddenDeathStartTheKickersAgain) {
    Driver d(3, empate());
    na_disputa(d);
    World& w = d.game().world();
    cobrar(d, "mmmmmmmmmm");
    cobrar(d, "ggmmggmmgg");
    CtrlPenaltis* c = w.first<CtrlPenaltis>();
    ASSERT_TRUE(c);
    EXPECT_EQ(c->cobranca, 1);
    EXPECT_EQ(c->cobrador, 1);
    for (const BoxMarcaPenalti* b : w.all<BoxMarcaPenalti>()) EXPECT_EQ(marcas(*b), 0);
}

TEST(ShootOut, TheOpponentKicksAfterTheCountdownWithTheStrengthOfHisCup) {
    Driver d(4, empate(6));
    na_disputa(d);
    World& w = d.game().world();
    cobrar(d, "m");
    ASSERT_TRUE(vez_do_adversario(w));
    const BolaPenalti* bola = w.first<BolaPenalti>();
    ASSERT_TRUE(bola);
    d.wait(150);
    EXPECT_FALSE(bola->chutou);
    EXPECT_TRUE(d.shows("1"));
    for (int i = 0; i < 60 && !bola->chutou; ++i) d.wait(1);
    ASSERT_TRUE(bola->chutou);
    // Level 6: 17 or 18, halved, however strong the player's next kicker is.
    EXPECT_GE(bola->speed, 8.5);
    EXPECT_LE(bola->speed, 9);
    EXPECT_EQ(bola->curvaChute, 0);
}

TEST(ShootOut, TheOpponentKicksThreeSecondsAfterTheOwnKeeperComesInEachNumeralShownASecond) {
    Driver d(8, empate());
    test::open_slot(d);
    d.click(test::places::kCupBadge);  // the bracket sends the level tie to the shoot-out
    d.wait(2);
    ASSERT_EQ(d.room(), Room::disputa_penalti);
    World& w = d.game().world();
    test::chutar(d, {-40, 150}, {0, -20});  // the player's first kick; its banner brings his own keeper
    for (int f = 0; f < 600 && !vez_do_adversario(w); ++f) d.wait();
    ASSERT_TRUE(vez_do_adversario(w));
    // Frame 0 is the first that shows him; the opponent kicks in frame 180.
    std::map<std::string, int> frames_shown;
    int kick = -1;
    for (int frame = 0; frame <= 240; ++frame) {
        if (frame > 0) d.wait();
        if (const BolaPenalti* b = w.first<BolaPenalti>(); b && b->chutou) {
            kick = frame;
            break;
        }
        for (const DrawCommand& c : d.frame().draw.commands)
            if (const auto* t = std::get_if<DrawText>(&c); t && t->pos == d.frame().view.min + Vec2{500, 420})
                frames_shown[t->text] += 1;
    }
    EXPECT_EQ(kick, 180);
    EXPECT_EQ(frames_shown, (std::map<std::string, int>{{"3", 60}, {"2", 60}, {"1", 60}}));
}

TEST(ShootOut, TheDiveAreaMarksASideThatStaysForTheNextKicks) {
    Driver d(5, empate());
    na_disputa(d);
    World& w = d.game().world();
    cobrar(d, "m");
    const ClickPenaltiGoleiro* area = w.first<ClickPenaltiGoleiro>();
    d.click(kAreaDisputa + Vec2{-100, 10});
    EXPECT_TRUE(area->esquerda);
    d.click(kAreaDisputa + Vec2{10, -10});  // within 39 of its centre: no side
    EXPECT_TRUE(area->meio);
    d.click(kAreaDisputa + Vec2{100, 30});
    EXPECT_TRUE(area->direita);
    cobrar(d, "mm");  // the opponent's kick and the player's next
    ASSERT_TRUE(vez_do_adversario(w));
    EXPECT_FALSE(w.exists<MarcaPenaltiGoleiro>());
    EXPECT_TRUE(area->direita);
    EXPECT_EQ(lado_da_marca({0, 0}, {-39, 0}), LadoMarcado::esquerda);
    EXPECT_EQ(lado_da_marca({0, 0}, {0, 38.9}), LadoMarcado::meio);
    EXPECT_EQ(lado_da_marca({0, 0}, {0, -40}), LadoMarcado::esquerda);  // straight up: 90 degrees is left
}

TEST(ShootOut, ALevelTieIsPlayedThroughTheShootOutBackToTheBracket) {
    Driver d(6, empate());
    test::open_slot(d);
    go_to(d.game().world(), Room::copa2_class);
    d.wait(3);
    ASSERT_EQ(d.room(), Room::disputa_penalti);
    int kicks = 0;
    for (int f = 0; f < 40000 && d.room() == Room::disputa_penalti; ++f) {
        World& w = d.game().world();
        const BolaPenalti* bola = w.first<BolaPenalti>();
        const CtrlPenaltis* ctrl = w.first<CtrlPenaltis>();
        // No kick is begun while the fifth pair's decision is due.
        if (bola && !bola->chutou && bola->mira_aberta(w) && !w.exists<Seletor>() && !w.exists<Banner>() && ctrl &&
            ctrl->cobranca <= 10) {
            // Low shots toward either corner, and the keeper sent the other way on the opponent's kicks.
            const double lado = kicks % 2 == 0 ? -40 : 40;
            test::chutar(d, {lado, 150}, {0, -20});
            kicks += 1;
            continue;
        }
        d.wait(1);
    }
    EXPECT_EQ(d.room(), Room::copa2_class);
    EXPECT_GE(kicks, 5);
    d.wait(3);
    const Career& c = d.game().context().slot->career;
    // The bracket decided the tie again from the shoot-out's result, which is never level.
    EXPECT_TRUE(c.eliminatoria.parar);
    EXPECT_EQ(c.eliminatoria.eu + c.eliminatoria.voce, 0);
}

std::set<std::string> linhas_sem_o_empate(const std::string& texto) {
    std::set<std::string> out;
    std::istringstream in(texto);
    for (std::string l; std::getline(in, l);)
        if (l.rfind("PlacarEu=", 0) != 0 && l.rfind("PlacarVoce=", 0) != 0 && l.rfind("Parar=", 0) != 0) out.insert(l);
    return out;
}

TEST(ShootOut, EndingTheProgramDuringItStoresTheTieAsLostAndNothingElse) {
    Driver d(7, empate());
    na_disputa(d);
    cobrar(d, "gmgm");  // leading 2-0
    const std::string antes = d.read("save1.ini");
    d.quit();
    const std::string depois = d.read("save1.ini");
    EXPECT_EQ(linhas_sem_o_empate(antes), linhas_sem_o_empate(depois));
    const Career c = load_career(depois);
    EXPECT_EQ(c.eliminatoria.eu, 0);
    EXPECT_EQ(c.eliminatoria.voce, 1);
    EXPECT_FALSE(c.eliminatoria.parar);
}

}  // namespace
}  // namespace hfc
