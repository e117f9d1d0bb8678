// Every sound of the game, synthesised by code as mono 16-bit PCM: the game ships no sound files.
// The audio layer renders each one once at start-up, at the output device's sample rate.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace hfc {

enum class Som {
    click,          // press of a button
    click2,         // release of a back button or a page button
    tecla,          // a key of the on-screen keyboard
    dinheiro,       // a completed deal: coins on the counter
    apito,          // the referee's final whistle (pea whistle)
    bola,           // a kick, touch, catch or block of the ball
    bola_rede,      // the ball in the net
    trave,          // the ball off a post or the bar: a ringing clang
    gol,            // the crowd's roar
    torcidaTriste,  // the crowd's groan
    torcidaJogo,    // the crowd bed under a match; the only looped sound
};

// Every sound, for rendering them all at start-up.
inline constexpr std::array kAllSounds{
    Som::click,     Som::click2, Som::tecla, Som::dinheiro,      Som::apito,       Som::bola,
    Som::bola_rede, Som::trave,  Som::gol,   Som::torcidaTriste, Som::torcidaJogo,
};

// True for a sound meant to be played looped: its last sample runs straight into its first.
[[nodiscard]] bool loops(Som som);

// The sound as mono 16-bit samples at sample_rate samples per second. Equal arguments give equal samples.
// One-shots last at most a few seconds and start and end at silence; the crowd bed lasts about ten
// seconds. Rates outside 8000..192000 give no samples.
[[nodiscard]] std::vector<std::int16_t> synthesize(Som som, int sample_rate);

}  // namespace hfc
