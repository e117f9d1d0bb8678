// The next opponent by cup stage, and the cup screens' title and match-up.
#include "season/cup_controller.h"

#include <array>

#include "season/club_records.h"
#include "season/cup_opponents.h"
#include "gamestate/context.h"
#include "ui/label.h"
#include "ui/number_text.h"
#include "art/paint/fonts.h"
#include "art/season/season_art.h"

namespace hfc {

namespace {

// Keeps the career's next opponent in step with the cup stage and draws the cup's title and the
// two clubs' match-up. Each update turns the stage into one of the four cup records and copies
// that club's number, attack and defence into the career's values. Drawing changes nothing: it
// finds the opponent again through the stored number, so its name and strengths come from the club
// record and not from the copied values.
constexpr Colour kOuro = 0xe2a81b;      // rgb(226, 168, 27)
constexpr Colour kVermelho = 0x981d1d;  // rgb(152, 29, 29)
constexpr Colour kAzul = 0x1f64aa;      // rgb(31, 100, 170)

struct Titulos {
    // Each Tri holds English, Portuguese and Spanish, in that order.
    Tri brasil;
    Tri europa;  // England and Spain
};

// Portuguese and Spanish share the same title.
constexpr std::array<Titulos, 6> kTitulos = {{
    {{"22731 CUP", "COPA 22731", "COPA 22731"}, {"22731 CUP", "COPA 22731", "COPA 22731"}},
    {{"REGIONAL CUP", "COPA REGIONAL", "COPA REGIONAL"}, {"REGIONAL CUP", "COPA REGIONAL", "COPA REGIONAL"}},
    {{"NATIONAL CUP", "COPA NACIONAL", "COPA NACIONAL"}, {"NATIONAL CUP", "COPA NACIONAL", "COPA NACIONAL"}},
    {{"SOUTH AMERICAN CUP", "COPA SUL AMERICANA", "COPA SUL AMERICANA"},
     {"EUROPE CUP", "COPA EUROPEIA", "COPA EUROPEIA"}},
    {{"LIBERTADORES CUP", "COPA LIBERTADORES", "COPA LIBERTADORES"},
     {"CHAMPIONS CUP", "COPA CHAMPIONS", "COPA CHAMPIONS"}},
    {{"WORLD CUP", "COPA DO MUNDO", "COPA DO MUNDO"}, {"WORLD CUP", "COPA DO MUNDO", "COPA DO MUNDO"}},
}};

constexpr Tri kAtaque{"Attack:", "Ataque:", "Ataque:"};
constexpr Tri kDefesa{"Defense:", "Defesa:", "Defesa:"};

// Sets only font, size and colour; the rest keeps the TextStyle defaults, unlike the centred
// styles used for the title and the names.
TextStyle esquerda(double size, Colour colour) {
    TextStyle s;
    s.font = font_id(Font::notice);
    s.size = size;
    s.colour = colour;
    return s;
}

}  // namespace

Tri titulo_copa(int nivel, int pais) {
    // Rejects a level that would index outside the six titles; the caller then gets empty texts.
    if (nivel < 1 || nivel > 6) return {};
    const Titulos& t = kTitulos[static_cast<std::size_t>(nivel - 1)];
    // Any country other than 0 takes the second title: level 4 gives the South American cup for 0
    // and the Europe cup for 1 or 2.
    return pais == 0 ? t.brasil : t.europa;
}

ControlTimesCopa::ControlTimesCopa(int nivel) : nivel_(nivel) { depth = 40; }

void ControlTimesCopa::on_update(World& world) {
    Career& c = career(world);
    const ClubRecords& records = clubes(world);
    // At stage 9 the result is 0, so the finalist stays as the opponent. Stage 5 gives 2 + 4 / 2 =
    // 4, the semi-final record.
    if (const int n = adversario_da_fase(c.eliminatoria.copa)) {
        const Clube& adversario = records.adversario(n);
        c.valores.time = numero_copa(n);
        c.valores.ataqueA = adversario.ataque;
        c.valores.defesaA = adversario.defesa;
    }
}

void ControlTimesCopa::draw(const World& world, DrawList& out) const {
    const Career& c = career(world);
    const int idioma = context(world).settings.idioma;
    const Vec2 v = world.view_pos();
    TextStyle titulo = centred(Font::button, 34, kOuro);
    titulo.fit_width = 520;
    shadowed_text(out, titulo_copa(nivel_, c.valores.pais).in(idioma), titulo, v + Vec2{486, 18});

    const TextStyle rotulo = esquerda(21, kBlack);
    // Left column for the player's club, right for the opponent. Attack values stand 90 to the
    // right of their label and defence values 100, so moving a column means moving its values too.
    for (double x : {354.0, 511.0}) {
        out.text(std::string(kAtaque.in(idioma)), rotulo, v + Vec2{x, 410});
        out.text(std::string(kDefesa.in(idioma)), rotulo, v + Vec2{x, 435});
    }
    // May be null; the strengths then show as 0 and the name stays empty.
    const Clube* adversario = clube_do_numero(world, c.valores.time);
    const TextStyle vermelho = esquerda(21, kVermelho);
    const TextStyle azul = esquerda(21, kAzul);
    out.text(number_to_text(c.valores.ataque), vermelho, v + Vec2{444, 410});
    out.text(adversario ? number_to_text(adversario->ataque) : "0", vermelho, v + Vec2{601, 410});
    out.text(number_to_text(c.valores.defesa), azul, v + Vec2{454, 435});
    out.text(adversario ? number_to_text(adversario->defesa) : "0", azul, v + Vec2{611, 435});

    // Each name centred on its plate; a long one shrinks to stay inside it.
    TextStyle nome = centred(Font::notice, 23, kAzul);
    nome.fit_width = pictures::kPlacaClubeCopa.size().x - 2 * pictures::kMargemPlaca;
    out.text(c.valores.nome, nome, v + pictures::kPlacaClubeCopa.middle());
    // The same style serves both names, so colour and width must change before the second is
    // drawn.
    nome.colour = kVermelho;
    nome.fit_width = pictures::kPlacaAdversarioCopa.size().x - 2 * pictures::kMargemPlaca;
    out.text(adversario ? adversario->nome : std::string(), nome, v + pictures::kPlacaAdversarioCopa.middle());
}

}  // namespace hfc
