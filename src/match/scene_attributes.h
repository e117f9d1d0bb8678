// Where the scenes' figures take their attributes from: an own player from his squad place in the squad record, an
// opponent's run speed from the league division, and a start spot drawn inside a box.
#pragma once

#include <array>
#include <string>

#include "gamestate/career.h"
#include "runtime/random.h"
#include "runtime/vec2.h"

namespace hfc {

// The seven attributes an own player copies from his squad place.
struct FichaJogador {
    std::string nome;
    double chute = 0;       // kick strength; caps the kick power
    double velocidade = 0;  // run speed, px per frame
    double range = 0;       // radius of his range circle, px
    double habilidade = 0;
    double defesa = 0;
    double ataque = 0;

    void copiar(const AtributosJogador& a);
};

// A squad place of the record: its family (Def, Meio or Ata) and its number, 0 to 2.
struct LugarNoElenco {
    std::array<AtributosJogador, 3> ControleHabilidades::*familia;
    int numero;

    [[nodiscard]] const AtributosJogador& em(const ControleHabilidades& h) const {
        return (h.*familia).at(static_cast<std::size_t>(numero));
    }
};

// A run speed drawn by league division: a random real in [de, ate) of the band of divisions 1 to 4 (0 outside them).
struct FaixaVelocidade {
    double de, ate;
};
using VelocidadePorDivisao = std::array<FaixaVelocidade, 4>;
[[nodiscard]] double velocidade_por_divisao(Random& dado, int divisao, const VelocidadePorDivisao& faixas);

// A box of whole numbers, bounds included, and a point drawn inside it.
struct ZonaInicial {
    int x0, x1, y0, y1;
};
[[nodiscard]] Vec2 ponto_ao_acaso(Random& dado, const ZonaInicial& f);

}  // namespace hfc
