// The post-match panel's lines and its click.
#include "season/post_match_panel.h"

#include <cmath>

#include "season/cup_screens.h"
#include "gamestate/context.h"
#include "ui/label.h"
#include "ui/number_text.h"
#include "art/paint/fonts.h"
#include "art/season/season_art.h"

namespace hfc {

namespace {

constexpr Tri kContinuar{"Click to continue...", "Click para continuar...", "Click para continuar..."};
constexpr Tri kTorcida{"Fans: ", "Torcedores: ", "Aficionados: "};
constexpr Tri kBilheteria{"Money fans: ", "Bilheteria: ", "Taquilla: "};
constexpr Tri kSemEstadio{"Need a stadium", "Precisa de estadio", "Necesita estadio"};
constexpr Tri kDinheiroLiga{"Money match: ", "Dinheiro: ", "Dinero: "};
// The English cup label is empty, so that row shows the amount alone.
constexpr Tri kDinheiroCopa{"", "Dinheiro: ", "Dinero: "};

Tri palavra(bool copa, Resultado r) {
    switch (r) {
        case Resultado::vitoria:
            return copa ? Tri{"Win", "Ganhou", "Vitoria"} : Tri{"Win", "Vitoria", "Vitoria"};
        case Resultado::derrota:
            return {"Lose", "Perdeu", "Derrota"};
        case Resultado::empate:
            // A draw leaves the switch for the return below, which also gives the function a
            // result on every path.
            break;
    }
    return {"Draw", "Empatou", "Empatado"};
}

// To the cent, so that 450 fans at 1.1 read 495 and not the product's floating-point tail.
double centavos(double x) { return std::round(x * 100) / 100; }

}  // namespace

Resultado resultado(int gols, int gols_contra) {
    return gols > gols_contra ? Resultado::vitoria : gols < gols_contra ? Resultado::derrota : Resultado::empate;
}

double dinheiro_da_partida(bool copa, Resultado r, int divisao, int nivel) {
    // A defeat earns nothing in league or cup, so below this line the result is a win or a draw.
    if (r == Resultado::derrota) return 0;
    const bool vitoria = r == Resultado::vitoria;
    // The cup pays by level: at level 3 a win gives 30000 and a draw 15000. A level outside 1 .. 6
    // gives 0.
    if (copa) return nivel >= 1 && nivel <= 6 ? (vitoria ? 10000.0 : 5000.0) * nivel : 0;
    static constexpr double kVitoria[4] = {22000, 16000, 10000, 5000};
    static constexpr double kEmpate[4] = {11000, 8000, 5000, 2500};
    // Guards the index into both arrays. In division 2 a win gives 16000 and a draw half of that,
    // 8000.
    if (divisao < 1 || divisao > 4) return 0;
    return vitoria ? kVitoria[divisao - 1] : kEmpate[divisao - 1];
}

FinalJogo::FinalJogo(FimDePartida fim) : fim_(std::move(fim)) {
    picture = &pictures::post_match_panel();
    clickable = true;
    depth = -600;
}

void FinalJogo::on_release(World& world, int touch, Vec2) {
    // A panel already destroyed must not answer another release, or the same match would move the
    // calendar on twice.
    if (touch != 0 || !alive()) return;
    Context& ctx = context(world);
    Career& c = ctx.slot->career;
    // Reset before the callback, so ao_continuar finds 0 goals and the calendar already on the
    // next date.
    c.valores.gol = 0;
    c.valores.calendario += 1;
    ctx.slot->salvar = true;
    // Counts down one round per match and stops at 0.
    if (c.status.rodadas_falta > 0) c.status.rodadas_falta -= 1;
    if (fim_.ao_continuar) fim_.ao_continuar(world);
    // Comes after the callback, so a cup level changed there decides which cup screen opens.
    go_to(world, fim_.copa ? sala_chave(c.valores.copa) : Room::classificacao);
    // Last, because the lines above still use fim_, which belongs to this panel.
    world.destroy(*this);
}

void FinalJogo::draw(const World& world, DrawList& out) const {
    Instance::draw(world, out);
    const Valores& v = career(world).valores;
    const int idioma = context(world).settings.idioma;
    TextStyle linha = centred(Font::panel, 30);
    linha.fit_width = pictures::kLarguraLinhaFinal;  // the three rows with an icon
    auto escrever = [&](const std::string& s, double dy) { out.text(s, linha, pos + Vec2{0, dy}, 0.8); };
    // Without capacity there is no stadium, and both the gate money and the fans rows show the
    // notice in place of a figure.
    const bool estadio = v.capacidade > 0;
    const std::string sem = std::string(kSemEstadio.in(idioma));
    escrever(
        std::string(kBilheteria.in(idioma)) + (estadio ? money_text(centavos(v.torcida * fim_.precoingresso)) : sem),
        -125);
    escrever(std::string(kTorcida.in(idioma)) + (estadio ? number_to_text(v.torcida) : sem), -45);
    // Worked out afresh on each draw from the goals in the career, which is why they are cleared
    // only on release.
    const Resultado r = resultado(v.gol, fim_.gol_adversario);
    // After a defeat the money row is left out and its place stays empty.
    if (r != Resultado::derrota) {
        const Tri rotulo = fim_.copa ? kDinheiroCopa : kDinheiroLiga;
        escrever(std::string(rotulo.in(idioma)) + money_text(dinheiro_da_partida(fim_.copa, r, v.divisao, v.copa)), 32);
    }
    TextStyle palavra_estilo = centred(Font::button, 44, kBlack);
    out.text(std::string(palavra(fim_.copa, r).in(idioma)), palavra_estilo, pos + Vec2{0, 118});
    // The closing line has no icon beside it and gets its own width.
    linha.fit_width = 360;
    escrever(std::string(kContinuar.in(idioma)), 206);
}

FinalJogo& create_post_match_panel(World& world, FimDePartida fim) {
    // Placed relative to the view, so it appears at the same spot of the screen wherever the view
    // stands.
    return world.create<FinalJogo>(world.view_pos() + Vec2{500, 303}, std::move(fim));
}

bool post_match_panel_open(const World& world) { return world.exists<FinalJogo>(); }

}  // namespace hfc
