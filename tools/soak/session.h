// One soak run of play: the game in its folder, driven one frame at a time, every frame checked; it can be quit and
// reopened over the same files, as a player closes the window and starts the game again.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "soak/checks.h"
#include "support/driver.h"

namespace hfc::soak {

class Sessao {
  public:
    // `arquivos` are written into the folder first, as (name, content).
    Sessao(std::uint64_t semente, bool estrito, const std::vector<std::pair<std::string, std::string>>& arquivos = {});

    // One frame each; the first failure sticks in falha().
    void apertar(Vec2 at, int toque = 0);
    void mover(Vec2 to, int toque = 0);
    void soltar(int toque = 0);
    void esperar(int quadros = 1);
    void clicar(Vec2 at);

    // For a frame that someone else ran on d().
    void conferir();

    // Ends the program as closing the window does and starts it again over the same files.
    void reabrir();

    [[nodiscard]] test::Driver& d() { return *d_; }
    [[nodiscard]] const std::string& falha() const { return falha_; }
    [[nodiscard]] long quadros() const { return quadros_; }
    [[nodiscard]] int reaberturas() const { return reaberturas_; }
    [[nodiscard]] const Vigia& vigia() const { return vigia_; }

  private:
    std::uint64_t semente_;
    std::unique_ptr<test::Driver> d_;
    Vigia vigia_;
    std::string falha_;
    long quadros_ = 0;
    int reaberturas_ = 0;
};

// Resident and peak memory of this process in kB, from /proc/self/status (0 where it cannot be read).
struct Memoria {
    long rss = 0, hwm = 0;
};
[[nodiscard]] Memoria memoria();

}  // namespace hfc::soak
