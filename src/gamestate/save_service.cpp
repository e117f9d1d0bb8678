// The save service and the safe writer.
#include "gamestate/save_service.h"

#include <utility>

#include "gamestate/settings_file.h"
#include "ui/popup.h"

namespace hfc {

namespace {

constexpr Tri kSaveFailed{"The game could not be saved. Check that the disk has room and can be written.",
                          "Não foi possível salvar o jogo. Veja se o disco tem espaço e pode ser gravado.",
                          "No se pudo guardar la partida. Comprueba que el disco tenga espacio y se pueda escribir."};
constexpr Tri kSettingsNotStored{"The game is saved, but the sound and language settings could not be stored.",
                                 "O jogo foi salvo, mas as opções de som e idioma não puderam ser guardadas.",
                                 "La partida se guardó, pero no se pudieron guardar las opciones de sonido e idioma."};

// Centres the popup in the camera's current view and leaves a record for on_update, which may have
// to show it again in the next room. `told` keeps the address of `text`, not a copy, so `text`
// must outlive the call, as the two constants above do.
void notice(World& world, const Tri& text) {
    const Context& ctx = context(world);
    world.create<Popup>(world.view_pos() + world.geometry().view_size * 0.5, ctx.settings,
                        std::string(text.in(ctx.settings.idioma)));
    if (SaveService* service = world.first<SaveService>()) {
        service->told = &text;
        service->told_in = world.room();
    }
}

// The settings file after a written slot file: its damaged copy first, then the file itself.
bool save_settings(Context& ctx) {
    const Storage& storage = ctx.storage;
    // The copy is dropped from memory only after it is on disk. When its write fails, the settings
    // file stays untouched and the next save tries the copy again.
    if (ctx.settings_damaged) {
        if (!storage.write(std::string(kSettingsFile) + ".damaged", *ctx.settings_damaged)) return false;
        ctx.settings_damaged.reset();
    }
    std::string old_settings;
    // settings_text carries the other keys over from the old text, so after a failed read a write
    // would lose them.
    if (storage.read(kSettingsFile, old_settings) == Storage::Read::failed) return false;
    return storage.write(kSettingsFile, settings_text(ctx.settings, old_settings));
}

}  // namespace

Saved save_slot(Context& ctx, SaveKind kind) {
    if (!ctx.slot) return Saved::nothing;
    Slot& slot = *ctx.slot;
    const Storage& storage = ctx.storage;
    // As with the settings, the damaged text must be stored under its own name before the slot
    // file is replaced; until then no save goes through.
    if (slot.damaged) {
        if (!storage.write(slot.arquivo + ".damaged", slot.damaged_text)) return Saved::nothing;
        slot.damaged = false;
        slot.damaged_text.clear();
    }
    std::string old_text;
    if (storage.read(slot.arquivo, old_text) == Storage::Read::failed) return Saved::nothing;
    if (!storage.write(slot.arquivo, career_text(slot.career, ctx.settings, old_text, kind))) return Saved::nothing;
    return save_settings(ctx) ? Saved::slot_and_settings : Saved::slot_only;
}

SaveService::SaveService() { persistent = true; }

void SaveService::on_update(World& world) {
    // The exchange forgets the notice before it is repeated. If the save was in room 11 and this
    // update runs in room 12, notice() records it again with 12, and the next update there finds
    // the rooms equal and drops it.
    if (const Tri* last = std::exchange(told, nullptr); last && told_in != world.room()) notice(world, *last);
    Context& ctx = context(world);
    if (!ctx.slot || !ctx.slot->salvar) return;
    const Saved saved = save_slot(ctx, SaveKind::service);
    // Cleared after a failure too, so a disk that cannot be written brings one popup per request,
    // not one per frame.
    ctx.slot->salvar = false;
    ctx.slot->save_failed = saved == Saved::nothing;
    tell_save(world, saved);
}

void tell_save(World& world, Saved saved) {
    Context& ctx = context(world);
    if (saved == Saved::nothing) {
        notice(world, kSaveFailed);
        return;
    }
    // A settings file that cannot be written fails at every save: saying so once is enough.
    const bool unstored = saved == Saved::slot_only;
    if (unstored && !ctx.settings_unstored) notice(world, kSettingsNotStored);
    // A failed save has returned above and leaves this flag as it was. After two slot_only saves
    // in a row only the first is told; a full save then clears the flag, so a later slot_only is
    // told again.
    ctx.settings_unstored = unstored;
}

}  // namespace hfc
