// The aim press, drag and release, the picker, the arrow and marker, the ripple and the repositioning.
#include "match/kick_input.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "gamestate/context.h"
#include "ui/label.h"
#include "ui/number_text.h"
#include "ui/tri.h"
#include "art/scenes/scene_art.h"
#include "art/sounds/play_sound.h"
#include "art/sounds/sounds.h"

namespace hfc {

// The steps run in a fixed order, and later ones read the flags that earlier ones set in the same
// call. A range of 0 means he never chases, since the ball's distance from casa cannot be below
// it.
void JogadorMovel::jogar_no_alcance(Vec2 b, Vec2 pouso, bool chute_feito) {
    constexpr double kPerto = 3;  // px: arrived home
    // While he holds the ball his home follows him, so the range test below measures from where he
    // stands. Once the ball is farther off than range, he loses it and is marked as going home. As
    // casa is already pos, the arrival test clears that mark in the same call, and he stays where
    // he lost the ball.
    if (dominado) {
        ficar_virado(*this, b);
        correr = false;
        casa = pos;
    }
    if (dominado && distance(b, casa) > range) {
        dominado = false;
        voltarInicio = true;
        correr = true;
    }
    if (voltarInicio && distance(pos, casa) <= kPerto) {
        ficar_virado(*this, b);
        correr = false;
        casa = pos;
        voltarInicio = false;
        movimentar = false;
    }
    // At the rim of his circle he turns back, even in the middle of a chase. The flag then stays
    // up until he is within kPerto of casa, and it blocks the chase below.
    if (distance(pos, casa) >= range) voltarInicio = true;
    if (voltarInicio) {
        correr_para(*this, casa, velocidade);
        correr = true;
    }
    // The test looks at where the ball is now, but the run heads for its landing point.
    if (!dominado && !voltarInicio && distance(b, casa) < range) {
        correr_para(*this, pouso, velocidade);
        correr = true;
    }
    // This comes last so that it overrides the run ordered just above: within 2 px of the landing
    // point he stands and faces the ball.
    if (chute_feito && distance(pos, pouso) <= 2) {
        ficar_virado(*this, b);
        correr = false;
    }
}

namespace {

constexpr Vec2 kLugarSeletor{500, 250};  // from the view's top-left corner
constexpr Vec2 kLugarPainel{96, 41};
constexpr double kAlturaPorUnidade = 1.33;  // picker units per unit of height
constexpr double kCurvaPorUnidade = 100;    // picker units per unit of curve
constexpr double kImpulsoPorAltura = 26;    // the launch rate is the height / 26
constexpr int kDepthSeletor = -2500;        // the scenes' figures stand at minus their y, down to -800
// Just behind the picker and still in front of every figure.
constexpr int kDepthSeta = -2400;
constexpr double kQuadrosOnda = 0.8;

constexpr Tri kForca{"Force: ", "Forca: ", "Fuerza: "};
constexpr Tri kHabilidade{"Skill: ", "Habilidade: ", "Talento: "};

}  // namespace

int idioma_de(const World& world) { return context(world).settings.idioma; }

namespace {

// The picker and the painting ahead both choose their picture here, so the one prepared is the one
// shown.
const Picture* seletor_de(bool falta) {
    return falta ? &pictures::seletor_altura_falta() : &pictures::seletor_altura();
}

}  // namespace

BolaDeChute::BolaDeChute() {
    picture = &pictures::bola();
    chutar3 = false;
}

Shape BolaDeChute::shape() const { return Shape{{Circle{pos, kRaioContatoBola}}}; }

// The sum is left unwrapped, from 180 up to 540. ler_seletor tests that range directly, while the
// arrow and the kick wrap it first: a drag toward 270 gives 450, which they use as 90.
double BolaDeChute::rumo_da_mira(const World& world) const { return direction_to(inicio, world.touch(0).pos) + 180; }

// Press, drag and release are handled in that order, so a touch that starts and ends within one
// frame still passes through all three and brings up the picker.
void BolaDeChute::entrada_de_chute(World& world) {
    const Touch& toque = world.touch(0);
    // The room position serves the tests against the ball and y_minimo; toque.pos, in view units,
    // serves the drag.
    const Vec2 ponteiro = world.touch_pos(0);
    if (!chutar && toque.pressed && mira_aberta(world) && ponteiro.y > mira.y_minimo &&
        distance(ponteiro, pos) < mira.alcance) {
        // Starting an aim ends the repositioning: with the service gone, no player's target can be
        // moved by this drag.
        if (Posicionamento* p = world.first<Posicionamento>()) world.destroy(*p);
        chutar3 = false;
        sem_go = true;
        swipecorrer = true;
        inicio = toque.pos;
        // Only one arrow and one aim marker exist at a time; their handles are kept so that the
        // release or abandonar_mira can remove them.
        if (!criar_seta) {
            seta_ = world.create<Angulo>(pos).handle();
            ponto_ = world.create<Ponto>(ponteiro).handle();
            criar_seta = true;
        }
        chutar = true;
        ao_comecar_mira(world);
    }
    if (chutar) {
        // Power grows linearly with the drag and stops at full length. With arrasto 150 and chute
        // 8, a drag of 75 gives 4 and a drag of 200 is cut to 150 and gives 8. arrasto must not be
        // zero.
        const double comprimento = std::min(distance(inicio, toque.pos), mira.arrasto);
        forca = std::min(chute, comprimento / mira.arrasto * chute);
    }
    if (chutar && toque.released) {
        // The heading is stored now because the pointer next moves to the picker, which would
        // change rumo_da_mira.
        teste = rumo_da_mira(world);
        // A lowest height above 20 selects the free-kick picker; antecipar_seletor must use the
        // same test.
        world.create<Seletor>(world.view_pos() + kLugarSeletor, mira.altura_base > 20);
        chutar = false;
        chutar3 = true;
        ao_soltar_mira(world);
        if (Instance* s = world.get(seta_)) world.destroy(*s);
        if (Instance* p = world.get(ponto_)) world.destroy(*p);
        criar_seta = false;
    }
}

// chutar is cleared first, so the finger's later release finds no aim and creates no picker. The
// release hook still runs, letting the scene end what its press hook began.
void BolaDeChute::abandonar_mira(World& world) {
    if (!chutar) return;
    chutar = false;
    if (Instance* s = world.get(seta_)) world.destroy(*s);
    if (Instance* p = world.get(ponto_)) world.destroy(*p);
    criar_seta = false;
    ao_soltar_mira(world);
}

// The request is served once and then cleared, along with the wait for the picker. For example,
// teste 450, forca 6 and alturaChute 52 kick toward 90 at speed 3 with a launch rate of 2.
bool BolaDeChute::servir_chute(World&) {
    if (!chutar2) return false;
    chutar_bola(*this, voo, wrap_degrees(teste), forca / 2, alturaChute / kImpulsoPorAltura, curvaChute);
    chutar2 = false;
    chutar3 = false;
    return true;
}

Angulo::Angulo() {
    picture = &pictures::seta_forca();
    depth = kDepthSeta;
}

// Gives frames 1 to 11, with 11 kept for full power. With chute 10, a forca of 4.2 rounds up to
// frame 5, 9.3 gives 10 and 10 gives 11. The first test also keeps the division away from a zero
// chute.
int quadro_da_seta(double forca, double chute) {
    if (chute <= 0) return 1;
    if (forca >= chute) return 11;
    const double f = forca / chute * 10;
    if (f <= 1) return 1;
    if (f <= 9) return static_cast<int>(std::ceil(f));
    return 10;
}

void Angulo::on_update(World& world) {
    const BolaDeChute* bola = world.first<BolaDeChute>();
    if (!bola) return;
    pos = bola->pos;
    angle = wrap_degrees(bola->rumo_da_mira(world));
    frame = quadro_da_seta(bola->forca, bola->chute);
}

Ponto::Ponto() {
    picture = &pictures::marca_mira();
    depth = kDepthSeta + 1;
}

// inicio is in view units, so the view's position is added at each draw and the marker stays put
// on the screen when the camera moves.
void Ponto::draw(const World& world, DrawList& out) const {
    const BolaDeChute* bola = world.first<BolaDeChute>();
    out.picture(*picture, 0, bola ? world.view_pos() + bola->inicio : pos);
}

void BolaDeChute::antecipar_seletor(DrawList& out) const {
    if (!chutar3) out.ahead(*seletor_de(mira.altura_base > 20), 0);
}

Seletor::Seletor(bool falta) {
    picture = seletor_de(falta);
    clickable = true;
    depth = kDepthSeletor;
}

// Only distances from the centre count for height, so presses equally far above and below it give
// the same. With centre (500, 250) and base 20, a press at (450, 183.5) gives height 66.5 / 1.33 +
// 20 = 70 and curve -0.5.
Escolha ler_seletor(Vec2 centro, Vec2 at, double altura_base, RegraCurva regra, double teste) {
    Escolha e;
    e.altura = std::abs(at.y - centro.y) / kAlturaPorUnidade + altura_base;
    const double c = std::abs(at.x - centro.x) / kCurvaPorUnidade;
    if (c > 0) {
        double sinal = at.x < centro.x ? -1 : 1;
        // teste must come in unwrapped: 316 to 496 covers headings 316 to 360 and on to 136. Under
        // pela_direcao, the curve of -0.5 stays at teste 400 and becomes 0.5 at teste 200.
        if (regra == RegraCurva::pela_direcao && !(teste >= 316 && teste < 496)) sinal = -sinal;
        e.curva = sinal * c;
        e.muda_curva = true;
    }
    return e;
}

// The press only stores the choice and raises chutar2; the ball kicks when its scene next calls
// servir_chute. The request is raised before ao_escolher, so the hook can rely on it.
void Seletor::on_press(World& world, int touch, Vec2 at) {
    if (touch != 0) return;
    BolaDeChute* bola = world.first<BolaDeChute>();
    if (!bola) return;
    const Escolha e = ler_seletor(pos, at, bola->mira.altura_base, bola->mira.curva, bola->teste);
    bola->alturaChute = e.altura;
    // A press exactly on the centre line leaves the curve of the earlier choice in force.
    if (e.muda_curva) bola->curvaChute = e.curva;
    bola->primeiro_chute = true;
    bola->chutar2 = true;
    world.destroy(*this);
    world.create<MouseClickEfeito>(at);
    play_sound(world, Som::bola);
    bola->ao_escolher(world);
}

MouseClickEfeito::MouseClickEfeito() {
    picture = &pictures::onda_clique();
    frame_speed = kQuadrosOnda;
    depth = kDepthSeletor - 1;
}

void Posicionamento::on_update(World& world) {
    BolaDeChute* bola = world.first<BolaDeChute>();
    if (!bola) return;
    JogadorMovel* j = world.get<JogadorMovel>(bola->idd);
    if (j && !j->dominado) {
        SombraJogad* sombra = world.first<SombraJogad>();
        // The ghost is created once and then reused for whichever player is selected, which is why
        // his shirt and homem are copied to it on every update.
        if (!parar) {
            sombra = &world.create<SombraJogad>(j->pos, j->camisa);
            parar = true;
        }
        const Vec2 p = world.touch_pos(0);
        Vec2 alvo = p;
        const double d = distance(j->casa, p);
        // A pointer outside the circle is pulled back to its rim along the same line. With casa
        // (300, 300), range 100 and the pointer at (500, 300), the factor is 100 / 200 and the
        // target is (400, 300).
        if (d > j->range && d > 0) alvo = j->casa + (p - j->casa) * (j->range / d);
        j->x_range = alvo;
        if (sombra) {
            sombra->pos = alvo;
            sombra->depth = -static_cast<int>(alvo.y);
            sombra->camisa = j->camisa;
            sombra->homem = j->homem;
        }
        if (world.touch(0).released) {
            Instance* marca = world.get(j->marcador);
            // A player keeps one marker: a later release moves it, and a new one is made only if
            // he has none or his handle no longer finds it.
            if (!j->tem_ponto || !marca) {
                j->tem_ponto = true;
                marca = &world.create<MarcaMovimento>(alvo);
                j->marcador = marca->handle();
            } else {
                marca->pos = alvo;
            }
            j->swipe_alvo = marca->pos;
            // This only records the plan; voltar_ou_planejar makes the run once swipecorrer is up.
            j->swipe = true;
            j->desenhar = false;
        }
    }
    if (!world.touch(0).down) bola->idd = {};
}

SombraJogad::SombraJogad(Shirt camisa_) : camisa(camisa_) { depth = -250; }

void SombraJogad::draw(const World&, DrawList& out) const {
    const Anim a = Anim::standing;
    out.picture(pictures::figura(camisa, a), pictures::quadro_figura(a, homem, 6, 0), pos, {1, 1}, 0, 0.25, kBlack);
}

MarcaMovimento::MarcaMovimento() {
    picture = &pictures::marca_movimento();
    depth = 900;
}

// Shown again at each update, then hidden if any movable player, not just its owner, is within 3
// px.
void MarcaMovimento::on_update(World& world) {
    visible = true;
    for (const JogadorMovel* j : world.all<JogadorMovel>())
        if (distance(j->pos, pos) <= 3) visible = false;
}

// Scale 1 stands for a range of 100. Frames and scale must match desenhar_alcance, or the circle
// prepared is not the one drawn.
void antecipar_alcance(DrawList& out, double range) {
    if (range <= 0) return;
    const double k = range / 100;
    out.ahead(pictures::circulo_alcance(), 0, {k, k});
    out.ahead(pictures::circulo_alcance(), 1, {k, k});
}

// alpha fades only frame 0; frame 1 keeps its own fixed 0.55.
void desenhar_alcance(DrawList& out, Vec2 casa, double range, double alpha) {
    if (range <= 0) return;
    const double k = range / 100;
    out.picture(pictures::circulo_alcance(), 0, casa, {k, k}, 0, alpha);
    out.picture(pictures::circulo_alcance(), 1, casa, {k, k}, 0, 0.55);
}

namespace {

TextStyle estilo_nome() {
    TextStyle estilo = centred(Font::card, 15, kWhite);
    estilo.align = Align::left;
    estilo.fit_width = 100;
    return estilo;
}

TextStyle estilo_painel() {
    TextStyle estilo = centred(Font::stats, 20, kWhite);
    estilo.fit_width = 176;
    return estilo;
}

// The panel's lines: the name, the middle line (none where empty) and the skill (none in an unknown language).
std::array<std::string, 3> linhas_painel(int idioma, const std::string& nome, const std::string& meio,
                                         double habilidade) {
    if (idioma < 0 || idioma > 2) return {nome, meio, {}};
    return {nome, meio, std::string(kHabilidade.in(idioma)) + number_to_text(habilidade)};
}

// The panel shows four times the kick strength, so a chute of 8 reads as 32. An unknown language
// gives an empty line, which the panel skips.
std::string linha_forca(int idioma, double chute) {
    if (idioma < 0 || idioma > 2) return {};
    return std::string(kForca.in(idioma)) + number_to_text(chute * 4);
}

}  // namespace

void desenhar_nome(const World& world, DrawList& out, Vec2 pes, const std::string& nome) {
    // Solid enough to read over grass and crowd; a long name shrinks to stay on its plate. The plate sits to the
    // right of the feet, or to their left and higher up where the view's edge would cut it.
    const RoomGeometry& g = world.geometry();
    const double direita = g.view_pos.x + g.view_size.x;
    const double fundo = g.view_pos.y + g.view_size.y;
    // With the view's right edge at 1000, feet at x 900 would need 1024, so the plate moves to
    // 762.
    const double x = pes.x + 124 > direita ? pes.x - 138 : pes.x;
    const double y = std::min(pes.y + 5, fundo - 12);
    out.picture(pictures::placa_nome(), 0, {x, y}, {1, 1}, 0, 0.8);
    out.text(nome, estilo_nome(), {x + 20, y}, 0.95);
}

void desenhar_painel(const World& world, DrawList& out, const std::string& nome, const std::string& meio,
                     double habilidade) {
    const Vec2 v = world.view_pos();
    out.picture(pictures::painel_stats(), 0, v + kLugarPainel);
    // One height for each entry of linhas_painel; an empty line leaves its row blank and the
    // others do not move up.
    constexpr double kAlturas[] = {15, 41, 66};
    const auto linhas = linhas_painel(idioma_de(world), nome, meio, habilidade);
    for (std::size_t i = 0; i < linhas.size(); ++i)
        if (!linhas[i].empty()) out.text(linhas[i], estilo_painel(), v + Vec2{kLugarPainel.x, kAlturas[i]});
}

void desenhar_painel(const World& world, DrawList& out, const std::string& nome, double chute, double habilidade) {
    desenhar_painel(world, out, nome, linha_forca(idioma_de(world), chute), habilidade);
}

// Builds its texts with the same helpers and styles as the drawing, so they match. A panel given
// its own middle line is not covered.
void antecipar_nome_e_painel(const World& world, DrawList& out, const std::string& nome, double chute,
                             double habilidade) {
    out.ahead(nome, estilo_nome());
    const int idioma = idioma_de(world);
    for (const std::string& linha : linhas_painel(idioma, nome, linha_forca(idioma, chute), habilidade))
        if (!linha.empty()) out.ahead(linha, estilo_painel());
}

}  // namespace hfc
