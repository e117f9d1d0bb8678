// The intro story's six panels: the boy and his grandfather at the ground, the years abroad, the
// hospital bed and the first day at the club.
#include "story/intro_text.h"

namespace hfc {

// Supplies the words of the intro panels with the club's name filled in. The three-argument
// textoIntro picks a panel's Tri from the table, selects the language and passes the text through
// comNome, which puts the name in place of each kMarcaNome. Panels are numbered from 1, and a
// number outside the range yields a default Tri instead of a read past the table. Each call builds
// a new string, so a changed name or language shows at the next call.
std::string comNome(std::string_view texto, std::string_view nome) {
    std::string saida;
    // Enough for the whole result, since no text in the table holds more than one marker.
    saida.reserve(texto.size() + nome.size());
    std::size_t de = 0;
    // Searches the source text, not the output, and resumes behind the last marker, so a name that
    // itself contains the marker is not expanded again and the loop ends. In "a new era for
    // {nome}!" the part up to "for " is copied, then the name, and "!" is left for the tail.
    for (std::size_t achou = texto.find(kMarcaNome); achou != std::string_view::npos;
         achou = texto.find(kMarcaNome, de)) {
        saida.append(texto.substr(de, achou - de));
        saida.append(nome);
        de = achou + kMarcaNome.size();
    }
    // Copies what follows the last marker. Without a marker de is still 0 and the text passes
    // through whole, as for panels 2 and 3.
    saida.append(texto.substr(de));
    return saida;
}

// Entry n - 1 belongs to panel n, each in the order English, Portuguese, Spanish. An entry left
// out would still compile and leave the last panel without words.
const std::array<Tri, kQuadrosIntro> kTextoIntro = {{
    // 1: childhood at the grandfather's club; ends on an ellipsis that panel 2 takes up.
    {"When I was a boy, I spent every Sunday beside my grandfather at the ground of {nome}, the club he "
     "had founded. The club was his great passion and my inspiration, and side by side in the old stand "
     "we lived through so many stories together\u2026",
     "Quando eu era menino, passava os domingos ao lado do meu avô no estádio do {nome}, o clube que ele "
     "fundou. O clube era a grande paixão dele e a minha inspiração, e lado a lado na velha arquibancada "
     "vivemos tantas histórias juntos\u2026",
     "Cuando era niño, pasaba los domingos junto a mi abuelo en el estadio del {nome}, el club que él "
     "fundó. El club era su gran pasión y mi inspiración, y codo con codo en la vieja grada vivimos "
     "juntos tantas historias\u2026"},
    // 2 and 3 share one line.
    {"\u2026many wins", "\u2026muitas vitórias", "\u2026muchas victorias"},
    {"and some defeats.", "e algumas derrotas.", "y algunas derrotas."},
    // 4: the years abroad and the flight home.
    {"I grew up and spent many years working abroad, far from home and far from the club. Then one "
     "night my mother called: Grandpa was in hospital, and he was asking for me. I left everything "
     "behind and took the first flight home.",
     "Cresci e passei muitos anos trabalhando no exterior, longe de casa e longe do clube. Até que uma "
     "noite minha mãe ligou: o vovô estava no hospital e queria falar comigo. Larguei tudo e peguei o "
     "primeiro voo para casa.",
     "Crecí y pasé muchos años trabajando en el extranjero, lejos de casa y lejos del club. Hasta que "
     "una noche me llamó mi madre: el abuelo estaba en el hospital y quería hablar conmigo. Lo dejé "
     "todo y tomé el primer vuelo de vuelta a casa."},
    // 5: the grandfather's last wish, from the hospital bed.
    {"He was thinner than I remembered, but his eyes lit up when I walked in. From his hospital bed "
     "he took my hand and said: \u201cMy boy, as my health went, {nome} went down with it, one "
     "division after another. I have one last wish. Take our club back to the top, where it never "
     "should have left.\u201d",
     "Ele estava mais magro do que eu lembrava, mas os olhos dele brilharam quando entrei. Da cama do "
     "hospital, segurou a minha mão e disse: \u201cMeu neto, o {nome} foi caindo junto com a minha "
     "saúde, divisão após divisão. Tenho um último desejo: leve o nosso clube de volta ao topo, de "
     "onde ele nunca deveria ter saído.\u201d",
     "Estaba más delgado de lo que recordaba, pero se le iluminaron los ojos al verme entrar. Desde la "
     "cama del hospital, me tomó de la mano y me dijo: \u00abMi niño, el {nome} se fue hundiendo con "
     "mi salud, división tras división. Me queda un último deseo: devuelve a nuestro club a lo más "
     "alto, de donde nunca debió salir\u00bb."},
    // 6: the call to begin, one line, closing on the club's name.
    {"Click and begin a new era for {nome}!", "Clique e comece uma nova era para o {nome}!",
     "¡Haz clic y comienza una nueva era para el {nome}!"},
}};

const Tri& textoIntro(int quadro) {
    // Static because the function returns a reference, which would dangle if this were an ordinary
    // local.
    static constexpr Tri vazio{};
    // Panel 0 must be caught here: 0 - 1 cast to size_t would index far outside the table.
    if (quadro < 1 || quadro > kQuadrosIntro) return vazio;
    return kTextoIntro[static_cast<std::size_t>(quadro - 1)];
}

std::string textoIntro(int quadro, int idioma, std::string_view nome) {
    return comNome(textoIntro(quadro).in(idioma), nome);
}

}  // namespace hfc
