// A soak run's game, frame by frame, with its checks and its reopenings.
#include "soak/session.h"

#include <filesystem>
#include <fstream>

namespace hfc::soak {

Sessao::Sessao(std::uint64_t semente, bool estrito, const std::vector<std::pair<std::string, std::string>>& arquivos)
    : semente_(semente), d_(std::make_unique<test::Driver>(semente, arquivos)), vigia_(estrito) {
    vigia_.acompanhar(*d_);
}

void Sessao::conferir() {
    quadros_ += 1;
    if (!falha_.empty()) return;
    falha_ = vigia_.depois_do_quadro(*d_);
}

void Sessao::apertar(Vec2 at, int toque) {
    d_->press(at, toque);
    conferir();
}

void Sessao::mover(Vec2 to, int toque) {
    d_->move(to, toque);
    conferir();
}

void Sessao::soltar(int toque) {
    d_->release(toque);
    conferir();
}

void Sessao::esperar(int quadros) {
    for (int i = 0; i < quadros; ++i) {
        d_->wait(1);
        conferir();
    }
}

void Sessao::clicar(Vec2 at) {
    apertar(at);
    soltar();
    esperar();
}

void Sessao::reabrir() {
    d_->quit();
    conferir();
    // The folder's files, as the next start of the program finds them.
    std::vector<std::pair<std::string, std::string>> arquivos;
    for (const auto& e : std::filesystem::directory_iterator(d_->dir())) {
        if (!e.is_regular_file()) continue;
        const std::string nome = e.path().filename().string();
        arquivos.emplace_back(nome, d_->read(nome));
    }
    d_.reset();
    semente_ = semente_ * 6364136223846793005ULL + 1442695040888963407ULL;
    d_ = std::make_unique<test::Driver>(semente_, arquivos);
    vigia_.acompanhar(*d_);
    reaberturas_ += 1;
}

Memoria memoria() {
    Memoria m;
    std::ifstream in("/proc/self/status");
    for (std::string linha; std::getline(in, linha);) {
        if (linha.rfind("VmRSS:", 0) == 0) m.rss = std::stol(linha.substr(6));
        if (linha.rfind("VmHWM:", 0) == 0) m.hwm = std::stol(linha.substr(6));
    }
    return m;
}

}  // namespace hfc::soak
