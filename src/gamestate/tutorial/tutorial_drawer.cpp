// The tutorial drawer.
#include "gamestate/tutorial/tutorial_drawer.h"

#include "gamestate/context.h"
#include "ui/label.h"
#include "art/paint/fonts.h"

namespace hfc {

namespace {

constexpr double kTextSize = 25;  // the card texts, one line per value
// The stadium and general texts run 20 units from line to line. Cabin Sketch's own line at 17 units is 20.25, so they
// are set at 17: at the cards' 25 the lines would run into each other.
constexpr double kWrappedSize = 17;
constexpr double kWrappedSpacing = 20 / 20.25;
constexpr double kRightMargin = 40;  // the text never runs into the board's frame

}  // namespace

const Picture* topic_picture(Topico topico) {
    switch (topico) {
        case Topico::jogadores:
            return &pictures::tutorial_player_card();
        case Topico::treinadores:
            return &pictures::tutorial_coach_card();
        case Topico::estadios:
            return &pictures::tutorial_stadium();
        case Topico::geral:
        case Topico::jogo:
            break;
    }
    return nullptr;
}

int topic_picture_frame(Topico topico, int idioma) { return topico == Topico::treinadores ? idioma : 0; }

TextStyle topic_text_style(const Topic& t, int idioma) {
    TextStyle style;
    style.font = font_id(Font::chalk);
    style.size = t.wrapped ? kWrappedSize : kTextSize;
    if (t.wrapped) style.line_spacing = kWrappedSpacing;
    style.colour = kWhite;
    style.align = Align::left;
    style.valign = VAlign::middle;
    if (t.wrapped) style.wrap = kWrapWidth;
    // A line that would reach the frame shrinks the text instead.
    style.fit_width = 1000 - text_point(t, idioma).x - kRightMargin;
    return style;
}

TutorialDrawer::TutorialDrawer(Topico topico) : topico_(topico) {}

void TutorialDrawer::draw(const World& world, DrawList& out) const {
    const int idioma = context(world).settings.idioma;
    const Vec2 view = world.view_pos();
    if (const Picture* p = topic_picture(topico_))
        out.picture(*p, topic_picture_frame(topico_, idioma), view + kTopicPictureAt);
    const Topic& t = topic(topico_);
    const std::string_view texto = t.texto.in(idioma);
    if (texto.empty()) return;
    out.text(with_breaks(texto), topic_text_style(t, idioma), view + text_point(t, idioma));
}

}  // namespace hfc
