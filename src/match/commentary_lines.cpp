// The match commentary in three languages: 51 quiet-moment lines, 9 opponent lines and 54 lines of the
// club's own chances, with the club's and the opponent's names joined in at kick-off.
#include "match/commentary_lines.h"

#include <array>

namespace hfc {
namespace {

// The tables are laid out by hand: each line's three languages one under another, English first.

// kTextosNada[i], i = 0..50.
// clang-format off
constexpr std::array<Tri, kTotalTextosNada> kTextosNada = {{
    {"The {nome} fans are in full voice",  // 0
     "Só dá {nome} na arquibancada",
     "La grada se vuelca con {nome}"},
    {"Both sides are feeling each other out",  // 1
     "Os dois times se estudam",
     "Los dos equipos se estudian"},
    {"The ball is knocked around in midfield",  // 2
     "Bola rolando no meio-campo",
     "El balón circula por el centro del campo"},
    {"A yellow card for a late challenge",  // 3
     "Cartão amarelo por entrada atrasada",
     "Amarilla por una entrada a destiempo"},
    {"The flag goes up for offside",  // 4
     "Bandeira levantada: impedimento",
     "Bandera arriba: fuera de juego"},
    {"Not much between the teams so far",  // 5
     "Jogo equilibrado até aqui",
     "Partido igualado hasta ahora"},
    {"A drum is beating behind the goal",  // 6
     "A batucada não para atrás do gol",
     "Suena el bombo detrás de la portería"},
    {"The referee has a word with both captains",  // 7
     "O árbitro conversa com os dois capitães",
     "El árbitro habla con los dos capitanes"},
    {"A long ball runs straight out for a throw",  // 8
     "Lançamento longo, direto pela lateral",
     "Balón largo que se marcha directo a banda"},
    {"The game is quiet",  // 9
     "Partida morna neste momento",
     "El partido está tranquilo"},
    {"The rain keeps falling under the lights",  // 10
     "A chuva não dá trégua sob os refletores",
     "No para de llover bajo los focos"},
    {"A cold wind sweeps across the ground",  // 11
     "Vento forte atrapalha o toque de bola",
     "Un viento frío barre el estadio"},
    {"A Mexican wave goes round the stands",  // 12
     "A ola percorre as arquibancadas",
     "La ola recorre las gradas"},
    {"A player is down and the physio runs on",  // 13
     "Jogador no chão, entra o massagista",
     "Jugador en el suelo, entran las asistencias"},
    {"Throw-in on the halfway line",  // 14
     "Lateral na altura do meio-campo",
     "Saque de banda a la altura del medio campo"},
    {"A scrappy spell: nobody can keep the ball",  // 15
     "Jogo truncado, muita bola perdida",
     "Fase espesa, nadie retiene el balón"},
    {"The referee waves play on",  // 16
     "O juiz manda o jogo seguir",
     "El árbitro deja seguir"},
    {"Booked for time-wasting",  // 17
     "Cartão amarelo por cera",
     "Amarilla por perder tiempo"},
    {"Offside again, and the assistant got it right",  // 18
     "Impedimento de novo, bem marcado",
     "Otra vez fuera de juego, bien señalado"},
    {"Neat one-twos in the middle of the park",  // 19
     "Tabelinha bonita pelo meio",
     "Buena pared en la medular"},
    {"The ball goes out for a goal kick",  // 20
     "Bola pela linha de fundo: tiro de meta",
     "Balón fuera: saque de puerta"},
    {"A crunching tackle in the centre circle",  // 21
     "Dividida forte no círculo central",
     "Entrada dura en el círculo central"},
    {"The floodlights cut through the mist",  // 22
     "Noite de neblina sob os refletores",
     "Noche de niebla bajo los focos"},
    {"Words exchanged, the referee steps in",  // 23
     "Bate-boca em campo, o árbitro intervém",
     "Se calientan los ánimos, interviene el árbitro"},
    {"A quick drink for the players on the touchline",  // 24
     "Jogadores aproveitam para se hidratar",
     "Pausa para que los jugadores se hidraten"},
    {"The crowd whistles at the referee",  // 25
     "A torcida vaia o árbitro",
     "Pitos de la grada al árbitro"},
    {"Lots of sideways passing",  // 26
     "Muito toque de lado, pouca objetividade",
     "Mucho toque horizontal, poca profundidad"},
    {"The ball is hoofed upfield and out",  // 27
     "Chutão pra frente, bola pela lateral",
     "Pelotazo arriba que acaba en banda"},
    {"Both managers are on their feet",  // 28
     "Os dois técnicos de pé à beira do campo",
     "Los dos entrenadores, de pie en la banda"},
    {"{nome} keep the ball in midfield",  // 29
     "{nome} troca passes no meio-campo",
     "{nome} mueve el balón en el medio"},
    {"{nome} pass it around at the back",  // 30
     "{nome} roda a bola na defesa",
     "{nome} toca atrás con calma"},
    {"Scarves held high for {nome}",  // 31
     "Bandeiras tremulando para {nome}",
     "Bufandas al aire por {nome}"},
    {"A throw-in for {nome} near halfway",  // 32
     "Lateral para {nome} perto do meio",
     "Saque de banda para {nome} cerca del medio"},
    {"{nome} slow the tempo down",  // 33
     "{nome} diminui o ritmo",
     "{nome} baja el ritmo del partido"},
    {"Yellow card for a {nome} midfielder",  // 34
     "{nome} leva cartão amarelo no meio",
     "Amarilla para un centrocampista de {nome}"},
    {"{nome} look comfortable on the ball",  // 35
     "{nome} tranquilo com a bola no pé",
     "{nome} está cómodo con el balón"},
    {"{nome} push their lines up",  // 36
     "{nome} adianta a marcação",
     "{nome} adelanta líneas"},
    {"Heavy rain: the ball skids off the turf",  // 37
     "{nome} sofre com o gramado encharcado",
     "{nome} sufre con el césped empapado"},
    {"A stray pass gives the ball away cheaply",  // 38
     "Passe errado, bola entregue de graça",
     "Pase fallado, balón regalado"},
    {"Offside flag, the move breaks down",  // 39
     "Impedimento, a jogada morre ali",
     "Fuera de juego, se acaba la jugada"},
    {"A mistimed header loops out for a throw",  // 40
     "Cabeçada errada no meio, bola pela lateral",
     "Cabezazo defectuoso, el balón sale a banda"},
    {"The crowd are getting restless",  // 41
     "A torcida começa a ficar impaciente",
     "La grada empieza a impacientarse"},
    {"A substitute is warming up",  // 42
     "Reserva aquecendo à beira do campo",
     "Un suplente calienta en la banda"},
    {"The referee blows for a foul in midfield",  // 43
     "Falta marcada na intermediária",
     "Falta señalada en la zona ancha"},
    {"Chants of {nome}! {nome}! from the stands",  // 44
     "A arquibancada grita: {nome}! {nome}!",
     "La grada corea: ¡{nome}, {nome}!"},
    {"The keeper takes his time over the goal kick",  // 45
     "Goleiro demora a cobrar o tiro de meta",
     "El portero se toma su tiempo en el saque"},
    {"A steady drizzle over the stadium",  // 46
     "Garoa fina, e {nome} não se abala",
     "Cae una llovizna fina, {nome} no se inmuta"},
    {"A long diagonal ball runs out of play",  // 47
     "Lançamento em diagonal, longo demais",
     "Balón en diagonal, demasiado largo"},
    {"An even contest in the middle of the pitch",  // 48
     "Muita disputa no meio, ninguém domina",
     "Pulso igualado en el centro del campo"},
    {"Tidy possession, but nothing on",  // 49
     "Posse tranquila, sem espaço na frente",
     "Posesión tranquila, sin espacios arriba"},
    {"Just a warning from the referee this time",  // 50
     "O juiz só dá uma bronca desta vez",
     "Esta vez el árbitro solo da un aviso"},
}};
// clang-format on

// kTextosAdver[i], i = 0..8.
// clang-format off
constexpr std::array<Tri, kTotalTextosAdver> kTextosAdver = {{
    {"Here come {adversario}",  // 0
     "{adversario} vem para o ataque",
     "{adversario} se lanza al ataque"},
    {"Pressure building from {adversario}",  // 1
     "{adversario} pressiona",
     "Aprieta {adversario}"},
    {"Quick break from {adversario}",  // 2
     "{adversario} sai em velocidade",
     "Transición rápida de {adversario}"},
    {"Danger down the right flank",  // 3
     "Perigo pelo lado direito",
     "Peligro por la banda derecha"},
    {"Long ball forward from {adversario}",  // 4
     "{adversario} tenta a ligação direta",
     "Busca el balón largo {adversario}"},
    {"Counter attack by {adversario}",  // 5
     "{adversario} puxa o contra-ataque",
     "Contragolpe de {adversario}"},
    {"A slick move from {adversario}",  // 6
     "{adversario} troca passes na entrada da área",
     "{adversario} combina en la frontal"},
    {"The opponents stream forward",  // 7
     "O adversário se lança ao ataque",
     "El rival se vuelca en ataque"},
    {"Now it's {adversario} on the front foot",  // 8
     "{adversario} avança com muita gente",
     "Llega con mucha gente {adversario}"},
}};
// clang-format on

// kTextosTime[k], k = 0..53; the scenes they open are listed in the header.
// clang-format off
constexpr std::array<Tri, kTotalTextosTime> kTextosTime = {{
    // 0..4: goal
    {"GOAL! {nome} score!",  // 0
     "GOOOL! {nome} balança a rede!",
     "¡GOOOL! ¡Marca {nome}!"},
    {"It's in! {nome} find the net",  // 1
     "É GOL! {nome} marca!",
     "¡Gol! {nome} ve puerta"},
    {"GOAL GOAL GOAL {nome}",  // 2
     "GOL GOL GOL {nome}",
     "GOL GOL GOL {nome}"},
    {"What a finish! Goal for {nome}",  // 3
     "Que golaço! {nome} vibra",
     "¡Qué golazo! Celebra {nome}"},
    {"Back of the net for {nome}!",  // 4
     "Tá lá dentro! {nome} comemora",
     "¡A la red! Gol de {nome}"},
    // 5..16: foul, then a free kick or a wing cross
    {"Fouled on the run, free kick",  // 5
     "Falta! O juiz marca",
     "¡Falta! Pita el árbitro"},
    {"Tripped! The referee gives a free kick",  // 6
     "Derrubado na corrida, falta marcada",
     "Lo derriban en carrera, falta"},
    {"Free kick in a promising position",  // 7
     "Falta em boa posição",
     "Falta en buena posición"},
    {"Clipped from behind, free kick",  // 8
     "Entrada por trás, o juiz apita falta",
     "Entrada por detrás, falta"},
    {"Cynical foul to stop the break, free kick",  // 9
     "Falta tática para parar o ataque",
     "Falta táctica para cortar el ataque"},
    {"Pulled back by the shirt, free kick",  // 10
     "Puxão de camisa, falta",
     "Agarrón de camiseta, falta"},
    {"Late challenge, set piece coming up",  // 11
     "Chegou atrasado: bola parada à vista",
     "Llega tarde: balón parado a la vista"},
    {"The referee spots the foul, free kick",  // 12
     "O árbitro vê a falta e apita",
     "El árbitro ve la falta y pita"},
    {"Hacked down, and it's a free kick",  // 13
     "Deu um calço! Falta marcada",
     "Zancadilla, y el colegiado señala falta"},
    {"Obstruction! Free kick awarded",  // 14
     "Obstrução, o árbitro marca falta",
     "Obstrucción, falta señalada"},
    {"A shove in the back, free kick",  // 15
     "Empurrão pelas costas, falta",
     "Empujón por la espalda, falta"},
    {"Free kick to {nome} after a foul",  // 16
     "{nome} sofre falta e tem bola parada",
     "Falta a favor tras una buena arrancada"},
    // 17..18: foul inside the box, then a penalty
    {"Brought down in the box! Penalty!",  // 17
     "Derrubado dentro da área! Pênalti!",
     "¡Lo derriban dentro del área! ¡Penalti!"},
    {"Fouled inside the area, and it's a penalty",  // 18
     "Falta dentro da área, e o juiz marca pênalti",
     "Falta dentro del área: el colegiado pita penalti"},
    // 19..20: penalty
    {"PENALTY! The referee points to the spot",  // 19
     "PÊNALTI! O árbitro aponta a marca da cal",
     "¡PENALTI! El árbitro señala los once metros"},
    {"Handball in the box! Penalty given",  // 20
     "Mão na bola dentro da área! Pênalti!",
     "¡Mano dentro del área! Penalti"},
    // 21..23: penalty appeal, waved away for a corner
    {"Penalty appeal! Waved away, but it's a corner",  // 21
     "Pedido de pênalti! O juiz manda bater o escanteio",
     "¡Piden penalti! El árbitro solo concede córner"},
    {"Shouts for a penalty, the referee gives a corner",  // 22
     "Reclamam pênalti, mas o árbitro dá escanteio",
     "Protestas por penalti, pero es saque de esquina"},
    {"Handball? No penalty, just a corner",  // 23
     "Mão na área? Nada de pênalti, só escanteio",
     "¿Mano? No hay penalti, solo córner"},
    // 24..28: corner
    {"Deflected behind, corner",  // 24
     "Desviou na zaga, escanteio",
     "Rebota en un defensa, córner"},
    {"Corner kick",  // 25
     "Escanteio",
     "Saque de esquina"},
    {"The keeper tips it over, corner",  // 26
     "O goleiro espalma, escanteio",
     "El portero la manda a córner"},
    {"Corner to {nome}",  // 27
     "{nome} vai cobrar escanteio",
     "Córner a favor de {nome}"},
    {"Scrambled behind for a corner",  // 28
     "A zaga afasta pela linha de fundo: escanteio",
     "La defensa despeja a córner"},
    // 29..32: corner played short, then a run at goal
    {"Short corner, and the winger cuts in towards goal",  // 29
     "Escanteio curto, e o ponta corta em direção ao gol",
     "Córner en corto, el extremo busca la portería"},
    {"{nome} play the corner short and run at goal",  // 30
     "{nome} cobra o escanteio curto e encara",
     "{nome} saca el córner en corto y encara"},
    {"Quick short corner, a forward drives into the box",  // 31
     "Escanteio curto e rápido, o atacante invade a área",
     "Córner rápido en corto, el delantero entra al área"},
    {"Corner worked short, a forward takes on his man",  // 32
     "Escanteio trabalhado curto, o atacante encara",
     "Sacan en corto el córner y el delantero encara"},
    // 33..36: a forward runs at the defence
    {"A forward picks it up and runs at the defence",  // 33
     "O atacante pega a bola e parte para cima da zaga",
     "El delantero recibe y encara a la defensa"},
    {"Ball to the striker, he turns his man",  // 34
     "Bola no centroavante, ele gira sobre o marcador",
     "Balón al nueve, se gira ante su marcador"},
    {"The striker takes on the last defender",  // 35
     "O atacante encara o último zagueiro",
     "El delantero encara al último defensa"},
    {"A burst of pace down the middle",  // 36
     "Arrancada em velocidade pelo meio",
     "Arrancada en velocidad por el centro"},
    // 37..53: a passing move from the back
    {"Patient build-up from the back",  // 37
     "Saída de bola com calma lá de trás",
     "Salida de balón paciente desde atrás"},
    {"They work it forward down the left",  // 38
     "Jogada trabalhada pela esquerda",
     "Jugada elaborada por la izquierda"},
    {"Nice passing move through midfield",  // 39
     "Bela troca de passes no meio",
     "Buena circulación en el centro del campo"},
    {"A defender carries it forward",  // 40
     "O zagueiro avança com a bola",
     "El central conduce hacia arriba"},
    {"Good spell of possession, looking for an opening",  // 41
     "Posse de bola paciente, procurando espaço",
     "Posesión paciente, buscando el hueco"},
    {"Quick passing as they move up the pitch",  // 42
     "Toques rápidos, o time avança",
     "Toque rápido, el equipo avanza"},
    {"Switch of play to the right",  // 43
     "Inversão de jogo para a direita",
     "Cambio de orientación hacia la derecha"},
    {"A midfielder drives forward with the ball",  // 44
     "O meia conduz e toca para a frente",
     "El centrocampista conduce y abre a banda"},
    {"Pressing high and winning it back",  // 45
     "Marcação alta, bola recuperada",
     "Presión alta y balón recuperado"},
    {"Short passes out of defence",  // 46
     "Toques curtos saindo da defesa",
     "Toques cortos para salir desde atrás"},
    {"Attack down the right wing",  // 47
     "Ataque pelo lado direito",
     "Ataque por la banda derecha"},
    {"A neat one-two opens up space",  // 48
     "Tabelinha abre espaço",
     "Una pared abre espacios"},
    {"They push forward in numbers",  // 49
     "O time vem para o ataque com muita gente",
     "Suben con mucha gente"},
    {"Searching for a way through",  // 50
     "Procurando uma brecha na defesa",
     "Buscando una rendija en la defensa"},
    {"Into the final third now",  // 51
     "Chegando ao terço final",
     "Ya están en el último tercio"},
    {"Won back in midfield, and off they go",  // 52
     "Bola roubada no meio, lá vão eles",
     "Robo en el centro del campo y salen rápido"},
    {"Probing for the final pass",  // 53
     "Jogada pelo meio, buscando o passe final",
     "Combinan por dentro buscando el último pase"},
}};
// clang-format on

}  // namespace

// Hands out a view of the constant table, which lives as long as the program, so nothing is copied
// and the caller has nothing to free. The fixed extent carries the row count in the type. The
// count and the draw in sortear_lance belong together: quiet moments are drawn from 0 to 50, which
// needs 51 rows. A row added at the end without widening that draw would never be shown, and a
// table made shorter without narrowing it would make the lookup in Cronometro::escrever throw.
std::span<const Tri, kTotalTextosNada> textos_nada() { return kTextosNada; }
// Nine rows, matched by the draw from 0 to 8. The order of these rows carries no meaning: the line
// is picked before it is known whether the attack ends in a goal, a defending scene or nothing, so
// each text has to suit all three outcomes. A line that announced a goal here would also appear on
// attacks that fade away.
std::span<const Tri, kTotalTextosAdver> textos_adver() { return kTextosAdver; }
// Unlike the other two tables, the position of a row here decides what happens in the match. Rows
// 0 to 4 are shown with a goal, and 5 to 53 pass through cena_da_linha, which picks the scene from
// the index alone. Inserting a row in the middle shifts all later ones: a new row at 17 would push
// the penalty line at 20 to 21, where it would open a corner. Rows may be reworded freely as long
// as they still fit their group.
std::span<const Tri, kTotalTextosTime> textos_time() { return kTextosTime; }

// Builds the finished line in one pass from left to right: at each position it either replaces a
// marker with a name or copies one byte. Take "Corner to {nome}", 16 bytes long: ten bytes are
// copied, the marker is met at i = 10, the name is appended, and i moves on by 6 to 16, which ends
// the loop. A line without markers comes back unchanged, an empty line gives an empty string, and
// an empty name just removes its marker while the spaces around it stay.
std::string juntar_nomes(std::string_view linha, std::string_view nome, std::string_view adversario) {
    std::string feita;
    feita.reserve(linha.size() + nome.size() + adversario.size());
    // Counts bytes of the template, never of the result. It stays on the start of a marker or on a
    // byte still to be copied, and every branch below moves it forward, which is what ends the
    // loop. That relies on both markers being non-empty, since an empty one would match everywhere
    // and move i by nothing.
    std::size_t i = 0;
    while (i < linha.size()) {
        // A view of what is left, so no text is copied for the test. The loop condition keeps i
        // below the size, so substr cannot throw here.
        const std::string_view resto = linha.substr(i);
        // Compares the whole marker, and a remainder shorter than the marker simply does not
        // match. A lone brace or a misspelt marker therefore falls through to the last branch and
        // shows up in the commentary as written, with no error to point it out.
        if (resto.starts_with(kMarcaNome)) {
            // The name goes straight into the result and is not scanned again. A club whose name
            // happened to contain marker text would be shown with that text as it is, and no name
            // can trigger another replacement or an endless loop.
            feita += nome;
            // Steps over the marker's own length, not the name's, because i is a position in the
            // template.
            i += kMarcaNome.size();
        } else if (resto.starts_with(kMarcaAdversario)) {
            feita += adversario;
            i += kMarcaAdversario.size();
        } else {
            // Copies a single byte, not a whole character. Accented letters that take several
            // bytes still come out intact, because their bytes are copied one after another in
            // order and only a full marker match interrupts the copying.
            feita += linha[i];
            ++i;
        }
    }
    return feita;
}

// Prepares a whole table for one language, so that during the match a row only needs an index and
// no text has to be put together at each tick. The result keeps the order and the length of the
// table, which the indices drawn by sortear_lance depend on. The strings own their text: the table
// and the two names need to stay alive only during the call, and a name or language changed later
// does not reach lists already built. on_create calls this once for each of the three tables.
std::vector<std::string> montar_textos(std::span<const Tri> tabela, int idioma, std::string_view nome,
                                       std::string_view adversario) {
    std::vector<std::string> lista;
    // One string comes out for each row, whichever branch is taken, so this is the exact number of
    // elements and the vector does not reallocate while it is filled.
    lista.reserve(tabela.size());
    for (const Tri& linha : tabela) {
        // Keeps a language number outside 0 to 2 from ever reaching in(). The test does not depend
        // on the row, so a list is either filled throughout or blank throughout. A fourth language
        // would need this bound raised as well as a fourth text in every row.
        if (idioma < 0 || idioma > 2) {
            // A blank entry rather than a skipped one, so the positions still line up. With idioma
            // 3 the opponent table yields nine empty strings, a draw of 8 still finds its entry,
            // and the panel row shows its minute without a text while goals and scenes go on as
            // usual.
            lista.emplace_back();
        } else {
            lista.push_back(juntar_nomes(linha.in(idioma), nome, adversario));
        }
    }
    return lista;
}

}  // namespace hfc
