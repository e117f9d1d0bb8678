// The six panels of the intro story in the game's three languages, and the club-name mark that
// story texts carry.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "ui/tri.h"

namespace hfc {

// A story text that names the club holds this mark where the name goes; comNome() puts the name in.
// Intro panels 1, 5 and 6 and letter 1 hold it, in every language; no other story text does.
// The texts are written to stand whole with the widest ten-letter name.
inline constexpr std::string_view kMarcaNome = "{nome}";

// The text with every mark replaced by the club's name. The name is put in as it is: a name that
// itself spells the mark is not replaced again.
[[nodiscard]] std::string comNome(std::string_view texto, std::string_view nome);

inline constexpr int kQuadrosIntro = 6;

// Panel N (1 to 6) at index N - 1. Panel 3 carries on panel 2's line, in panel 2's box.
// The texts have no line breaks of their own: the panel wraps them. Written for Vollkorn (or Lato) at
// 14 units with 18 units from line to line: with a ten-W name, panel 1 takes 6 lines at 310 wide,
// panel 4 6 lines at 270, panel 5 6 lines at 400, panel 6 one line at 450, and panels 2 and 3 stay
// under 116 and 119 units wide; the same counts hold when wrapped 10 units narrower.
extern const std::array<Tri, kQuadrosIntro> kTextoIntro;

// Panel `quadro` (1 to 6) with the mark still in it; an empty text outside that range.
[[nodiscard]] const Tri& textoIntro(int quadro);

// Panel `quadro` (1 to 6) in language `idioma` (0 English, 1 Portuguese, 2 Spanish), club name put in.
[[nodiscard]] std::string textoIntro(int quadro, int idioma, std::string_view nome);

}  // namespace hfc
