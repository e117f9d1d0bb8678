// The season end: prizes, title, letters, the loan, and the season change that follows in the same press.
#include "season/season_end.h"

#include <array>
#include <cmath>

#include "season/bank.h"
#include "season/club_records.h"
#include "season/league_fixtures.h"
#include "season/league_table.h"
#include "story/letters.h"
#include "gamestate/context.h"
#include "ui/label.h"
#include "ui/number_text.h"
#include "art/paint/fonts.h"
#include "art/season/season_art.h"

namespace hfc {

namespace {

// Ends the league season on one press and draws the panel that announces the outcome. Both paths
// read the place from LeagueTable: draw turns it into verdict, place word and prize, while the
// press books that prize through encerrar_temporada and passes the resulting flags to
// mudar_temporada. The sum comes from premio_temporada either way, so shown and paid amounts agree
// while place and division stay the same. Booking has to precede the season change, because title
// and prize depend on the division the career holds at that moment.
constexpr Colour kAzul = 0x1f64aa;  // rgb(31, 100, 170)

constexpr std::array<Tri, 10> kLugares = {{
    {"First", "Primeiro", "Primero"},
    {"Second", "Segundo", "Segundo"},
    {"Third", "Terceiro", "Tercera"},
    {"Fourth", "Quarto", "Cuarto"},
    {"Fifth", "Quinto", "Quinto"},
    {"Sixth", "Sexto", "Sexto"},
    {"Seventh", "Setimo", "Séptimo"},
    {"eighth", "Oitavo", "Octavo"},
    {"ninth", "Nono", "Nono"},
    {"tenth", "Decimo", "Decimo"},
}};

// Clamps before the cast, so -3 gives 0 and 12 gives 9; a negative place cast directly would
// become a huge index.
std::size_t indice_lugar(int pos) { return static_cast<std::size_t>(pos < 0 ? 0 : pos > 9 ? 9 : pos); }

}  // namespace

PremioTemporada premio_temporada(int pos, int divisao) {
    static constexpr std::array<double, 10> kDinheiro = {1000000, 800000, 600000, 400000, 200000,
                                                         100000,  50000,  5000,   2000,   0};
    static constexpr std::array<double, 10> kTorcida = {7000, 5000, 3000, 2000, 1000, 800, 0, 0, 0, 0};
    // Also keeps a division of 0 away from the divides below; the prize is then zero money and
    // zero fans.
    if (divisao < 1 || divisao > 4) return {};
    const std::size_t i = indice_lugar(pos);
    PremioTemporada p;
    // Places 0 to 6 have their money divided by the division, places 7 to 9 get a flat sum. Place
    // 5 in division 3 earns 100000 / 3 = 33333.33 and floor(800 / 3) = 266 fans; place 7 earns
    // 5000 in all four divisions.
    p.dinheiro = i <= 6 ? kDinheiro[i] / divisao : kDinheiro[i];
    p.torcida = std::floor(kTorcida[i] / divisao);
    return p;
}

Tri veredito1(int pos) {
    switch (indice_lugar(pos)) {
        case 0:
            return {"you won", "Voce ganhou", "Te has ganado"};
        case 1:
            return {"you climbed", "Voce subiu", "Usted pasó"};
        case 8:
        case 9:
            return {"You were", "Voce foi", "Usted fue"};
        default:
            return {"You did not", "Voce nao subiu", "Usted no pasó"};
    }
}

// Finishes the sentence veredito1 starts, so the two switches have to change together: place 5
// reads "You did not", then "rise Tier".
Tri veredito2(int pos) {
    switch (indice_lugar(pos)) {
        case 0:
            return {"the League", "a Liga", "la Liga."};
        case 1:
            return {"Tier", "de divisao", "de división"};
        case 8:
            return {"demoted", "rebaixado", "degradado"};
        case 9:
            return {"demoted.", "rebaixado", "degradado"};
        default:
            return {"rise Tier", "de divisao", "de división"};
    }
}

Tri lugar_texto(int pos) { return kLugares[indice_lugar(pos)]; }

FimTemporada encerrar_temporada(Career& career, int pos) {
    Valores& v = career.valores;
    // A copy, so letter, title and prize use one division whatever the calls below do to the
    // career.
    const int divisao = v.divisao;
    // The letter of the first season ended in this division keeps that season's place.
    desbloquear_fim_de_temporada(career, divisao, pos);
    career.tabela.cont2 = 20;
    career.eliminatoria.eu = 0;
    career.eliminatoria.voce = 0;
    career.eliminatoria.copa = 1;
    v.temporada += 1;
    v.ganhou = false;
    v.caiu = false;
    v.calendario = 1;
    if (pos == 0 && divisao >= 1 && divisao <= 4) career.trofeus.liga[static_cast<std::size_t>(divisao - 1)] = true;
    FimTemporada fim;
    // The flags follow the place alone: first place in division 1 still sets subir.
    fim.subir = pos == 0 || pos == 1;
    fim.cair = pos == 8 || pos == 9;
    const PremioTemporada premio = premio_temporada(pos, divisao);
    v.Money += premio.dinheiro;
    v.torcida += premio.torcida;
    // Comes after the prize is added, so the prize money can go towards the loan.
    if (v.dinheiro_emprestado > 0) pagar_tudo(v);
    return fim;
}

FinalLiga::FinalLiga() {
    picture = &pictures::season_end_panel();
    depth = -500;
}

void FinalLiga::on_press_anywhere(World& world, int touch, Vec2) {
    // A second run would advance the season and pay the prize again, so a panel already destroyed
    // ignores further presses.
    if (touch != 0 || !alive()) return;
    Context& ctx = context(world);
    Career& c = ctx.slot->career;
    LeagueTable* tabela = world.first<LeagueTable>();
    const int lugar = tabela ? tabela->lugar : 0;
    const FimTemporada fim = encerrar_temporada(c, lugar);
    ClubRecords& records = clubes(world);
    records.reset = true;
    records.pedir_sorteio_copa();
    if (tabela) {
        tabela->parada = true;
        tabela->subir = fim.subir;
        tabela->cair = fim.cair;
    }
    // The season change runs at once, so that the save asked for here holds the new season whatever order the
    // frame's updates take.
    mudar_temporada(c, records, fim.subir, fim.cair);
    ctx.slot->salvar = true;
    world.destroy(*this);
}

void FinalLiga::draw(const World& world, DrawList& out) const {
    const LeagueTable* tabela = world.first<LeagueTable>();
    const int lugar = tabela ? tabela->lugar : 0;
    // A fall is not celebrated: the panel's quiet frame.
    out.picture(*picture, lugar >= 8 ? 1 : 0, pos);
    const int idioma = context(world).settings.idioma;
    const Vec2 v = world.view_pos();
    TextStyle style = centred(Font::panel, 34);
    style.fit_width = 330;
    out.text(std::string(veredito1(lugar).in(idioma)), style, v + Vec2{300, 110});
    out.text(std::string(veredito2(lugar).in(idioma)), style, v + Vec2{300, 165});
    TextStyle azul = style;
    azul.colour = kAzul;
    azul.size = 40;
    out.text(std::string(lugar_texto(lugar).in(idioma)), azul, v + Vec2{300, 280});
    const PremioTemporada premio = premio_temporada(lugar, career(world).valores.divisao);
    TextStyle dinheiro = centred(Font::button, 40);
    out.text(floor_text(premio.dinheiro) + "$", dinheiro, v + Vec2{300, 379});
}

bool season_end_open(const World& world) { return world.exists<FinalLiga>(); }

}  // namespace hfc
