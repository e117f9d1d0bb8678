// The tips box's look: a part-clear black plate with the tip in the story face, a black copy under a white one.
#include "gamestate/tutorial/tips_box.h"

#include "gamestate/context.h"
#include "art/front/tutorial_art.h"
#include "art/paint/fonts.h"

namespace hfc {

namespace {

constexpr Vec2 kPlateAt{593, 450};
constexpr double kPlateAlpha = 0.6;
constexpr Vec2 kShadowAt{602, 460};
constexpr Vec2 kTextAt{603, 459};
constexpr double kTextSize = 17;
constexpr double kWrap = 348;          // within the plate, as far from its right edge as the text starts from its left
constexpr double kFitHeight = 76;      // what the plate holds below the text's top
constexpr double kLineSpacing = 0.76;  // 18 units from line to line in the story face at this size
constexpr int kTipsDepth = -50;        // over the screen, under its popups

}  // namespace

TipsBox::TipsBox() { depth = kTipsDepth; }

void TipsBox::on_create(World& world) {
    const int idioma = context(world).settings.idioma;
    for (int n = 1; n <= kTipCount; ++n) texto[static_cast<std::size_t>(n - 1)] = tip_text(n, idioma);
}

int TipsBox::tip_for(int temporada, int cont2) {
    if (temporada != 1 || cont2 < 1 || cont2 > kTipCount) return 0;
    return cont2;
}

void TipsBox::draw(const World& world, DrawList& out) const {
    const Context& ctx = context(world);
    if (!ctx.slot) return;
    const Career& c = ctx.slot->career;
    const int n = tip_for(c.valores.temporada, c.tabela.cont2);
    if (n == 0) return;
    const Vec2 view = world.view_pos();
    out.picture(pictures::tips_plate(), 0, view + kPlateAt, {1, 1}, 0, kPlateAlpha);
    TextStyle style;
    style.font = font_id(Font::story);
    style.size = kTextSize;
    style.align = Align::left;
    style.valign = VAlign::top;
    style.wrap = kWrap;
    style.fit_height = kFitHeight;
    style.line_spacing = kLineSpacing;
    style.colour = kBlack;
    const std::string& tip = texto[static_cast<std::size_t>(n - 1)];
    out.text(tip, style, view + kShadowAt);
    style.colour = kWhite;
    out.text(tip, style, view + kTextAt);
}

TipsBox& create_tips_box(World& world) { return world.create<TipsBox>(world.view_pos()); }

}  // namespace hfc
