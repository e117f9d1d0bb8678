// The five topics of the tutorial: their rooms, menu labels, boards and the chalk text each topic's screen shows.
#pragma once

#include <array>

#include "gamestate/rooms.h"
#include "ui/tri.h"
#include "art/front/tutorial_art.h"
#include "runtime/vec2.h"

namespace hfc {

enum class Topico { jogadores, estadios, treinadores, geral, jogo };

struct Topic {
    Topico topico;
    Room room;
    Tri botao;  // the label of its button on the menu
    pictures::Quadro quadro;
    Tri texto;      // '#' breaks a line; empty for the "Game" topic, whose board shows the controls
    Vec2 ponto;     // where the text starts, its lines centred on the point's height ...
    Vec2 ponto_es;  // ... further left in Spanish, whose lines run longer
    bool wrapped;   // wrapped at kWrapWidth; otherwise split only at its breaks
};

inline constexpr double kWrapWidth = 700;

// In the order of the menu's buttons.
[[nodiscard]] const std::array<Topic, 5>& topicos();
[[nodiscard]] const Topic& topic(Topico topico);
[[nodiscard]] inline Vec2 text_point(const Topic& t, int idioma) { return idioma == 2 ? t.ponto_es : t.ponto; }

}  // namespace hfc
