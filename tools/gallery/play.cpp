// The gallery's played outcomes, through the soak runs' scene bots.
#include "gallery/play.h"

#include <cstdio>
#include <memory>
#include <set>

#include "soak/bots/aim_bot.h"
#include "soak/bots/front_bot.h"
#include "scenes/shootout/shootout_scene.h"
#include "match/banner.h"

namespace gallery {
namespace {

constexpr int kTentativas = 30;              // attempts before the picture is given up as unplayed
constexpr int kQuadrosPorTentativa = 40000;  // as long as the soak lets an attempt run
constexpr int kChegadaDoBanner = 20;         // frames for the banner to come in

// Either bot behind one face.
class Jogador {
  public:
    Jogador(Bot bot, std::uint64_t semente) {
        if (bot == Bot::mira || bot == Bot::mira_ao_acaso)
            mira_ = std::make_unique<hfc::soak::BotDeMira>(semente, bot == Bot::mira);
        else
            frente_ = std::make_unique<hfc::soak::BotDeFrente>(
                bot == Bot::frente ? hfc::soak::Jeito::aim : hfc::soak::Jeito::random, semente);
    }
    // As the soak opens each attempt: whatever the last one held is let go inside the new scene.
    void nova_cena(Driver& d) {
        if (mira_) {
            d.release();
            mira_->nova_cena();
        } else {
            frente_->nova_cena(d);
        }
    }
    void passo(Driver& d) {
        if (mira_)
            mira_->passo(d);
        else
            frente_->passo(d);
    }

  private:
    std::unique_ptr<hfc::soak::BotDeMira> mira_;
    std::unique_ptr<hfc::soak::BotDeFrente> frente_;
};

std::uint64_t chave(const hfc::Banner& b) { return (std::uint64_t(b.handle().slot) << 32) | b.handle().generation; }

const char* nome(hfc::DesfechoCena r) {
    return r == hfc::DesfechoCena::goal ? "goal" : r == hfc::DesfechoCena::miss ? "miss" : "goal against";
}

}  // namespace

Reach jogar_ate(Desfecho alvo, Bot bot, std::uint64_t semente, const Reach& abrir) {
    return [=](Driver& d) {
        hfc::test::ir_para_a_partida(d);
        Jogador jogador(bot, semente);
        for (int tentativa = 0; tentativa < kTentativas; ++tentativa) {
            if (d.room() != hfc::Room::jogo) break;
            abrir(d);
            jogador.nova_cena(d);
            bool decidida = false;
            for (int q = 0; q < kQuadrosPorTentativa && d.room() != hfc::Room::jogo; ++q) {
                jogador.passo(d);
                const hfc::Banner* b = d.game().world().first<hfc::Banner>();
                if (!b || decidida) continue;
                decidida = true;
                if (b->desfecho == alvo.desfecho && d.room() == alvo.sala) {
                    // A save in the defending rooms has a banner that is only heard: the picture is the save itself.
                    if (b->mostrar) d.wait(kChegadaDoBanner);
                    return;
                }
            }
        }
        std::fprintf(stderr, "heirloom-gallery: no %s played in %d attempts; the picture shows the last\n",
                     nome(alvo.desfecho), kTentativas);
    };
}

Reach abrir_cena(hfc::Cena cena) {
    return [=](Driver& d) { hfc::test::abrir(d, cena); };
}

Reach abrir_falta(hfc::ModoFalta modo) {
    return [=](Driver& d) {
        if (hfc::Cronometro* relogio = d.game().world().first<hfc::Cronometro>()) relogio->modo = modo;
        hfc::test::abrir(d, modo == hfc::ModoFalta::jogada    ? hfc::Cena::cruzamento
                            : modo == hfc::ModoFalta::penalti ? hfc::Cena::penalti
                                                              : hfc::Cena::falta);
    };
}

Reach abrir_cabeceio() {
    return [](Driver& d) { hfc::test::abrir(d, hfc::Cena::nenhuma, true); };
}

Reach chutes_da_disputa(hfc::DesfechoCena desfecho, std::uint64_t semente) {
    return [=](Driver& d) {
        Jogador jogador(Bot::frente, semente);
        jogador.nova_cena(d);
        std::set<std::uint64_t> vistos;
        for (int q = 0; q < kTentativas * 2000 && d.room() == hfc::Room::disputa_penalti; ++q) {
            jogador.passo(d);
            const hfc::World& w = d.game().world();
            const hfc::Banner* b = w.first<hfc::Banner>();
            if (!b || !vistos.insert(chave(*b)).second) continue;
            if (b->desfecho == desfecho && !hfc::vez_do_adversario(w)) {
                d.wait(kChegadaDoBanner);
                return;
            }
        }
        std::fprintf(stderr, "heirloom-gallery: no %s of the player's played in the shoot-out\n", nome(desfecho));
    };
}

}  // namespace gallery
