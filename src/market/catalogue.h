// The transfer market's six fixed catalogues (goalkeepers, defenders, midfielders, forwards, coaches,
// stadiums): every row's constant values, and the table of what sets the six families apart.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "gamestate/familia.h"
#include "ui/tri.h"

namespace hfc {

// One goalkeeper, defender, midfielder or forward. The values are stored unscaled; only the card scales
// kick strength and speed.
struct Jogador {
    int index;
    int spr;                // face picture number
    std::string_view nome;  // display name
    int preco;              // price in the club's money
    double chute;           // kick strength
    double velocidade;      // speed
    int range;              // reach
    int habilidade;         // skill
    int ataque;
    int defesa;

    // What the card prints: kick strength x 4 and speed x 33, to the nearest whole number, halves up.
    [[nodiscard]] constexpr int chute_mostrado() const { return para_inteiro(chute * 4); }
    [[nodiscard]] constexpr int velocidade_mostrada() const { return para_inteiro(velocidade * 33); }

  private:
    // x is never negative, and std::lround is not constexpr. NOLINTNEXTLINE(bugprone-incorrect-roundings)
    static constexpr int para_inteiro(double x) { return static_cast<int>(x + 0.5); }
};

// Coach styles.
inline constexpr Tri estilo_defensivo{"Defensive", "Defensivo", "Defensiva"};
inline constexpr Tri estilo_neutro{"Neutral", "Neutro", "Neutral"};
inline constexpr Tri estilo_ofensivo{"Ofensive", "Ofensivo", "Ofensivo"};
// Coach tempers.
inline constexpr Tri temp_amigavel{"Friendly", "Amigavel", "Amistoso"};
inline constexpr Tri temp_explosivo{"Explosive", "Explosivo", "Explosivo"};
inline constexpr Tri temp_linha_dura{"Rough", "Linha-dura", "Linea dura"};
inline constexpr Tri temp_motivador{"Motivator", "Motivador", "Motivador"};

// One coach: attack and defence like a player, a style and a temper in place of the personal values.
struct Tecnico {
    int index;
    int spr;                // face picture number
    std::string_view nome;  // display name
    int preco;
    int ataque;
    int defesa;
    Tri estilo;  // style text
    Tri temp;    // temper text
};

// One stadium: no name, face, attack or defence.
struct Estadio {
    int index;
    int preco;
    int capacidade;       // fans
    bool linha_superior;  // its card's texts stand on the page's upper row (odd index) or the lower one
};

// The stadium card's labels: the price label (with its trailing blank) and the capacity label.
inline constexpr Tri texto_preco_estadio{"Price: ", "Preço: ", "Precio: "};
inline constexpr std::string_view texto_capacidade_estadio = "Cap.: ";

// Entry `index` (1..N) of a family, or nullptr outside that range, as a damaged slot file may give.
[[nodiscard]] const Jogador* entrada_goleiro(int index);
[[nodiscard]] const Jogador* entrada_defesa(int index);
[[nodiscard]] const Jogador* entrada_meio(int index);
[[nodiscard]] const Jogador* entrada_ataque(int index);
[[nodiscard]] const Tecnico* entrada_tecnico(int index);
[[nodiscard]] const Estadio* entrada_estadio(int index);

// The same for any of the four player families; nullptr for the coach and stadium families.
[[nodiscard]] const Jogador* entrada_jogador(Familia f, int index);

// Whole catalogues in entry order (element k-1 is entry k); empty for a family that is not of players.
[[nodiscard]] std::span<const Jogador> catalogo_jogadores(Familia f);
[[nodiscard]] std::span<const Tecnico> catalogo_tecnicos();
[[nodiscard]] std::span<const Estadio> catalogo_estadios();

}  // namespace hfc
