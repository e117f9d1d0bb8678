// The cabinet's trophies and the plates beneath them.
#include "season/trophy_cabinet.h"

#include <string>

#include "season/cup_controller.h"
#include "gamestate/back_buttons.h"
#include "gamestate/context.h"
#include "ui/decor.h"
#include "ui/label.h"
#include "art/paint/fonts.h"
#include "art/season/season_art.h"

namespace hfc {

namespace {

constexpr Tri kLiga{" League", " Divisao", " Division"};

// A trophy of the cabinet: a league title (liga true, n the division) or a cup (n the cup level).
class Trofeu : public Instance {
  public:
    Trofeu(bool liga, int n) : liga_(liga), n_(n) {
        picture = liga ? &pictures::league_trophy() : &pictures::cup_trophy();
        frame = n - 1;
        depth = 50;
    }
    void on_update(World& world) override {
        const Trofeus& t = career(world).trofeus;
        const bool ganho = liga_ ? t.liga[static_cast<std::size_t>(n_ - 1)] : t.copa[static_cast<std::size_t>(n_ - 1)];
        alpha = ganho ? 1 : 0.4;
    }
    void draw(const World& world, DrawList& out) const override {
        Instance::draw(world, out);
        // The engraved plate beneath: dark letters on brass.
        const int idioma = context(world).settings.idioma;
        const std::string nome = liga_ ? std::to_string(n_) + std::string(kLiga.in(idioma))
                                       : std::string(titulo_copa(n_, career(world).valores.pais).in(idioma));
        TextStyle s = centred(Font::card, 15, pictures::kTintaPlaca);
        s.fit_width = pictures::kLarguraPlaca - 20;  // clear of the screws at its ends
        out.text(nome, s, pos + pictures::kPlacaTrofeu);
    }

  private:
    bool liga_;
    int n_;
};

}  // namespace

void build_trofeus(World& world) {
    world.create<Decor>({0, 0}, pictures::cabinet_backdrop());
    for (int d = 1; d <= 4; ++d) world.create<Trofeu>(pictures::posicao_trofeu_liga(d), true, d);
    for (int n = 1; n <= 6; ++n) world.create<Trofeu>(pictures::posicao_trofeu_copa(n), false, n);
    create_back_to_hub(world);
}

}  // namespace hfc
