// Fixtures, computer matches and the season change.
#include "season/league_fixtures.h"

#include <algorithm>

namespace hfc {

namespace {

// Each row names the nine records 2 .. 10 exactly once, one as the player's opponent and eight in
// the pairs. Over the nine rows every pair meets once and each record faces the player once; an
// edit must keep both rules or clubs end with unequal numbers of matches.
constexpr std::array<RodadaLiga, 9> kRodadas = {{
    {2, {{{8, 9}, {6, 3}, {7, 5}, {4, 10}}}},
    {5, {{{4, 8}, {9, 6}, {3, 7}, {2, 10}}}},
    {10, {{{4, 9}, {3, 8}, {5, 6}, {2, 7}}}},
    {7, {{{3, 4}, {5, 9}, {2, 8}, {10, 6}}}},
    {4, {{{7, 10}, {6, 2}, {8, 5}, {9, 3}}}},
    {3, {{{2, 4}, {10, 5}, {9, 7}, {6, 8}}}},
    {9, {{{4, 6}, {8, 7}, {3, 10}, {2, 5}}}},
    {6, {{{4, 7}, {8, 10}, {9, 2}, {3, 5}}}},
    {8, {{{4, 5}, {2, 3}, {10, 9}, {7, 6}}}},
}};

double& pontos(Tabela& t, int n) { return t.pontos[static_cast<std::size_t>(n - 1)]; }

}  // namespace

const RodadaLiga& rodada(int r) {
    r = std::clamp(r, 1, 18);
    // Round 12 gives index 11 % 9 = 2, the third row, with opponent 10, the same as round 3.
    return kRodadas[static_cast<std::size_t>((r - 1) % 9)];
}

// The range is tested before rodada, whose clamp would otherwise answer 18 matches played with
// round 18 again.
int adversario_liga(int cont) { return cont >= 0 && cont <= 17 ? rodada(cont + 1).adversario : 0; }

void partida_automatica(Tabela& tabela, const ClubRecords& records, int primeiro, int segundo, Random& random) {
    // The lower limit of 0 keeps the range valid should an attack be negative.
    const int gols1 = random.whole(0, std::max(0, records.time(primeiro).ataque));
    const int gols2 = random.whole(0, std::max(0, records.time(segundo).ataque));
    if (gols1 > gols2) {
        pontos(tabela, primeiro) += 3;
    } else if (gols2 > gols1) {
        pontos(tabela, segundo) += 3;
    } else {
        pontos(tabela, primeiro) += 1;
        pontos(tabela, segundo) += 1;
    }
}

bool jogar_rodada(Tabela& tabela, const ClubRecords& records, Random& random) {
    const int r = tabela.cont;
    // Matches played must have caught up with the week. A new season has 0 against week 1 and
    // waits; 3 against week 3 plays and moves to week 4, so the next frame does nothing. Round 18
    // leads to week 19, which LeagueTable::passo waits for.
    if (r < 1 || r > 18 || tabela.cont2 != r) return false;
    for (const ConfrontoLiga& c : rodada(r).jogos) partida_automatica(tabela, records, c.primeiro, c.segundo, random);
    tabela.cont2 = r + 1;
    return true;
}

ProximaTemporada proxima_temporada(int divisao, int copa, bool subir, bool cair) {
    // Promotion wins if both flags are set.
    if (subir) {
        switch (divisao) {
            case 4:
                return {3, 2};
            case 3:
                return {2, 3};
            case 2:
                return {1, 4};
            case 1:
                return {1, copa == 6 ? 6 : 5};
        }
    } else if (cair) {
        // Division 4 has no case: relegation there falls through to the unchanged pair at the end.
        switch (divisao) {
            case 1:
                return {2, 4};
            case 2:
                return {3, 3};
            case 3:
                return {4, 2};
        }
    }
    return {divisao, copa};
}

void mudar_temporada(Career& career, ClubRecords& records, bool subir, bool cair) {
    Valores& v = career.valores;
    const ProximaTemporada t = proxima_temporada(v.divisao, v.copa, subir, cair);
    v.divisao = t.divisao;
    v.copa = t.copa;
    career.tabela.cont2 = 1;
    career.tabela.cont = 0;
    for (int n = 2; n <= 10; ++n) records.parar(n) = false;
    career.tabela.pontos.fill(0);
}

}  // namespace hfc
