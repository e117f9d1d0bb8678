// Slot buttons and reset buttons.
#include "gamestate/slot_screen.h"

#include <string>

#include "gamestate/back_buttons.h"
#include "gamestate/context.h"
#include "gamestate/slot_file.h"
#include "gamestate/slot_opening.h"
#include "ui/button.h"
#include "ui/decor.h"
#include "ui/label.h"
#include "ui/popup.h"
#include "art/front/front_art.h"

namespace hfc {

namespace {

// Each slot's file is read once, while the screen is built, into a label that the slot button
// keeps and whose exists flag shows or hides the reset button. Pressing a slot button hands over
// to open_slot. Pressing a reset button only asks; the answer comes back through on_answer, and a
// yes that deletes the file sets a flag for on_update. That goes to Room::escolha_save, since the
// labels already built never change.
constexpr double kRows[3] = {170, 280, 390};
constexpr double kResetX = 760;

constexpr Tri kNewSave{"New Save ", "Novo Jogo ", "Nuevo juego "};
constexpr Tri kUnreadableLabel{"(cannot be read)", "(não pode ser lido)", "(no se puede leer)"};
constexpr Tri kResetQuestion[3] = {
    {"Restart your Save 1?(Losing all your players, achievements...)",
     "Resetar seu Save 1?(Perdendo todos seu jogadores,copas...)",
     "Eliminar su equipo 1? (Pierde todos los jugadores, copas...)"},
    {"Restart your Save 2?(Losing all your players, achievements...)",
     "Resetar seu Save 2?(Perdendo todos seu jogadores,copas...)",
     "Eliminar su equipo 2? (Pierde todos los jugadores, copas...)"},
    {"Restart your Save 3?(Losing all your players, achievements...)",
     "Resetar seu Save 3?(Perdendo todos seu jogadores,copas...)",
     "Eliminar su equipo 3? (Pierde todos los jugadores, copas...)"},
};
constexpr Tri kNotDeleted{"The save could not be deleted.", "Não foi possível apagar o jogo salvo.",
                          "No se pudo borrar la partida."};

// What a slot shows: the stored club name, or "New Save N" where there is no file.
struct SlotLabel {
    // The defaults describe a missing file, so read_label can return an untouched label for one.
    bool exists = false;
    bool readable = true;
    std::string name;
};

SlotLabel read_label(const Storage& storage, int numero) {
    SlotLabel label;
    std::string text;
    switch (storage.read(kSlotFiles[numero - 1], text)) {
        case Storage::Read::missing:
            return label;
        case Storage::Read::failed:
            // An unreadable file still counts as existing, which keeps its reset button on the
            // screen.
            label.exists = true, label.readable = false;
            return label;
        case Storage::Read::ok:
            break;
    }
    label.exists = true;
    // No report is asked for, so a damaged file looks like any other here; open_slot is where
    // damage gets noted.
    label.name = load_career(text).valores.nome;  // as opening the slot will read it
    return label;
}

class BotaoSave : public Button {
  public:
    // The button's own label is an empty Tri because draw writes the text itself, over the
    // picture.
    BotaoSave(const Settings& settings, int numero, SlotLabel shown)
        : Button(settings, pictures::slot_button(), Tri{}, [numero](World& w) { open_slot(w, numero); }),
          numero_(numero),
          label_(std::move(shown)) {
        scale = {0.7, 0.8};
    }
    void draw(const World& world, DrawList& out) const override {
        Button::draw(world, out);  // the picture: the label is empty
        std::string text = label_.name;
        if (!label_.exists) text = std::string(kNewSave.in(settings_.idioma)) + std::to_string(numero_);
        // This never undoes the line before: a missing file keeps readable true, so at most one of
        // the two replaces the name.
        if (!label_.readable) text = std::string(kUnreadableLabel.in(settings_.idioma));
        TextStyle style = centred(Font::notice, 30);
        style.fit_width = 250;
        // The club's name stands as typed, on one line: a '#' in it breaks nothing, so no shadowed_text here.
        TextStyle shadow = style;
        shadow.colour = kBlack;
        // Frame 1 lowers both copies by 2 units: for slot 1, at {500, 170}, the text moves from
        // {515, 170} to {515, 172} and its shadow to {516, 174}.
        const Vec2 at = pos + Vec2{15, frame == 1 ? 2.0 : 0.0};
        out.text(text, shadow, at + Vec2{1, 2});
        out.text(text, style, at);
    }

  private:
    int numero_;
    SlotLabel label_;
};

// Shown only where the slot's file exists; its release asks before the file goes.
class ResetButton : public Button {
  public:
    ResetButton(const Settings& settings, int numero, bool file_existed)
        : Button(settings, pictures::reset_button(), Tri{},
                 [this](World& w) {
                     // The number from ask is kept so that on_answer can tell this question from
                     // others; asking again replaces it.
                     question_ = ask(w, settings_, std::string(kResetQuestion[numero_ - 1].in(settings_.idioma)));
                 }),
          numero_(numero) {
        clickable = file_existed;
        visible = file_existed;
    }
    void on_answer(World& world, int question, bool yes) override {
        // 0 means no question is pending. Clearing the number next makes a second answer to the
        // same question do nothing.
        if (question_ == 0 || question != question_) return;
        question_ = 0;
        if (!yes) return;
        // When the removal fails the file and its label both stay, and the button can ask again.
        if (!context(world).storage.remove(kSlotFiles[numero_ - 1])) {
            world.create<Popup>({500, 281}, settings_, std::string(kNotDeleted.in(settings_.idioma)));
            return;
        }
        restart_ = true;
    }
    void on_update(World& world) override {
        if (restart_) go_to(world, Room::escolha_save);
    }

  private:
    int numero_;
    int question_ = 0;
    bool restart_ = false;
};

}  // namespace

void build_slot_screen(World& world) {
    Context& ctx = context(world);
    world.create<Decor>({0, 0}, pictures::slots_backdrop());
    for (int n = 1; n <= 3; ++n) {
        const SlotLabel label = read_label(ctx.storage, n);
        const bool exists = label.exists;
        // Row n - 1 serves both buttons: slot 3 sits at {500, 390} with its reset at {760, 390}.
        world.create<BotaoSave>({500, kRows[n - 1]}, ctx.settings, n, label);
        world.create<ResetButton>({kResetX, kRows[n - 1]}, ctx.settings, n, exists);
    }
    create_back_to_title(world);
}

}  // namespace hfc
