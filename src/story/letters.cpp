// The letters' unlock rules and the open letter.
#include "story/letters.h"

#include <cstddef>

namespace hfc {

namespace {

bool valida(int carta) { return carta >= 1 && carta <= kCartas; }

std::size_t indice(int carta) { return static_cast<std::size_t>(carta - 1); }

// Raises the new-letter flag when the letter is new; says whether it was.
bool desbloquear(Cartas& cartas, int carta) {
    if (cartas.carta_existe[indice(carta)]) return false;
    cartas.carta_existe[indice(carta)] = true;
    cartas.existe_carta = true;
    return true;
}

}  // namespace

void desbloquear_primeira_vitoria(Career& career) { desbloquear(career.cartas, 2); }

void desbloquear_fim_de_temporada(Career& career, int divisao, int pos) {
    if (divisao < 1 || divisao > 4) return;
    // Division 4 tells letter 3 and its place lives in pos_1liga; division 1 tells letter 6 and pos_4liga.
    const int carta = kPrimeiraCartaDeTemporada + (4 - divisao);
    if (desbloquear(career.cartas, carta)) career.cartas.pos_liga[static_cast<std::size_t>(4 - divisao)] = pos;
}

void desbloquear_copa_vencida(Career& career, int nivel) {
    if (nivel != 5 && nivel != 6) return;
    Cartas& cartas = career.cartas;
    cartas.carta_existe[indice(nivel == 5 ? 7 : 8)] = true;
    cartas.existe_carta = true;
}

bool carta_desbloqueada(const Career& career, int carta) {
    return valida(carta) && career.cartas.carta_existe[indice(carta)];
}

bool carta_lida(const Career& career, int carta) { return valida(carta) && career.cartas.check_box[indice(carta)]; }

int carta_aberta(const Career& career) {
    for (int n = 1; n <= kCartas; ++n)
        if (career.cartas.aberta[indice(n)]) return n;
    return 0;
}

void abrir_carta(Career& career, int carta) {
    if (!carta_desbloqueada(career, carta)) return;
    Cartas& cartas = career.cartas;
    cartas.check_box[indice(carta)] = true;
    cartas.aberta.fill(false);
    cartas.aberta[indice(carta)] = true;
}

void fechar_cartas(Career& career) { career.cartas.aberta.fill(false); }

Variante variante_da_carta(const Career& career, int carta) {
    if (carta < kPrimeiraCartaDeTemporada || carta >= kPrimeiraCartaDeTemporada + kCartasDeTemporada)
        return Variante::nada;
    // Letter 3 hangs on the level-1 cup, letter 6 on the level-4 cup: the cup of the season the letter tells.
    const auto k = static_cast<std::size_t>(carta - kPrimeiraCartaDeTemporada);
    return varianteCarta(career.cartas.pos_liga[k], career.trofeus.copa[k]);
}

std::string texto_da_carta(const Career& career, int carta, int idioma) {
    return textoCarta(carta, variante_da_carta(career, carta), idioma, career.valores.nome);
}

}  // namespace hfc
