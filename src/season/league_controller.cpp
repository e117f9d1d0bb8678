// One frame of the league, in order: the league clubs' draw, the season change, the computer's round, the next
// opponent, then the table.
#include "season/league_controller.h"

#include <string>

#include "season/club_records.h"
#include "season/league_clubs.h"
#include "season/league_fixtures.h"
#include "season/league_table.h"
#include "gamestate/context.h"
#include "ui/label.h"
#include "ui/number_text.h"
#include "ui/tri.h"
#include "art/paint/fonts.h"
#include "art/season/season_art.h"

namespace hfc {

namespace {

constexpr Colour kAzul = 0x1f64aa;      // rgb(31, 100, 170)
constexpr Colour kVermelho = 0x981d1d;  // rgb(152, 29, 29)

constexpr Tri kLiga{" League", " Divisao", " Division"};
constexpr Tri kAtaque{"Attack:", "Ataque:", "Ataque:"};
constexpr Tri kDefesa{"Defense:", "Defesa:", "Defensa:"};
constexpr Tri kSemana{"Week ", "Rodada ", "Semana "};

TextStyle estilo(Font font, double size, Colour colour, Align align) {
    TextStyle s;
    s.font = font_id(font);
    s.size = size;
    s.colour = colour;
    s.align = align;
    // Centred text is anchored at its middle, which lets na_placa pass the middle point of a
    // plate; other text hangs from its top.
    s.valign = align == Align::centre ? VAlign::middle : VAlign::top;
    return s;
}

}  // namespace

ControlTimes::ControlTimes(bool pre_jogo) : pre_jogo_(pre_jogo) { depth = 40; }

void ControlTimes::on_update(World& world) {
    Career& c = career(world);
    ClubRecords& records = clubes(world);
    // Comes before the round so that its matches use drawn strengths. On later frames the once
    // flags turn it into a pass that changes nothing.
    redesenhar_liga(records, c.valores, world.random());
    LeagueTable* tabela = world.first<LeagueTable>();
    // jogar_rodada takes the week to 19 at most, so 20 is a signal set from elsewhere that the
    // season is to change. mudar_temporada puts the week back to 1, which keeps this from running
    // again on the next frame.
    if (c.tabela.cont2 == 20) {
        // Promotion and relegation are read from the table on this screen; with no table both
        // count as false and the division stays.
        mudar_temporada(c, records, tabela && tabela->subir, tabela && tabela->cair);
        // The change has just lowered the once flags, so this second draw gives the clubs the
        // names and strengths of the new division before the opponent's figures are copied below.
        redesenhar_liga(records, c.valores, world.random());
    }
    jogar_rodada(c.tabela, records, world.random());
    // Runs after the round and the season change, so it looks ahead from the final count: with 3
    // matches played it takes round 4, whose opponent is record 7. After 18 matches the result is
    // 0 and the last opponent's values stay.
    if (const int n = adversario_liga(c.tabela.cont)) {
        const Clube& adversario = records.time(n);
        c.valores.time = numero_time(n);
        c.valores.ataqueA = adversario.ataque;
        c.valores.defesaA = adversario.defesa;
    }
    // Last, so that the sort sees the points of the round just played and week 19 is noticed in
    // the frame that reaches it.
    if (tabela) tabela->passo(world);
}

void ControlTimes::draw(const World& world, DrawList& out) const {
    if (!pre_jogo_) return;
    const Career& c = career(world);
    const int idioma = context(world).settings.idioma;
    const ClubRecords* records = clubes_se_existem(world);
    const Vec2 v = world.view_pos();
    const Valores& val = c.valores;
    // Positions on the sheet are relative to the view, so every text is shifted by the view's
    // position.
    auto texto = [&](std::string s, TextStyle st, Vec2 at) { out.text(std::move(s), st, v + at); };

    TextStyle titulo = estilo(Font::panel, 34, kBlack, Align::left);
    texto(std::to_string(val.divisao) + std::string(kLiga.in(idioma)), titulo, {142, 48});

    const TextStyle rotulo = estilo(Font::notice, 22, kBlack, Align::left);
    // Two columns with the same labels: the player's club at 100, the opponent at 252.
    for (double x : {100.0, 252.0}) {
        texto(std::string(kAtaque.in(idioma)), rotulo, {x, 335});
        texto(std::string(kDefesa.in(idioma)), rotulo, {x, 360});
    }
    const TextStyle vermelho = estilo(Font::notice, 22, kVermelho, Align::left);
    const TextStyle azul = estilo(Font::notice, 22, kAzul, Align::left);
    // May be null; the sheet then shows 0 for both strengths and an empty name.
    const Clube* adversario = clube_do_numero(world, val.time);
    texto(number_to_text(val.ataque), vermelho, {190, 335});
    texto(number_to_text(val.defesa), azul, {200, 360});
    texto(adversario ? number_to_text(adversario->ataque) : "0", vermelho, {342, 335});
    texto(adversario ? number_to_text(adversario->defesa) : "0", azul, {348, 360});

    // Each name centred on its plate; a long one shrinks to stay inside it.
    auto na_placa = [&](const std::string& s, TextStyle st, Colour cor, const Box& placa, double dy) {
        st.colour = cor;
        st.fit_width = placa.size().x - 2 * pictures::kMargemPlaca;
        texto(s, st, placa.middle() + Vec2{0, dy});
    };
    const TextStyle nome = estilo(Font::notice, 24, kAzul, Align::centre);
    na_placa(val.nome, nome, kAzul, pictures::kPlacaClube, 0);
    na_placa(adversario ? adversario->nome : std::string(), nome, kVermelho, pictures::kPlacaAdversario, 0);

    const TextStyle jogo = estilo(Font::notice, 19, kBlack, Align::centre);
    // rodada clamps its argument, so without this limit round 18 would be listed again after the
    // last match.
    if (records && c.tabela.cont < 18) {
        const RodadaLiga& r = rodada(c.tabela.cont + 1);
        for (int i = 0; i < 4; ++i) {
            const double dy = pictures::kEntreJogos * i;
            const auto& j = r.jogos[static_cast<std::size_t>(i)];
            na_placa(records->time(j.primeiro).nome, jogo, kBlack, pictures::kJogoCasa, dy);
            na_placa(records->time(j.segundo).nome, jogo, kBlack, pictures::kJogoFora, dy);
        }
    }
    TextStyle semana = estilo(Font::notice, 22, kBlack, Align::centre);
    texto(std::string(kSemana.in(idioma)) + std::to_string(c.tabela.cont2), semana, {240, 108});
}

}  // namespace hfc
