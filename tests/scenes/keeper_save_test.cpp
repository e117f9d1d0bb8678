// The keeper-save scene: the shrink by distance, the target's delay, the ball that starts outside the room, a save
// and a goal against.
#include "scenes/keeper_save/keeper_save_scene.h"

#include <gtest/gtest.h>

#include <cmath>

#include "scenes/scene_fixture.h"

namespace hfc {
namespace {

using test::Driver;

TEST(KeeperSave, TheShrinkFollowsTheKickDistance) {
    struct Caso {
        double distancia;
        int passo;
    };
    // A shorter kick gets a larger step. The fractions probe the band edges: 640.5 already falls
    // to 125 along with 601, while 641 still gives 120.
    for (const Caso c : {Caso{700, 120}, Caso{641, 120}, Caso{640.5, 125}, Caso{601, 125}, Caso{380.9, 170},
                         Caso{250, 235}, Caso{200, 240}})
        EXPECT_EQ(encolhimento_por_distancia(c.distancia), c.passo) << c.distancia;
}

// Opens the scene with the chosen squad. The ball and the target belong to the scene, so read them
// before it closes; the clock outlives it, and its score is read back in the match room.
struct Defesa {
    explicit Defesa(test::Elenco e) : d(11, test::arquivos_com_elenco(e)) {
        relogio = &test::ir_para_a_cena(d, Cena::defesa_partida);
        bola = w().first<BolaDefesa>();
        alvo = w().first<DestinoBola>();
    }
    World& w() { return d.game().world(); }
    Driver d;
    Cronometro* relogio;
    BolaDefesa* bola;
    DestinoBola* alvo;
};

TEST(KeeperSave, TheMarkShowsLaterForASlowerKeeperAndTheEntryIsNoLeaving) {
    Defesa lento(test::Elenco::mais_barato);  // goalkeeper speed 0.2: 2 seconds
    ASSERT_NE(lento.alvo, nullptr);
    EXPECT_FALSE(lento.alvo->visible);
    // Opening the scene took one frame, so this checks frame 119 and the two more below reach 121,
    // either side of 2 seconds at 60 frames a second.
    lento.d.wait(118);
    EXPECT_FALSE(lento.alvo->visible);
    EXPECT_TRUE(lento.w().exists<SombraBolaCabeca>()) << "the ball rolled in from outside: it has not left";
    lento.d.wait(2);
    EXPECT_TRUE(lento.alvo->visible);
    Defesa rapido(test::Elenco::melhor);  // 0.9: 1.3 seconds, before the kick
    rapido.d.wait(79);
    EXPECT_TRUE(rapido.alvo->visible);
    EXPECT_FALSE(rapido.bola->chutada);
}

TEST(KeeperSave, AGloveOnTheTargetSavesAndNoGloveConcedes) {
    for (bool luva : {true, false}) {
        Defesa s(test::Elenco::melhor);
        // The best squad's mark is showing by now, so the click lands on a target the player could
        // see.
        s.d.wait(85);
        if (luva) s.d.click(s.alvo->pos - s.w().view_pos());
        int quadros = 0;
        while (s.d.room() != Room::jogo && quadros < 600) {
            s.d.wait(1);
            quadros += 1;
        }
        EXPECT_EQ(s.d.room(), Room::jogo);
        EXPECT_EQ(s.relogio->gol_adversario, luva ? 0 : 1) << luva;
        // A conceded goal goes to the clock's opponent score and leaves the career's own count at
        // 0.
        EXPECT_EQ(s.d.game().context().slot->career.valores.gol, 0);
    }
}

}  // namespace
}  // namespace hfc
