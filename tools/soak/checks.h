// The checks that the career and monkey soak runs make after every frame: values inside the slot file's ranges, club
// totals that follow the squad, and a slot file that loads back as the career that wrote it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "support/driver.h"

namespace hfc::soak {

// The first saved value of the career outside its key's range, as "section.key=value"; "" when all are inside.
[[nodiscard]] std::string fora_da_faixa(const Career& c);

// The club totals (attack, defence, stadium capacity) less what the squad places hold.
struct Sobra {
    double ataque = 0, defesa = 0, capacidade = 0;
    bool operator==(const Sobra&) const = default;
};
[[nodiscard]] Sobra sobra_dos_totais(const Career& c);

// A squad place whose attribute record is not a copy of its catalogue entry, as a short text; "" when all are.
[[nodiscard]] std::string registro_difere(const Career& c);

// Where two slot texts first differ, as "section.key: a / b"; "" when they are the same. Both are read as the
// loader reads them, so only what a reload would bring back is compared.
[[nodiscard]] std::string diferenca(const std::string& salvo, const Career& c, const Settings& s);
// The same between two slot texts.
[[nodiscard]] std::string diferenca_de_textos(const std::string& salvo, const std::string& esperado, const Settings& s);

// Watches one run of play: counts the disk operations of the game, checks after each frame and keeps what the last
// save wrote. `estrito` adds the checks that only a sound start can meet (totals exactly those of a new club, records
// that copy their entries).
class Vigia {
  public:
    explicit Vigia(bool estrito) : estrito_(estrito) {}

    // Takes over a new run of play over the same folder (a start or a reopening).
    void acompanhar(test::Driver& d);
    // After each frame; the first failure found, or "".
    [[nodiscard]] std::string depois_do_quadro(test::Driver& d);

    [[nodiscard]] int salvamentos() const { return salvamentos_; }
    [[nodiscard]] bool abriu() const { return aberto_; }

  private:
    [[nodiscard]] std::string conferir_carreira(const Career& c);

    bool estrito_;
    // What the game held when it last touched the disk: a save writes that career.
    struct Disco {
        bool mexeu = false;         // the game touched the disk since the last look
        Room sala = Room::inicial;  // in this room
        Career carreira;
        Settings settings;
    };
    std::shared_ptr<Disco> disco_ = std::make_shared<Disco>();
    std::string ultimo_arquivo_;  // the slot file as last read
    std::string ultimo_salvo_;    // the slot file the last save wrote; "" before the first
    std::string arquivo_salvo_;   // and its name
    bool reaberto_ = false;       // a reopening waits for its slot to be checked against the last save
    bool aberto_ = false;         // a slot is open
    Sobra sobra_;                 // the totals' excess over the squad when the slot opened
    int salvamentos_ = 0;
};

}  // namespace hfc::soak
