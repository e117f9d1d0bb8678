// The pickers' numbers and the rule of their arrows.
#include "gamestate/uniform/uniform_picker.h"

#include "gamestate/context.h"
#include "art/front/uniform_art.h"

namespace hfc {

namespace {

// The second ornament's arrows go round its five designs by their own rule.
constexpr int kSecondOrnamentTurn = 5;

}  // namespace

const Picture& picture_of(Peca peca) {
    switch (peca) {
        case Peca::camisa:
            return pictures::uniform_shirt();
        case Peca::escudo:
            return pictures::uniform_crest();
        case Peca::adorno1:
            return pictures::uniform_ornament1();
        case Peca::adorno2:
            break;
    }
    return pictures::uniform_ornament2();
}

int design_shown(int numero, int designs) {
    // Guards the modulo below against a division by zero.
    if (designs <= 0) return 0;
    // The remainder of a negative number is negative in C++, hence the added count: -1 of 5 gives
    // -1, then 4, the last design.
    return ((numero % designs) + designs) % designs;
}

int stepped(Peca peca, int numero, int passo, int designs) {
    int next = numero + passo;
    if (peca == Peca::adorno2) {
        // With five designs both rules end where the modulo alone would: 4 up gives 5, then 0; 1
        // down gives 0, then 5, which design_shown folds back to 0.
        if (passo > 0 && next == kSecondOrnamentTurn) next = 0;
        if (passo < 0 && next == 0) next = kSecondOrnamentTurn;
    }
    return design_shown(next, designs);
}

// Returns a reference, so the same function serves on_create for reading and store_uniform for
// writing.
int& status_field(Status& status, Peca peca) {
    switch (peca) {
        case Peca::camisa:
            return status.camisa;
        case Peca::escudo:
            return status.escudo;
        case Peca::adorno1:
            return status.adorno1;
        case Peca::adorno2:
            break;
    }
    return status.adorno2;
}

// The picture must be set before the first show(), because designs() reads the frame count through
// it.
UniformPicker::UniformPicker(Peca peca) : peca_(peca) { picture = &picture_of(peca); }

void UniformPicker::on_create(World& world) {
    Context& ctx = context(world);
    show(ctx.slot ? status_field(ctx.slot->career.status, peca_) : 0);
}

void UniformPicker::step(int passo) { show(stepped(peca_, numero_, passo, designs())); }

void UniformPicker::show(int numero) {
    // A saved number outside the range is folded here, so numero_ and frame stay equal.
    numero_ = design_shown(numero, designs());
    frame = numero_;
}

}  // namespace hfc
