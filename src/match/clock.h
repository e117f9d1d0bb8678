// The match clock: 90 minutes in ticks of 2 to 7, one commentary row and one event draw per tick, the chances
// that score at once or call for an action scene, and the final whistle. One clock lives from the kick-off through
// every scene to the screen after the post-match panel.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "match/stance.h"
#include "gamestate/rooms.h"
#include "runtime/random.h"
#include "runtime/world.h"

namespace hfc {

// The commentary list a row's line comes from, and the band of the draw that chose it.
enum class Lista { nada, adversario, time };

// The strength of both sides, taken once at kick-off as three bands of a draw from 0 to 100: own chance up to
// timeMaximo, opponent's chance up to chanceAdv, nothing above. Never rounded.
struct Forcas {
    double totalTime = 0;        // club attack + defence totals
    double totalAdversario = 0;  // opponent's attack + defence
    double timeMaximo = 0;
    double chanceAdv = 0;
};
[[nodiscard]] Forcas forcas(double ataque, double defesa, double ataqueA, double defesaA);

// What a chance can send the player into.
enum class Cena {
    nenhuma,
    falta,            // free kick
    cruzamento,       // wing cross, from the free-kick room
    penalti,          // in-match penalty, from the free-kick room
    escanteio,        // corner
    atacante,         // attacking run
    partida,          // passing move and shot
    defesa_zagueiro,  // the opponent's attack, met by a defender
    defesa_partida,   // the opponent's shot, met by the keeper
};

// One event of the draw: the line the row shows and what follows it.
struct Lance {
    Lista lista = Lista::nada;
    int linha = 0;            // index of the line in its list
    bool gol = false;         // the club scores at once
    bool gol_contra = false;  // the opponent scores at once
    Cena cena = Cena::nenhuma;
    int posicao_bola = 0;  // the shot scene's first ball carrier, 1 to 6
};

// The band a draw c (0 to 100) falls in: the club's chance, the opponent's, or nothing.
[[nodiscard]] Lista faixa(const Forcas& f, int c);

// The scene an own line opens, with `cruzamento` choosing between free kick and wing cross for the plain fouls.
[[nodiscard]] Cena cena_da_linha(int k, bool cruzamento);

// One event draw, in the order the match makes its random draws.
[[nodiscard]] Lance sortear_lance(Random& dado, const Forcas& f, Postura postura, int dificuldade);

// Colours of the commentary rows.
inline constexpr Colour kCorNada = kWhite;
inline constexpr Colour kCorAdversario = 0x9d1425;  // rgb(157, 20, 37)
inline constexpr Colour kCorTime = 0x276d89;        // rgb(39, 109, 137)
[[nodiscard]] Colour cor_da_lista(Lista lista);

inline constexpr int kMinutos = 90;
inline constexpr int kLinhasPainel = 5;

// One row of the commentary panel. A stamp or text that is empty draws nothing.
struct LinhaPainel {
    std::string texto;
    std::optional<int> minuto = 0;  // the minute played when the row was written
    Colour cor = kWhite;
    bool gol = false;  // carries the goal icon
};

// Which scene mode the free-kick room opens in; exactly one holds.
enum class ModoFalta { falta, jogada, penalti };

// The rooms the clock stays alive in: the two match rooms and the seven scene rooms.
[[nodiscard]] bool sala_da_partida(Room room);
[[nodiscard]] bool sala_de_jogo(Room room);  // the two match rooms

class Cronometro : public Instance {
  public:
    explicit Cronometro(bool copa_);
    void on_create(World& world) override;
    void on_timer(World& world, int timer) override;
    void on_update(World& world) override;
    void draw(const World& world, DrawList& out) const override;

    // Frames between two ticks: one second, or half of one at double speed.
    [[nodiscard]] static int periodo(const World& world);

    int seg = kMinutos;  // minutes left
    bool campeonato = true;
    bool copa = false;  // the kind of match, not the cup level
    bool stop = false;  // a scene is being played: ticks only re-arm
    ModoFalta modo = ModoFalta::falta;
    int posicao_bola = 0;
    int gol_adversario = 0;
    int texto = 0;  // row being written, 1 to 5; 0 before the first tick
    std::array<LinhaPainel, kLinhasPainel> linhas{};
    Postura postura = Postura::neutro;
    Forcas forca;
    std::vector<std::string> textosNada, textosAdver, textosTime;
    std::string adversario;  // the opponent's name, taken at kick-off
    bool final_do_jogo = false;
    double precoingresso = 1;  // ticket price factor, drawn at the final whistle

    // The row being written, 1 to 5.
    [[nodiscard]] LinhaPainel& linha(int i) { return linhas.at(static_cast<std::size_t>(i - 1)); }
    [[nodiscard]] const LinhaPainel& linha(int i) const { return linhas.at(static_cast<std::size_t>(i - 1)); }

  private:
    void tique(World& world);
    void escrever(World& world, const Lance& lance);
    void apito_final(World& world);
    bool torcida_parada_ = false;
};

}  // namespace hfc
