// The game's speed without a window: whole league matches from kick-off to the final whistle, with every scene the
// clock opens. Nobody plays the scenes; one that is still open after a few seconds is closed with a miss, as a
// player who never kicks would leave it in the end. Only the game's steps are timed.
#include <chrono>

#include "figures.h"
#include "scenes/scene_fixture.h"
#include "match/banner.h"

namespace bench {

namespace {

constexpr int kMatches = 6;
constexpr int kSceneFrames = 600;
constexpr int kMatchLimit = 60 * 60 * 10;

}  // namespace

std::vector<Figure> measure_logic() {
    using hfc::test::Driver;
    double seconds = 0;
    long long frames = 0;
    for (int m = 0; m < kMatches; ++m) {
        Driver d(100 + static_cast<std::uint64_t>(m), hfc::test::best_squad());
        hfc::test::ir_para_a_partida(d);
        hfc::World& w = d.game().world();
        int in_scene = 0;
        for (int i = 0; i < kMatchLimit; ++i) {
            const auto t0 = std::chrono::steady_clock::now();
            d.wait(1);
            seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
            frames += 1;
            const hfc::Cronometro* clock = w.first<hfc::Cronometro>();
            if (!clock || clock->final_do_jogo) break;
            const bool scene = d.room() != hfc::Room::jogo;
            in_scene = scene ? in_scene + 1 : 0;
            if (in_scene == kSceneFrames) hfc::encerrar_cena(w, hfc::DesfechoCena::miss, {500, 300});
        }
    }
    const double speed = seconds > 0 ? static_cast<double>(frames) / seconds / hfc::kFrameRate : -1;
    return {{"game logic without a window", speed, 1000, "x real time", true,
             std::to_string(frames) + " frames of " + std::to_string(kMatches) + " matches"}};
}

}  // namespace bench
