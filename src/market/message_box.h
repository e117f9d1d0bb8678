// The market's one modal box: the buy and sale questions with their YES and NO buttons, the limit and money
// notices, and the prize box of the wheel. While a box is open the cards ask nothing and the pages stay put.
#pragma once

#include "gamestate/familia.h"
#include "runtime/world.h"

namespace hfc {

inline constexpr int kBoxDepth = -30000000;  // in front of the place cards and everything else

class BoxAvisos : public Instance {
  public:
    enum class Tipo {
        compra,    // would you buy entry `indice`?
        venda,     // would you sell place `lugar`, which holds entry `indice`?
        limite,    // every place of the family is taken
        dinheiro,  // the price is above the cash
        premio,    // the wheel's prize, paid at the first release anywhere
    };

    BoxAvisos(Tipo tipo, Familia familia, int indice, int lugar, double premio);

    void on_release(World& world, int touch, Vec2 at) override;
    void on_release_anywhere(World& world, int touch, Vec2 at) override;
    void draw(const World& world, DrawList& out) const override;

    // YES or NO of a question: closes it, and on YES makes the deal, telling of a refusal with a notice.
    void answer(World& world, bool sim);

    [[nodiscard]] Tipo tipo() const { return tipo_; }
    [[nodiscard]] Familia familia() const { return familia_; }
    [[nodiscard]] int indice() const { return indice_; }  // the entry a question is about
    [[nodiscard]] int lugar() const { return lugar_; }    // the place a sale question is about

    Handle yes;
    Handle no;

  private:
    Tipo tipo_;
    Familia familia_;
    int indice_;
    int lugar_;
    double premio_;
};

// YES or NO under a question.
class DialogButton : public Instance {
  public:
    DialogButton(Handle box, bool sim);

    void on_press(World& world, int touch, Vec2 at) override;
    void on_release(World& world, int touch, Vec2 at) override;
    void on_leave(World& world) override;
    void draw(const World& world, DrawList& out) const override;

  private:
    Handle box_;
    bool sim_;
};

// The centre of the shops' questions and notices, and of the wheel's prize box, in the view.
inline constexpr Vec2 kBoxAt{500, 281};
inline constexpr Vec2 kPrizeBoxAt{500, 220};

void open_buy_question(World& world, Familia f, int indice);
void open_sale_question(World& world, Familia f, int lugar);
void show_limit_notice(World& world, Familia f);
void show_money_notice(World& world);
// Shows the prize `premio` and pays it into the cash at the next release anywhere on the screen.
void show_prize(World& world, double premio);

// A question or notice is open.
[[nodiscard]] bool message_open(const World& world);

}  // namespace hfc
