// Frame times of every room, drawn through the game's renderer into a window's own surface of the size asked for, in
// software.
// Each room is reached headless from a prepared save, its predecessor's last frame is drawn (so the texture cache holds
// what the game would hold), then the room is entered and played for a few seconds, every frame drawn. A frame is the
// game's step plus drawing and presenting it. The frame of a change of room still shows the room that was, so the one
// after a change, or after the room is entered again from itself, is the new room's first frame. Frames
// come at the game's own pace, 60 a second as the window runs them, so that what is done between frames (pictures
// painted ahead on the paint pool) has the time that it has in play.
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <utility>

#include "figures.h"
#include "support/places.h"
#include "support/rooms.h"
#include "scenes/scene_fixture.h"
#include "match/banner.h"
#include "match/scene_entry.h"
#include "platform/renderer.h"

namespace bench {

namespace {

using hfc::Cena;
using hfc::Room;
using hfc::Vec2;
using hfc::test::Driver;

constexpr int kSteadyFrames = 300;
constexpr int kEntryLimit = 900;  // frames a room may take to come after its entry was set off

using hfc::test::best_squad;
using hfc::test::Files;
using Step = std::function<void(Driver&)>;           // steps the game at least once
using Script = std::function<void(Driver&, int i)>;  // steps the game exactly once, frame i of the room's play

struct Case {
    Room room;
    Step reach;  // untimed, from the title
    Step enter;  // the timed frame that sets off the room
    Script play = {};
    Files files = {};
};

// A second leg at level 2 with the aggregate level: the bracket sends the tie to the shoot-out.
Files level_tie() { return hfc::test::arquivos_de_empate(2, 3, 2); }

void open_first_slot(Driver& d) { hfc::test::open_slot(d); }

Step go(Room room) {
    return [room](Driver& d) {
        hfc::go_to(d.game().world(), room);
        d.wait(1);
    };
}

// The match room with its clock, which lives on from the match through the scenes.
Step match_room(bool copa) {
    return [copa](Driver& d) {
        open_first_slot(d);
        go(copa ? Room::jogoCOPA : Room::jogo)(d);
        hfc::World& w = d.game().world();
        if (!w.first<hfc::Cronometro>()) w.create<hfc::Cronometro>({490, 58}, copa);
        d.wait(1);
    };
}

Step scene(Cena cena) {
    return [cena](Driver& d) { hfc::test::abrir(d, cena); };
}

// A kick as a player makes it: a drag from the ball, then the height-and-curve picker; the attempt is ended by a
// banner later if the kick decided nothing.
void kick(Driver& d, int i) {
    const Vec2 ball = hfc::test::bola_na_vista(d.game().world());
    if (i == 30)
        d.press(ball);
    else if (i > 30 && i <= 36)
        d.move(ball + Vec2{-10, 120} * ((i - 30) / 6.0));
    else if (i == 37)
        d.release();
    else if (i == 45)
        d.press(hfc::test::places::kPicker + Vec2{0, -60});
    else if (i == 46)
        d.release();
    else
        d.wait(1);
    if (i == 200) hfc::encerrar_cena(d.game().world(), hfc::DesfechoCena::goal, {500, 300});
}

// Scenes that play themselves, ended by a goal banner after a while.
void watch(Driver& d, int i) {
    d.wait(1);
    if (i == 150) hfc::encerrar_cena(d.game().world(), hfc::DesfechoCena::goal, {500, 300});
}

std::vector<Case> cases() {
    std::vector<Case> list;
    list.push_back({Room::inicial, [](Driver& d) { d.click(hfc::test::places::kStart); }, go(Room::inicial)});
    // Pressed and released, without the click's further frame: the release is the frame of the change.
    list.push_back({Room::escolha_save, [](Driver&) {},
                    [](Driver& d) {
                        d.press(hfc::test::places::kStart);
                        d.release();
                    }});
    // Every room from the settings to the letters, reached from the hub by opening it.
    for (int r = static_cast<int>(Room::configuracoes); r <= static_cast<int>(Room::carta); ++r)
        list.push_back({static_cast<Room>(r), open_first_slot, go(static_cast<Room>(r)), {}, best_squad()});
    list.push_back({Room::jogo, match_room(false), go(Room::jogo), {}, best_squad()});
    list.push_back({Room::jogoCOPA, match_room(true), go(Room::jogoCOPA), {}, best_squad()});
    list.push_back({Room::partida, match_room(false), scene(Cena::partida), kick, best_squad()});
    list.push_back({Room::partida_escanteio, match_room(false), scene(Cena::escanteio), kick, best_squad()});
    list.push_back({Room::escanteio_cabeca, match_room(false),
                    [](Driver& d) { hfc::test::abrir(d, Cena::nenhuma, true); }, watch, best_squad()});
    list.push_back({Room::falta, match_room(false), scene(Cena::falta), kick, best_squad()});
    list.push_back({Room::falta, match_room(false), scene(Cena::cruzamento), kick, best_squad()});
    list.push_back({Room::falta, match_room(false), scene(Cena::penalti), kick, best_squad()});
    list.push_back({Room::disputa_penalti, open_first_slot, go(Room::copa2_class), kick, level_tie()});
    list.push_back({Room::defesa_partida, match_room(false), scene(Cena::defesa_partida), watch, best_squad()});
    list.push_back({Room::defesa_zagueiro, match_room(false), scene(Cena::defesa_zagueiro), watch, best_squad()});
    list.push_back({Room::atacante, match_room(false), scene(Cena::atacante), watch, best_squad()});
    return list;
}

struct Samples {
    std::vector<double> first;   // ms, one per entry
    std::vector<double> steady;  // ms
    std::vector<double> logic;   // ms, the game's step alone in the steady frames
};

double percentile(std::vector<double> v, double p) {
    if (v.empty()) return -1;
    std::sort(v.begin(), v.end());
    const auto k = static_cast<std::size_t>(std::ceil(p * static_cast<double>(v.size()))) - 1;
    return v[std::min(k, v.size() - 1)];
}

}  // namespace

std::vector<Figure> measure_rooms(Size size) {
    const Goals goals = goals_at(size);
    const std::string at = " at " + size.name();
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");  // as the game's window sets it up
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        const std::string why = std::string("no display: ") + SDL_GetError();
        return {{"a frame in any room, 99th percentile" + at, -1, goals.p99, "ms", false, why},
                {"the longest frame after a room's first" + at, -1, goals.longest, "ms", false, why},
                {"the first frame of any room" + at, -1, goals.first, "ms", false, why}};
    }
    SDL_Window* window =
        SDL_CreateWindow("heirloom-bench", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height, 0);
    if (window && SDL_GetWindowSurface(window) &&
        (SDL_GetWindowSurface(window)->w != size.width || SDL_GetWindowSurface(window)->h != size.height))
        std::fprintf(stderr, "heirloom-bench: the window is %dx%d, not %s (is the display big enough?)\n",
                     SDL_GetWindowSurface(window)->w, SDL_GetWindowSurface(window)->h, size.name().c_str());
    std::map<Room, Samples> rooms;
    if (window && SDL_GetWindowSurface(window)) {
        // HFC_BENCH_ROOM=NAME plays only the cases of that room, for profiling.
        const char* only = std::getenv("HFC_BENCH_ROOM");
        for (const Case& c : cases()) {
            if (only && std::string(only) != hfc::test::room_name(c.room)) continue;
            Driver d(1, c.files);
            hfc::Renderer renderer(window);
            c.reach(d);
            // Once more, so that a change of room in the reach's last frame is drawn before the timing starts.
            d.wait(1);
            renderer.render(d.frame());
            using Clock = std::chrono::steady_clock;
            const auto period =
                std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / hfc::kFrameRate));
            auto due = Clock::now();
            // `entry`: the frame that sets the room off, after which comes its first whether it enters the room it
            // stands in (the match room entered again, which lets go of its textures) or changes room.
            bool first_due = false;
            auto timed = [&](const Step& step, bool entry = false) {
                std::this_thread::sleep_until(due);
                due = std::max(due + period, Clock::now());
                // A room entered from itself counts its first frame again: nothing of it stays drawn.
                const bool again = entry && d.room() == c.room;
                const Room shown = d.room();  // each timed step ends in one frame, drawn before any change of room
                const auto t0 = Clock::now();
                step(d);
                const auto t1 = Clock::now();
                renderer.render(d.frame());
                const auto t2 = Clock::now();
                const double ms = std::chrono::duration<double, std::milli>(t2 - t0).count();
                Samples& s = rooms[shown];
                const bool first = std::exchange(first_due, again || d.room() != shown);
                if (first) {
                    s.first.push_back(ms);
                } else {
                    s.steady.push_back(ms);
                    s.logic.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
                }
            };
            timed(c.enter, true);
            for (int i = 0; i < kEntryLimit && d.room() != c.room; ++i) timed([](Driver& dd) { dd.wait(1); });
            if (d.room() != c.room)
                std::fprintf(stderr, "heirloom-bench: %s was not reached\n", hfc::test::room_name(c.room));
            for (int i = 0; i < kSteadyFrames; ++i) timed([&](Driver& dd) { c.play ? c.play(dd, i) : dd.wait(1); });
        }
    }
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();

    std::printf("rooms at %s\n%-22s %8s %8s %8s %8s %7s\n", size.name().c_str(), "room", "first", "p99", "max",
                "step p99", "frames");
    double worst_first = -1, worst_p99 = -1, worst_max = -1;
    std::string first_room, p99_room, max_room;
    for (const auto& [room, s] : rooms) {
        const double first = s.first.empty() ? -1 : *std::max_element(s.first.begin(), s.first.end());
        const double p99 = percentile(s.steady, 0.99);
        const double max = s.steady.empty() ? -1 : *std::max_element(s.steady.begin(), s.steady.end());
        const char* name = hfc::test::room_name(room);
        std::printf("%-22s %8.2f %8.2f %8.2f %8.2f %7zu\n", name, first, p99, max, percentile(s.logic, 0.99),
                    s.steady.size());
        if (first > worst_first) worst_first = first, first_room = name;
        if (p99 > worst_p99) worst_p99 = p99, p99_room = name;
        if (max > worst_max) worst_max = max, max_room = name;
    }
    std::printf("\n");
    return {
        {"a frame in any room, 99th percentile" + at, worst_p99, goals.p99, "ms", false, "worst: " + p99_room},
        {"the longest frame after a room's first" + at, worst_max, goals.longest, "ms", false, "worst: " + max_room},
        {"the first frame of any room" + at, worst_first, goals.first, "ms", false, "worst: " + first_room}};
}

}  // namespace bench
