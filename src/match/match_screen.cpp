// The match screens' layout and their two displays: the scoreboard and the commentary panel.
#include "match/match_screen.h"

#include <string>

#include "match/clock.h"
#include "match/stance.h"
#include "gamestate/context.h"
#include "ui/decor.h"
#include "ui/label.h"
#include "ui/number_text.h"
#include "art/match/match_art.h"

namespace hfc {

namespace {

// Places on the screen, in view units.
constexpr Vec2 kLugarRelogio{490, 58};
constexpr Vec2 kGolTime{345, 60};  // centres of the two score digits
constexpr Vec2 kGolAdversario{627, 60};
// The names start inside their plates' left ends, centred on the plates' height, and shrink to end as far inside.
constexpr Vec2 kNomeTime{pictures::kPlacaNomeTime.min.x + pictures::kRecuoNome, pictures::kPlacaNomeTime.middle().y};
constexpr Vec2 kNomeAdversario{pictures::kPlacaNomeAdversario.min.x + pictures::kRecuoNome,
                               pictures::kPlacaNomeAdversario.middle().y};
constexpr Vec2 kTelaLances{88, 170};  // the commentary panel's anchor: row 1's stamp
constexpr double kEntreLinhas = 55;
constexpr double kLarguraMinuto = 48;  // room for a two-digit stamp
constexpr double kTextoDepoisDoMinuto = 90;
constexpr double kIconeDepoisDoMinuto = 790;
constexpr double kLinhaPosturas = 496;
constexpr double kPosturasX[3] = {280, 500, 720};

// The scoreboard: both sides' goals and names.
class CtrlGol : public Instance {
  public:
    CtrlGol() { depth = -10; }
    void draw(const World& world, DrawList& out) const override {
        const Cronometro* relogio = world.first<Cronometro>();
        if (!relogio) return;
        const Vec2 v = world.view_pos();
        out.text(number_to_text(career(world).valores.gol), centred(Font::digits, 54, kCorTime), v + kGolTime);
        out.text(number_to_text(relogio->gol_adversario), centred(Font::digits, 54, kCorAdversario),
                 v + kGolAdversario);
        TextStyle nome = centred(Font::notice, 32, kCorTime);
        nome.align = Align::left;
        nome.fit_width = pictures::kPlacaNomeTime.size().x - 2 * pictures::kRecuoNome;
        out.text(career(world).valores.nome, nome, v + kNomeTime);
        nome.colour = kCorAdversario;
        nome.fit_width = pictures::kPlacaNomeAdversario.size().x - 2 * pictures::kRecuoNome;
        out.text(relogio->adversario, nome, v + kNomeAdversario);
    }
};

// Tela_lances: the five commentary rows hang from it.
class TelaLances : public Instance {
  public:
    TelaLances() { depth = -10; }
    void draw(const World& world, DrawList& out) const override {
        const Cronometro* relogio = world.first<Cronometro>();
        if (!relogio) return;
        TextStyle minuto = centred(Font::digits, 26);
        minuto.align = Align::right;  // the minutes line up on their last digit
        TextStyle texto = centred(Font::sentence, 25);
        texto.align = Align::left;
        texto.fit_width = kIconeDepoisDoMinuto - kTextoDepoisDoMinuto - 40;
        for (int i = 1; i <= kLinhasPainel; ++i) {
            const LinhaPainel& l = relogio->linha(i);
            const Vec2 at = pos + Vec2{0, kEntreLinhas * (i - 1)};
            const bool claro = !l.texto.empty() && l.cor != kWhite;
            out.picture(pictures::commentary_row(), claro ? 1 : 0, at, {1, 1}, 0, l.texto.empty() ? 0.55 : 1);
            if (l.minuto) out.text(number_to_text(*l.minuto), minuto, at + Vec2{kLarguraMinuto, 0});
            if (!l.texto.empty()) {
                texto.colour = l.cor;
                out.text(l.texto, texto, at + Vec2{kTextoDepoisDoMinuto, 0});
            }
            if (l.gol) out.picture(pictures::goal_icon(), 0, at + Vec2{kIconeDepoisDoMinuto, 0});
        }
    }
};

void montar(World& world, bool copa) {
    Context& ctx = context(world);
    world.create<Decor>({0, 0}, pictures::match_backdrop());
    // Back from a scene the clock is still running: one clock a match.
    if (!world.exists<Cronometro>()) world.create<Cronometro>(kLugarRelogio, copa);
    world.create<CtrlGol>({0, 0});
    world.create<TelaLances>(kTelaLances);
    for (int i = 0; i < 3; ++i)
        world.create<BotaoPostura>({kPosturasX[i], kLinhaPosturas}, ctx.settings, static_cast<Postura>(i));
}

}  // namespace

void build_jogo(World& world) {
    world.release_textures();
    montar(world, false);
}

void build_jogoCOPA(World& world) { montar(world, true); }

}  // namespace hfc
