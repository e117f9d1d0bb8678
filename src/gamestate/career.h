// A career as plain data: the game values of the open slot, the slot state, the squad places, the squad attribute
// record, the league table's points, the cup tie, the trophies and the letters. What the slot file holds lives here.
#pragma once

#include <array>
#include <string>

#include "gamestate/familia.h"

namespace hfc {

// The game values of the open slot.
struct Valores {
    double Money = 200000;           // the club's cash
    double dinheiro_emprestado = 0;  // the bank debt
    std::string nome;                // the club's name; "" none, kPlaceholderName while it is typed
    double velocidade_jogo = 1;      // seconds per match-clock tick: 1 or 0.5
    double ataque = 1;               // club attack total
    double defesa = 1;               // club defence total
    int temporada = 1;               // season number
    int time = 0;                    // club number of the next opponent
    double level = 0;                // stored only
    int divisao = 4;                 // 1 to 4, 4 the lowest
    int copa = 1;                    // cup level of this season, 1 to 6
    double torcida = 0;              // fans
    int pais = 3;                    // 0 Brazil, 1 England, 2 Spain, 3 none chosen
    int dificuldade = 0;             // 0 easy, 1 medium
    double capacidade = 0;           // capacity of the owned stadium; 0 none
    int calendario = 1;              // date of the season, 1 to 26; 27 once the last match is played
    bool ganhou = false;             // this season's cup is won
    bool caiu = false;               // out of this season's cup

    // Not saved.
    double ataqueA = 0;  // attack and defence of the next opponent
    double defesaA = 0;
    int gol = 0;  // own goals in the current match
};

inline constexpr const char* kPlaceholderName = "YOUR TEAM";

// The slot state object: the prize wheel and the uniform.
struct Status {
    bool pode_girar = true;  // a wheel spin is available
    int rodadas_falta = 0;   // matches still to play before the next spin, 0 to 5
    int camisa = 0;          // frames of the chosen shirt, crest and ornaments
    int escudo = 0;
    int adorno1 = 0;
    int adorno2 = 0;
};

// One squad place: the catalogue index of its entry (0 empty) and its count (0 or 1).
struct Lugar {
    int indice = 0;
    int contagem = 0;
};

struct LugaresFamilia {
    std::array<Lugar, 3> lugar{};   // places 0 .. lugares-1 of the family
    std::array<int, 3> comprado{};  // owned-entry mirrors: index of the entry bought into each place
};

// The squad attribute record's copy of one player place.
struct AtributosJogador {
    std::string Nome;
    std::string spr;  // face picture number as decimal text; "" empty
    double Chute = 0;
    double Vel = 0;
    double Range = 0;
    double Hab = 0;
    double Def = 0;
    double Ata = 0;
};

struct AtributosTecnico {
    std::string Nome;
    std::string spr;
    std::string Estilo;  // as the entry showed it at the purchase
    std::string Temp;
    double Ata = 0;
    double Def = 0;
};

// The squad attribute record: the ten player places and the coach.
struct ControleHabilidades {
    AtributosJogador Gol0;
    std::array<AtributosJogador, 3> Def;
    std::array<AtributosJogador, 3> Meio;
    std::array<AtributosJogador, 3> Ata;
    AtributosTecnico Tec0;
};

// The league table's saved counters: the points of the ten club records (0 the player's club) and its week.
struct Tabela {
    std::array<double, 10> pontos{};
    int cont = 0;   // league matches the player's club has played this season, 0 to 18
    int cont2 = 1;  // league week: 1 to 18, 19 season complete, 20 season change due
};

// The current two-legged cup tie of the player's club.
struct Eliminatoria {
    int copa = 1;       // cup stage 1 to 9
    double eu = 0;      // own aggregate goals
    double voce = 0;    // opponent's aggregate goals
    bool parar = true;  // the tie has been handled
};

struct Trofeus {
    std::array<bool, 4> liga{};  // liga1 .. liga4: league title of division 1 .. 4
    std::array<bool, 6> copa{};  // copa1 .. copa6: cup of level 1 .. 6
};

struct Cartas {
    bool existe_carta = true;                                                                 // a new letter waits
    std::array<bool, 8> carta_existe{true, false, false, false, false, false, false, false};  // letter n unlocked
    std::array<bool, 8> check_box{};  // letter n opened at least once
    std::array<int, 4> pos_liga{};    // pos_1liga .. pos_4liga: final place (0-based) of the first season in div 4 .. 1
    std::array<bool, 8> aberta{};     // carta1 .. carta8: letter n is open on the letters screen; not saved
};

struct Career {
    Valores valores;
    Status status;
    std::array<LugaresFamilia, 6> elenco{};  // by Familia
    ControleHabilidades habilidades;
    Tabela tabela;
    Eliminatoria eliminatoria;
    Trofeus trofeus;
    Cartas cartas;

    [[nodiscard]] LugaresFamilia& lugares(Familia f) { return elenco[static_cast<std::size_t>(f)]; }
    [[nodiscard]] const LugaresFamilia& lugares(Familia f) const { return elenco[static_cast<std::size_t>(f)]; }
};

// A slot holds a started game when its club has a name and a country.
[[nodiscard]] inline bool started(const Career& c) {
    return !c.valores.nome.empty() && c.valores.nome != kPlaceholderName && c.valores.pais != 3;
}

}  // namespace hfc
