// The six catalogue families (goalkeepers, defenders, midfielders, forwards, coaches, stadiums) and the table of
// what sets them apart: entry counts, squad places, shop pages and their keys in the slot file.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace hfc {

enum class Familia { goleiro, defesa, meio, ataque, tecnico, estadio };

inline constexpr std::array<Familia, 6> familias{Familia::goleiro, Familia::defesa,  Familia::meio,
                                                 Familia::ataque,  Familia::tecnico, Familia::estadio};

// What one catalogue family has of its own; everything else works alike in all six.
struct FamiliaInfo {
    Familia familia;
    std::string_view controle;       // object name of the family's catalogue controller
    int entradas;                    // entries, numbered 1..entradas
    int lugares;                     // squad places, numbered 0..lugares-1
    int cartas_pagina;               // cards on one shop page
    int paginas;                     // shop pages; the last may be short
    std::string_view raiz_lugar;     // stem of the place keys in section Jogadores
    std::string_view raiz_comprado;  // stem of the owned-entry mirror keys; empty when the family has none
    std::string_view papel;          // role in the squad attribute record's field names; empty when none
    int nome_min;                    // display name length in characters; both 0 when entries have no name
    int nome_max;
};

inline constexpr std::array<FamiliaInfo, 6> familia_tabela{{
    FamiliaInfo{Familia::goleiro, "control_goleiro", 17, 1, 6, 3, "goleiro", "goleiroComprado", "Gol", 3, 12},
    FamiliaInfo{Familia::defesa, "control_defesa", 24, 3, 6, 4, "zaga", "defesaComprado", "Def", 3, 12},
    FamiliaInfo{Familia::meio, "control_meio", 31, 3, 6, 6, "meio", "meioComprado", "Meio", 3, 10},
    FamiliaInfo{Familia::ataque, "control_ataque", 30, 3, 6, 5, "ataque", "ataqueComprado", "Ata", 3, 10},
    FamiliaInfo{Familia::tecnico, "control_tecnico", 16, 1, 6, 3, "tecnico", "tecnicoComprado", "Tec", 3, 12},
    FamiliaInfo{Familia::estadio, "control_estadio", 10, 1, 2, 5, "Estadio", "", "", 0, 0},
}};

[[nodiscard]] constexpr const FamiliaInfo& familia_info(Familia f) {
    return familia_tabela[static_cast<std::size_t>(f)];
}

// Slot-file keys of squad place `lugar` (0-based) in section Jogadores: the entry index ("zaga", "zaga2",
// "zaga4"), its count ("zaga1", "zaga3", "zaga5") and the owned-entry mirror ("defesaComprado1" ..); the
// mirror key is empty for a family without mirrors.
[[nodiscard]] std::string chave_lugar_indice(Familia f, int lugar);
[[nodiscard]] std::string chave_lugar_contagem(Familia f, int lugar);
[[nodiscard]] std::string chave_comprado(Familia f, int lugar);

}  // namespace hfc
