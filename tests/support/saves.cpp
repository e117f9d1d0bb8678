// Prepared slot files.
#include "support/saves.h"

#include <cstddef>

#include "market/catalogue.h"
#include "gamestate/slot_file.h"

namespace hfc::test {

namespace {

// Copies a catalogue entry into the form a career stores; spr changes type on the way, from a
// number to its decimal text.
AtributosJogador atributos_de(const Jogador& j) {
    AtributosJogador a;
    a.Nome = std::string(j.nome);
    a.spr = std::to_string(j.spr);
    a.Chute = j.chute;
    a.Vel = j.velocidade;
    a.Range = j.range;
    a.Hab = j.habilidade;
    a.Def = j.defesa;
    a.Ata = j.ataque;
    return a;
}

}  // namespace

// Sets the name and country alone; the rest keeps the values a default-constructed Career has.
Career founded_career(const std::string& name, int pais) {
    Career c;
    c.valores.nome = name;
    c.valores.pais = pais;
    return c;
}

// Default settings and an empty third argument are fixed here, so between two calls only the
// career can make the texts differ.
std::string slot_text(const Career& career) { return career_text(career, Settings{}, "", SaveKind::service); }

std::string founded_save(const std::function<void(Career&)>& edit) {
    Career c = founded_career();
    // The default `edit` is an empty std::function, and calling one throws std::bad_function_call.
    if (edit) edit(c);
    return slot_text(c);
}

// Writes attributes only; the places in `lugares` are left to full_squad, which in turn sets no
// attributes.
void preencher_elenco(Career& c, Elenco e) {
    auto pega = [&](Familia f, int k) {
        const auto cat = catalogo_jogadores(f);
        const std::size_t n = cat.size();
        // With 10 entries, k = 0, 1, 2 picks 0, 1, 2 for the cheapest squad and 9, 8, 7 for the
        // best. The catalogue must hold more than k entries: the subtraction is unsigned and would
        // wrap round.
        const std::size_t i =
            e == Elenco::mais_barato ? static_cast<std::size_t>(k) : n - 1 - static_cast<std::size_t>(k);
        return atributos_de(cat[i]);
    };
    c.habilidades.Gol0 = pega(Familia::goleiro, 0);
    for (int k = 0; k < 3; ++k) {
        c.habilidades.Def.at(static_cast<std::size_t>(k)) = pega(Familia::defesa, k);
        c.habilidades.Meio.at(static_cast<std::size_t>(k)) = pega(Familia::meio, k);
        c.habilidades.Ata.at(static_cast<std::size_t>(k)) = pega(Familia::ataque, k);
    }
}

void full_squad(Career& c) {
    c.lugares(Familia::goleiro).lugar[0] = {1, 1};
    // The first number runs 1, 2, 3 within a family, so its three places get different values.
    for (Familia f : {Familia::defesa, Familia::meio, Familia::ataque})
        for (int i = 0; i < 3; ++i) c.lugares(f).lugar[static_cast<std::size_t>(i)] = {i + 1, 1};
}

Files arquivos_com_elenco(Elenco e, int divisao) {
    // founded_save runs the lambda before it returns, so capturing the parameters by reference is
    // enough.
    return {{"save1.ini", founded_save([&](Career& c) {
                 preencher_elenco(c, e);
                 c.valores.divisao = divisao;
             })}};
}

Files best_squad() { return arquivos_com_elenco(Elenco::melhor); }

Files arquivos_de_empate(int nivel, int divisao, int gols) {
    return {{"save1.ini", founded_save([=](Career& c) {
                 preencher_elenco(c, Elenco::melhor);
                 c.valores.copa = nivel;
                 c.valores.divisao = divisao;
                 c.valores.calendario = 3;
                 c.eliminatoria.copa = 3;
                 // Both sides get the same number, so the tie is level whatever `gols` is: 2 gives
                 // 2 to 2.
                 c.eliminatoria.eu = gols;
                 c.eliminatoria.voce = gols;
                 c.eliminatoria.parar = false;
             })}};
}

}  // namespace hfc::test
