// The eight letters' state on the career: when each one unlocks, opening and closing a letter on the letters
// screen, and which text a letter shows. Letters are numbered 1 to 8.
#pragma once

#include <string>

#include "story/letter_text.h"
#include "gamestate/career.h"

namespace hfc {

// Letter 2 comes with the first match the club wins, league or cup. Call it on every win; later wins change
// nothing.
void desbloquear_primeira_vitoria(Career& career);

// Letters 3 to 6 come with the first season ended in division 4, 3, 2 and 1, keeping that season's final place
// `pos` (0 = champion, 9 = last). Call it when the season ends, before the division changes. A later season in the
// same division keeps the first one's letter and place; a division outside 1 to 4 unlocks nothing.
void desbloquear_fim_de_temporada(Career& career, int divisao, int pos);

// Letters 7 and 8 come with a win of the cup at level 5 and 6. Every such win raises the new-letter flag again,
// even when the letter was already unlocked; other levels change nothing.
void desbloquear_copa_vencida(Career& career, int nivel);

[[nodiscard]] bool carta_desbloqueada(const Career& career, int carta);
[[nodiscard]] bool carta_lida(const Career& career, int carta);
// The letter open on the letters screen, 0 for none.
[[nodiscard]] int carta_aberta(const Career& career);

// Opens an unlocked letter: marks it read and shows it in place of any other. A locked letter changes nothing.
void abrir_carta(Career& career, int carta);
// Closes whatever letter is open.
void fechar_cartas(Career& career);

// The version of letter 3 to 6 that shows now: its stored place, and the cup of its level as won so far.
[[nodiscard]] Variante variante_da_carta(const Career& career, int carta);
// The text of a letter as it shows now, in language `idioma`, with the club's name put in.
[[nodiscard]] std::string texto_da_carta(const Career& career, int carta, int idioma);

}  // namespace hfc
