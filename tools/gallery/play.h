// The gallery's played outcomes: a scene bot of the soak runs plays an action scene through pointer input, attempt
// after attempt, until it ends as the picture shows it; the picture is taken once the banner has come in, with the
// ball where play left it. The bots and the game are seeded, so each run plays the same attempts.
#pragma once

#include <cstdint>

#include "gallery/reach.h"
#include "match/clock.h"
#include "gamestate/rooms.h"

namespace gallery {

// Who plays: the bot of the shot, corner, header and keeper save, or the one of the goal seen from the pitch (free
// kick, wing cross, penalty, shoot-out, defending and attacking runs); each aiming as a player would, or pressing
// at random as a player who gets it wrong.
enum class Bot { mira, mira_ao_acaso, frente, frente_ao_acaso };

// What the picture shows: the outcome, decided in `sala`.
struct Desfecho {
    hfc::DesfechoCena desfecho;
    hfc::Room sala;
};

// From the title to the match room, then attempts of the scene `abrir` opens from there, each played by the bot to
// its end, until one ends as `alvo` says: that attempt's banner, come in. `semente` seeds the bot.
Reach jogar_ate(Desfecho alvo, Bot bot, std::uint64_t semente, const Reach& abrir);

// Opens an action scene from the match room as the clock does; the free-kick room in the clock's mode.
Reach abrir_cena(hfc::Cena cena);
Reach abrir_falta(hfc::ModoFalta modo);
Reach abrir_cabeceio();

// In a shoot-out already under way, the player's kicks (and the opponent's, with the keeper's dives) played by the
// aiming bot until one of the player's own kicks ends as `desfecho`: its banner, come in.
Reach chutes_da_disputa(hfc::DesfechoCena desfecho, std::uint64_t semente);

}  // namespace gallery
