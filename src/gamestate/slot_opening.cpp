// The slot opening.
#include "gamestate/slot_opening.h"

#include "gamestate/context.h"
#include "gamestate/save_service.h"
#include "gamestate/slot_file.h"
#include "ui/popup.h"

namespace hfc {

namespace {

// The file is loaded into a local Slot first, and the context receives it only once the read has
// succeeded. The save service and the choice of room come after that hand-over.
constexpr Tri kUnreadable{"This save cannot be read, so it stays closed and nothing will overwrite it.",
                          "Este jogo salvo não pode ser lido; ele fica fechado e nada será gravado por cima.",
                          "Esta partida no se puede leer; queda cerrada y nada la sobrescribirá."};

}  // namespace

void open_slot(World& world, int numero) {
    Context& ctx = context(world);
    Slot slot;
    slot.numero = numero;
    // numero must be 1 to 3: slot 3 takes index 2, save3.ini.
    slot.arquivo = kSlotFiles[numero - 1];
    std::string text;
    // A missing file is no failure: its empty text loads as a career of defaults.
    if (ctx.storage.read(slot.arquivo, text) == Storage::Read::failed) {
        world.create<Popup>(world.view_pos() + world.geometry().view_size * 0.5, ctx.settings,
                            std::string(kUnreadable.in(ctx.settings.idioma)));
        return;
    }
    LoadReport report;
    slot.career = load_career(text, &report);
    if (report.damaged) {
        slot.damaged = true;
        slot.damaged_text = text;
    }
    world.random().seed(ctx.new_seed());
    ctx.slot = std::move(slot);
    world.create<SaveService>({-200, 0});
    // The local slot has been moved from, so the career is read through ctx.slot.
    if (started(ctx.slot->career)) {
        world.release_textures();
        go_to(world, Room::controle_time);
    } else {
        go_to(world, Room::dificuldade);
    }
}

}  // namespace hfc
