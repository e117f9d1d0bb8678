// The prize wheel's rules and its screen: SPIN starts the wheel, which speeds up with a random push every frame
// under a random cap, brakes after 1.5 to 2.5 seconds and pays the sector it stops on.
#include "season/wheel.h"

#include <cmath>
#include <string>

#include "market/message_box.h"
#include "gamestate/back_buttons.h"
#include "gamestate/context.h"
#include "gamestate/save_service.h"
#include "ui/decor.h"
#include "ui/label.h"
#include "ui/number_text.h"
#include "art/season/bank_art.h"
#include "art/sounds/play_sound.h"
#include "art/sounds/sounds.h"

namespace hfc {

namespace {

// Prize by 45-degree sector of the wheel's angle: row k holds angles 45 k to under 45 (k + 1).
constexpr int kPremios[8] = {10000, 5000, 5000, 15000, 1000, 10000, 20000, 1000};

constexpr int kTimerFreio = 0;
constexpr Vec2 kLugarRoleta{500, 318};
constexpr Vec2 kLugarPonteiro{500, 122};
constexpr Vec2 kLugarGirar{830, 318};
constexpr Vec2 kLugarContagem{160, 420};

constexpr Tri kGirar{"SPIN", "GIRAR", "GIRAR"};
constexpr Tri kConvite{"Spin the wheel and take home the prize!", "Gire a roleta e leve o premio para casa!",
                       "¡Gira la ruleta y llévate el premio!"};
constexpr Tri kRodadas{"Rounds for next spin", "Rodadas para proximo giro", "Rondas para el próximo giro"};

class BotaoRoletaGirar : public Instance {
  public:
    explicit BotaoRoletaGirar(const Settings& settings) : settings_(settings) {
        picture = &pictures::spin_button();
        scale = {0.7, 0.7};
        clickable = true;
    }
    void on_update(World& world) override {
        Status& s = career(world).status;
        if (s.rodadas_falta == 0) s.pode_girar = true;
    }
    void on_press(World& world, int touch, Vec2) override {
        if (touch != 0) return;
        frame = 1;
        if (career(world).status.rodadas_falta == 0) play_sound(world, Som::click);
    }
    void on_leave(World&) override { frame = 0; }
    void on_release(World& world, int touch, Vec2) override {
        if (touch != 0) return;
        Status& s = career(world).status;
        if (pode_girar_agora(s)) {
            if (Roleta* r = world.first<Roleta>()) r->girar = true;
            s.rodadas_falta = kRodadasEntreGiros;
            s.pode_girar = false;
        }
        frame = 0;
    }
    void draw(const World& world, DrawList& out) const override {
        const int idioma = settings_.idioma;
        TextStyle cabecalho = centred(Font::notice, 30);
        cabecalho.fit_width = 700;
        shadowed_text(out, kConvite.in(idioma), cabecalho, world.view_pos() + Vec2{500, 40});
        if (career(world).status.rodadas_falta != 0) return;
        Instance::draw(world, out);
        TextStyle rotulo = centred(Font::button, 38);
        rotulo.fit_width = picture->size.x * scale.x * 0.8;
        shadowed_text(out, kGirar.in(idioma), rotulo, pos + Vec2{0, shown_frame() == 1 ? 2.0 : 0.0});
    }

  private:
    const Settings& settings_;
};

class ContagemGiro : public Instance {
  public:
    explicit ContagemGiro(const Settings& settings) : settings_(settings) {
        picture = &pictures::spin_countdown();
        scale = {0.35, 0.7};
    }
    void draw(const World& world, DrawList& out) const override {
        Instance::draw(world, out);
        shadowed_text(out, number_to_text(career(world).status.rodadas_falta), centred(Font::digits, 40), pos);
        TextStyle titulo = centred(Font::notice, 22);
        titulo.fit_width = 240;
        out.text(std::string(kRodadas.in(settings_.idioma)), titulo, pos - Vec2{0, 50});
    }

  private:
    const Settings& settings_;
};

// The way back to the events screen. While the prize box stands a release on it does nothing, not even its click:
// that release is the box's, which pays the prize.
class VoltarRoleta : public BackButton {
  public:
    explicit VoltarRoleta(const Settings& settings) : BackButton(settings, [](World& w) { go_to(w, Room::eventos); }) {}
    void on_release(World& world, int touch, Vec2 at) override {
        if (!message_open(world)) BackButton::on_release(world, touch, at);
    }
};

class PonteiroRoleta : public Instance {
  public:
    PonteiroRoleta() {
        picture = &pictures::wheel_pointer();
        angle = 270;
        depth = -5;
    }
};

}  // namespace

int premio_do_angulo(double angulo) {
    const int setor = static_cast<int>(std::floor(angulo / 45));
    return kPremios[setor < 0 ? 0 : setor > 7 ? 7 : setor];
}

bool pode_girar_agora(const Status& status) { return status.pode_girar && status.rodadas_falta == 0; }

Roleta::Roleta() { picture = &pictures::prize_wheel(); }

void Roleta::on_timer(World&, int timer) {
    if (timer != kTimerFreio) return;
    freiar = true;
    girar = false;
}

void Roleta::on_update(World& world) {
    Random& dado = world.random();
    if (girar) {
        angle += velocidade;
        velocidade += dado.real(0.7, 1.2);
        max_vel = dado.whole(8, 14);
        if (velocidade >= max_vel) velocidade = max_vel;
        if (!parar) {
            set_timer(kTimerFreio, std::max(1, static_cast<int>(std::lround(kFrameRate * dado.real(1.5, 2.5)))));
            parar = true;
        }
    }
    if (freiar && !final) {
        angle += velocidade;
        velocidade -= dado.real(0.2, 0.7);
        if (velocidade <= 0) {
            velocidade = 0;
            final = true;
        }
    }
    if (angle >= 360) angle = 1;
    if (final && !parar_final) {
        parar_final = true;
        premio = premio_do_angulo(angle);
        // This save stores the spent spin; the prize is not in the cash yet.
        context(world).slot->salvar = true;
        show_prize(world, premio);
        if (const BoxAvisos* caixa = world.first<BoxAvisos>()) caixa_ = caixa->handle();
    } else if (parar_final && !premio_pago_ && !world.get(caixa_)) {
        // The box has paid the prize and closed: store the prize too, rather than leave it to the next save.
        premio_pago_ = true;
        context(world).slot->salvar = true;
    }
}

void Roleta::on_program_end(World& world) {
    Context& ctx = context(world);
    if (!ctx.slot || !parar_final) return;
    BoxAvisos* caixa = world.get<BoxAvisos>(caixa_);
    // Nothing left to do once the prize is paid and its save has been served.
    if (!caixa && !ctx.slot->salvar) return;
    if (caixa) {
        ctx.slot->career.valores.Money += premio;
        world.destroy(*caixa);
    }
    if (save_slot(ctx, SaveKind::service) != Saved::nothing) ctx.slot->salvar = false;
}

void build_roleta(World& world) {
    Context& ctx = context(world);
    world.create<Decor>({0, 0}, pictures::wheel_backdrop());
    world.create<Roleta>(kLugarRoleta);
    world.create<PonteiroRoleta>(kLugarPonteiro);
    world.create<BotaoRoletaGirar>(kLugarGirar, ctx.settings);
    world.create<ContagemGiro>(kLugarContagem, ctx.settings);
    world.create<VoltarRoleta>(kReturnPlace, ctx.settings);
}

}  // namespace hfc
