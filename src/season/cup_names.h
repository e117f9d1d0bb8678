// Cup names: the lists each cup opponent is drawn from, and the fixed clubs of the 18 cup brackets.
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace hfc {

// Longest cup club name, in characters; longer names are cut and end in a full stop.
inline constexpr int kNomeCopaMaximo = 13;

// Each opponent record has 14 name lists, in this order: 0..8 the national cups of levels 1..3, one per
// country ((copa - 1) * 3 + pais); 9 and 10 level 4 for Brazil and for England and Spain; 11 and 12
// level 5 likewise; 13 level 6 for every country. Returns -1 for a level outside 1..6 or a country
// outside 0..2.
[[nodiscard]] int indice_lista_copa(int copa, int pais);

// List `lista` (0..13, as above) of opponent record timeNCOPA: n = 2 round of 16, 3 quarter-final,
// 4 semi-final, 5 final. Empty when either is out of range.
[[nodiscard]] std::span<const std::string_view> lista_adversario_copa(int n, int lista);

// The names record timeNCOPA draws from, each with the same chance, at cup level `copa` (1..6) in
// country `pais` (0 Brazil, 1 England, 2 Spain). Empty when an argument is out of range (the record
// keeps its name then).
[[nodiscard]] std::span<const std::string_view> nomes_adversario_copa(int n, int copa, int pais);

// A round-of-16 tie between two fixed clubs, top and bottom name, and which of them goes through.
struct ParFixo {
    std::string_view cima;
    std::string_view baixo;
    bool passa_baixo;  // false: the top club goes through

    [[nodiscard]] constexpr std::string_view vencedor() const { return passa_baixo ? baixo : cima; }
};

// The fixed clubs of one bracket; the club's own path and its four drawn opponents fill the rest.
struct ChaveCopa {
    // Fixed clubs that lose to a drawn opponent in the round of 16: [0] against time3COPA (box
    // TabelaOitavasPC1), [1] against time4COPA (TabelaOitavasPC), [2] against time5COPA
    // (TabelaOitavasPCDIREITA4).
    std::array<std::string_view, 3> avulso;
    // par[p - 1] is fixed pair p: 1 in TabelaOitavasPC2, 2 in TabelaOitavasPCDIREITA, 3 in
    // TabelaOitavasPCDIREITA2, 4 in TabelaOitavasPCDIREITA3. Pair 1's winner meets time4COPA and pair 4's
    // meets time5COPA in the quarter-finals; the winners of pairs 2 and 3 meet each other
    // (TabelaQuartasPCdir2).
    std::array<ParFixo, 4> par;
    bool passa_par3;  // false: pair 2's winner wins that quarter-final and meets time5COPA in the semi-final

    [[nodiscard]] constexpr std::string_view vencedor_quartas() const {
        return passa_par3 ? par[3 - 1].vencedor() : par[2 - 1].vencedor();
    }
};

// The bracket of cup level `copa` (1..6) in country `pais` (0..2); null when either is out of range.
// At levels 4 to 6 England and Spain share one bracket.
[[nodiscard]] const ChaveCopa* chave_copa(int copa, int pais);

}  // namespace hfc
