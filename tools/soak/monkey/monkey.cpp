// The monkey soak run: random pointer input over the whole game, with quits and reopenings, every frame checked.
#include "soak/monkey/monkey.h"

#include <cstdio>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "soak/session.h"
#include "support/rooms.h"
#include "support/saves.h"
#include "market/catalogue.h"
#include "market/deal.h"
#include "gamestate/rooms.h"
#include "gamestate/slot_file.h"

namespace hfc::soak {

namespace {

// At 60 frames a second this is 216,000 frames.
constexpr long kQuadrosPorSala = 60L * 60 * 60;  // an hour of random presses in one screen outside a match
constexpr int kUmaReaberturaEm = 3000;           // gestures between quits, on average

// A sound career somewhere in its life: a squad bought by the market's own rules, and values drawn in range.
Career carreira_ao_acaso(Random& dado) {
    Career c = test::founded_career("Monkey" + std::to_string(dado.whole(0, 999)), dado.whole(0, 2));
    c.valores.dificuldade = dado.whole(0, 1);
    // Spending money for the squad only; it is replaced once the purchases are done. A purchase
    // that is refused is ignored, so poorer draws give thinner squads.
    c.valores.Money = dado.choose({200000.0, 5e6, 5e7});
    for (Familia f : familias)
        for (int p = 0; p < familia_info(f).lugares; ++p)
            if (dado.whole(0, 4) > 0) (void)comprar(c, f, dado.whole(1, familia_info(f).entradas), 0);
    // Can be negative, so a career may start in debt.
    c.valores.Money = dado.real(-1e5, 3e6);
    c.valores.dinheiro_emprestado = dado.choose({0.0, 10000.0, 500000.0});
    c.valores.divisao = dado.whole(1, 4);
    c.valores.copa = dado.whole(1, 6);
    c.valores.temporada = dado.whole(1, 30);
    c.valores.calendario = dado.whole(1, 26);
    c.tabela.cont = dado.whole(0, 18);
    // The second counter is level with the first or one ahead, never further apart.
    c.tabela.cont2 = c.tabela.cont + dado.whole(0, 1);
    c.eliminatoria.copa = dado.whole(1, 9);
    c.status.rodadas_falta = dado.whole(0, 5);
    // Entry 0 is left as the founded career has it.
    for (int n = 1; n < 8; ++n) c.cartas.carta_existe[static_cast<std::size_t>(n)] = dado.whole(0, 1);
    return c;
}

// The file with a few of its lines damaged: dropped, doubled, cut short, or given another value.
std::string estragar(const std::string& texto, Random& dado) {
    std::vector<std::string> linhas;
    std::istringstream in(texto);
    for (std::string l; std::getline(in, l);) linhas.push_back(l);
    const int danos = dado.whole(1, 8);
    // Stops early once every line has been dropped, since there would be no index left to draw.
    for (int k = 0; k < danos && !linhas.empty(); ++k) {
        const auto i = static_cast<std::size_t>(dado.whole(0, static_cast<int>(linhas.size()) - 1));
        // Dropping or doubling a line invalidates this reference, so those cases leave the switch
        // without touching it again.
        std::string& l = linhas[i];
        // A line without "=" passes through the two value cases unchanged, which still uses up one
        // of the damages.
        const std::size_t igual = l.find('=');
        switch (dado.whole(0, 5)) {
            case 0:
                linhas.erase(linhas.begin() + static_cast<long>(i));
                break;
            case 1:
                linhas.insert(linhas.begin() + static_cast<long>(i), l);
                break;
            case 2:
                // The length runs from 0 to the full size, so the line may end up empty or stay
                // whole.
                l = l.substr(0, static_cast<std::size_t>(dado.whole(0, static_cast<int>(l.size()))));
                break;
            case 3:
                if (igual != std::string::npos)
                    l = l.substr(0, igual + 1) +
                        dado.choose<std::string>({"-1", "1e300", "nan", "\"x\"", "99999999999", "0.5", "", "7", "-0"});
                break;
            case 4:
                // Keeps the key and its "=": "divisao=3" may become "divisao=-17", well formed but
                // possibly out of range.
                if (igual != std::string::npos) l = l.substr(0, igual + 1) + std::to_string(dado.whole(-50, 200));
                break;
            default:
                l = dado.choose<std::string>({"[", "garbage", "=1", "[Config", "\xff\xfe"});
                break;
        }
    }
    std::string out;
    for (const std::string& l : linhas) out += l + "\n";
    return out;
}

class Macaco {
  public:
    // The gestures draw from a seed of their own, so they do not repeat the sequence that
    // jogar_macaco uses to build the files. Seed 1 gives 40520; large seeds wrap around, which is
    // well defined for unsigned numbers.
    Macaco(std::uint64_t semente, bool estragado, const std::vector<std::pair<std::string, std::string>>& arquivos)
        : s_(semente, !estragado, arquivos), dado_(semente * 40503u + 17) {}

    // The frame count is looked at only between gestures, so a run may end a little past quadros.
    // Returns the first failure, or an empty text when the run was sound.
    std::string jogar(long quadros) {
        while (s_.quadros() < quadros && s_.falha().empty()) {
            const Room sala = s_.d().room();
            if (sala != sala_) {
                sala_ = sala;
                desde_ = s_.quadros();
                salas_ += 1;
            }
            // Relies on the order of the Room values: jogo and everything after it count as the
            // match, where staying long is no failure.
            const bool partida = sala >= Room::jogo;
            if (!partida && s_.quadros() - desde_ > kQuadrosPorSala)
                return std::string("a screen that it cannot leave (") + test::room_name(sala) + ")";
            if (dado_.whole(1, kUmaReaberturaEm) == 1) {
                s_.reabrir();
                // Forgetting the room makes the next look count as an arrival, so time spent
                // before the reopening is not held against the screen.
                sala_.reset();
                continue;
            }
            gesto();
        }
        return s_.falha();
    }

    [[nodiscard]] const Sessao& sessao() const { return s_; }
    [[nodiscard]] int salas() const { return salas_; }

  private:
    // Where to press: half the time on something that takes presses, else anywhere in the view.
    Vec2 alvo() {
        const World& w = s_.d().game().world();
        const Vec2 vista = w.geometry().view_size;
        if (dado_.whole(0, 1) == 0) {
            std::vector<Vec2> clicaveis;
            // Instances lie in world coordinates and presses in view coordinates, hence the
            // subtraction. Targets outside the view are kept.
            for (const Instance* i : w.all<Instance>())
                if (i->clickable && i->visible) clicaveis.push_back(i->pos - w.view_pos());
            if (!clicaveis.empty()) {
                const Vec2 p =
                    clicaveis[static_cast<std::size_t>(dado_.whole(0, static_cast<int>(clicaveis.size()) - 1))];
                return p + Vec2{dado_.real(-10, 10), dado_.real(-10, 10)};
            }
        }
        // Also reached when nothing takes presses. The margin of 20 lets some presses fall just
        // outside the view.
        return {dado_.real(-20, vista.x + 20), dado_.real(-20, vista.y + 20)};
    }

    void gesto() {
        // One gesture in six is meant for the second finger; waits and clicks ignore it.
        const int toque = dado_.whole(0, 5) == 0 ? 1 : 0;
        // Two of the four draws reach the default, so half the gestures are drags, a quarter waits
        // and a quarter clicks.
        switch (dado_.whole(0, 3)) {
            case 0:
                s_.esperar(dado_.whole(1, 30));
                break;
            case 1:
                s_.clicar(alvo());
                break;
            default: {
                const Vec2 de = alvo();
                // Half the drags go to a second target, the others stay within 80 of the start on
                // each axis.
                const Vec2 para = dado_.whole(0, 1) ? alvo() : de + Vec2{dado_.real(-80, 80), dado_.real(-80, 80)};
                const int n = dado_.whole(1, 25);
                s_.apertar(de, toque);
                for (int i = 1; i <= n; ++i) s_.mover(de + (para - de) * (static_cast<double>(i) / n), toque);
                // One drag in eight leaves its finger down, so later gestures can begin while it
                // is still pressing.
                if (dado_.whole(0, 7) > 0) s_.soltar(toque);  // now and then a finger stays down
                break;
            }
        }
    }

    Sessao s_;
    Random dado_;
    std::optional<Room> sala_;  // none before the first look and after a reopening
    long desde_ = 0;
    int salas_ = 0;
};

}  // namespace

// The parity of the seed picks the start: odd seeds get damaged files, even ones an empty folder.
// All draws come from the seed, so a failing run can be called up again from the printed line.
int jogar_macaco(std::uint64_t semente, long quadros) {
    Random dado(semente);
    const bool estragado = semente % 2 == 1;
    std::vector<std::pair<std::string, std::string>> arquivos;
    if (estragado) {
        // Each slot is left without a file one time in four, so damaged and empty slots occur side
        // by side.
        for (const char* nome : kSlotFiles)
            if (dado.whole(0, 3) > 0)
                arquivos.emplace_back(nome, estragar(test::slot_text(carreira_ao_acaso(dado)), dado));
        if (dado.whole(0, 1) == 0)
            arquivos.emplace_back(
                "save_geral.ini",
                estragar("[Config]\nmusica=1\nidioma=" + std::to_string(dado.whole(0, 2)) + "\n", dado));
    }
    Macaco m(semente, estragado, arquivos);
    const std::string falha = m.jogar(quadros);
    std::printf("monkey seed %llu start %s frames %ld rooms %d reopens %d saves %d%s%s\n",
                static_cast<unsigned long long>(semente), estragado ? "damaged" : "sound", m.sessao().quadros(),
                m.salas(), m.sessao().reaberturas(), m.sessao().vigia().salvamentos(),
                falha.empty() ? "" : " FAILED: ", falha.c_str());
    return falha.empty() ? 0 : 1;
}

}  // namespace hfc::soak
