// The match clock's ticks, event draw and final whistle.
#include "match/clock.h"

#include <algorithm>
#include <cmath>

#include "match/banner.h"
#include "match/booking.h"
#include "match/commentary_lines.h"
#include "match/scene_entry.h"
#include "match/season_link.h"
#include "gamestate/context.h"
#include "ui/label.h"
#include "ui/number_text.h"
#include "art/paint/fonts.h"
#include "art/sounds/play_sound.h"
#include "art/sounds/sounds.h"

namespace hfc {

namespace {

// Drives the match from a timer that is armed again after each tick until the final whistle. A
// tick in a match room takes minutes off the clock, moves to the next commentary row and, while
// time is left, hands one drawn Lance to escrever, which writes the row, counts goals and opens
// any scene. The bands and texts that feed the draw are fixed in on_create, so that must run
// first. Once the minutes run out, the result is booked and the post-match panel is created.
constexpr int kTimerTique = 0;
constexpr Colour kCorRelogio = 0xeb8d26;  // rgb(235, 141, 38)

// Share of the club's chances that score at once, out of 101 draws.
constexpr int kGolDireto = 25;

}  // namespace

// The larger total is added a second time as the quiet band, so the stronger side's share equals
// the share of nothing happening. With 60 + 40 against 50 + 30 the sum is 100 + 80 + 100 = 280,
// giving timeMaximo 35.7 and chanceAdv 64.3: draws 0 to 35 are the club's, 36 to 64 the opponent's
// and 65 to 100 quiet.
Forcas forcas(double ataque, double defesa, double ataqueA, double defesaA) {
    Forcas f;
    f.totalTime = ataque + defesa;
    f.totalAdversario = ataqueA + defesaA;
    const double maior = std::max(f.totalTime, f.totalAdversario);
    const double total = f.totalTime + f.totalAdversario + maior;
    if (total <= 0) {
        // Both sides without strength: every draw is a quiet moment.
        f.timeMaximo = -1;
        f.chanceAdv = -1;
        return f;
    }
    f.timeMaximo = f.totalTime * 100 / total;
    f.chanceAdv = f.timeMaximo + f.totalAdversario * 100 / total;
    return f;
}

Lista faixa(const Forcas& f, int c) {
    if (c > f.chanceAdv) return Lista::nada;
    if (c > f.timeMaximo) return Lista::adversario;
    return Lista::time;
}

Cena cena_da_linha(int k, bool cruzamento) {
    if (k <= 4) return Cena::nenhuma;
    if (k <= 16) return cruzamento ? Cena::cruzamento : Cena::falta;
    if (k <= 20) return Cena::penalti;
    if (k <= 28) return Cena::escanteio;
    if (k <= 36) return Cena::atacante;
    return Cena::partida;
}

// Each branch draws only what it needs, so adding, dropping or reordering a draw shifts every
// later result taken from the same generator.
Lance sortear_lance(Random& dado, const Forcas& f, Postura postura, int dificuldade) {
    Lance l;
    l.lista = faixa(f, dado.whole(0, 100));
    if (l.lista == Lista::nada) {
        l.linha = dado.whole(0, 50);
        return l;
    }
    if (l.lista == Lista::adversario) {
        l.linha = dado.whole(0, 8);
        if (dado.whole(0, 100) <= chance_gol_adv(postura, dificuldade)) {
            // Of the six values, 1 and 2 call the defender, 3 the keeper, and 4 to 6 are a goal
            // without a scene.
            const int lance_adv = dado.whole(1, 6);
            if (lance_adv <= 2) {
                l.cena = Cena::defesa_zagueiro;
            } else if (lance_adv == 3) {
                l.cena = Cena::defesa_partida;
            } else {
                l.gol_contra = true;
            }
        }
        return l;
    }
    if (dado.whole(0, 100) > chance_jogada(postura)) {
        // A chance that comes to nothing borrows a line from 33 to 53, whose texts promise no
        // goal, foul or corner; cena stays nenhuma, so play simply goes on.
        l.linha = dado.whole(33, 53);
        return l;
    }
    // The bound is inclusive: 0 to 25 is 26 of the 101 values.
    if (dado.whole(0, 100) <= kGolDireto) {
        l.linha = dado.whole(0, 4);
        l.gol = true;
        return l;
    }
    l.linha = dado.whole(5, 53);
    bool cruzamento = false;
    if (l.linha <= 16) cruzamento = dado.whole(0, 1) == 1;
    l.cena = cena_da_linha(l.linha, cruzamento);
    if (l.cena == Cena::partida) l.posicao_bola = dado.whole(1, 6);
    return l;
}

Colour cor_da_lista(Lista lista) {
    switch (lista) {
        case Lista::nada:
            return kCorNada;
        case Lista::adversario:
            return kCorAdversario;
        case Lista::time:
            return kCorTime;
    }
    return kCorNada;
}

bool sala_de_jogo(Room room) { return room == Room::jogo || room == Room::jogoCOPA; }

bool sala_da_partida(Room room) {
    switch (room) {
        case Room::jogo:
        case Room::jogoCOPA:
        case Room::partida:
        case Room::partida_escanteio:
        case Room::escanteio_cabeca:
        case Room::falta:
        case Room::atacante:
        case Room::defesa_zagueiro:
        case Room::defesa_partida:
            return true;
        default:
            return false;
    }
}

Cronometro::Cronometro(bool copa_) : campeonato(!copa_), copa(copa_) {
    persistent = true;
    depth = -20;
}

int Cronometro::periodo(const World& world) {
    const double segundos = career(world).valores.velocidade_jogo;
    // Rounded to whole frames and held at 1 or more, so a speed of zero still yields a valid
    // period.
    return std::max(1, static_cast<int>(std::lround(kFrameRate * segundos)));
}

void Cronometro::on_create(World& world) {
    const Context& ctx = context(world);
    const Valores& v = ctx.slot->career.valores;
    set_timer(kTimerTique, periodo(world));
    loop_sound(world, Som::torcidaJogo);
    forca = forcas(v.ataque, v.defesa, v.ataqueA, v.defesaA);
    // Must be set before the three lists below, which have the name joined into them.
    adversario = nome_adversario(world);
    const int idioma = ctx.settings.idioma;
    textosNada = montar_textos(textos_nada(), idioma, v.nome, adversario);
    textosAdver = montar_textos(textos_adver(), idioma, v.nome, adversario);
    textosTime = montar_textos(textos_time(), idioma, v.nome, adversario);
}

void Cronometro::on_timer(World& world, int timer) {
    if (timer != kTimerTique) return;
    // While a scene is on, the tick is skipped but the timer is still armed again, so the minutes
    // stand still and play resumes by itself.
    if (sala_de_jogo(current_room(world)) && !stop) tique(world);
    // No re-arming once the post-match panel stands: the clock is done.
    if (!final_do_jogo) set_timer(kTimerTique, periodo(world));
}

void Cronometro::tique(World& world) {
    seg -= world.random().whole(2, 7);
    texto += 1;
    if (texto > kLinhasPainel) {
        texto = 1;
        for (int i = 2; i <= kLinhasPainel; ++i) {
            linha(i).texto.clear();
            linha(i).minuto.reset();
        }
        // Row 1 is included because escrever only ever sets this flag and would otherwise leave an
        // old goal icon on the reused row.
        for (LinhaPainel& l : linhas) l.gol = false;
    }
    // Stamped before seg is put back to 0, so the last row can pass 90: with 3 minutes left and a
    // draw of 7, seg is -4 and the stamp 94.
    linha(texto).minuto = kMinutos - seg;
    if (seg > 0) {
        const Career& c = career(world);
        escrever(world, sortear_lance(world.random(), forca, postura, c.valores.dificuldade));
    } else if (!final_do_jogo) {
        apito_final(world);
    }
}

void Cronometro::escrever(World& world, const Lance& lance) {
    const std::vector<std::string>& lista = lance.lista == Lista::nada         ? textosNada
                                            : lance.lista == Lista::adversario ? textosAdver
                                                                               : textosTime;
    LinhaPainel& l = linha(texto);
    // The bounds-checked at() throws if a draw range and its table ever disagree.
    l.texto = lista.at(static_cast<std::size_t>(lance.linha));
    l.cor = cor_da_lista(lance.lista);
    if (lance.gol) {
        career(world).valores.gol += 1;
        l.gol = true;
    }
    if (lance.gol_contra) {
        gol_adversario += 1;
        l.gol = true;
    }
    if (lance.cena == Cena::nenhuma) return;
    switch (lance.cena) {
        case Cena::falta:
            modo = ModoFalta::falta;
            break;
        case Cena::cruzamento:
            modo = ModoFalta::jogada;
            break;
        case Cena::penalti:
            modo = ModoFalta::penalti;
            break;
        case Cena::partida:
            posicao_bola = lance.posicao_bola;
            break;
        default:
            break;
    }
    // Comes last so that the row, the score, modo and posicao_bola are all in place when the scene
    // opens.
    abrir_cena(world, *this, lance.cena);
}

void Cronometro::apito_final(World& world) {
    seg = 0;
    Career& c = career(world);
    // Booked before the panel is created, so the panel is handed a clock that already holds the
    // ticket factor.
    precoingresso =
        copa ? apitar_copa(c, gol_adversario, world.random()) : apitar_liga(c, gol_adversario, world.random());
    criar_painel_final(world, *this);
    // Ends the timer chain in on_timer and keeps a second whistle from booking the match again.
    final_do_jogo = true;
    play_sound(world, Som::apito);
}

void Cronometro::on_update(World& world) {
    persistent = sala_da_partida(current_room(world));
    if (!persistent && !torcida_parada_) {
        // Stopped rather than paused: the next match starts its own crowd loop.
        stop_sound(world, Som::torcidaJogo);
        torcida_parada_ = true;
    }
}

void Cronometro::draw(const World& world, DrawList& out) const {
    if (!sala_de_jogo(current_room(world))) {
        if (world.names_ahead()) antecipar_banners(world, out);
        return;
    }
    out.text(number_to_text(seg), centred(Font::digits, 44, kCorRelogio), pos);
}

}  // namespace hfc
