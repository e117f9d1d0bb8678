// The tips' texts. The third tip repeats the first: moving the players is the hint most worth seeing twice.
#include "gamestate/tutorial/tips.h"

#include <array>

#include "ui/tri.h"

namespace hfc {

namespace {

// A tip is put together on request from a prefix and a body, both picked by the same language
// index. The bodies therefore open in lower case, as the rest of a sentence already begun.
constexpr Tri kPrefix{"Tip: ", "Dica: ", "Consejo: "};

constexpr Tri kMovePlayers{
    "in a match, before the first shot, press on your players and drag them to new places.",
    "na partida, antes do primeiro chute, toque nos seus jogadores e arraste-os para outras posições.",
    "en el partido, antes del primer disparo, pulsa sobre tus jugadores y arrástralos a otra posición.",
};

// The order is the order of the weeks, as TipsBox uses the week number as the tip number.
// kTipCount fixes the size: one entry too many fails to compile, while one too few leaves an empty
// tip at the end.
constexpr std::array<Tri, kTipCount> kTips{{
    kMovePlayers,
    {"in a match, before the first shot, the arrows move the camera around the pitch.",
     "na partida, antes do primeiro chute, as setas movem a câmera pelo campo.",
     "en el partido, antes del primer disparo, las flechas mueven la cámara por el campo."},
    kMovePlayers,
    {"build a stadium! A good part of the club's income comes from ticket sales.",
     "construa um estádio! Boa parte da renda do clube vem da venda de ingressos.",
     "¡construye un estadio! Buena parte de los ingresos del club viene de la venta de entradas."},
    {"the coach has a direct say in the way your club plays.",
     "o técnico influencia diretamente o estilo de jogo do seu time.",
     "el entrenador influye directamente en el estilo de juego de tu equipo."},
    {"in a penalty shoot-out, click where your goalkeeper should dive.",
     "na disputa de pênaltis, clique no lugar para onde o goleiro deve pular.",
     "en la tanda de penaltis, haz clic donde quieres que se lance tu portero."},
}};

}  // namespace

std::string tip_text(int n, int idioma) {
    // Tips count from 1, so 0 and 7 both give an empty string, and tip 6 reads index 5.
    if (n < 1 || n > kTipCount) return {};
    std::string out(kPrefix.in(idioma));
    out += kTips[static_cast<std::size_t>(n - 1)].in(idioma);
    return out;
}

}  // namespace hfc
