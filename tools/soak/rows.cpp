// The attempt loop with its checks, and the threaded run of the soak table.
#include "soak/rows.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <set>
#include <thread>

#include "support/rooms.h"
#include "match/banner.h"

namespace hfc::soak {

namespace {

constexpr int kLimiteQuadros = 40000;  // an attempt longer than this (11 minutes) is stuck

// Where an attempt that did not end stood, for whoever looks into it.
void descrever_parada(test::Driver& d) {
    // Prints a ball line only for the kinds of ball present in the scene.
    const World& w = d.game().world();
    std::fprintf(stderr, "  stuck in room %s, attempt decided %d, banners %zu\n", test::room_name(d.room()),
                 cena_encerrada(w), w.all<Banner>().size());
    if (const auto* b = w.first<BolaDeChute>())
        std::fprintf(stderr, "  ball (%.0f, %.0f) height %.1f speed %.2f aim %d drag %d picker %d\n", b->pos.x,
                     b->pos.y, b->voo.height, b->speed, b->mira_aberta(w), b->chutar, w.exists<Seletor>());
    if (const auto* b = w.first<BolaProfunda>())
        std::fprintf(stderr, "  ball (%.0f, %.0f) scale %d speed %.2f\n", b->pos.x, b->pos.y, b->escala, b->speed);
}

}  // namespace

// A play that never ends stops the whole row, because the next one must open from the match room.
// A wrong banner count or score is only noted and the loop goes on.
void jogar_tentativas(Linha& linha, test::Driver& d, int n, const std::function<void(test::Driver&)>& abrir,
                      const std::function<void(test::Driver&)>& quadro) {
    for (int i = 0; i < n; ++i) {
        const Cronometro* relogio = d.game().world().first<Cronometro>();
        if (!relogio || d.room() != Room::jogo) {
            linha.erros.push_back("not in the match room before play " + std::to_string(i));
            return;
        }
        // Goals for come from the career and goals against from the match clock. Both keep running
        // between plays, so each play is judged by the difference from here.
        const int gol0 = d.game().context().slot->career.valores.gol;
        const int contra0 = relogio->gol_adversario;
        abrir(d);
        std::set<std::uint64_t> vistos;
        std::optional<DesfechoCena> resultado;
        int quadros = 0;
        while (d.room() != Room::jogo && quadros < kLimiteQuadros) {
            quadro(d);
            quadros += 1;
            for (const Banner* b : d.game().world().all<Banner>()) {
                // A banner stays up for many frames, so it is identified by its handle and counted
                // once. The generation sits in the low half, so a second banner that reuses the
                // slot still counts as another.
                vistos.insert((std::uint64_t(b->handle().slot) << 32) | b->handle().generation);
                // The first banner seen decides the result.
                if (!resultado) resultado = b->desfecho;
            }
        }
        // Counts stuck plays and those with a wrong banner too, so it can exceed the sum of the
        // result columns.
        linha.jogos += 1;
        if (d.room() != Room::jogo) {
            descrever_parada(d);
            linha.stuck += 1;
            linha.erros.push_back(linha.cena + ": play " + std::to_string(i) + " did not end");
            return;
        }
        if (vistos.size() != 1 || !resultado) {
            linha.erros.push_back("play " + std::to_string(i) + ": " + std::to_string(vistos.size()) + " banners");
            continue;
        }
        const int gols = d.game().context().slot->career.valores.gol - gol0;
        // Looked up afresh, as relogio was taken before the rooms changed and may no longer be
        // valid.
        const int contra = d.game().world().first<Cronometro>()->gol_adversario - contra0;
        const bool certo = (*resultado == DesfechoCena::goal && gols == 1 && contra == 0) ||
                           (*resultado == DesfechoCena::miss && gols == 0 && contra == 0) ||
                           (*resultado == DesfechoCena::goal_contra && gols == 0 && contra == 1);
        if (!certo)
            linha.erros.push_back("play " + std::to_string(i) + ": the score moved by " + std::to_string(gols) + "-" +
                                  std::to_string(contra) + " after its banner");
        // The columns follow the banner even when the score disagreed with it.
        if (*resultado == DesfechoCena::goal) linha.goal += 1;
        if (*resultado == DesfechoCena::miss) linha.miss += 1;
        if (*resultado == DesfechoCena::goal_contra) linha.goal_contra += 1;
    }
}

bool rodar_tabela(std::vector<Tarefa>& tarefas, int n) {
    std::vector<std::size_t> escolhidas;
    for (std::size_t i = 0; i < tarefas.size(); ++i) escolhidas.push_back(i);
    if (const char* so = std::getenv("HFC_SOAK_LINE")) {
        const std::size_t k = std::strtoul(so, nullptr, 10);
        // A number beyond the table is ignored and all rows are played.
        if (k < tarefas.size()) escolhidas = {k};
    }
    std::atomic<std::size_t> proxima{0};
    // The system may report 0 processors when it cannot tell; at least one thread is started, and
    // at most 16.
    const unsigned fios = std::max(1u, std::min<unsigned>(std::thread::hardware_concurrency(), 16));
    std::vector<std::thread> trabalho;
    for (unsigned t = 0; t < fios; ++t)
        trabalho.emplace_back([&] {
            // The atomic counter hands each position to one thread only, so no two threads write
            // to the same row and no lock is needed. The vectors must not change size meanwhile.
            for (std::size_t i = proxima++; i < escolhidas.size(); i = proxima++) {
                Tarefa& tarefa = tarefas[escolhidas[i]];
                // The seed follows the row's place in the full table: row 3 gets 1093 whether it
                // is played alone or with the others.
                tarefa.jogar(tarefa.linha, n, 1000 + escolhidas[i] * 31);
            }
        });
    // The rows may be read only after all threads have finished, which also keeps the printout in
    // table order.
    for (std::thread& t : trabalho) t.join();
    bool ok = true;
    std::printf("scene squad bot plays goal miss goal_contra stuck\n");
    for (std::size_t i : escolhidas) {
        const Linha& l = tarefas[i].linha;
        std::printf("%s %s %s %d %d %d %d %d\n", l.cena.c_str(),
                    l.elenco == test::Elenco::mais_barato ? "cheapest" : "best", l.bot.c_str(), l.jogos, l.goal, l.miss,
                    l.goal_contra, l.stuck);
        for (const std::string& e : l.erros) {
            std::fprintf(stderr, "  %s\n", e.c_str());
            ok = false;
        }
        // More plays than expected fail as well as fewer.
        if (tarefas[i].jogos_esperados > 0 && l.jogos != tarefas[i].jogos_esperados) ok = false;
    }
    return ok;
}

}  // namespace hfc::soak
