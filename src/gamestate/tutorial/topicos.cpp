// The tutorial's topics and their texts. Each line of the player and coach texts opens with the label the cards print.
#include "gamestate/tutorial/topicos.h"

namespace hfc {

namespace {

// The texts are compile-time constants gathered in one table, with a row per topic that also holds
// its room, menu label, board and text position. The menu order comes from walking the table
// through topicos(), while a topic screen looks up its own row through topic(). Within a text,
// neighbouring literals join into one string and a comma ends a language, so a lost comma would
// fuse two languages and leave the last one empty.
constexpr Tri kJogadores{
    "ATA: raises the club's attack and the chance of attacking moves#"
    "DEF: raises the club's defence and lowers the opponent's chances#"
    "KICK: the power of the player's kick#"
    "hAB: skill shapes the play and the making of attacking moves#"
    "RANGE: how far the player reaches during play#"
    "VEL: the player's speed during play",

    "ATA: aumenta o ataque do clube e a chance de jogadas de ataque#"
    "DEF: aumenta a defesa do clube e diminui as chances do adversário#"
    "KICK: a força do chute do jogador#"
    "hAB: a habilidade influencia o jogo e a criação de jogadas#"
    "RANGE: o alcance do jogador durante a partida#"
    "VEL: a velocidade do jogador durante a partida",

    "ATA: aumenta el ataque del club y las ocasiones de ataque#"
    "DEF: aumenta la defensa del club y reduce las ocasiones del rival#"
    "kick: la potencia del disparo del jugador#"
    "HAB: la habilidad influye en el juego y en la creación de jugadas#"
    "rango: el alcance del jugador durante el partido#"
    "VEL: la velocidad del jugador durante el partido",
};

// '#' stands between lines, not after the last: three of them make the four lines. The Spanish
// text must keep the same breaks, because this topic is not wrapped and nothing else splits it.
constexpr Tri kTreinadores{
    "ATA: raises the club's attack and the chance of attacking moves#"
    "DEF: raises the club's defence and lowers the opponent's chances#"
    "STYLE: the coach's style of play#"
    "TEMP: the coach's temper, which sways the squad's morale",

    "ATA: aumenta o ataque do clube e a chance de jogadas de ataque#"
    "DEF: aumenta a defesa do clube e diminui as chances do adversário#"
    "STYLE: o estilo de jogo do técnico#"
    "TEMP: o temperamento do técnico, que mexe com o moral do elenco",

    "ATA: aumenta el ataque del club y las ocasiones de ataque#"
    "DEF: aumenta la defensa del club y reduce las ocasiones del rival#"
    "STYLE: el estilo de juego del entrenador#"
    "TEMP: el carácter del entrenador, que influye en la moral del equipo",
};

// One paragraph with no '#', left to the wrap width to break. The space that ends a literal is
// what separates its last word from the next literal's first.
constexpr Tri kEstadios{
    "A stadium lets the club sell tickets and brings in new fans. How many new fans come depends directly on the "
    "results of the matches.",
    "Com um estádio o clube vende ingressos e ganha novos torcedores. Quantos torcedores novos chegam depende "
    "diretamente dos resultados das partidas.",
    "Un estadio permite vender entradas y atrae a nuevos aficionados. Cuántos aficionados nuevos llegan depende "
    "directamente de los resultados de los partidos.",
};

// The '#' parts league from cup; each part can still wrap, as this topic's row sets wrapped.
constexpr Tri kGeral{
    "League: 10 teams and 18 rounds. The top two go up a division and the last two go down.#"
    "Cup: every tie is played over two legs, one at home and one away.",
    "Liga: 10 times e 18 rodadas. Os dois primeiros sobem de divisão e os dois últimos caem.#"
    "Copa: cada confronto tem jogo de ida e de volta, e o saldo de gols conta.",
    "Liga: 10 equipos y 18 jornadas. Los dos primeros suben de división y los dos últimos bajan.#"
    "Copa: cada eliminatoria se juega a ida y vuelta, un partido en casa y otro fuera.",
};

// Spanish starts 70 units further left on the card boards and 50 on the plain ones, at the same
// height. With kWrapWidth at 700, plain text runs from 200 to 900, or from 150 to 850 in Spanish.
constexpr Vec2 kCardText{170, 350}, kCardTextEs{100, 350};
constexpr Vec2 kPlainText{200, 310}, kPlainTextEs{150, 310};

// Fields are filled by position, so a new one in Topic must be added at the same place in each
// row. Moving a row changes the order topicos() gives, but not what topic() finds, since that goes
// by the row's first field.
constexpr std::array<Topic, 5> kTopicos{{
    {Topico::jogadores,
     Room::tutorial_jogadores,
     {"Players", "Jogadores", "Jugadores"},
     pictures::Quadro::jogadores,
     kJogadores,
     kCardText,
     kCardTextEs,
     false},
    {Topico::estadios,
     Room::tutorial_estadios,
     {"Stadium", "Estadio", "Estadio"},
     pictures::Quadro::estadios,
     kEstadios,
     kPlainText,
     kPlainTextEs,
     true},
    {Topico::treinadores,
     Room::tutorial_treinadores,
     {"Coach", "Tecnico", "Entrenador"},
     pictures::Quadro::treinadores,
     kTreinadores,
     kCardText,
     kCardTextEs,
     false},
    {Topico::geral,
     Room::tutorial_geral,
     {"General", "Geral", "General"},
     pictures::Quadro::geral,
     kGeral,
     kPlainText,
     kPlainTextEs,
     true},
    {Topico::jogo, Room::tutorial_jogo, {"Game", "Jogo", "Juego"}, pictures::Quadro::jogo, {}, {}, {}, false},
}};

}  // namespace

// The table is static, so references to it or to its rows stay valid for the whole run.
const std::array<Topic, 5>& topicos() { return kTopicos; }

const Topic& topic(Topico topico) {
    for (const Topic& t : kTopicos)
        if (t.topico == topico) return t;
    // All five enumerators have a row, so only a value added to Topico without one ends here, and
    // it would show the players' topic.
    return kTopicos.front();
}

}  // namespace hfc
