// The club records of a run of play: the nine computer clubs of the league and the four cup opponents, with their
// names and strengths (never saved), the league clubs' once flags, and the club numbers that name every record.
// The player's club is the career itself: its points, week and cup tie are saved fields of the career.
#pragma once

#include <array>
#include <string>

#include "gamestate/career.h"
#include "runtime/world.h"

namespace hfc {

// A computer club: a league club or a cup opponent. Until its first draw its name is empty and its strengths 0.
struct Clube {
    std::string nome;
    int ataque = 0;
    int defesa = 0;
};

// Club numbers: 235 the player's club, 236 to 239 time2 to time5, 240 to 243 the cup opponents time2COPA to
// time5COPA, and 244 to 248 time10, time7, time9, time6, time8.
inline constexpr int kNumeroTime1 = 235;

// The club number of league record timeN (n = 1 .. 10); 0 outside.
[[nodiscard]] int numero_time(int n);
// The club number of cup record timeNCOPA (n = 2 .. 5); 0 outside.
[[nodiscard]] int numero_copa(int n);
// The league record n (1 .. 10) that a club number names, or 0.
[[nodiscard]] int time_do_numero(int numero);
// The cup record n (2 .. 5) that a club number names, or 0.
[[nodiscard]] int copa_do_numero(int numero);

// The records that live from the opening of a slot until the run of play ends, on every screen.
class ClubRecords : public Instance {
  public:
    ClubRecords();
    void on_timer(World& world, int timer) override;

    // League record timeN, n = 2 .. 10.
    [[nodiscard]] Clube& time(int n) { return liga[static_cast<std::size_t>(n - 2)]; }
    [[nodiscard]] const Clube& time(int n) const { return liga[static_cast<std::size_t>(n - 2)]; }
    // Cup record timeNCOPA, n = 2 .. 5.
    [[nodiscard]] Clube& adversario(int n) { return copa[static_cast<std::size_t>(n - 2)]; }
    [[nodiscard]] const Clube& adversario(int n) const { return copa[static_cast<std::size_t>(n - 2)]; }
    // Once flag of league club timeN: its name and strengths have been drawn for this season and division.
    [[nodiscard]] bool& parar(int n) { return parar_[static_cast<std::size_t>(n - 2)]; }
    [[nodiscard]] bool parar(int n) const { return parar_[static_cast<std::size_t>(n - 2)]; }

    // Has the four cup opponents draw name and strengths one frame from now.
    void pedir_sorteio_copa() { set_timer(kTimerSorteio, 1); }

    std::array<Clube, 9> liga;  // time2 .. time10
    std::array<Clube, 4> copa;  // time2COPA .. time5COPA
    bool reset = false;         // the calendar screen is to rebuild itself (raised by the season end)

  private:
    static constexpr int kTimerSorteio = 0;
    std::array<bool, 9> parar_{};
};

// Creates the records of a newly opened slot, replacing any earlier ones. A new game calls it once the name, the
// country and the difficulty are chosen: the cup opponents draw one frame later, for that country and difficulty.
ClubRecords& criar_clubes(World& world);
// The records, created first if none exist yet.
ClubRecords& clubes(World& world);
// The records, or null before they exist.
[[nodiscard]] const ClubRecords* clubes_se_existem(const World& world);

// The record that a club number names, or null for the player's club and unknown numbers.
[[nodiscard]] const Clube* clube_do_numero(const World& world, int numero);
// The display name of the club a number names: the player's club takes the game value `nome`.
[[nodiscard]] std::string nome_do_clube(const World& world, int numero);
// The league points of the club a number names, or null for a cup opponent or an unknown number.
[[nodiscard]] double* pontos_do_clube(Career& career, int numero);

}  // namespace hfc
