// The eight letters from the grandfather and the mother, in the game's three languages, and the
// choice among the six versions of each season-end letter.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "story/intro_text.h"
#include "ui/tri.h"

namespace hfc {

inline constexpr int kCartas = 8;

// Every letter is one paragraph, written for Vollkorn at 14 units, 18 units from line to line,
// wrapped at 450: with a ten-W club name none takes more than 9 lines (162 units), so on paper whose
// text starts 83 units down it ends by 245, clear of a 200 x 150 picture centred at (660, 365) and
// turned up to 13 degrees (its top corner near 269).

// Letters 3 to 6 tell the first season ended in division 4, 3, 2 and 1; each has one version per
// final place and cup: league title (and up, below division 1), runner-up (up, below division 1; the
// title just missed in division 1), neither; each again with the cup of that letter's level won.
enum class Variante { ganhou = 0, subiu, nada, ganhouCOPA, subiuCOPA, nadaCOPA };
inline constexpr int kVariantes = 6;
inline constexpr int kPrimeiraCartaDeTemporada = 3;
inline constexpr int kCartasDeTemporada = 4;

// Letter 1, from the mother; the only letter that names the club (it holds kMarcaNome).
extern const Tri kTextoCarta1;
// Letter 2, from the grandfather.
extern const Tri kTextoCarta2;
// Letters 3 to 6, letter N at [N - 3], each indexed by Variante.
extern const std::array<std::array<Tri, kVariantes>, kCartasDeTemporada> kTextoCartaTemporada;
// Letter 7, from the grandfather.
extern const Tri kTextoCarta7;
// Letter 8, from the mother.
extern const Tri kTextoCarta8;

// The version a season-end letter shows: `pos` is the final place stored with the letter (0 =
// champion), `copaGanha` whether the cup of the letter's level has been won. The cup is read every
// time, so a cup won later turns the letter into its cup version.
[[nodiscard]] constexpr Variante varianteCarta(int pos, bool copaGanha) {
    const int lugar = pos <= 0 ? 0 : pos == 1 ? 1 : 2;
    return static_cast<Variante>(lugar + (copaGanha ? 3 : 0));
}

// Letter `carta` (1 to 8) with the mark still in it; letters 3 to 6 take `variante`, the others
// have one text and ignore it. An empty text outside 1 to 8.
[[nodiscard]] const Tri& textoCarta(int carta, Variante variante = Variante::nada);

// The same in language `idioma` (0 English, 1 Portuguese, 2 Spanish) with the club's name put in.
[[nodiscard]] std::string textoCarta(int carta, Variante variante, int idioma, std::string_view nome);

}  // namespace hfc
