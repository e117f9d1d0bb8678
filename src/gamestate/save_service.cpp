// The save service and the safe writer.
#include "gamestate/save_service.h"

#include "gamestate/settings_file.h"
#include "ui/popup.h"

namespace hfc {

namespace {

constexpr Tri kSaveFailed{"The game could not be saved. Check that the disk has room and can be written.",
                          "Não foi possível salvar o jogo. Veja se o disco tem espaço e pode ser gravado.",
                          "No se pudo guardar la partida. Comprueba que el disco tenga espacio y se pueda escribir."};

}  // namespace

bool save_slot(Context& ctx, SaveKind kind) {
    if (!ctx.slot) return false;
    Slot& slot = *ctx.slot;
    const Storage& storage = ctx.storage;
    if (slot.damaged) {
        if (!storage.write(slot.arquivo + ".damaged", slot.damaged_text)) return false;
        slot.damaged = false;
        slot.damaged_text.clear();
    }
    std::string old_text;
    if (storage.read(slot.arquivo, old_text) == Storage::Read::failed) return false;
    if (!storage.write(slot.arquivo, career_text(slot.career, ctx.settings, old_text, kind))) return false;
    if (ctx.settings_damaged) {
        if (!storage.write(std::string(kSettingsFile) + ".damaged", *ctx.settings_damaged)) return false;
        ctx.settings_damaged.reset();
    }
    std::string old_settings;
    if (storage.read(kSettingsFile, old_settings) == Storage::Read::failed) return false;
    return storage.write(kSettingsFile, settings_text(ctx.settings, old_settings));
}

SaveService::SaveService() { persistent = true; }

void SaveService::on_update(World& world) {
    Context& ctx = context(world);
    if (!ctx.slot || !ctx.slot->salvar) return;
    const bool ok = save_slot(ctx, SaveKind::service);
    ctx.slot->salvar = false;
    ctx.slot->save_failed = !ok;
    if (!ok) show_save_failed(world);
}

void show_save_failed(World& world) {
    const Context& ctx = context(world);
    world.create<Popup>(world.view_pos() + world.geometry().view_size * 0.5, ctx.settings,
                        std::string(kSaveFailed.in(ctx.settings.idioma)));
}

}  // namespace hfc
