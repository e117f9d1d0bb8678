// Both ends of a match: PLAY with its squad test, and the post-match panel's lines and click.
#include <gtest/gtest.h>

#include "support/places.h"
#include "season/cup_notices.h"
#include "season/league_cup_fixture.h"
#include "season/play_button.h"
#include "season/post_match_panel.h"
#include "season/season_end.h"
#include "art/paint/raster.h"
#include "art/season/season_art.h"

namespace hfc::test {
namespace {

TEST(PlayTest, AFullSquadPlaysWithoutCoachOrStadiumAndAnEmptyPlaceIsRefusedOnce) {
    Season liga(full_squad);
    liga.go(Room::times);
    liga.d->click(places::kLeaguePlay);
    liga.d->wait(1);
    EXPECT_TRUE(liga.in(Room::jogo));

    Season copa(full_squad);
    copa.go(Room::copa4);
    copa.d->click(places::kCupPlay);
    copa.d->wait(1);
    EXPECT_TRUE(copa.in(Room::jogoCOPA));

    Season falta([](Career& c) {
        full_squad(c);
        // Blanking one place after full_squad has run leaves the squad short by exactly one
        // player, so the refusal can come from nothing else.
        c.lugares(Familia::meio).lugar[2] = {};
    });
    falta.go(Room::times);
    falta.d->click(places::kLeaguePlay);
    EXPECT_TRUE(falta.in(Room::times));
    EXPECT_TRUE(falta.d->shows("You need a full team!"));
    mostrar_aviso(falta.world(), Aviso::precisa_time);
    EXPECT_EQ(falta.world().all<AvisoPopup>().size(), 1u);
    // The notice goes at the release of a press on it, silently.
    falta.d->take_sounds();
    // The press lands on PLAY itself, so the release that clears the notice must not reach the
    // button: a PLAY acting here would find the squad still short and put the notice up again.
    falta.d->press(places::kLeaguePlay);
    falta.d->wait();
    EXPECT_TRUE(falta.d->shows("You need a full team!"));
    falta.d->release();
    EXPECT_FALSE(falta.d->shows("You need a full team!"));
    EXPECT_TRUE(falta.d->take_sounds().empty());
}

TEST(PlayTest, PlayActsOnAReleaseOverItWhereverThePressBegan) {
    // The first press starts away from PLAY, the second on it. Both then leave and come back, so
    // the outcome rests on where the release falls.
    for (const Vec2 from : {Vec2{700, 300}, Vec2{240, 460}}) {
        Season s(full_squad);
        s.go(Room::times);
        s.d->press(from);
        s.d->move({700, 320});  // over nothing
        s.d->move({240, 460});  // over PLAY
        s.d->release();
        s.d->wait();
        EXPECT_TRUE(s.in(Room::jogo)) << from.x;
    }
}

TEST(PlayTest, WhileTheSeasonEndPanelStandsPlayIsHiddenAndStartsNothing) {
    Season s([](Career& c) {
        full_squad(c);
        // These two counters mark the season as over, which opens the panel on entering the room.
        // The squad is full, so the squad test cannot be what holds the match back.
        c.tabela.cont = 18;
        c.tabela.cont2 = 19;
    });
    s.go(Room::times);
    EXPECT_FALSE(s.d->shows("PLAY"));
    // The press on the hidden button ends the season, and the button shows again; then, like any button, it acts
    // on the release over it.
    s.d->press(places::kLeaguePlay);
    EXPECT_FALSE(season_end_open(s.world()));
    s.d->wait();
    EXPECT_TRUE(s.in(Room::times));
    EXPECT_TRUE(s.d->shows("PLAY"));
    s.d->release();
    s.d->wait();
    EXPECT_TRUE(s.in(Room::jogo));
}

// One result row: gol is the club's score and contra the opponent's, and idioma picks the language
// (0 English, 1 Portuguese, 2 Spanish). Rows are filled by position, so the field order matters.
struct Linhas {
    const char* nome;
    bool copa;
    int gol, contra, idioma;
    double capacidade, torcida, preco;
    std::vector<std::string> mostra;
    std::vector<std::string> esconde;
};

TEST(PostMatchPanelTest, ItsLinesFollowTheResultTheStadiumAndTheLanguage) {
    const std::vector<Linhas> casos = {
        {"a cup draw at level 1", true, 1, 1, 0, 0, 0, 1, {"5000$", "Draw", "Fans: Need a stadium"}, {}},
        {"in Portuguese", true, 1, 1, 1, 0, 0, 1, {"Dinheiro: 5000$", "Empatou", "Bilheteria: Precisa de estadio"}, {}},
        {"in Spanish", true, 1, 1, 2, 0, 0, 1, {"Dinero: 5000$", "Empatado", "Click para continuar..."}, {}},
        {"a league win with a stadium",
         false,
         2,
         0,
         0,
         900,
         455,
         1.1,
         {"Money match: 5000$", "Win", "Fans: 455", "Money fans: 500.50$"},
         {}},
        {"a loss", false, 0, 3, 0, 900, 450, 1.1, {"Lose", "Money fans: 495$"}, {"Money match: 0$"}},
    };
    for (const Linhas& k : casos) {
        SCOPED_TRACE(k.nome);
        Season s([&](Career& c) {
            c.valores.capacidade = k.capacidade;
            c.valores.torcida = k.torcida;
        });
        s.d->game().context().settings.idioma = k.idioma;
        s.go(Room::times);
        s.career().valores.gol = k.gol;
        // The club's own goals come from the career, the goals against from this call. Fan money
        // is torcida times preco: 455 * 1.1 shows as 500.50$, while 450 * 1.1 comes out whole and
        // shows as 495$.
        create_post_match_panel(s.world(), {k.copa, k.contra, k.preco, {}});
        s.d->wait(1);
        for (const std::string& t : k.mostra) EXPECT_TRUE(s.d->shows(t)) << t;
        for (const std::string& t : k.esconde) EXPECT_FALSE(s.d->shows(t)) << t;
        bool sem_dinheiro = true;
        // The match-money line has a fixed place, (500, 335). The flag stays true if no text is
        // drawn exactly there, which is expected after a loss but not after a draw or a win.
        for (const DrawText& t : s.texts()) sem_dinheiro &= !(t.pos == Vec2{500, 303 + 32});
        EXPECT_EQ(sem_dinheiro, k.gol < k.contra);
    }
}

TEST(PostMatchPanelTest, TheRowLinesStandClearOfTheirIcons) {
    // The longest row texts: no stadium, or a stadium with a large crowd and the dearest tickets.
    for (const double capacidade : {0.0, 99999.0}) {
        for (int idioma = 0; idioma <= 2; ++idioma) {
            SCOPED_TRACE(testing::Message() << "stadium " << capacidade << " language " << idioma);
            Season s([&](Career& c) {
                c.valores.capacidade = capacidade;
                c.valores.torcida = 98765;
                c.valores.divisao = 1;
            });
            s.d->game().context().settings.idioma = idioma;
            s.go(Room::times);
            s.career().valores.gol = 1;
            // A 1-1 league draw keeps the match-money line, so three rows are present. With the
            // stadium, 98765 fans at 1.6 bring in 158024.
            create_post_match_panel(s.world(), {false, 1, 1.6, {}});
            s.d->wait(1);
            int linhas = 0;
            for (const DrawText& t : s.texts()) {
                const double dy = t.pos.y - 303;
                if (t.pos.x != 500 || (dy != -125 && dy != -45 && dy != 32)) continue;
                ++linhas;
                const double largura = measure_text(t.text, t.style).x;
                // The texts are centred on x, so half the width comes off to get the left edge,
                // the one that could run into the icon.
                EXPECT_GE(t.pos.x - largura / 2, 500 + pictures::kIconeFinalX + pictures::kIconeFinalMeio) << t.text;
            }
            // Without this count a moved row would be skipped above and the test would pass having
            // measured nothing.
            EXPECT_EQ(linhas, 3);
        }
    }
}

TEST(PostMatchPanelTest, ItsClickClosesTheMatchAndSavesIt) {
    struct Caso {
        bool copa;
        int rodadas, depois;
        Room sala;
    };
    // The league match takes the countdown from 5 to 4 and leads to the table. The cup match leads
    // to the room of cup 3, chosen below, and a countdown already at 0 must stay there, not go to
    // -1.
    for (const Caso k : {Caso{false, 5, 4, Room::classificacao}, Caso{true, 0, 0, Room::copa3_class}}) {
        Season s([&](Career& c) {
            c.valores.copa = 3;
            c.valores.calendario = 9;
            c.status.rodadas_falta = k.rodadas;
        });
        s.go(Room::times);
        s.career().valores.gol = 2;
        bool limpo = false;
        create_post_match_panel(s.world(), {k.copa, 1, 1, [&](World&) { limpo = true; }});
        s.d->click({500, 303});
        s.d->wait(1);
        EXPECT_TRUE(s.in(k.sala));
        EXPECT_TRUE(limpo);
        EXPECT_EQ(s.career().valores.gol, 0);
        EXPECT_EQ(s.saved("Config", "Calendario"), 10);
        EXPECT_EQ(s.saved("Config", "RoletaFalta"), k.depois);
        EXPECT_FALSE(post_match_panel_open(s.world()));
    }
}

}  // namespace
}  // namespace hfc::test
