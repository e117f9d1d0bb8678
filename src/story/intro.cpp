// The intro's two reveals share the next panel and nothing else: a click neither restarts nor postpones the timed
// chain, which shows whatever panel is next when it fires, with that panel's dwell.
#include "story/intro.h"

#include "story/intro_arrow.h"
#include "story/intro_text.h"
#include "story/story_type.h"
#include "gamestate/context.h"
#include "art/story/story_art.h"

namespace hfc {

namespace {

constexpr int segundos(double s) { return static_cast<int>(s * kFrameRate); }

// How long the timed chain rests after it has shown panel n, at n - 1 (panel 1 is shown from the start).
constexpr std::array<double, 6> kPausa{0, 2, 2, 5, 5, 2};

}  // namespace

Historia::Historia() { depth = 100; }

void Historia::on_create(World&) { set_timer(kTimerProximo, segundos(5)); }

void Historia::revelar(World& world) {
    quadro[static_cast<std::size_t>(cont - 1)] = true;
    if (cont == kQuadrosIntro) world.create<BotaoAvancar>(world.view_pos() + kPosicaoAvancar);
    cont += 1;
}

void Historia::on_timer(World& world, int timer) {
    switch (timer) {
        case kTimerClique:
            parar2 = false;
            break;
        case kTimerProximo:
            if (parar || cont >= kFimDosQuadros) break;  // the chain ends once every panel is shown
            {
                const int revelado = cont;
                revelar(world);
                parar = true;
                armar_timer_ = kTimerPausa;
                armar_quadros_ = segundos(kPausa[static_cast<std::size_t>(revelado - 1)]);
            }
            break;
        case kTimerPausa:
            parar = false;
            armar_timer_ = kTimerProximo;
            armar_quadros_ = segundos(0.5);
            break;
        default:
            break;
    }
}

void Historia::on_update(World&) {
    if (armar_timer_ < 0) return;
    set_timer(armar_timer_, armar_quadros_);
    armar_timer_ = -1;
}

void Historia::on_release_anywhere(World& world, int touch, Vec2) {
    if (touch != 0 || parar2 || cont >= kFimDosQuadros) return;
    revelar(world);
    parar2 = true;
    set_timer(kTimerClique, segundos(0.25));
}

void Historia::draw(const World& world, DrawList& out) const {
    const Vec2 vista = world.view_pos();
    const int idioma = context(world).settings.idioma;
    const std::string& nome = career(world).valores.nome;
    // Illustrations first, then the boxes over them (panel 2's box also spans panel 3), then the words.
    for (int n = 1; n <= kQuadrosIntro; ++n) {
        if (!quadro[static_cast<std::size_t>(n - 1)]) continue;
        out.picture(pictures::intro_panel(n), 0,
                    vista + pictures::kIntroPanels[static_cast<std::size_t>(n - 1)].frame.min);
    }
    for (int n = 1; n <= kQuadrosIntro; ++n) {
        const auto& q = pictures::kIntroPanels[static_cast<std::size_t>(n - 1)];
        if (!quadro[static_cast<std::size_t>(n - 1)] || q.caption.min == q.caption.max) continue;
        out.picture(pictures::intro_caption(n), 0, vista + q.caption.min);
    }
    for (int n = 1; n <= kQuadrosIntro; ++n) {
        if (!quadro[static_cast<std::size_t>(n - 1)]) continue;
        const auto& q = pictures::kIntroPanels[static_cast<std::size_t>(n - 1)];
        const std::string texto = textoIntro(n, idioma, nome);
        out.text(texto, estilo_historia(kBlack, q.wrap), vista + q.text);
        out.text(texto, estilo_historia(kWhite, q.wrap), vista + q.text - Vec2{1, 1});
    }
}

}  // namespace hfc
