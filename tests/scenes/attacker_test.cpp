// The attacking run: the kick charged by the second touch, a dribble across the line, and the defenders' tackle
// that ends the attempt at once.
#include "scenes/attacker/attacker_scene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <variant>

#include "scenes/scene_fixture.h"
#include "art/scenes/goal_art.h"
#include "art/scenes/joystick_art.h"

namespace hfc {
namespace {

using test::Driver;

Driver& abrir_ataque(Driver& d, bool sem_defensores = true) {
    test::ir_para_a_cena(d, Cena::atacante);
    if (sem_defensores) {
        World& w = d.game().world();
        for (AdversarioAtaque* a : w.all<AdversarioAtaque>()) w.destroy(*a);
        d.wait(1);
    }
    return d;
}

TEST(Attacker, AChargedKickGoesWhereHeFacesWithAPowerNeverReset) {
    Driver d(1, test::arquivos_com_elenco(test::Elenco::melhor));
    abrir_ataque(d);
    World& w = d.game().world();
    const Atacante* a = w.first<Atacante>();
    const BolaAtacante* bola = w.first<BolaAtacante>();
    const BotaoChute* botao = w.first<BotaoChute>();
    // Never steered: he faces heading 0.
    d.press({600, 300}, 1);
    d.wait(30);
    EXPECT_DOUBLE_EQ(botao->forca_chute, a->chute / 1.4);
    // The bar's grey frame from (400, 600) to (600, 620) of the view, and "MAX" at the cap, black, centred at
    // (500, 602), however wide the view.
    const Vec2 v = d.frame().view.min;
    bool moldura_em_lugar = false, max_em_lugar = false;
    for (const DrawCommand& c : d.frame().draw.commands) {
        if (const auto* r = std::get_if<DrawRect>(&c); r && r->colour == 0x808080)
            moldura_em_lugar = r->box.min - v == Vec2{400, 600} && r->box.max - v == Vec2{600, 620};
        if (const auto* t = std::get_if<DrawText>(&c); t && t->text == "MAX")
            max_em_lugar = t->pos - v == Vec2{500, 602} && t->style.colour == kBlack;
    }
    EXPECT_TRUE(moldura_em_lugar);
    EXPECT_TRUE(max_em_lugar);
    d.release(1);
    d.wait(1);
    ASSERT_TRUE(bola->parar_chute);
    EXPECT_DOUBLE_EQ(bola->direction, 0);
    EXPECT_NEAR(bola->speed, a->chute / 1.4, 1e-9);
    // Holding again after the kick only moves the bar.
    const double antes = botao->forca_chute;
    d.press({600, 300}, 1);
    d.wait(3);
    d.release(1);
    EXPECT_EQ(botao->forca_chute, antes);
    EXPECT_TRUE(bola->parar_chute);
}

// A wide window shows no bars: the view has the other rooms' shape over the whole room's height, centred on it, the
// pitch and stands are painted across all of it, and the joystick and the kick button stand where they always do
// from the view's top-left corner.
TEST(Attacker, TheViewIsAsWideAsTheOtherRoomsAndThePitchFillsIt) {
    Driver d(1, test::arquivos_com_elenco(test::Elenco::melhor));
    abrir_ataque(d, false);
    d.wait(1);  // the frame that opens the scene still shows the match screen
    const Box v = d.frame().view;
    EXPECT_NEAR((v.max.x - v.min.x) / (v.max.y - v.min.y), 1000.0 / 562, 1e-9);
    EXPECT_EQ(v.min.y, 0);
    EXPECT_EQ(v.max.y, kSalaAtacante.y);
    EXPECT_NEAR(v.min.x + v.max.x, kSalaAtacante.x, 1e-9);
    bool campo_cobre = false;
    for (const DrawCommand& c : d.frame().draw.commands)
        if (const auto* p = std::get_if<DrawPicture>(&c); p && p->picture == &pictures::campo_atacante()) {
            const Vec2 canto = p->pos - p->picture->origin;
            campo_cobre = canto.x <= v.min.x && canto.y <= v.min.y && canto.x + p->picture->size.x >= v.max.x &&
                          canto.y + p->picture->size.y >= v.max.y;
        }
    EXPECT_TRUE(campo_cobre);
    const World& w = d.game().world();
    EXPECT_EQ(w.first<ObjJoyVir>()->pos - v.min, kJoystickAtacante);
    int botoes = 0;
    for (const DrawCommand& c : d.frame().draw.commands)
        if (const auto* p = std::get_if<DrawPicture>(&c); p && p->picture == &pictures::botao_chute()) {
            EXPECT_EQ(p->pos - v.min, (Vec2{850, 540}));
            EXPECT_EQ(p->angle, 315);
            ++botoes;
        }
    EXPECT_EQ(botoes, 1);
}

TEST(Attacker, AReleaseWithNoChargeLeavesTheBallStillAndMisses) {
    Driver d(2, test::arquivos_com_elenco(test::Elenco::melhor));
    abrir_ataque(d);
    World& w = d.game().world();
    d.press({600, 300}, 1);
    w.first<BotaoChute>()->forca_chute = 0;
    w.first<BotaoChute>()->chute = 0;  // nothing builds up
    d.release(1);
    d.wait(3);
    ASSERT_TRUE(w.exists<Banner>());
    EXPECT_EQ(w.first<Banner>()->desfecho, DesfechoCena::miss);
}

TEST(Attacker, ABallDribbledAcrossTheLineScores) {
    Driver d(3, test::arquivos_com_elenco(test::Elenco::melhor));
    abrir_ataque(d);
    World& w = d.game().world();
    Atacante* a = w.first<Atacante>();
    a->pos = {408, 260};
    d.press(kJoystickAtacante + Vec2{0, -60});
    for (int i = 0; i < 300 && !w.exists<Banner>(); ++i) d.wait(1);
    d.release();
    ASSERT_TRUE(w.exists<Banner>());
    EXPECT_EQ(w.first<Banner>()->desfecho, DesfechoCena::goal);
    EXPECT_TRUE(w.first<BolaAtacante>()->gol);
}

TEST(Attacker, ADefenderOnTheBallTacklesItAwayAndTheAttemptEndsAtOnce) {
    Driver d(4, test::arquivos_com_elenco(test::Elenco::melhor));
    abrir_ataque(d, false);
    World& w = d.game().world();
    AdversarioAtaque* def = w.first<AdversarioAtaque>();
    const BolaAtacante* bola = w.first<BolaAtacante>();
    def->pos = bola->pos + Vec2{0, 25};  // the ball at his waist
    d.wait(1);
    EXPECT_TRUE(w.first<Atacante>()->desarmou);
    EXPECT_TRUE(def->parar);
    const double rumo = bola->direction;
    EXPECT_TRUE(rumo >= 230 && rumo <= 320) << rumo;
    EXPECT_GE(bola->speed, 7 / 1.4);
    ASSERT_TRUE(w.exists<Banner>());
    EXPECT_EQ(w.first<Banner>()->desfecho, DesfechoCena::miss);
}

// The kick takes the joystick's steering, not his run: he goes on as he went, and stops only when the joystick is
// released.
TEST(Attacker, DuringHisKickHeRunsOnUntilTheJoystickIsReleased) {
    Driver d(6, test::arquivos_com_elenco(test::Elenco::melhor));
    abrir_ataque(d);
    World& w = d.game().world();
    const Atacante* a = w.first<Atacante>();
    d.press(kJoystickAtacante + Vec2{0, -60});  // up the screen
    d.wait(2);
    d.press({600, 300}, 1);
    d.wait(5);
    d.release(1);
    d.move(kJoystickAtacante + Vec2{60, 0});  // steering to the right now changes nothing
    d.wait(2);
    ASSERT_TRUE(a->chutando);
    EXPECT_TRUE(w.first<BolaAtacante>()->parar_chute);
    EXPECT_NEAR(a->direction, 90, 1e-9);
    EXPECT_DOUBLE_EQ(a->speed, a->velocidade);
    const double y = a->pos.y;
    d.wait(1);
    EXPECT_NEAR(a->pos.y, y - a->velocidade, 1e-9);
    d.release();
    d.wait(1);
    EXPECT_TRUE(a->chutando);
    EXPECT_EQ(a->speed, 0);
}

// A defender's tackle plays the kick picture at 0.5 from the frame he shows, a frame 0 jumping to 3, and ends 6
// frames before the picture's last frame (frame 9 of 16), where he stands.
TEST(Attacker, ADefendersTackleRunsFromItsRunningFrameToFrameNine) {
    struct Caso {
        double quadro;  // his running frame just before the tackle
        int primeiro;   // the tackle's first frame
    };
    for (const Caso caso : {Caso{0, 3}, Caso{5, 5}}) {
        SCOPED_TRACE(caso.quadro);
        Driver d(7, test::arquivos_com_elenco(test::Elenco::melhor));
        abrir_ataque(d, false);
        World& w = d.game().world();
        d.wait(1);  // he is running
        AdversarioAtaque* def = w.first<AdversarioAtaque>();
        const BolaAtacante* bola = w.first<BolaAtacante>();
        ASSERT_EQ(def->anim, Anim::running);
        def->pos = bola->pos + Vec2{0, 25};
        def->quadro = caso.quadro;  // his run adds at most half a frame before the tackle
        d.wait(1);
        ASSERT_TRUE(def->chutando);
        ASSERT_EQ(def->anim, Anim::kicking);
        EXPECT_EQ(def->quadro_mostrado(), caso.primeiro);
        const double inicio = def->quadro;
        int quadros = 0;
        while (def->chutando && quadros < 40) {
            d.wait(1);
            ++quadros;
        }
        EXPECT_EQ(quadros, static_cast<int>(std::ceil((9 - inicio) / 0.5)));
        EXPECT_EQ(def->anim, Anim::standing);
        EXPECT_EQ(def->speed, 0);
    }
}

// The forward who keeps the ball waits for the player as long as he likes, moving or standing.
TEST(Attacker, TheBallAtHisFeetWaitsForThePlayer) {
    Driver d(5, test::arquivos_com_elenco(test::Elenco::melhor));
    abrir_ataque(d);
    World& w = d.game().world();
    d.press(kJoystickAtacante + Vec2{60, 0});
    d.wait(20);
    d.release();
    d.wait(kQuadrosSemDono * 3);
    EXPECT_FALSE(w.exists<Banner>());
    EXPECT_FALSE(w.first<BolaAtacante>()->chutou);
}

}  // namespace
}  // namespace hfc
