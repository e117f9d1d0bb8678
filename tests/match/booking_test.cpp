// The booking at the final whistle: points, money, fans and tickets with and without a stadium, the interest on
// the debt, the cup tie, and letter 2 on the first win.
#include "match/booking.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "season/club_records.h"

namespace hfc {
namespace {

// The same id goes into valores.time and into pontos_do_clube, so the points read back belong to
// the club just played.
constexpr int kAdversario = 245;  // time7

// Money starts at 0 so that a test can compare the whole balance with one match's income. Capacity
// stays at its default, which stands for no stadium; tests about tickets set it themselves.
Career partida(int gol, int divisao = 4) {
    Career c;
    c.valores.gol = gol;
    c.valores.divisao = divisao;
    c.valores.time = kAdversario;
    c.valores.Money = 0;
    return c;
}

// The comparison is exact on purpose: a price passes only if it is one of the table's own values,
// not merely close to one.
bool preco_valido(double p) {
    return std::find(std::begin(kPrecosIngresso), std::end(kPrecosIngresso), p) != std::end(kPrecosIngresso);
}

TEST(Booking, ALeagueMatchBooksPointsMoneyAndTheMatchCount) {
    struct Caso {
        int gol, contra, divisao;
        double meus, deles, dinheiro;
    };
    // A win pays by division, a draw pays half of that and a loss nothing: in division 1 that is
    // 22000 and 11000.
    const Caso casos[] = {
        {.gol = 2, .contra = 1, .divisao = 4, .meus = 3, .deles = 0, .dinheiro = 5000},
        {.gol = 0, .contra = 0, .divisao = 3, .meus = 1, .deles = 1, .dinheiro = 5000},
        {.gol = 1, .contra = 3, .divisao = 2, .meus = 0, .deles = 3, .dinheiro = 0},
        {.gol = 1, .contra = 0, .divisao = 1, .meus = 3, .deles = 0, .dinheiro = 22000},
        {.gol = 2, .contra = 2, .divisao = 1, .meus = 1, .deles = 1, .dinheiro = 11000},
        {.gol = 3, .contra = 0, .divisao = 2, .meus = 3, .deles = 0, .dinheiro = 16000},
    };
    for (const Caso& k : casos) {
        Career c = partida(k.gol, k.divisao);
        // The order is copa, eu, voce, parar. A cup tie is left half played here so that the
        // checks below can show a league match doesn't touch it.
        c.eliminatoria = {3, 1, 2, true};
        Random dado(3);
        const double preco = apitar_liga(c, k.contra, dado);
        EXPECT_TRUE(preco_valido(preco));
        EXPECT_EQ(c.tabela.pontos[0], k.meus);
        EXPECT_EQ(*pontos_do_clube(c, kAdversario), k.deles);
        EXPECT_EQ(c.valores.Money, k.dinheiro);  // no stadium: no tickets
        EXPECT_EQ(c.tabela.cont, 1);
        EXPECT_EQ(c.valores.gol, k.gol);  // the panel shows the result, then clears it
        EXPECT_EQ(c.eliminatoria.copa, 3);
        EXPECT_EQ(c.eliminatoria.eu, 1);
        EXPECT_EQ(c.valores.torcida, 0);
    }
}

TEST(Booking, FansAndTicketsNeedAStadiumAndStayWithinIt) {
    // One generator serves all the loops, so the 50 rounds see different prices and fan draws
    // while the run stays repeatable.
    Random dado(5);
    // Fans won elsewhere stay as they are without a stadium.
    for (bool copa : {false, true}) {
        Career c = partida(1);
        c.valores.torcida = 5000;
        copa ? apitar_copa(c, 0, dado) : apitar_liga(c, 0, dado);
        EXPECT_EQ(c.valores.torcida, 5000);
        EXPECT_EQ(c.valores.Money, copa ? 10000 : 5000);
    }
    for (int i = 0; i < 50; ++i) {
        Career c = partida(1);
        c.valores.capacidade = 500;
        c.valores.torcida = 450;
        const double preco = apitar_liga(c, 1, dado);  // a draw: 75 to 150 more, capped at 500
        EXPECT_EQ(c.valores.torcida, 500);
        // Tickets are sold to the crowd after the match has changed it: 500 fans, not the 450 from
        // before. The 2500 is the division 4 draw.
        EXPECT_EQ(c.valores.Money, 2500 + 500 * preco);
    }
    // A loss costs 10 to 30 fans, and never more than there are.
    bool zerou = false;
    for (int i = 0; i < 50; ++i) {
        Career perdeu = partida(0);
        perdeu.valores.capacidade = 1000;
        perdeu.valores.torcida = 20;
        const double p = apitar_liga(perdeu, 1, dado);
        EXPECT_GE(perdeu.valores.torcida, 0);
        // Starting from 20 fans, the smallest loss of 10 leaves 10, and any loss of 20 or more
        // must stop at 0.
        EXPECT_LE(perdeu.valores.torcida, 10);
        EXPECT_DOUBLE_EQ(perdeu.valores.Money, perdeu.valores.torcida * p);
        zerou = zerou || perdeu.valores.torcida == 0;
    }
    // Shows that the floor at 0 was really reached in some round, so the check for no negative
    // crowd was not passed by small losses alone.
    EXPECT_TRUE(zerou);

    Career ganhou = partida(2, 3);
    // Far above the crowd, so the cap plays no part and the full gain shows.
    ganhou.valores.capacidade = 100000;
    ganhou.valores.torcida = 455;
    const double preco = apitar_liga(ganhou, 0, dado);
    EXPECT_EQ(ganhou.valores.torcida, 788);  // 333 more: 1000 / 3 rounded down
    EXPECT_DOUBLE_EQ(ganhou.valores.Money, 10000 + 788 * preco);
}

TEST(Booking, TheDebtGrowsByFivePercentAfterEveryMatch) {
    Random dado(1);
    Career c = partida(0);
    c.valores.dinheiro_emprestado = 100000;
    apitar_liga(c, 0, dado);
    EXPECT_DOUBLE_EQ(c.valores.dinheiro_emprestado, 105000);
    // Interest compounds across both kinds of match: 5% of 105000 is 5250, giving 110250. The
    // heavy defeat shows that the result doesn't matter.
    apitar_copa(c, 4, dado);
    EXPECT_DOUBLE_EQ(c.valores.dinheiro_emprestado, 110250);
    Career livre = partida(0);
    apitar_liga(livre, 0, dado);
    EXPECT_EQ(livre.valores.dinheiro_emprestado, 0);
}

TEST(Booking, ACupMatchAddsToTheTieAndMovesTheStageButLeavesTheLeague) {
    struct Caso {
        int nivel, gol, contra;
        double dinheiro, torcida;
    };
    // In these rows money and fans grow with the level: a draw brings 5000 and 100 fans per level,
    // a win twice both, and a loss costs 10 fans per level. At level 6 a win gives 60000 and 1200
    // fans, so 1000 becomes 2200.
    const Caso casos[] = {
        {.nivel = 1, .gol = 1, .contra = 1, .dinheiro = 5000, .torcida = 1100},
        {.nivel = 6, .gol = 0, .contra = 0, .dinheiro = 30000, .torcida = 1600},
        {.nivel = 6, .gol = 2, .contra = 1, .dinheiro = 60000, .torcida = 2200},
        {.nivel = 3, .gol = 0, .contra = 2, .dinheiro = 0, .torcida = 970},
    };
    for (const Caso& k : casos) {
        Career c = partida(k.gol);
        c.valores.copa = k.nivel;
        c.valores.capacidade = 1000000;
        c.valores.torcida = 1000;
        // The tie begins at 1-1 with parar up, so the checks can tell adding to the score from
        // overwriting it, and can see the stage go from 2 to 3 and parar come down.
        c.eliminatoria = {2, 1, 1, true};
        Random dado(9);
        const double preco = apitar_copa(c, k.contra, dado);
        EXPECT_EQ(c.valores.torcida, k.torcida);
        EXPECT_DOUBLE_EQ(c.valores.Money, k.dinheiro + k.torcida * preco);
        EXPECT_EQ(c.eliminatoria.eu, 1 + k.gol);
        EXPECT_EQ(c.eliminatoria.voce, 1 + k.contra);
        EXPECT_EQ(c.eliminatoria.copa, 3);
        EXPECT_FALSE(c.eliminatoria.parar);
        // All ten clubs must still have no points, the opponent included, and the league's match
        // count must not move.
        EXPECT_EQ(c.tabela.pontos, (std::array<double, 10>{}));
        EXPECT_EQ(c.tabela.cont, 0);
    }
}

TEST(Booking, OnlyAWinUnlocksLetterTwoAndOnlyOnce) {
    Random dado(2);
    for (auto [gol, contra] : {std::pair{0, 0}, {1, 2}}) {
        Career c = partida(gol);
        c.cartas.existe_carta = false;
        apitar_liga(c, contra, dado);
        // Booking leaves valores.gol as it was, so this cup match is judged on the same score as
        // the league match before it.
        apitar_copa(c, contra, dado);
        EXPECT_FALSE(c.cartas.carta_existe[1]);
        EXPECT_FALSE(c.cartas.existe_carta);
    }
    for (bool copa : {false, true}) {
        Career c = partida(1);
        c.cartas.existe_carta = false;
        copa ? apitar_copa(c, 0, dado) : apitar_liga(c, 0, dado);
        // Letters are indexed from 0, so letter 2 is entry 1.
        EXPECT_TRUE(c.cartas.carta_existe[1]);
        EXPECT_TRUE(c.cartas.existe_carta);
        // Read since: a later win leaves the new-letter flag down.
        c.cartas.existe_carta = false;
        // The goal is still in valores.gol, so this is a second win, now with the letter already
        // unlocked.
        apitar_liga(c, 0, dado);
        EXPECT_FALSE(c.cartas.existe_carta);
    }
}

}  // namespace
}  // namespace hfc
