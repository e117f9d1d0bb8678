// The joystick's steering, the tackle button's firing and cool-down, and the kick button's charge and release.
#include "scenes/joystick/joystick.h"

#include <algorithm>
#include <cmath>

#include "ui/label.h"
#include "art/paint/fonts.h"
#include "art/scenes/joystick_art.h"

namespace hfc {

namespace {

constexpr Vec2 kLugarCarrinho{850, 420};  // from the view's top-left corner
constexpr Vec2 kLugarChute{850, 540};     // from the view's top-left corner, whatever its width
constexpr int kTimerCarrinho = 0;
constexpr double kDivisorMaximo = 1.4;                // the charge's cap is the kick strength / 1.4
constexpr double kPassosCarga = 30;                   // a frame of charge adds the kick strength / 30
constexpr double kPixelsPorForca = 14;                // the bar's fill, px per unit of power
constexpr Box kMolduraBarra{{400, 600}, {600, 620}};  // from the view's top-left corner too
constexpr Vec2 kLugarMax{500, 602};                   // "MAX" at the cap, centred a little above the bar's middle
constexpr int kDepthControles = -600;

// The smallest distance from a point to a box, 0 inside it.
double distancia_caixa(const Box& b, Vec2 p) {
    const double dx = std::max({b.min.x - p.x, 0.0, p.x - b.max.x});
    const double dy = std::max({b.min.y - p.y, 0.0, p.y - b.max.y});
    return std::hypot(dx, dy);
}

}  // namespace

ObjJoyVir::ObjJoyVir(Vec2 na_vista_) : na_vista(na_vista_) {
    picture = &pictures::joystick_base();
    delta = picture->size.x / 2;
    depth = kDepthControles;
}

void ObjJoyVir::on_update(World& world) {
    pos = world.view_pos() + na_vista;
    px = pos.x;
    py = pos.y;
    if (!world.touch(0).down) return;
    const Vec2 toque = world.touch_pos(0);
    const Box base{pos - picture->origin, pos - picture->origin + picture->size};
    if (distancia_caixa(base, toque) >= kAlcanceJoystick) return;
    const double d = distance(pos, toque);
    if (d > 0) dire = direction_to(pos, toque);
    dist = std::min(d, delta);
    const Vec2 k = pos + along(dire, dist);
    px = k.x;
    py = k.y;
}

void ObjJoyVir::on_release_anywhere(World&, int touch, Vec2) {
    if (touch != 0) return;
    px = pos.x;
    py = pos.y;
    dist = 0;
}

void ObjJoyVir::draw(const World&, DrawList& out) const {
    out.picture(*picture, 0, pos);
    out.picture(pictures::joystick_knob(), 0, {px, py});
}

BotaoCarrinho::BotaoCarrinho() {
    picture = &pictures::botao_carrinho();
    depth = kDepthControles;
}

void BotaoCarrinho::on_update(World& world) {
    pos = world.view_pos() + kLugarCarrinho;
    if (world.touch(1).down && pode_carrinho) {
        set_timer(kTimerCarrinho, kEsperaCarrinho);
        pode_carrinho = false;
        dando_carrinho = true;
        disparos += 1;
    }
}

void BotaoCarrinho::on_timer(World&, int timer) {
    if (timer == kTimerCarrinho) pode_carrinho = true;
}

void BotaoCarrinho::draw(const World& world, DrawList& out) const {
    const ObjJoyVir* joy = world.first<ObjJoyVir>();
    out.picture(*picture, 0, pos, {1, 1}, 0, joy && joy->dirigindo() ? 1 : 0.5);
}

BotaoChute::BotaoChute(double chute_) : chute(chute_) {
    picture = &pictures::botao_chute();
    depth = kDepthControles;
}

void BotaoChute::on_update(World& world) {
    pos = world.view_pos() + na_vista();
    if (world.touch(1).down) {
        forca_max = chute / kDivisorMaximo;
        forca_chute = std::min(forca_chute + chute / kPassosCarga, forca_max);
        botao_apertado = true;
    }
    // Only a release of a touch held here kicks: one begun before the scene is no kick.
    if (world.touch(1).released && botao_apertado) {
        dando_chute = true;
        disparos += 1;
        botao_apertado = false;
    }
}

Vec2 BotaoChute::na_vista() { return kLugarChute; }

void BotaoChute::draw(const World& world, DrawList& out) const {
    const Vec2 v = world.view_pos();
    if (forca_chute > 0 && botao_apertado) {
        const Box moldura{v + kMolduraBarra.min, v + kMolduraBarra.max};
        out.rect(moldura, 0x808080, 0.5);
        const double largura = forca_chute * kPixelsPorForca;
        const double altura = moldura.max.y - moldura.min.y;
        out.picture(pictures::barra_forca(), 0, moldura.min, {largura / 100, altura / 20});
        const double w = moldura.max.x - moldura.min.x;
        out.rect({moldura.min, {moldura.max.x, moldura.min.y + 1}}, kBlack);
        out.rect({{moldura.min.x, moldura.max.y - 1}, moldura.max}, kBlack);
        out.rect({moldura.min, {moldura.min.x + 1, moldura.max.y}}, kBlack);
        out.rect({{moldura.min.x + w - 1, moldura.min.y}, moldura.max}, kBlack);
        if (forca_chute >= forca_max) out.text("MAX", centred(Font::stats, 18, kBlack), v + kLugarMax);
    }
    const ObjJoyVir* joy = world.first<ObjJoyVir>();
    out.picture(*picture, 0, pos, {1, 1}, 315, joy && joy->dirigindo() ? 1 : 0.5);
}

}  // namespace hfc
