// The corner scene's set-up, players, opponents, keeper and ball.
#include "scenes/corner/corner_scene.h"

#include <algorithm>
#include <cmath>

#include "match/player_layers.h"
#include "gamestate/context.h"
#include "ui/decor.h"
#include "art/match/pitch_art.h"
#include "art/scenes/scene_art.h"
#include "art/sounds/play_sound.h"
#include "art/sounds/sounds.h"

namespace hfc {

namespace {

using campo::kGolEscanteio;

// The timer that clears chutou sixty frames after a shot from the heading area, so that the player
// may shoot there again.
constexpr int kTimerSegundoChute = 0;
constexpr int kEsperaSegundoChute = 60;
constexpr double kPerto = 3;
constexpr Vec2 kGoleiroCasa{945, 310};

// The scale grows from 0.8 at y 0 to 1 at y 130 and stays there: y 65 gives 0.9.
double escala_do_y(double y) { return 0.8 + std::min(y / 650, 0.2); }

// Half the player's chute, with a draw only above 16: chute 12 gives 6, while 18.5 draws a whole
// number from 16 to 18 and gives 8, 8.5 or 9. Values over 20 count as 20, so the speed never
// passes 10.
double velocidade_do_chute(Random& dado, double chute) {
    if (chute > 16) return dado.whole(16, static_cast<int>(std::floor(std::min(chute, 20.0)))) / 2.0;
    return chute / 2;
}

// The corner's kicks and headers, for own players and opponents alike.
constexpr RitmoLance kChute{0.6}, kCabeca{0.4};

// The corner's goal rules: one whole goal, a miss from the first frame, posts and bar that always turn the ball, side
// nets that ring, the lower one stopping any ball and the upper one a scored ball that has not gone out, and a ball
// that goes out even after it has hit the goal.
constexpr RegrasLaterais kRegrasEscanteio{
    .linha = &kGolEscanteio,
    .linha_contra = nullptr,
    .banner = kBannerEscanteio,
    .topo = campo::kEscanteioTopo,
    .base = campo::kEscanteioBase,
    .toque = 50,
    .toque_no_limite = false,
    .cabeca = 30,
    .rumo_do_corte = {170, 190},
    .velocidade_do_corte = {3, 7},
    .impulso_do_corte = {3, 7},
    .corta_parada = true,
    .goleiro = 50,
    .espalmar = 70,
    .lado_baixo = {.so_com_gol = false, .so_antes_de_sair = false},
    .lado_cima = {.so_com_gol = true, .so_antes_de_sair = true},
    .som_nos_lados = true,
    .desarma = false,
    .gol_so_antes_de_sair = true,
    .sai_apos_colisao = true,
    .erra_so_apos_chute = false,
    .miss_fecha_o_gol = false,
    .sombra = 0.2,
};

}  // namespace

// A slanted box whose right side runs along the goal line and whose left side is the same line
// moved left by a fixed width. Only the difference of kCabeceioDireita and kCabeceioEsquerda
// counts, not where they lie.
Shape area_cabeceio() {
    const LinhaDeGol& l = kGolEscanteio;
    const double ya = campo::kCabeceioTopo, yb = campo::kCabeceioBase;
    const double recuo = campo::kCabeceioDireita - campo::kCabeceioEsquerda;
    return Shape{{Polygon{{{l.x_em(ya) - recuo, ya}, {l.x_em(ya), ya}, {l.x_em(yb), yb}, {l.x_em(yb) - recuo, yb}}}}};
}

// One of five points on the goal line, from top to bottom; k outside 1 to 5 takes the nearest end.
// For k = 3 y is 305, and x is read off the slanted line at that height.
Vec2 ponto_chute(int k) {
    constexpr double ys[] = {260, 282, 305, 328, 350};
    const double y = ys[std::clamp(k, 1, 5) - 1];
    return {kGolEscanteio.x_em(y), y};
}

// ---- own player ----

void JogadorEsc::on_update(World& world) {
    BolaEsc* bola = world.first<BolaEsc>();
    if (!bola) return;
    area_de_escolha = bola->chutar3;
    const Vec2 b = bola->pos;
    virar_para(*this, b);
    // Rewritten at each update, so the true that ao_escolher gives every player lasts only until
    // his next one; after that only the player the ball names plays it.
    movimentar = bola->proximo_j == handle();
    if (voltar_ou_planejar(b, bola->swipecorrer).correu) iniciar = false;
    if (movimentar) jogar_no_alcance(b, bola->voo.pouso(), bola->chute_feito(world));
    escolher_ao_toque(world, *bola, true);

    // Comes after the steps above, which may change the flags it is given, so the picture fits
    // what he does in this frame.
    figura_de_campo(*this, chutando, cabeceando, correr, kChute, kCabeca);
    escala_figura = escala_do_y(pos.y);
    profundidade_por_y();
}

// Re-arms the second shot: toques refuses one from the heading area while chutou is set.
void JogadorEsc::on_timer(World&, int timer) {
    if (timer == kTimerSegundoChute) chutou = false;
}

void JogadorEsc::draw(const World& world, DrawList& out) const {
    const BolaEsc* bola = world.first<BolaEsc>();
    // The ring marks the named player while he holds the ball, and goes once the ball's first kick
    // is made.
    const bool anel = dominado && bola && bola->proximo_j == handle() && bola->chutar3 && !bola->primeiro_chute;
    desenhar_em_campo(world, out, anel, true);  // the shadow over the body
}

void JogadorEsc::desenhar_circulo(const World&, DrawList& out) const {
    if (desenhar) desenhar_alcance(out, casa, range);
}

void JogadorEsc::desenhar_rotulos(const World& world, DrawList& out) const {
    if (!desenhar) return;
    const BolaEsc* bola = world.first<BolaEsc>();
    // The named player shows his full panel until he starts to run; the others show just a name,
    // and a player who has had the ball shows neither.
    if (iniciar && bola && bola->proximo_j == handle())
        desenhar_painel(world, out, nome, chute, habilidade);
    else if (!dominado)
        desenhar_nome(world, out, pos, nome);
}

// ---- opponent ----

void AdversarioEsc::on_update(World& world) {
    BolaEsc* bola = world.first<BolaEsc>();
    if (!bola) return;
    const Vec2 b = bola->pos;
    // He stands before the kick and once a banner ends play; no picker freezes him.
    if (banner_de_fim(world)) {
        ficar_virado(*this, b);
        // correr is passed to figura_de_campo below, so a run broken off by the banner must be
        // cleared here.
        correr = false;
    } else if (primeiro_chute) {
        perseguir(b, bola->proximo_a == handle());
    } else {
        ficar_virado(*this, b);
    }
    figura_de_campo(*this, chutando, cabeceando, correr, kChute, kCabeca);
    escala_figura = escala_do_y(pos.y);
    profundidade_por_y();
}

// ---- keeper ----

GoleiroParEsc::GoleiroParEsc() : GoleiroLateral(Shirt::opponent_keeper, 1, 180, 1) {}

// He walks only in two cases: home once a banner is up, or in answer to a shot from outside the
// heading area. During a jump he does not chase; the end of the guard animation clears pularCima
// and lets him move again.
void GoleiroParEsc::on_update(World& world) {
    BolaEsc* bola = world.first<BolaEsc>();
    if (!bola) return;
    if (world.exists<Banner>()) {
        // Within 3 units he counts as home and stands still, rather than stepping back and forth
        // over the spot.
        if (distance(pos, casa) > kPerto) passo_para(*this, casa, velocidade);
    } else if (bola->chutou_fora && !pularCima) {
        // With the ball at most 80 away he makes for where it will land, not for where it is now;
        // farther off he goes back to his place.
        if (gap(shape(), bola->shape()) <= 80)
            passo_para(*this, bola->voo.pouso(), velocidade);
        else
            passo_para(*this, casa, velocidade);
    }
    if (animar_guarda()) {
        pularCima = false;
        parado(Anim::keeper_guard, 0);
    }
    profundidade_por_y();  // drawn unscaled, as the open-play keeper
}

// Waits for play to be set, then removes the SombraJogad, if there is one, and last of all itself.
void BotaoPlayEscanteio::on_update(World& world) {
    if (!play) return;
    if (SombraJogad* g = world.first<SombraJogad>()) world.destroy(*g);
    world.destroy(*this);
}

// ---- ball ----

BolaEsc::BolaEsc() : BolaLateral(kRegrasEscanteio) {
    chutar3 = true;
    mira.y_minimo = 35;
    mira.arrasto = 150;
    mira.curva = RegraCurva::pelo_lado;
}

// ao_escolher sets primeiro_chute on every opponent at once, so the first one found answers for
// all. The ball's own flag is used only when there is no opponent.
bool BolaEsc::chute_feito(const World& world) const {
    const AdversarioEsc* a = world.first<AdversarioEsc>();
    return a ? a->primeiro_chute : primeiro_chute;
}

// alcance is worked out by jogada from the named player's range; a moving ball cannot be aimed.
bool BolaEsc::mira_aberta(const World&) const { return alcance && !sem_go && speed == 0; }

void BolaEsc::ao_comecar_mira(World& world) { comecar_jogada(world); }

void BolaEsc::ao_soltar_mira(World& world) { soltar_jogada(world); }

// The corner is taken: own players and opponents are all set going together, since the opponents
// chase only after primeiro_chute.
void BolaEsc::ao_escolher(World& world) {
    for (JogadorEsc* j : world.all<JogadorEsc>()) {
        j->iniciar = false;
        j->movimentar = true;
    }
    for (AdversarioEsc* a : world.all<AdversarioEsc>()) {
        a->primeiro_chute = true;
        a->iniciar = false;
    }
    if (JogadorEsc* j = jogador(world)) {
        j->chutando = true;
        // Keeps the kicker out of the second-shot case in toques, which needs chutou clear.
        j->chutou = true;
    }
}

// The caller has already checked that the ball touches the player and is in reach. The target is
// drawn from the first `pontos` points of ponto_chute, and the heading then strays by up to 3
// degrees either way; s0 and s1 bound the upward impulse.
void BolaEsc::chute_automatico(World& world, JogadorEsc& j, int pontos, double s0, double s1) {
    Random& dado = world.random();
    // With the corner's rules a ball at height 30 or lower is kicked, and a higher one headed.
    if (voo.height <= regras().cabeca)
        j.chutando = true;
    else
        j.cabeceando = true;
    const Vec2 alvo = ponto_chute(dado.whole(1, pontos));
    const double rumo = direction_to(j.pos, alvo) + dado.whole(-3, 3);
    chutar_bola(*this, voo, rumo, velocidade_do_chute(dado, j.chute), dado.real(s0, s1), curvaChute);
    play_sound(world, Som::bola);
    j.dominado = true;
    alguemChutou = true;
}

// The order matters: the opponent's clearance comes first, so a ball cleared in this frame gives
// no header chance. Returns false only when the header room has been asked for, true in every
// other case.
bool BolaEsc::toques(World& world, double h) {
    const Shape circulo = shape();
    JogadorEsc* j = jogador(world);
    // An opponent clears, a ball at rest as well as a moving one.
    if (corte_do_oponente(world, oponente(world), h) != Corte::nada) zaga_tirou = true;
    const bool chute_dado = chute_feito(world);
    const bool toca_j = j && overlaps(circulo, j->shape());
    const bool na_area = overlaps(circulo, area_cabeceio());
    // A header chance, only while the attempt is still open.
    if (toca_j && !j->dominado && na_area && !zaga_tirou && !chutou_fora && alcanca(h) && !gol && !saiu &&
        !cena_encerrada(world)) {
        // The room changes only at the end of the frame, so the ball is stopped and the player
        // marked here for what is left of it.
        go_to(world, Room::escanteio_cabeca);
        parar_bola(*this);
        j->dominado = true;
        return false;
    }
    // Holding before the kick.
    if (!chute_dado && toca_j && alcanca(h)) {
        parar_bola(*this);
        j->dominado = true;
    }
    // An automatic shot, or the second one from the heading area.
    if (chute_dado && toca_j && !j->dominado && !na_area && alcanca(h)) {
        // All five points are open from outside the area. Setting chutou_fora next closes the
        // header chance, sends the keeper after the ball and allows the second shot.
        chute_automatico(world, *j, 5, 1.5, 3.5);
        chutou_fora = true;
    } else if (chute_dado && toca_j && !j->chutou && na_area && chutou_fora && alcanca(h)) {
        // Only the two upper points, y 260 and 282, are drawn from here.
        chute_automatico(world, *j, 2, 1, 3);
        j->chutou = true;
        j->set_timer(kTimerSegundoChute, kEsperaSegundoChute);
    }
    return true;
}

void BolaEsc::goleiros(World& world, double h) {
    Random& dado = world.random();
    const RegrasLaterais& r = regras();
    // The keeper clears; he never ends the scene.
    GoleiroParEsc* k = world.first<GoleiroParEsc>();
    if (!k || !overlaps(shape(), k->shape())) return;
    // A low ball is kicked clear, a higher one punched on the jump; one draw a statement, since the order of a
    // call's arguments is the compiler's to choose.
    const bool chuta = h <= r.goleiro;
    // With the limits 50 and 70, a ball at height 50 is kicked, one at 60 punched and one at 70
    // passes over him. A ball that has already collided is no longer punched, but a low one is
    // still kicked.
    if (!chuta && (h >= r.espalmar || colidiu)) return;
    if (!chuta) k->pularCima = true;
    const int menor = chuta ? 3 : 4;
    // Around 180 degrees is to the left, back out from the goal he guards.
    const int rumo = dado.whole(170, 190);
    const int velocidade = dado.whole(menor, 7);
    const int impulso = dado.whole(menor, 7);
    chutar_bola(*this, voo, rumo, velocidade, impulso, curvaChute);
    if (AdversarioEsc* a = oponente(world)) a->dominado = true;
    zaga_tirou = true;
    play_sound(world, Som::bola);
    alguemChutou = true;
}

void BolaEsc::jogada(World& world) {
    // Both halves meet at 0.8 where y is 500, so the ball does not jump in size; at y 250 it is
    // 0.75.
    escala = pos.y < 500 ? 0.7 + pos.y * 0.0002 : 0.8;
    // Set ahead of the kick input because mira_aberta depends on it. With no player named, the
    // last value stands.
    if (JogadorEsc* n = jogador(world)) alcance = distance(n->pos, pos) <= n->range;
    // The kick input, open while the nearest player is in reach; the corner is kicked once.
    if (JogadorEsc* dono = jogador(world); dono && dono->dominado) chute = dono->chute;
    entrada_de_chute(world);
    servir_chute(world);
}

// ---- set-up ----

namespace {

// `slot` is the player's index in the set-up's array and, modulo kHomens, his picture; `lugar`
// says whose attributes he copies, and `zona` is the box his home is drawn from.
struct LugarEscanteio {
    int slot;
    LugarNoElenco lugar;
    ZonaInicial zona;
};

constexpr LugarEscanteio kLugares[7] = {
    {7, {&ControleHabilidades::Ata, 0}, {616, 821, 305, 404}},
    {3, {&ControleHabilidades::Def, 0}, {576, 781, 198, 296}},
    {2, {&ControleHabilidades::Def, 1}, {540, 746, 95, 190}},
    {6, {&ControleHabilidades::Meio, 0}, {0, 158, 143, 474}},
    {4, {&ControleHabilidades::Meio, 2}, {194, 506, 97, 278}},
    {5, {&ControleHabilidades::Meio, 1}, {258, 569, 319, 501}},
    {8, {&ControleHabilidades::Ata, 1}, {617, 929, 458, 616}},
};

// An opponent's mark: the slot of the player he stands by, and the least and greatest distance
// from him along each axis.
struct MarcaEscanteio {
    int slot;
    int banda0, banda1;
};
// Each slot named here must be filled by kLugares or by the kicker, since the set-up follows the
// pointer unchecked. Slots 8 and 9 are left unmarked.
constexpr MarcaEscanteio kMarcas[6] = {{7, 25, 50}, {4, 30, 80}, {2, 25, 50}, {5, 30, 80}, {3, 25, 50}, {6, 30, 80}};

// The opponents' run speed, px per frame, in divisions 1 to 4: quicker than in open play in division 1.
constexpr VelocidadePorDivisao kVelocidadeAdversario{{{0.9, 1.2}, {0.6, 0.8}, {0.3, 0.5}, {0.2, 0.3}}};

}  // namespace

void build_partida_escanteio(World& world) {
    world.release_textures();
    RoomGeometry g;
    g.size = campo::kEscanteio;
    g.view_size = campo::kEscanteio;
    world.set_geometry(g);
    Random& dado = world.random();
    const Career& c = career(world);

    world.create<Decor>({0, 0}, pictures::campo_escanteio(), kDepthFundo);
    world.create<Decor>({0, 0}, pictures::arquibancada_escanteio(), kDepthArquibancada);
    world.create<Decor>({0, 0}, pictures::arquibancada_escanteio_fundo(), kDepthArquibancada);
    criar_camadas_dos_jogadores(world);
    auto& gol = world.create<GolDesenho>(GolLateral(kGolEscanteio).poste_cima(), pictures::gol_escanteio(), false);
    // Minus the goal's middle y. The ball is given the same number below, so both work from one
    // depth for the goal.
    const int prof_gol = -static_cast<int>((kGolEscanteio.y_cima + kGolEscanteio.y_baixo) / 2);
    gol.depth = prof_gol;
    world.create<Posicionamento>({0, 0});

    // Indexed by slot: 2 to 8 come from kLugares and 9 is the kicker, while 0 and 1 stay null.
    std::array<JogadorEsc*, 10> jogadores{};
    for (const LugarEscanteio& l : kLugares) {
        const Vec2 casa = ponto_ao_acaso(dado, l.zona);
        auto& j = world.create<JogadorEsc>(casa, l.slot, l.slot % pictures::kHomens);
        j.copiar(l.lugar.em(c.habilidades));
        j.casa = casa;
        jogadores[static_cast<std::size_t>(l.slot)] = &j;
    }
    auto& batedor = world.create<JogadorEsc>(kBatedorEscanteio, 9, 9 % pictures::kHomens);
    batedor.copiar(c.habilidades.Ata[2]);
    batedor.casa = kBatedorEscanteio;
    jogadores[9] = &batedor;

    // Runs after the own players are placed, as each opponent's home is measured from his man's.
    // For slot 7 at home on (700, 350), draws of 30 and 40 with only the first sign turned put the
    // opponent at (670, 390).
    for (int k = 0; k < 6; ++k) {
        const MarcaEscanteio& m = kMarcas[k];
        double dx = dado.whole(m.banda0, m.banda1), dy = dado.whole(m.banda0, m.banda1);
        if (dado.whole(0, 1) == 0) dx = -dx;
        if (dado.whole(0, 1) == 0) dy = -dy;
        const Vec2 casa = jogadores[static_cast<std::size_t>(m.slot)]->casa + Vec2{dx, dy};
        auto& a = world.create<AdversarioEsc>(casa, k % pictures::kHomens,
                                              velocidade_por_divisao(dado, c.valores.divisao, kVelocidadeAdversario));
        a.casa = casa;
    }
    auto& goleiro = world.create<GoleiroParEsc>(kGoleiroCasa);
    goleiro.casa = kGoleiroCasa;

    auto& bola = world.create<BolaEsc>(kBolaEscanteio);
    bola.voo.xKick = bola.pos.x;
    bola.voo.yKick = bola.pos.y;
    bola.profundidade_gol = prof_gol;
    world.create<BotaoPlayEscanteio>({0, 0});
}

}  // namespace hfc
