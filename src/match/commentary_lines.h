// Match commentary: the lines the match clock writes on the commentary panel, in English, Portuguese and
// Spanish.
//
// A line holds the club's name as the marker {nome} and the next opponent's name as {adversario}; the
// clock joins the names in once, at kick-off (montar_textos). Which lines hold which name is fixed by list,
// index and language.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ui/tri.h"

namespace hfc {

// The club's name, game value nome.
inline constexpr std::string_view kMarcaNome = "{nome}";
// The opponent's name, nome of the club record that game value time names.
inline constexpr std::string_view kMarcaAdversario = "{adversario}";

inline constexpr int kTotalTextosNada = 51;
inline constexpr int kTotalTextosAdver = 9;
inline constexpr int kTotalTextosTime = 54;

// textosNada[i], i = 0..50: nothing happens; crowd, weather, midfield play, the odd card or offside.
// The club's name is in 0, 29..36 and 44, and in Portuguese and Spanish also in 37 and 46.
[[nodiscard]] std::span<const Tri, kTotalTextosNada> textos_nada();

// textosAdver[i], i = 0..8: the opponent attacks; the line stands for a shot, a run at the defence, a goal or
// nothing, so it tells only the attack. The opponent's name is in every line but 3 and 7.
[[nodiscard]] std::span<const Tri, kTotalTextosAdver> textos_adver();

// textosTime[k], k = 0..53, with the scene each one opens:
//   0..4   a goal (no scene; the club's name in every one)
//   5..16  a foul: free kick or wing cross, so the line tells neither; the club's name in 16
//          (English and Portuguese)
//   17..18 a foul inside the box: in-match penalty
//   19..20 a penalty: in-match penalty
//   21..23 a penalty appeal waved away for a corner: corner scene
//   24..28 a corner: corner scene; the club's name in 27
//   29..32 a corner played short for a run at goal: attacking scene; the club's name in 30
//   33..36 a forward running at the defence: attacking scene
//   37..53 a passing move from the back: shot scene
// Lines 33..53 are also shown for a move that comes to nothing, so they tell only the start of the move.
[[nodiscard]] std::span<const Tri, kTotalTextosTime> textos_time();

// The line with every marker replaced, in one pass: a name that itself looks like a marker stays as typed.
std::string juntar_nomes(std::string_view linha, std::string_view nome, std::string_view adversario);

// One commentary list as the clock keeps it for a match: every line of `tabela` in `idioma` (0 English,
// 1 Portuguese, 2 Spanish) with the names joined, in index order. Any other idioma gives empty lines,
// which draw no text.
std::vector<std::string> montar_textos(std::span<const Tri> tabela, int idioma, std::string_view nome,
                                       std::string_view adversario);

}  // namespace hfc
