// The front goal's zones, net, depth ball and shadow.
#include "scenes/header/front_goal.h"

#include <algorithm>
#include <cmath>

#include "ui/decor.h"
#include "art/match/pitch_art.h"
#include "art/scenes/scene_art.h"
#include "art/sounds/play_sound.h"
#include "art/sounds/sounds.h"

namespace hfc {

namespace {

using namespace campo;

// Builds the goal seen from the front and runs what a deep ball does there. A ball's depth is the
// integer escala, which the posts, sumir_alem_da_linha and the shadow act on, while a separate
// colisao sizes the shape that touches the zones. A goal goes through entrar_na_rede, which turns
// the floor solid and starts the ripple; the net then ends the scene from its own on_update.
// montar_gol_frontal places the background, zones and shadow but neither net nor ball, so its
// caller has to create those.
constexpr double kQuadrosRedePorFrame = 0.27;
constexpr double kSombraFator = 517;
constexpr double kSombraTopo = 370, kSombraBase = 530;

}  // namespace

ZonaFrontal::ZonaFrontal(ZonaGol tipo_, Box caixa_, bool solida_) : tipo(tipo_), caixa(caixa_), solida(solida_) {
    visible = false;
}

BolaProfunda::BolaProfunda(double raio_, Vec2 banner_) : raio(raio_), banner(banner_) {
    picture = &pictures::bola_grande();
}

Shape BolaProfunda::shape() const { return Shape{{Circle{pos, raio * escala_real(colisao)}}}; }

void BolaProfunda::draw(const World&, DrawList& out) const {
    if (sumiu) return;
    const double k = escala_real(escala) * desenho * raio / pictures::kRaioBolaGrande;
    const int f = girando ? static_cast<int>(std::floor(quadro_giro)) % kBallSpinFrames : 0;
    out.picture(pictures::bola_grande(), f, pos, {k, k}, rot);
}

// The side hit is found from where the ball was one velocity step earlier, top and bottom first; a
// ball already inside the box by then keeps its velocity. With a top at 540, r 35, pos.y 510 and a
// fall of 10, the earlier lower edge was 535, so the ball is put back at 505 and sent up at 10.
void BolaProfunda::rebater(const Box& b) {
    const Vec2 v = velocity();
    const Vec2 antes = pos - v;
    const double r = raio * escala_real(colisao);
    Vec2 nv = v;
    if (antes.y + r <= b.min.y && v.y > 0) {
        nv.y = -v.y;
        pos.y = std::min(pos.y, b.min.y - r);
    } else if (antes.y - r >= b.max.y && v.y < 0) {
        nv.y = -v.y;
    } else if (antes.x + r <= b.min.x && v.x > 0) {
        nv.x = -v.x;
    } else if (antes.x - r >= b.max.x && v.x < 0) {
        nv.x = -v.x;
    } else {
        return;
    }
    set_velocity(nv);
}

void BolaProfunda::on_left_room(World& world) {
    if (SombraBolaCabeca* s = world.first<SombraBolaCabeca>()) world.destroy(*s);
    if (pos.x > 300) encerrar_cena(world, DesfechoCena::miss, banner);
}

void BolaProfunda::entrar_na_rede(World& world, RedeEsc& rede, DesfechoCena de) {
    gol = true;
    rodar = false;
    gravity = 1;
    gravity_direction = 270;
    play_sound(world, Som::bola_rede);
    // zona_do_gol bounces the ball off the floor only where solida is set, so without this a
    // scored ball would fall through.
    for (ZonaFrontal* z : world.all<ZonaFrontal>())
        if (z->tipo == ZonaGol::chao) z->solida = true;
    depth = -100;
    rede.balancar();
    marcar_gol(world, de);
}

void BolaProfunda::devolver(World& world, bool trave) {
    tras = true;
    frente = false;
    // Contact can last several frames; a flag for each sound keeps it from repeating while still
    // letting the other be heard.
    bool& tocou = trave ? som_trave : som_bola;
    if (!tocou) play_sound(world, trave ? Som::trave : Som::bola);
    tocou = true;
}

void BolaProfunda::zona_do_gol(World& world, ZonaFrontal& z) {
    switch (z.tipo) {
        case ZonaGol::trave:
            // Both bounds are strict. The header's ball, stepping by 250 from 12000, is in the
            // window at 3750, 3500 and 3250.
            if (escala > kJanelaTraveMin && escala < kJanelaTraveMax && !gol) devolver(world, true);
            break;
        case ZonaGol::chao:
            if (z.solida) rebater(z.caixa);
            // This counts contacts after a goal, not reversals by rebater; the fifth takes away
            // gravity as well as speed, or the ball would start to fall again.
            if (gol && ++colisao_kike >= 5) {
                speed = 0;
                gravity = 0;
            }
            break;
        case ZonaGol::barreira:
            if (gol) {
                rebater(z.caixa);
                z.solida = true;
            }
            break;
        default:
            break;
    }
}

void BolaProfunda::sumir_alem_da_linha(const World& world) {
    bool numa_rede = false;
    for (const RedeEsc* r : world.all<RedeEsc>()) numa_rede = numa_rede || overlaps(shape(), r->shape());
    for (const ZonaFrontal* z : world.all<ZonaFrontal>())
        if (z->tipo == ZonaGol::rede_cima) numa_rede = numa_rede || overlaps(shape(), z->shape());
    if (numa_rede || escala > kEscalaLinha || gol || pos.y >= 300) return;
    escala = std::max(0, escala - kPassoSumir);
    // The collision scale can run out first, since the header's ball reaches the line with 1000
    // here against 3000 in escala; stopping at 0 keeps the radius from turning negative.
    colisao = std::max(0, colisao - kPassoSumir);
    diminuir = true;
    if (escala <= 1000) sumiu = true;
}

RedeEsc::RedeEsc(DesfechoCena anuncio_, Vec2 banner_) : anuncio(anuncio_), banner(banner_) {
    picture = &pictures::rede_frontal();
    depth = 1500;
}

Shape RedeEsc::shape() const { return Shape{{Box{{kRedeEsquerda, kRedeTopo}, {kRedeDireita, kRedeBase}}}}; }

void RedeEsc::balancar() {
    // parar marks a ripple already played and a nonzero frame_speed one in progress, so a second
    // call changes nothing.
    if (parar || frame_speed != 0) return;
    frame = 1;
    frame_speed = kQuadrosRedePorFrame;
}

void RedeEsc::on_animation_end(World&) {
    frame = 0;
    frame_speed = 0;
    parar = true;
    terminou = true;
}

void RedeEsc::on_update(World& world) {
    if (!terminou) return;
    if (esperar_goleiro && !mergulho_terminou(world)) return;
    encerrar_cena(world, anuncio, banner);
    terminou = false;
}

SombraBolaCabeca::SombraBolaCabeca() {
    picture = &pictures::sombra_bola_grande();
    depth = 1400;
}

void SombraBolaCabeca::on_update(World& world) {
    const BolaProfunda* bola = world.first<BolaProfunda>();
    if (!bola) return;
    pos.x = bola->pos.x;
    pos.y = std::clamp(escala_real(bola->escala) * kSombraFator, kSombraTopo, kSombraBase);
    if (bola->pos.y < 0 && bola->escala <= 3000) world.destroy(*this);
}

void SombraBolaCabeca::draw(const World& world, DrawList& out) const {
    const BolaProfunda* bola = world.first<BolaProfunda>();
    if (!bola || bola->sumiu) return;
    const double k = escala_real(bola->escala) * bola->desenho * bola->raio / pictures::kRaioBolaGrande;
    out.picture(*picture, 0, pos, {k, k});
}

void montar_gol_frontal(World& world, bool cabeceio) {
    world.create<Decor>({0, 0}, pictures::campo_frontal(), 2000);
    const double e = kRedeEsquerda, d = kRedeDireita, t = kRedeTopo, b = kRedeBase, w = kLarguraPoste;
    if (cabeceio) world.create<ZonaFrontal>({0, 0}, ZonaGol::rede_cima, Box{{e + 15, 28}, {d - 15, t - w - 1}}, false);
    world.create<ZonaFrontal>({0, 0}, ZonaGol::trave, Box{{e - w, t - w}, {e, b}}, false);
    world.create<ZonaFrontal>({0, 0}, ZonaGol::trave, Box{{d, t - w}, {d + w, b}}, false);
    world.create<ZonaFrontal>({0, 0}, ZonaGol::trave, Box{{e - w, t - w}, {d + w, t}}, false);
    world.create<ZonaFrontal>({0, 0}, ZonaGol::chao, Box{{e - w, kChao}, {d + w, kChao + 40}}, false);
    // The barrier runs outward from the posts' inner edges, so a scored ball cannot roll out of the goal sideways.
    world.create<ZonaFrontal>({0, 0}, ZonaGol::barreira, Box{{e - 60, t}, {e, kChao + 40}}, false);
    world.create<ZonaFrontal>({0, 0}, ZonaGol::barreira, Box{{d, t}, {d + 60, kChao + 40}}, false);
    if (cabeceio) {
        world.create<ZonaFrontal>({0, 0}, ZonaGol::veloc, Box{{e, b - 30}, {d, kChao + 30}}, false);
        // The only zone solid from the start, since the cross has to bounce before it is headed;
        // the floor waits for a goal.
        world.create<ZonaFrontal>({0, 0}, ZonaGol::kike, Box{{-200, 540}, {1300, 600}}, true);
    }
    world.create<SombraBolaCabeca>({0, 0});
}

}  // namespace hfc
