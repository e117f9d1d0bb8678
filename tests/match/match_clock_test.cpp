// The match clock through the game: the panel at kick-off, the ticks and the final whistle, goals at once on their
// rows, the stance buttons, and one clock that carries over the scene rooms and ends after the match.
#include <gtest/gtest.h>

#include <algorithm>

#include "support/driver.h"
#include "support/places.h"
#include "support/routes.h"
#include "support/saves.h"
#include "match/clock.h"
#include "season/post_match_panel.h"
#include "gamestate/context.h"
#include "art/sounds/sounds.h"

namespace hfc {
namespace {

struct Partida {
    explicit Partida(std::uint64_t seed = 1, Room sala_ = Room::jogo, double velocidade = 1)
        : sala(sala_),
          d(seed,
            {{"save1.ini", test::founded_save([velocidade](Career& c) { c.valores.velocidade_jogo = velocidade; })}}) {
        test::open_slot(d);
        Valores& v = career().valores;
        v.time = 236;
        v.ataqueA = 1;
        v.defesaA = 1;
        d.take_sounds();
        ir(sala_);
    }
    World& world() { return d.game().world(); }
    Career& career() { return context(world()).slot->career; }
    Cronometro* relogio() { return world().first<Cronometro>(); }
    void ir(Room destino) {
        go_to(world(), destino);
        d.wait();
    }
    // Waits for the clock's next tick. A chance that opened a scene comes straight back, as a missed attempt would.
    void tique() {
        d.wait(Cronometro::periodo(world()));
        if (Cronometro* r = relogio(); r && r->stop) {
            r->stop = false;
            ir(sala);
        }
    }
    Room sala;
    test::Driver d;
};

int vezes(const std::vector<std::string>& textos, const std::string& t) {
    return static_cast<int>(std::count(textos.begin(), textos.end(), t));
}

bool tocou(const std::vector<Som>& sons, Som som) { return std::find(sons.begin(), sons.end(), som) != sons.end(); }

TEST(MatchClock, KickOffShowsFiveZeroStampsAndEmptyRowsAndStartsTheCrowd) {
    Partida p;
    ASSERT_NE(p.relogio(), nullptr);
    p.d.wait();  // the match room's first frame
    const std::vector<std::string> textos = p.d.texts();
    EXPECT_EQ(vezes(textos, "0"), 5 + 2);  // the five stamps and both scores
    EXPECT_EQ(p.relogio()->texto, 0);
    for (const LinhaPainel& l : p.relogio()->linhas) EXPECT_TRUE(l.texto.empty());
    EXPECT_TRUE(p.d.shows("90"));
    EXPECT_TRUE(tocou(p.d.take_sounds(), Som::torcidaJogo));
}

// A whole match, tick by tick: every working tick but the last writes a row; the last writes only its stamp.
TEST(MatchClock, AMatchRunsThirteenToFortyFiveTicksAndEndsWithTheWhistleAndThePanel) {
    bool viu_gol = false, viu_gol_contra = false;
    for (std::uint64_t seed : {1, 2, 3, 4, 5, 6}) {
        Partida p(seed);
        Cronometro& r = *p.relogio();
        int tiques = 0;
        while (!r.final_do_jogo && tiques < 60) {
            const int gol = p.career().valores.gol, contra = r.gol_adversario, antes = r.seg;
            const int linha = r.texto % kLinhasPainel + 1;
            const std::string texto_antes = linha == 1 ? r.linha(1).texto : std::string();
            p.tique();
            ++tiques;
            ASSERT_EQ(r.texto, linha);
            const LinhaPainel& l = r.linha(linha);
            ASSERT_GE(antes - r.seg, r.final_do_jogo ? 0 : 2);
            if (r.final_do_jogo) {
                EXPECT_EQ(r.seg, 0);
                EXPECT_GE(*l.minuto, 90);
                EXPECT_LE(*l.minuto, 96);
                EXPECT_EQ(l.texto, texto_antes);
                break;
            }
            EXPECT_EQ(*l.minuto, 90 - r.seg);
            EXPECT_FALSE(l.texto.empty());
            if (p.career().valores.gol > gol) {
                viu_gol = true;
                EXPECT_TRUE(l.gol);
                EXPECT_EQ(l.cor, kCorTime);
            }
            if (r.gol_adversario > contra) {
                viu_gol_contra = true;
                EXPECT_TRUE(l.gol);
                EXPECT_EQ(l.cor, kCorAdversario);
            }
            if (linha == 1 && tiques > 1) {  // the wrap empties rows 2 to 5
                for (int i = 2; i <= kLinhasPainel; ++i) EXPECT_FALSE(r.linha(i).minuto.has_value());
            }
        }
        EXPECT_GE(tiques, 13);
        EXPECT_LE(tiques, 45);
        EXPECT_TRUE(r.final_do_jogo);
        EXPECT_TRUE(post_match_panel_open(p.world()));
        EXPECT_TRUE(tocou(p.d.take_sounds(), Som::apito));
        EXPECT_TRUE(p.d.shows("0"));
        EXPECT_EQ(p.career().tabela.cont, 1);
        // No tick after the whistle.
        const int texto = r.texto;
        p.d.wait(300);
        EXPECT_EQ(r.texto, texto);
    }
    EXPECT_TRUE(viu_gol);
    EXPECT_TRUE(viu_gol_contra);
}

TEST(MatchClock, DoubleSpeedTicksEveryHalfSecond) {
    Partida p(1, Room::jogo, 0.5);
    p.d.wait(29);
    EXPECT_EQ(p.relogio()->texto, 0);
    p.d.wait(1);
    EXPECT_EQ(p.relogio()->texto, 1);
}

TEST(MatchClock, TheStanceButtonsTakeTurnsAndFallBackToNeutral) {
    Partida p;
    Cronometro& r = *p.relogio();
    const Vec2 defesa = test::places::kDefendStance, neutro = test::places::kNeutralStance,
               ataque = test::places::kAttackStance;
    EXPECT_EQ(r.postura, Postura::neutro);
    p.d.click(defesa);
    EXPECT_EQ(r.postura, Postura::defesa);
    p.d.click(ataque);
    EXPECT_EQ(r.postura, Postura::ataque);
    p.d.click(ataque);
    EXPECT_EQ(r.postura, Postura::neutro);
    p.d.click(neutro);
    EXPECT_EQ(r.postura, Postura::neutro);
    p.d.click(defesa);
    p.d.click(neutro);
    EXPECT_EQ(r.postura, Postura::neutro);
    EXPECT_TRUE(tocou(p.d.take_sounds(), Som::click));
}

TEST(MatchClock, OneClockCarriesOverTheScenesAndEndsAfterTheRoomThatFollowsTheMatch) {
    Partida p;
    p.tique();
    p.tique();
    Cronometro* r = p.relogio();
    r->gol_adversario = 1;
    r->postura = Postura::ataque;
    const int seg = r->seg;

    // While a scene is played the ticks only re-arm.
    r->stop = true;
    p.d.wait(300);
    EXPECT_EQ(r->seg, seg);
    EXPECT_EQ(r->texto, 2);

    // The clock goes into a scene's room and comes back the same; the match room makes no second one.
    p.ir(Room::partida);
    ASSERT_EQ(p.relogio(), r);
    p.ir(Room::jogo);
    r->stop = false;
    EXPECT_EQ(p.world().all<Cronometro>().size(), 1u);
    ASSERT_EQ(p.relogio(), r);
    EXPECT_EQ(r->gol_adversario, 1);
    EXPECT_EQ(r->postura, Postura::ataque);
    p.tique();
    EXPECT_EQ(r->texto, 3);
    EXPECT_LT(r->seg, seg);

    // Outside the nine rooms the clock stops the crowd and ends with the room.
    p.d.take_sounds();
    p.ir(Room::eventos);
    p.d.wait();
    ASSERT_NE(p.relogio(), nullptr);
    bool parou = false;
    for (const SoundCommand& s : p.d.frame().sounds)
        parou = parou || (s.op == SoundCommand::Op::stop && s.sound == static_cast<int>(Som::torcidaJogo));
    EXPECT_TRUE(parou);
    p.ir(Room::banco);
    EXPECT_EQ(p.relogio(), nullptr);
}

TEST(MatchClock, TheCupRoomBooksIntoTheTie) {
    Partida p(3, Room::jogoCOPA);
    ASSERT_TRUE(p.relogio()->copa);
    while (!p.relogio()->final_do_jogo) p.tique();
    const Career& c = p.career();
    EXPECT_EQ(c.eliminatoria.copa, 2);
    EXPECT_EQ(c.eliminatoria.eu, c.valores.gol);
    EXPECT_EQ(c.eliminatoria.voce, p.relogio()->gol_adversario);
    EXPECT_EQ(c.tabela.cont, 0);
}

}  // namespace
}  // namespace hfc
