// Paging. A page change ends the shown page's cards, and the new page's cards are made in the same frame, so the
// frame draws only the new page. Only the page's own cards go: the place cards reach into the card area's right
// edge and must stay.
#include "market/pager.h"

#include "market/card.h"
#include "market/message_box.h"
#include "market/shop_table.h"
#include "art/market/market_art.h"
#include "art/sounds/play_sound.h"
#include "art/sounds/sounds.h"

namespace hfc {

std::vector<int> entradas_da_pagina(Familia f, int pagina) {
    const FamiliaInfo& info = familia_info(f);
    std::vector<int> out;
    if (pagina < 1 || pagina > info.paginas) return out;
    const int first = (pagina - 1) * info.cartas_pagina + 1;
    for (int k = first; k < first + info.cartas_pagina && k <= info.entradas; ++k) out.push_back(k);
    return out;
}

Pager::Pager(Familia familia) : familia_(familia) {}

void Pager::on_update(World& world) {
    if (cartas_feitas_) return;
    const std::vector<int> entradas = entradas_da_pagina(familia_, pagina_);
    for (std::size_t q = 0; q < entradas.size(); ++q) {
        const Vec2 at = familia_ == Familia::estadio ? kLugaresPaginaEstadio.at(q) : kLugaresPagina.at(q);
        cartas_.push_back(world.create<EntryCard>(world.view_pos() + at, familia_, entradas[q]).handle());
    }
    cartas_feitas_ = true;
    virando_ = false;
}

bool Pager::turn(World& world, int step) {
    const int next = pagina_ + step;
    if (virando_ || message_open(world) || next < 1 || next > familia_info(familia_).paginas) return false;
    for (Handle h : cartas_)
        if (Instance* card = world.get(h)) world.destroy(*card);
    cartas_.clear();
    pagina_ = next;
    cartas_feitas_ = false;
    virando_ = true;
    return true;
}

PageButton::PageButton(Handle pager, int step) : pager_(pager), step_(step) {
    picture = &pictures::page_button();
    scale = {step < 0 ? -1.0 : 1.0, 1};  // the previous-page button is the next-page button mirrored
    clickable = true;
}

void PageButton::on_release(World& world, int touch, Vec2) {
    if (touch != 0) return;
    play_sound(world, Som::click2);
    if (auto* pager = world.get<Pager>(pager_)) pager->turn(world, step_);
}

}  // namespace hfc
