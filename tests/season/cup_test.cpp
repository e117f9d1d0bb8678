// The cups: the opponents' draw, the next opponent by stage, the bracket, the tie decisions and their notices,
// and a won final that is paid exactly once.
#include <gtest/gtest.h>

#include <algorithm>

#include "support/places.h"
#include "season/club_records.h"
#include "season/cup_bracket.h"
#include "season/cup_names.h"
#include "season/cup_notices.h"
#include "season/cup_opponents.h"
#include "season/cup_tie.h"
#include "season/cup_won_panel.h"
#include "season/league_cup_fixture.h"
#include "season/season_end.h"
#include "art/season/season_art.h"

namespace hfc::test {
namespace {

// Checks the cup on two levels: pure functions called on a bare Career, and whole screens driven
// through Season. The screen tests usually put a stage, an aggregate score and the parar flag into
// the career before the program starts. They then enter a cup room, wait some frames for the tie
// to be settled, and read the result from the drawn texts, the current room and the saved file.
// Comparing memory with the file matters because a decision and its reward can be split by a
// restart.
bool na_lista(std::span<const std::string_view> nomes, const std::string& nome) {
    return std::find(nomes.begin(), nomes.end(), nome) != nomes.end();
}

TEST(CupOpponentsTest, EachRecordDrawsFromItsListAndRangesAndOutOfRangeChangesNothing) {
    // One seeded generator runs through all 144 combinations, so the draws repeat from run to run.
    // Every combination is drawn once, which samples its strength range without exhausting it.
    Random dado(3);
    for (int n = 2; n <= 5; ++n)
        for (int copa = 1; copa <= 6; ++copa)
            for (int pais = 0; pais <= 2; ++pais)
                for (int dif = 0; dif <= 1; ++dif) {
                    Clube c;
                    sortear_adversario(c, n, copa, pais, dif, dado);
                    // The strength range depends on record, level and difficulty. Country only
                    // selects the list of names.
                    const ForcaClube f = *forca_copa(n, copa, dif);
                    EXPECT_TRUE(na_lista(nomes_adversario_copa(n, copa, pais), c.nome)) << c.nome;
                    EXPECT_TRUE(c.ataque >= f.ataque.min && c.ataque <= f.ataque.max) << n << copa << dif;
                    EXPECT_TRUE(c.defesa >= f.defesa.min && c.defesa <= f.defesa.max) << n << copa << dif;
                }
    Clube c{"Kept", 7, 8};
    sortear_adversario(c, 2, 7, 0, 0, dado);
    // Country 3 and difficulty 2 both lie one past their ranges, while the call above breaks the
    // level alone. Either way the club must come back untouched.
    sortear_adversario(c, 2, 1, 3, 2, dado);
    EXPECT_EQ(c.nome, "Kept");
    EXPECT_EQ(c.ataque, 7);
    // Level 5 always brings the same four clubs.
    for (int n = 2; n <= 5; ++n) EXPECT_EQ(nomes_adversario_copa(n, 5, 1).size(), 1u);
}

TEST(CupOpponentsTest, ANewGameDrawsOnlyOnceItsCountryAndDifficultyAreChosen) {
    Driver d;
    test::open_slot(d);  // an empty slot: the new-game flow
    World& w = d.game().world();
    criar_clubes(w);
    // Five frames pass with the career still unset, and the record's name must stay empty.
    d.wait(5);
    EXPECT_EQ(clubes(w).adversario(2).nome, "");
    Career& c = d.game().context().slot->career;
    // All three values change between two frames, so the game first sees them together. The draw
    // must then follow without a further call from the test.
    c.valores.dificuldade = 1;
    c.valores.pais = 1;
    c.valores.nome = "Lions";
    d.wait(2);
    const Clube& a = clubes(w).adversario(5);
    EXPECT_TRUE(na_lista(nomes_adversario_copa(5, 1, 1), a.nome)) << a.nome;
    EXPECT_GE(a.ataque, forca_copa(5, 1, 1)->ataque.min);
    // The draw lives in memory: choosing the values and drawing the clubs must not create the slot
    // file.
    EXPECT_FALSE(d.exists("save1.ini"));
}

TEST(CupScreenTest, TheStagesOpponentIsTheNextOneAndTheBracketGrowsWithTheStage) {
    struct Caso {
        int fase;
        int numero;  // the next opponent's club number
        std::size_t caixas;
    };
    // Two legs make a round, so stages 1 and 2 share opponent 240, and stage 4 is halfway through
    // the round against 241. Boxes grow by halves: 8, then 12 (+4), 14 (+2) and 15 (+1).
    for (const Caso k :
         {Caso{1, 240, 8}, Caso{2, 240, 8}, Caso{4, 241, 12}, Caso{5, 242, 14}, Caso{8, 243, 15}, Caso{9, 241, 15}}) {
        Season s([&](Career& c) {
            c.eliminatoria.copa = k.fase;
            c.valores.time = 241;  // stays at stage 9, where no round is left
        });
        s.go(Room::copa1_class, 3);
        EXPECT_EQ(s.career().valores.time, k.numero) << k.fase;
        if (k.fase < 9) {
            // The club number is turned back into its opponent record, so the career's copied
            // defence can be compared with the source.
            const Clube& a = clubes(s.world()).adversario(copa_do_numero(k.numero));
            EXPECT_EQ(s.career().valores.defesaA, a.defesa);
            EXPECT_TRUE(s.d->shows(a.nome));
        }
        EXPECT_EQ(s.pictures(pictures::tie_box()).size(), k.caixas) << k.fase;
    }
    // England and Spain share the bracket from level 4 on.
    for (int i = 0; i < kCaixas; ++i)
        EXPECT_EQ(nomes_fixos(static_cast<CaixaChave>(i), 4, 1), nomes_fixos(static_cast<CaixaChave>(i), 4, 2));
}

TEST(CupTieTest, TheDecisionAfterASecondLeg) {
    struct Caso {
        int fase;
        double eu, voce;
        bool parar;
        DecisaoCopa decisao;
        int nova_fase;
        bool caiu;
    };
    // Odd stages from 3 up mean a second leg has been played. At stage 5, 0-2 is a loss and
    // returns to stage 1; at stage 7, 3-3 needs penalties and keeps the stage. A won final stays
    // at 9, which marks the prize as still owed. Stage 4 lies between legs, and the last row has
    // parar already set, so neither is decided.
    for (const Caso k :
         {Caso{3, 2, 1, false, DecisaoCopa::passou, 3, false}, Caso{5, 0, 2, false, DecisaoCopa::caiu, 1, true},
          Caso{7, 3, 3, false, DecisaoCopa::penaltis, 7, false}, Caso{9, 4, 1, false, DecisaoCopa::campeao, 9, false},
          Caso{9, 1, 2, false, DecisaoCopa::caiu, 1, true}, Caso{4, 3, 0, false, DecisaoCopa::nenhuma, 4, false},
          Caso{3, 2, 0, true, DecisaoCopa::nenhuma, 3, false}}) {
        Career c;
        c.eliminatoria = {k.fase, k.eu, k.voce, k.parar};
        EXPECT_EQ(decidir_eliminatoria(c), k.decisao) << k.fase << " " << k.eu << "-" << k.voce;
        EXPECT_EQ(c.eliminatoria.copa, k.nova_fase);
        EXPECT_EQ(c.valores.caiu, k.caiu);
        // Any decision sets parar, which is also what blocks a decision in the last row. Calling
        // again on later frames therefore cannot settle the same tie twice.
        EXPECT_EQ(c.eliminatoria.parar, k.parar || k.decisao != DecisaoCopa::nenhuma);
        if (k.decisao == DecisaoCopa::passou || k.decisao == DecisaoCopa::caiu) {
            EXPECT_EQ(c.eliminatoria.eu, 0);
        }
    }
}

TEST(CupTieTest, ALevelTieGoesToPenaltiesUnsavedAndTheShootOutsWinPassesAndSaves) {
    Season s([](Career& c) {
        c.valores.copa = 2;
        c.eliminatoria = {3, 3, 3, false};
    });
    // The whole file is kept as text, so a write that changed any value on the way to the
    // shoot-out would show.
    const std::string antes = s.saved();
    s.go(Room::copa2_class, 3);
    EXPECT_TRUE(s.in(Room::disputa_penalti));
    EXPECT_EQ(s.saved(), antes);
    // The shoot-out's win comes back as 1-0.
    s.career().eliminatoria = {3, 1, 0, false};
    // With parar false again, re-entering the room decides the tie a second time, now as 1-0 and
    // so as a pass.
    s.go(Room::copa2_class, 3);
    EXPECT_TRUE(s.d->shows("You passed, congratulations!"));
    // The file held 3 here; reading 0 proves that the pass was written after the score was
    // cleared.
    EXPECT_EQ(s.saved("Copas", "PlacarEu"), 0);
    s.d->click({100, 100});
    EXPECT_FALSE(aviso_aberto(s.world(), Aviso::passou));
    EXPECT_TRUE(s.in(Room::copa2_class));
}

TEST(CupTieTest, TheTiesNoticesCloseAtAnyPressSilently) {
    struct Caso {
        double eu, voce;
        const char* texto;
        Room depois;  // where the player is once it closes
    };
    for (const Caso k : {Caso{2, 1, "You passed, congratulations!", Room::copa2_class},
                         Caso{0, 2, "You lost the cup.", Room::eventos}}) {
        SCOPED_TRACE(k.texto);
        Season s([&](Career& c) {
            c.valores.copa = 2;
            c.eliminatoria = {3, k.eu, k.voce, false};
        });
        // The tie is reached from the club hub through its badge, the player's own route, instead
        // of a direct room change.
        s.d->click(places::kCupBadge);
        s.d->wait();
        ASSERT_TRUE(s.d->shows(k.texto));
        // This discards the sounds made on the way in, so the empty check at the end covers just
        // the closing press.
        s.d->take_sounds();
        // Press and release are split: the notice must close on the press, and the later release
        // must not trigger anything on the screen below.
        s.d->press({100, 300});
        EXPECT_FALSE(s.d->shows(k.texto));
        EXPECT_EQ(s.career().eliminatoria.eu + s.career().eliminatoria.voce, 0);
        EXPECT_EQ(s.career().eliminatoria.copa, k.voce > k.eu ? 1 : 3);
        EXPECT_TRUE(s.in(k.depois));
        s.d->release();
        s.d->wait();
        EXPECT_TRUE(s.in(k.depois));
        EXPECT_TRUE(s.d->take_sounds().empty());
    }
}

TEST(CupTieTest, AFinalLostOnAggregateEndsTheCupAndRedrawsTheOpponents) {
    Season s([](Career& c) {
        c.valores.copa = 3;
        c.eliminatoria = {9, 1, 2, false};
    });
    s.go(Room::copa3_class, 3);
    EXPECT_TRUE(s.d->shows("You lost the cup."));
    EXPECT_TRUE(s.career().valores.caiu);
    // These are read while the notice is still up, so the loss is already stored if the program
    // ends before the player closes it.
    EXPECT_EQ(s.saved("Config", "CopaContinua"), 1);
    EXPECT_EQ(s.saved("Copas", "copa"), 1);
    // A marker name is planted after the decision. Its disappearance shows that closing the notice
    // redraws the opponents.
    clubes(s.world()).adversario(4).nome = "Stale";
    s.d->click({100, 100});
    s.d->wait(2);
    EXPECT_TRUE(s.in(Room::eventos));
    EXPECT_NE(clubes(s.world()).adversario(4).nome, "Stale");
}

TEST(CupTieTest, TheFirstLegScoreShowsBetweenTheLegsOnly) {
    for (int fase : {2, 3}) {
        // parar is true at both stages, so stage 3 is not decided and cleared on entry. The stage
        // alone then explains whether the score is drawn.
        Season s([&](Career& c) { c.eliminatoria = {fase, 2, 1, true}; });
        s.go(Room::copa1, 3);
        bool placar = false;
        for (const DrawText& t : s.texts()) placar |= t.text == "2" && t.pos == Vec2{422, 275};
        EXPECT_EQ(placar, fase == 2);
    }
    for (Aviso a : {Aviso::copa1, Aviso::copa2}) EXPECT_NE(texto_aviso(a, 1).find("division"), std::string::npos);
}

// A final won at level 2, decided and stored, with the panel not yet released.
std::function<void(Career&)> final_ganha(int nivel = 2) {
    // The level is captured by value because the returned function outlives this call.
    return [=](Career& c) {
        full_squad(c);
        c.valores.copa = nivel;
        c.valores.calendario = 26;
        c.valores.torcida = 100;
        c.tabela.cont = 17;
        // The second counter is one ahead of the first, so no computer round is pending to disturb
        // the test.
        c.tabela.cont2 = 18;
        c.eliminatoria = {9, 3, 1, false};
    };
}

TEST(CupWonTest, AWonFinalIsPaidExactlyOnceWhateverEndsTheProgram) {
    Season s(final_ganha());
    s.go(Room::copa2_class, 3);
    ASSERT_TRUE(cup_won_open(s.world()));
    // Stage 9 in the file is the record of the unpaid win; the panel can be rebuilt from it after
    // a restart.
    EXPECT_EQ(s.saved("Copas", "copa"), 9);
    // Read after the decision but before the payment, so an early payment would make the later sum
    // fail.
    const double dinheiro = s.career().valores.Money;
    // Leaving is not offered while the panel stands, and the program ends there.
    s.d->click(places::kBack);
    EXPECT_TRUE(s.in(Room::copa2_class));
    s.d->quit();
    s.restart();
    // The next match leads to the panel first.
    s.go(Room::eventos);
    s.d->click(places::kNextMatch);
    s.d->wait(2);
    EXPECT_TRUE(s.in(Room::copa2_class));
    ASSERT_TRUE(cup_won_open(s.world()));
    EXPECT_TRUE(s.d->shows("200000$"));
    s.d->click({500, 281});
    const Career& c = s.career();
    EXPECT_EQ(c.valores.Money, dinheiro + 200000);
    EXPECT_EQ(c.valores.torcida, 100 + 4000);
    // Trophies are indexed from zero: level 2 is entry 1.
    EXPECT_TRUE(c.trofeus.copa[1]);
    EXPECT_TRUE(c.valores.ganhou);
    EXPECT_EQ(c.eliminatoria.copa, 1);
    EXPECT_TRUE(s.in(Room::eventos));
    // Stored at once, at level 2 too.
    EXPECT_EQ(s.saved("Trofeus", "copa2"), 1);
    EXPECT_EQ(s.saved("Dinheiro", "Money"), dinheiro + 200000);
    s.d->quit();
    s.restart();
    s.go(Room::copa2_class, 3);
    // The stage was saved as 1 with the payment, so a new run finds no won final and pays nothing
    // more.
    EXPECT_FALSE(cup_won_open(s.world()));
    EXPECT_EQ(s.career().valores.Money, dinheiro + 200000);
}

TEST(CupWonTest, TheSeasonCannotEndBeforeAWonFinalIsPaid) {
    Season s([](Career& c) {
        // The helper's career is built first and its counters are then overridden, so that all 18
        // league rounds are played and the season is ready to end.
        final_ganha(4)(c);
        c.tabela.cont = 18;
        c.tabela.cont2 = 19;
    });
    s.go(Room::classificacao, 3);
    EXPECT_TRUE(cup_won_open(s.world()));
    // Both panels are due in this room. The cup's must stand alone until it is paid, and the
    // season's end follows without another room change.
    EXPECT_FALSE(season_end_open(s.world()));
    s.d->click({500, 281});
    s.d->wait(2);
    EXPECT_TRUE(s.career().trofeus.copa[3]);
    EXPECT_TRUE(season_end_open(s.world()));
}

TEST(CupWonTest, TheTopCupsRaiseTheLevelAndALetterEveryTime) {
    for (int nivel : {5, 6}) {
        Career c;
        c.valores.copa = nivel;
        c.cartas.existe_carta = false;
        c.cartas.carta_existe[7] = true;  // letter 8 from an earlier season
        c.eliminatoria = {9, 2, 0, true};
        pagar_copa(c, nivel);
        // Level 5 rises to 6, and level 6 is the ceiling.
        EXPECT_EQ(c.valores.copa, 6);
        // Level 5 brings letter 7 (index 6) and level 6 letter 8 (index 7). Letter 8 is already
        // owned here, yet the new-letter flag must still be raised.
        EXPECT_TRUE(c.cartas.carta_existe[nivel == 5 ? 6 : 7]);
        EXPECT_TRUE(c.cartas.existe_carta);
        EXPECT_EQ(c.valores.Money, 200000 + premio_copa(nivel).dinheiro);
        pagar_copa(c, nivel);  // nothing is due any more
        EXPECT_EQ(c.valores.Money, 200000 + premio_copa(nivel).dinheiro);
    }
}

}  // namespace
}  // namespace hfc::test
