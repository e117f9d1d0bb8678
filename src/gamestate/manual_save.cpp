// The manual save and its notice.
#include "gamestate/manual_save.h"

#include "gamestate/save_service.h"
#include "ui/label.h"
#include "art/front/ui_pictures.h"

namespace hfc {

// Saves the open slot on request and reports the outcome. The release calls the save service, may
// put up a short-lived notice, and passes the result on to tell_save.
ManualSaveButton::ManualSaveButton() {
    picture = &pictures::save_button();
    clickable = true;
}

void ManualSaveButton::on_release(World& world, int touch, Vec2) {
    if (touch != 0) return;
    const Saved saved = save_slot(context(world), SaveKind::manual);
    // No notice appears when there was nothing to save.
    if (saved != Saved::nothing) world.create<SavedNotice>(pos + Vec2{-35, 60});
    tell_save(world, saved);
}

void SavedNotice::on_create(World&) {
    depth = -100;
    // Timers count frames, so two seconds is twice the frame rate.
    set_timer(0, 2 * kFrameRate);
}

void SavedNotice::on_timer(World& world, int) { world.destroy(*this); }

void SavedNotice::draw(const World&, DrawList& out) const {
    TextStyle style = centred(Font::notice, 22);
    // Overrides the centring, so the text starts at `pos`.
    style.align = Align::left;
    out.text("SAVED GAME!", style, pos);
}

}  // namespace hfc
