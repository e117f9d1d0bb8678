// The soak runs' plain scene player.
#include "soak/career/scene_bot.h"

#include <cmath>

#include "support/places.h"
#include "scenes/keeper_save/keeper_save_scene.h"
#include "match/kick_input.h"
#include "gamestate/rooms.h"

namespace hfc::soak {

void BotDeCena::tocar(Sessao& s, Vec2 de, Vec2 para, int quadros) {
    s.apertar(de);
    for (int i = 1; i <= quadros; ++i) s.mover(de + (para - de) * (static_cast<double>(i) / quadros));
    s.soltar();
}

void BotDeCena::jogar(Sessao& s) {
    const Room sala = s.d().room();
    if (sala != sala_) mira_.nova_cena();
    sala_ = sala;
    for (Room r : {Room::partida, Room::partida_escanteio, Room::escanteio_cabeca, Room::defesa_partida})
        if (sala == r) {
            mira_.passo(s.d());
            s.conferir();
            return;
        }
    const World& w = s.d().game().world();
    const Vec2 v = w.view_pos();
    const Vec2 vista = w.geometry().view_size;
    s.esperar(dado_.whole(2, 12));
    if (w.exists<Seletor>()) {
        const Vec2 at = test::places::kPicker + Vec2{dado_.real(-20, 20), -dado_.real(0, 90)};
        s.apertar(at);
        s.soltar();
        return;
    }
    if (const BolaDeChute* bola = w.first<BolaDeChute>(); bola && bola->mira_aberta(w) && dado_.whole(0, 3) > 0) {
        // Mostly away from the goal on the right, as the open-play shot and the set pieces face it; sometimes anywhere.
        const double a = dado_.whole(0, 2) > 0 ? dado_.real(-0.7, 0.7) : dado_.real(-3.2, 3.2);
        const double len = dado_.real(30, 140);
        const Vec2 de = bola->pos - v;
        tocar(s, de, de + Vec2{-len * std::cos(a), len * std::sin(a)}, 6);
        return;
    }
    if (const DestinoBola* alvo = w.first<DestinoBola>(); alvo && alvo->visible) {
        s.esperar(dado_.whole(4, 14));
        s.apertar(alvo->pos - v + Vec2{dado_.real(-8, 8), dado_.real(-8, 8)});
        s.soltar();
        return;
    }
    // The running scenes and the rest: a hold and drag somewhere, now and then with a second finger.
    const Vec2 de{dado_.real(0, vista.x), dado_.real(0, vista.y)};
    const Vec2 para = de + Vec2{dado_.real(-150, 150), dado_.real(-150, 150)};
    s.apertar(de);
    const int n = dado_.whole(1, 30);
    for (int i = 1; i <= n; ++i) {
        s.mover(de + (para - de) * (static_cast<double>(i) / n));
        if (i == n / 2 && dado_.whole(0, 2) == 0) {
            s.apertar({dado_.real(0, vista.x), dado_.real(0, vista.y)}, 1);
            s.soltar(1);
        }
    }
    s.soltar();
}

}  // namespace hfc::soak
