// The event draw: the three bands from both sides' strength, the stance numbers, the scene each own line opens,
// and the shares of a long run of draws.
#include <gtest/gtest.h>

#include <array>
#include <map>

#include "match/clock.h"

namespace hfc {
namespace {

// Tries the 101 whole rolls from 0 to 100, both ends included, so the three bands of one Forcas
// must add up to 101 and not 100.
int contar(const Forcas& f, Lista l) {
    int n = 0;
    for (int c = 0; c <= 100; ++c) n += faixa(f, c) == l;
    return n;
}

TEST(EventDraw, TheBandsComeFromBothTotalsAndNeutralNeverFallsBelowAThird) {
    const Forcas iguais = forcas(1, 1, 1, 1);
    EXPECT_NEAR(iguais.timeMaximo, 33.33, 0.01);
    EXPECT_NEAR(iguais.chanceAdv, 66.67, 0.01);
    // With limits at 33.33 and 66.67, the opponents hold rolls 34 to 66 and the neutral list 67 to
    // 100: 34 + 33 + 34 = 101.
    EXPECT_EQ(contar(iguais, Lista::time), 34);  // 0 to 33
    EXPECT_EQ(contar(iguais, Lista::adversario), 33);
    EXPECT_EQ(contar(iguais, Lista::nada), 34);

    // The first two strengths add up to 300 and the last two to 100. The limits checked below are
    // 300/700 and 400/700 of a hundred, so the bands stand as 3 : 1 : 3.
    const Forcas forte = forcas(200, 100, 60, 40);
    EXPECT_NEAR(forte.timeMaximo, 42.86, 0.01);
    EXPECT_NEAR(forte.chanceAdv, 57.14, 0.01);
    // Rolls are whole numbers, so a limit of 42.86 leaves 42 on the near side and 43 on the far
    // side.
    EXPECT_EQ(faixa(forte, 42), Lista::time);
    EXPECT_EQ(faixa(forte, 43), Lista::adversario);
    EXPECT_EQ(faixa(forte, 57), Lista::adversario);
    EXPECT_EQ(faixa(forte, 58), Lista::nada);

    // Lopsided sides both ways, and an opponent of zero strength, push hardest against the neutral
    // band's minimum.
    for (const auto& [t, a] : {std::pair{2.0, 2000.0}, {5000.0, 2.0}, {2.0, 0.0}}) {
        const Forcas f = forcas(t / 2, t / 2, a / 2, a / 2);
        EXPECT_GE(100 - f.chanceAdv, 100.0 / 3 - 1e-9) << t << " v " << a;
    }
}

TEST(EventDraw, TheStanceShiftsBothChancesAndTheDifficultyTheOpponents) {
    struct Caso {
        Postura postura;
        int adv_facil, adv_medio, jogada;
    };
    for (const Caso& c :
         {Caso{Postura::defesa, 30, 35, 70}, Caso{Postura::neutro, 40, 45, 80}, Caso{Postura::ataque, 50, 55, 90}}) {
        // The second argument is the difficulty: one step from 0 to 1 adds 5, while each step of
        // stance adds 10.
        EXPECT_EQ(chance_gol_adv(c.postura, 0), c.adv_facil);
        EXPECT_EQ(chance_gol_adv(c.postura, 1), c.adv_medio);
        EXPECT_EQ(chance_jogada(c.postura), c.jogada);
    }
    // Releasing the stance in force falls back to neutral; neutral stays neutral.
    EXPECT_EQ(apertar(Postura::neutro, Postura::defesa), Postura::defesa);
    EXPECT_EQ(apertar(Postura::defesa, Postura::defesa), Postura::neutro);
    EXPECT_EQ(apertar(Postura::defesa, Postura::ataque), Postura::ataque);
    EXPECT_EQ(apertar(Postura::neutro, Postura::neutro), Postura::neutro);
}

TEST(EventDraw, OwnLinesOpenTheScenesOfTheirBandsNotOfTheirKinds) {
    const std::pair<int, Cena> bordas[] = {
        {4, Cena::nenhuma},   {5, Cena::falta},      {16, Cena::falta},     {17, Cena::penalti},
        {20, Cena::penalti},  {21, Cena::escanteio}, {28, Cena::escanteio}, {29, Cena::atacante},
        {36, Cena::atacante}, {37, Cena::partida},   {53, Cena::partida},
    };
    for (const auto& [k, cena] : bordas) EXPECT_EQ(cena_da_linha(k, false), cena) << k;
    EXPECT_EQ(cena_da_linha(5, true), Cena::cruzamento);
    EXPECT_EQ(cena_da_linha(16, true), Cena::cruzamento);
    EXPECT_EQ(cena_da_linha(17, true), Cena::penalti);
}

// Shares of many draws with equal sides, against the exact chances of the draw.
TEST(EventDraw, ALongRunKeepsTheSharesAndTheLineRangesOfEachKindOfEvent) {
    Random dado(11);
    const Forcas f = forcas(1, 1, 1, 1);
    // About a third of the draws go to each list, near 100000 apiece, which keeps chance scatter
    // well inside the tolerances below.
    constexpr int kN = 300000;
    for (Postura postura : {Postura::defesa, Postura::ataque}) {
        std::map<Lista, int> por_lista;
        int perigo_adv = 0, jogadas = 0, gols = 0, cruzamentos = 0, faltas = 0;
        std::array<bool, 54> vistas{};
        bool neutra50 = false;
        for (int i = 0; i < kN; ++i) {
            const Lance l = sortear_lance(dado, f, postura, 1);
            por_lista[l.lista] += 1;
            switch (l.lista) {
                case Lista::nada:
                    ASSERT_TRUE(l.linha >= 0 && l.linha <= 50);
                    neutra50 = neutra50 || l.linha == 50;
                    ASSERT_FALSE(l.gol || l.gol_contra || l.cena != Cena::nenhuma);
                    break;
                case Lista::adversario:
                    ASSERT_TRUE(l.linha >= 0 && l.linha <= 8);
                    ASSERT_FALSE(l.gol);
                    ASSERT_TRUE(l.cena == Cena::nenhuma || l.cena == Cena::defesa_zagueiro ||
                                l.cena == Cena::defesa_partida);
                    ASSERT_FALSE(l.gol_contra && l.cena != Cena::nenhuma);
                    // The check above makes a goal and a scene exclusive, so their sum counts each
                    // dangerous event once.
                    perigo_adv += l.gol_contra || l.cena != Cena::nenhuma;
                    break;
                case Lista::time:
                    ASSERT_FALSE(l.gol_contra);
                    vistas[static_cast<std::size_t>(l.linha)] = true;
                    // This holds for failed plays too: one that gives neither goal nor scene must
                    // still carry a line of 5 or more.
                    ASSERT_EQ(l.gol, l.linha <= 4);
                    gols += l.gol;
                    jogadas += l.gol || l.cena != Cena::nenhuma;
                    cruzamentos += l.cena == Cena::cruzamento;
                    faltas += l.cena == Cena::falta;
                    if (l.cena == Cena::partida) {
                        ASSERT_TRUE(l.posicao_bola >= 1 && l.posicao_bola <= 6);
                    }
                    break;
            }
        }
        // Held as double so that the divisions below do not truncate to whole numbers.
        const double adv = por_lista[Lista::adversario], time = por_lista[Lista::time];
        EXPECT_NEAR(time / kN, 34.0 / 101, 0.005);
        EXPECT_NEAR(adv / kN, 33.0 / 101, 0.005);
        // A chance of n is met by rolls 0 to n, which is n + 1 of 101: defence at difficulty 1
        // gives 36/101.
        EXPECT_NEAR(perigo_adv / adv, (chance_gol_adv(postura, 1) + 1) / 101.0, 0.01);
        EXPECT_NEAR(jogadas / time, (chance_jogada(postura) + 1) / 101.0, 0.01);
        EXPECT_NEAR(static_cast<double>(gols) / jogadas, 26.0 / 101, 0.01);
        EXPECT_NEAR(static_cast<double>(cruzamentos) / (cruzamentos + faltas), 0.5, 0.02);
        EXPECT_TRUE(neutra50);
        // Every own line from 0 to 53 must turn up at least once under each stance, since the
        // array is fresh for each.
        for (bool vista : vistas) EXPECT_TRUE(vista);
    }
}

}  // namespace
}  // namespace hfc
