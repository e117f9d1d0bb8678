// Result booking, league and cup.
#include "match/booking.h"

#include <cmath>
#include <iterator>

#include "season/club_records.h"
#include "story/letters.h"

namespace hfc {

namespace {

constexpr double kTorcidaVitoriaLiga = 1000;  // divided by the division, rounded down
constexpr double kTorcidaVitoriaCopa = 200;   // times the cup level
constexpr double kTorcidaEmpateCopa = 100;
constexpr double kTorcidaDerrotaCopa = 30;

bool divisao_valida(int divisao) { return divisao >= 1 && divisao <= 4; }

// Fans never fall below zero.
void perder_torcida(Valores& v, double quantos) {
    v.torcida -= quantos;
    if (v.torcida <= 0) v.torcida = 0;
}

// Caps the fans at the stadium, draws the ticket price, pays the tickets and charges the interest.
double fechar_contas(Valores& v, Random& dado) {
    if (v.capacidade > 0 && v.torcida >= v.capacidade) v.torcida = v.capacidade;
    const double preco = kPrecosIngresso[dado.whole(0, static_cast<int>(std::size(kPrecosIngresso)) - 1)];
    if (v.capacidade > 0) v.Money += v.torcida * preco;
    v.dinheiro_emprestado *= kJurosPorPartida;
    return preco;
}

}  // namespace

double apitar_liga(Career& c, int gol_adversario, Random& dado) {
    Valores& v = c.valores;
    const Resultado r = resultado(v.gol, gol_adversario);
    v.Money += dinheiro_da_partida(false, r, v.divisao, v.copa);
    // A number that names no league club (none at all, or a cup opponent's) takes no points.
    auto pontuar = [&c](int numero, double pontos) {
        if (double* p = pontos_do_clube(c, numero)) *p += pontos;
    };
    const int time1 = kNumeroTime1, adversario = v.time;
    const bool estadio = v.capacidade > 0;
    switch (r) {
        case Resultado::vitoria:
            pontuar(time1, 3);
            if (estadio && divisao_valida(v.divisao)) v.torcida += std::floor(kTorcidaVitoriaLiga / v.divisao);
            desbloquear_primeira_vitoria(c);
            break;
        case Resultado::empate:
            pontuar(time1, 1);
            pontuar(adversario, 1);
            if (estadio) v.torcida += dado.whole(75, 150);
            break;
        case Resultado::derrota:
            pontuar(adversario, 3);
            if (estadio) perder_torcida(v, dado.whole(10, 30));
            break;
    }
    c.tabela.cont += 1;
    return fechar_contas(v, dado);
}

double apitar_copa(Career& c, int gol_adversario, Random& dado) {
    Valores& v = c.valores;
    Eliminatoria& e = c.eliminatoria;
    const Resultado r = resultado(v.gol, gol_adversario);
    e.eu += v.gol;
    e.voce += gol_adversario;
    v.Money += dinheiro_da_partida(true, r, v.divisao, v.copa);
    const bool estadio = v.capacidade > 0;
    switch (r) {
        case Resultado::vitoria:
            if (estadio) v.torcida += kTorcidaVitoriaCopa * v.copa;
            desbloquear_primeira_vitoria(c);
            break;
        case Resultado::empate:
            if (estadio) v.torcida += kTorcidaEmpateCopa * v.copa;
            break;
        case Resultado::derrota:
            if (estadio) perder_torcida(v, kTorcidaDerrotaCopa);
            break;
    }
    const double preco = fechar_contas(v, dado);
    // The cup rooms decide the tie once the stage is odd again.
    e.copa += 1;
    e.parar = false;
    return preco;
}

}  // namespace hfc
