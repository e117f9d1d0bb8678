// The shot scene's set-up, its camera and arrows, the pre-play phase and the automatic-play switch.
#include "match/shot/shot_scene.h"

#include <algorithm>
#include <cmath>

#include "match/banner.h"
#include "match/clock.h"
#include "match/player_layers.h"
#include "gamestate/context.h"
#include "ui/decor.h"
#include "ui/label.h"
#include "ui/tri.h"
#include "art/match/pitch_art.h"
#include "art/paint/fonts.h"
#include "art/scenes/scene_art.h"

namespace hfc {

namespace {

constexpr Vec2 kVista{kVistaLargura, kVistaAltura};
constexpr Vec2 kBordaVista{500, 280};  // the camera keeps its target this far inside the view
// The box for the camera's target. Half of the 1000 by 560 view is 500 by 280, so a target at the
// minimum puts the view's top-left corner at (0, 0) and one at the maximum puts it at (816, 204).
// A new view size means changing these bounds and kBordaVista together.
constexpr double kAlvoXMin = 500, kAlvoXMax = 1316, kAlvoYMin = 280, kAlvoYMax = 484;
constexpr Vec2 kGoleiroTime{263, 345};
constexpr Vec2 kGoleiroAdversario{1575, 345};
constexpr Vec2 kLugarAuto{955, 490};
constexpr Vec2 kDesenhoAuto{955, 511};
constexpr Tri kRotuloAuto{"Kick\nAuto.", "Chute\nAuto.", "Tiro\nAuto."};

constexpr ZonaInicial kZonaCima{1123, 1396, 152, 232};
constexpr ZonaInicial kZonaMeio{1152, 1385, 283, 467};
constexpr ZonaInicial kZonaBaixo{1229, 1565, 512, 611};

// The six defenders and midfielders: where each stands and whose attributes he takes.
struct LugarInicial {
    ZonaInicial zona;
    LugarNoElenco lugar;
};
// Read with slot - 1, so the entries must stay in slot order: slots 1 to 3 take the Def attributes
// 2, 1 and 0, slots 4 to 6 the Meio ones in the same order.
constexpr LugarInicial kLugares[6] = {
    {{443, 700, 150, 223}, {&ControleHabilidades::Def, 2}},   {{400, 680, 260, 463}, {&ControleHabilidades::Def, 1}},
    {{280, 576, 512, 611}, {&ControleHabilidades::Def, 0}},   {{730, 1088, 150, 260}, {&ControleHabilidades::Meio, 2}},
    {{826, 1098, 309, 473}, {&ControleHabilidades::Meio, 1}}, {{629, 1188, 518, 611}, {&ControleHabilidades::Meio, 0}},
};
// Read with slot - 7. The attributes go with the slot and not with the zone, so a forward keeps
// his numbers wherever the formation draw puts him.
constexpr LugarNoElenco kLugarAtacante[3] = {
    {&ControleHabilidades::Ata, 1}, {&ControleHabilidades::Ata, 0}, {&ControleHabilidades::Ata, 2}};

// Opponent k marks slot kMarca[k]; offsets: left x, right x, upper y, lower y (inclusive bounds).
struct Marcacao {
    int slot;
    int esq0, esq1, dir0, dir1, cima0, cima1, baixo0, baixo1;
};
// Slots 1 to 9 appear once each, so every own outfielder gets one marker. No range contains 0,
// which keeps a marker from starting on top of his man: the smallest offsets are 30 across and 5
// along y.
constexpr Marcacao kMarcacao[9] = {
    {1, -50, -40, 40, 80, -15, -10, 30, 80}, {2, -80, -40, 40, 80, -80, -30, 30, 80},
    {3, -60, -40, 40, 80, -80, -30, 10, 20}, {6, -70, -40, 40, 80, -80, -30, 10, 20},
    {4, -80, -40, 40, 80, -15, -5, 20, 70},  {5, -80, -40, 40, 80, -80, -30, 30, 80},
    {8, -80, -40, 30, 40, -30, -20, 10, 50}, {7, -80, -40, 40, 60, -50, -30, 10, 50},
    {9, -50, -35, 35, 40, -50, -30, 10, 20},
};

// The opponents' run speed, px per frame, in divisions 1 to 4.
constexpr VelocidadePorDivisao kVelocidadeAdversario{{{0.8, 1.1}, {0.6, 0.8}, {0.3, 0.5}, {0.2, 0.3}}};

// The label is black whether the switch is on or off: it stands on the switch's own light plate, which keeps it
// readable on the grass.
TextStyle estilo_rotulo() {
    TextStyle estilo = centred(Font::card, 15, kBlack);
    estilo.fit_width = 50;
    estilo.fit_height = 44;
    return estilo;
}

}  // namespace

// ---- camera ----

void CtrlViewPartida::mover(Vec2 para) {
    // Each axis is clamped on its own: (1400, 200) becomes (1316, 280).
    pos = {std::clamp(para.x, kAlvoXMin, kAlvoXMax), std::clamp(para.y, kAlvoYMin, kAlvoYMax)};
}

SetaView::SetaView(SetaDirecao d) : direcao(d) {
    picture = d == SetaDirecao::centro ? &pictures::centro_camera() : &pictures::seta_camera();
    clickable = true;
    // The ball and the goals use minus a y as their depth and the smaller depth is drawn in front,
    // so this value puts the arrows over them.
    depth = -2300;
}

void SetaView::on_update(World& world) {
    const Bola* bola = world.first<Bola>();
    // Indexed by the enum's value, so the order must stay right, left, up, down, centre. The row
    // stands at the view's top, or near its bottom while the ball is below y 380.
    const double xs[] = {900, 100, 200, 800, 500};
    const double y = bola && bola->pos.y > 380 ? 520 : 40;
    pos = world.view_pos() + Vec2{xs[static_cast<int>(direcao)], y};
    CtrlViewPartida* alvo = world.first<CtrlViewPartida>();
    // This runs every frame while the first touch is held on the arrow, so holding it scrolls the
    // target 6 px a frame across or 5 along y until mover's bounds stop it. The centre arrow does
    // nothing here: it acts on release.
    if (!alvo || !world.touch(0).down || !contains(shape(), world.touch_pos(0))) return;
    switch (direcao) {
        case SetaDirecao::direita:
            alvo->mover(alvo->pos + Vec2{6, 0});
            break;
        case SetaDirecao::esquerda:
            alvo->mover(alvo->pos - Vec2{6, 0});
            break;
        case SetaDirecao::cima:
            alvo->mover(alvo->pos - Vec2{0, 5});
            break;
        case SetaDirecao::baixo:
            alvo->mover(alvo->pos + Vec2{0, 5});
            break;
        case SetaDirecao::centro:
            break;
    }
}

// Only the centre arrow answers a release. The target still passes through mover, so with a ball
// near the pitch's edge the view stops at its bounds and the ball is off centre.
void SetaView::on_release(World& world, int touch, Vec2) {
    if (touch != 0 || direcao != SetaDirecao::centro) return;
    CtrlViewPartida* alvo = world.first<CtrlViewPartida>();
    const Bola* bola = world.first<Bola>();
    if (alvo && bola) alvo->mover(bola->pos);
}

void SetaView::draw(const World& world, DrawList& out) const {
    const Bola* bola = world.first<Bola>();
    const bool baixo = bola && bola->pos.y > 380;
    Vec2 escala{1, 1};
    double rot = 0;
    // One arrow picture serves four directions: unturned for right, mirrored for left, rotated by
    // 90 for up and 270 for down.
    switch (direcao) {
        case SetaDirecao::direita:
            escala = {1, baixo ? -1.0 : 1.0};
            break;
        case SetaDirecao::esquerda:
            escala = {-1, 1};
            break;
        case SetaDirecao::cima:
            rot = 90;
            break;
        case SetaDirecao::baixo:
            rot = 270;
            break;
        case SetaDirecao::centro:
            break;
    }
    out.picture(*picture, 0, pos, escala, rot, 0.9);
}

// Waits for the inherited play flag, then does its work once, because it destroys itself at the
// end. Following the ball replaces the follow that build_partida put on the camera target, so the
// target no longer steers the view.
void BotaoPlayPartida::on_update(World& world) {
    if (!play) return;
    for (SetaView* s : world.all<SetaView>()) world.destroy(*s);
    if (SombraJogad* g = world.first<SombraJogad>()) world.destroy(*g);
    if (const Bola* bola = world.first<Bola>()) world.follow(bola->handle(), kBordaVista);
    world.destroy(*this);
}

BotaoChuteAutomatico::BotaoChuteAutomatico() {
    picture = &pictures::botao_chute_auto();
    depth = -2300;
    visible = false;
}

void BotaoChuteAutomatico::on_update(World& world) {
    const Bola* bola = world.first<Bola>();
    // A latch: nothing here clears desenhar, so once shown the switch stays, even after the picker
    // that brought it up has gone. Clickable changes together with visible, so a hidden switch
    // takes no press.
    if ((bola && bola->primeiro_chute) || world.exists<Seletor>()) desenhar = true;
    visible = desenhar;
    clickable = desenhar;
    pos = world.view_pos() + kLugarAuto;
}

void BotaoChuteAutomatico::on_release(World& world, int touch, Vec2) {
    if (touch != 0) return;
    const Bola* bola = world.first<Bola>();
    // Turning the switch on needs a first kick or an open picker at the moment of release; turning
    // it off needs neither. Being drawn is therefore not enough to switch it on.
    const bool pode = (bola && bola->primeiro_chute) || world.exists<Seletor>();
    if (!chute_automatico && pode) {
        chute_automatico = apertado = true;
    } else if (chute_automatico) {
        chute_automatico = apertado = false;
    }
}

Shape BotaoChuteAutomatico::shape() const {
    // The offset comes to (0, 21), the same step that draw gets by using kDesenhoAuto. Moving the
    // plate through the two constants keeps the press area under it.
    return placed(picture->shape, Placement{pos + (kDesenhoAuto - kLugarAuto)});
}

void BotaoChuteAutomatico::draw(const World& world, DrawList& out) const {
    std::string rotulo(kRotuloAuto.in(idioma_de(world)));
    // Both plate frames and the label are announced even while the switch is hidden, so this must
    // stay before the desenhar test. It also comes before the label is moved into out.text.
    if (world.names_ahead()) {
        for (int quadro : {0, 1}) out.ahead(*picture, quadro);
        out.ahead(rotulo, estilo_rotulo());
    }
    if (!desenhar) return;
    const Vec2 v = world.view_pos();
    out.picture(*picture, chute_automatico ? 1 : 0, v + kDesenhoAuto);
    out.text(std::move(rotulo), estilo_rotulo(), v + kDesenhoAuto + Vec2{0, -2});
}

// ---- set-up ----

void build_partida(World& world) {
    // The room's geometry is set before anything is created. Then the order follows need: own
    // outfielders first, since the opponents are placed from their casa and the ball stores their
    // handles, and the camera last, since it starts from the ball.
    world.release_textures();
    RoomGeometry g;
    g.size = campo::kPartida;
    g.view_size = kVista;
    world.set_geometry(g);
    Random& dado = world.random();
    const Career& c = career(world);
    const ControleHabilidades& hab = c.habilidades;

    world.create<Decor>({0, 0}, pictures::campo_partida(), kDepthFundo);
    world.create<Decor>({0, 0}, pictures::arquibancada_partida(), kDepthArquibancada);
    world.create<Decor>({0, 0}, pictures::arquibancada_partida_perto(), kDepthArquibancada);
    criar_camadas_dos_jogadores(world);
    const BocaLateral lado_adversario(campo::kGolAdversario), lado_time(campo::kGolTime);
    auto& gol_dir = world.create<GolDesenho>(lado_adversario.poste_cima(), pictures::gol_partida(), false);
    auto& gol_esq = world.create<GolDesenho>(lado_time.poste_cima(), pictures::gol_partida(), true);
    // Both goal drawings share one depth, minus the y halfway between the opponents' posts. The
    // ball gets the same number below, to place itself against the goal frame after a goal.
    const int prof_gol = -static_cast<int>((campo::kGolAdversario.y_cima + campo::kGolAdversario.y_baixo) / 2);
    gol_dir.depth = gol_esq.depth = prof_gol;
    world.create<Posicionamento>({0, 0});

    // The forwards' formation.
    const int prob = dado.whole(1, 3);
    Vec2 zonas[3];
    const Vec2 cima = ponto_ao_acaso(dado, kZonaCima), meio = ponto_ao_acaso(dado, kZonaMeio),
               baixo = ponto_ao_acaso(dado, kZonaBaixo);
    int finalizador = 7;
    // zonas[i] belongs to slot 7 + i, and finalizador must name the slot that received meio. With
    // prob 3, meio goes to zonas[2], so it is slot 9.
    if (prob == 1) zonas[0] = meio, zonas[1] = cima, zonas[2] = baixo, finalizador = 7;
    if (prob == 2) zonas[0] = cima, zonas[1] = meio, zonas[2] = baixo, finalizador = 8;
    if (prob == 3) zonas[0] = cima, zonas[1] = baixo, zonas[2] = meio, finalizador = 9;

    const Cronometro* relogio = world.first<Cronometro>();
    // Without a clock, or with a value outside 1 to 6, the carrier is drawn at random. Either way
    // he is a defender or midfielder, never a forward, and the loop below is sure to create the
    // ball.
    const int posicao_bola =
        relogio && relogio->posicao_bola >= 1 && relogio->posicao_bola <= 6 ? relogio->posicao_bola : dado.whole(1, 6);

    // Indexed by slot, so entry 0 stays null and must not be read.
    std::array<JogadorPartida*, 10> jogadores{};
    Bola* bola = nullptr;
    for (int slot = 1; slot <= 9; ++slot) {
        Vec2 inicio;
        const AtributosJogador* a;
        if (slot <= 6) {
            const LugarInicial& l = kLugares[slot - 1];
            inicio = ponto_ao_acaso(dado, l.zona);
            a = &l.lugar.em(hab);
        } else {
            inicio = zonas[slot - 7];
            a = &kLugarAtacante[slot - 7].em(hab);
        }
        auto& j = world.create<JogadorPartida>(inicio, slot, slot % pictures::kHomens);
        j.copiar(*a);
        // casa is more than a starting point: the marker's offsets are added to it, and the ball's
        // lost-at-rest rule measures a player's reach from it.
        j.casa = inicio;
        jogadores[static_cast<std::size_t>(slot)] = &j;
        if (slot == posicao_bola) bola = &world.create<Bola>(inicio + Vec2{10, 0});
    }
    auto& goleiro = world.create<GoleiroPartida>(kGoleiroTime, false, c.habilidades.Gol0.Vel);
    goleiro.casa = kGoleiroTime;
    for (int k = 0; k < 9; ++k) {
        const Marcacao& m = kMarcacao[k];
        // All four offsets are drawn first, then two even draws pick a side on each axis. For a
        // man at (500, 200) with esq -45, dir 60, cim -12 and bai 50, draws of 0 and 1 give (-45,
        // 50) and put the marker at (455, 250).
        const int esq = dado.whole(m.esq0, m.esq1), dir = dado.whole(m.dir0, m.dir1);
        const int cim = dado.whole(m.cima0, m.cima1), bai = dado.whole(m.baixo0, m.baixo1);
        const double dx = dado.whole(0, 1) == 0 ? esq : dir;
        const double dy = dado.whole(0, 1) == 0 ? cim : bai;
        const Vec2 inicio = jogadores[static_cast<std::size_t>(m.slot)]->casa + Vec2{dx, dy};
        auto& a = world.create<Adversario>(inicio, k % pictures::kHomens,
                                           velocidade_por_divisao(dado, c.valores.divisao, kVelocidadeAdversario));
        a.casa = inicio;
    }
    auto& par = world.create<GoleiroPartida>(kGoleiroAdversario, true, 1.0);
    par.casa = kGoleiroAdversario;

    if (bola) {
        // This needs all nine outfielders in place, which is why it waits until after the loop
        // that creates the ball.
        for (int s = 1; s <= 9; ++s)
            bola->id.at(static_cast<std::size_t>(s)) = jogadores[static_cast<std::size_t>(s)]->handle();
        bola->finalizador = finalizador;
        bola->profundidade_gol = prof_gol;
        bola->voo.xKick = bola->pos.x;
        bola->voo.yKick = bola->pos.y;
        // The target is clamped before the view is set from it, so the first frame already lies
        // within bounds. A ball at (310, 600) gives a target of (500, 484) and a view corner of
        // (0, 204).
        auto& alvo = world.create<CtrlViewPartida>(bola->pos);
        alvo.mover(alvo.pos);
        world.follow(alvo.handle(), kBordaVista);
        world.set_view_pos(alvo.pos - kBordaVista);
    }
    for (SetaDirecao d :
         {SetaDirecao::direita, SetaDirecao::esquerda, SetaDirecao::cima, SetaDirecao::baixo, SetaDirecao::centro})
        world.create<SetaView>({0, 0}, d);
    world.create<BotaoPlayPartida>({0, 0});
    // Its place here does not matter: on_update sets it from the view each frame, as the arrows do
    // with theirs.
    world.create<BotaoChuteAutomatico>({0, 0});
}

}  // namespace hfc
