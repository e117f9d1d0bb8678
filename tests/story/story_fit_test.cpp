// The story's texts as they are set on screen: every intro panel inside its box and every letter on its paper,
// above its picture, with the widest club names, in all three languages.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "story/intro_text.h"
#include "story/letter_text.h"
#include "story/letter_titles.h"
#include "story/story_type.h"
#include "art/paint/raster.h"
#include "art/story/story_art.h"

namespace hfc {
namespace {

constexpr const char* kWidestNames[] = {"WWWWWWWWWW", "MMMMMMMMMM"};
constexpr double kSlack = 2;  // the type is set at the window's own pixel size, a unit or so either way

Vec2 size_of(const std::string& text, double wrap) { return measure_text(text, estilo_historia(kBlack, wrap)); }

TEST(StoryFit, EveryPanelStandsInsideItsBox) {
    const auto& panels = pictures::kIntroPanels;
    for (const char* nome : kWidestNames)
        for (int idioma = 0; idioma < 3; ++idioma)
            for (int n = 1; n <= 6; ++n) {
                SCOPED_TRACE(testing::Message() << "panel " << n << " language " << idioma << " " << nome);
                const auto& q = panels[static_cast<std::size_t>(n - 1)];
                // Panel 3 stands in panel 2's box, after panel 2's words on the same line.
                const Box box = n == 3 ? panels[1].caption : q.caption;
                const Vec2 s = size_of(textoIntro(n, idioma, nome), q.wrap);
                EXPECT_LE(q.text.y + s.y, box.max.y + kSlack);
                if (n == 2 || n == 3) {
                    EXPECT_LE(s.y, 18 + 4);  // one line
                    const double right = n == 2 ? panels[2].text.x - 4 : box.max.x;
                    EXPECT_LE(q.text.x + s.x, right + kSlack);
                } else {
                    EXPECT_LE(q.text.x + std::min(s.x, q.wrap), box.max.x);
                }
            }
}

TEST(StoryFit, EveryBoxLiesOnThePictureUnderIt) {
    // A box never runs across the gap between two frames: panel 3's words stand in panel 2's box, so panel 2's
    // picture is the strip of both and panel 3's lies within it.
    const auto within = [](const Box& inner, const Box& outer) {
        return inner.min.x >= outer.min.x && inner.max.x <= outer.max.x && inner.min.y >= outer.min.y &&
               inner.max.y <= outer.max.y;
    };
    const auto& panels = pictures::kIntroPanels;
    for (std::size_t i = 0; i < panels.size(); ++i) {
        if (panels[i].caption.min == panels[i].caption.max) continue;
        EXPECT_TRUE(within(panels[i].caption, panels[i].frame)) << "panel " << i + 1;
    }
    EXPECT_TRUE(within(panels[2].frame, panels[1].frame));
    EXPECT_GT(pictures::kIntroGutterX, panels[1].text.x);
    EXPECT_LT(pictures::kIntroGutterX, panels[2].text.x);
}

TEST(StoryFit, EveryLetterEndsAboveItsPictureOnThePaper) {
    // The top of the picture, turned about its centre.
    const auto picture_top = [](int carta) {
        const double a = pictures::letter_photo_turn(carta) * kPi / 180;
        const double half_h = 75 * std::cos(a) + 100 * std::sin(a);
        return pictures::kLetterPhotoAt.y - half_h;
    };
    const double paper_bottom = pictures::kLetterPaperAt.y + pictures::letter_paper().size.y - 20;
    for (const char* nome : kWidestNames)
        for (int idioma = 0; idioma < 3; ++idioma)
            for (int carta = 1; carta <= kCartas; ++carta)
                for (int v = 0; v < kVariantes; ++v) {
                    SCOPED_TRACE(testing::Message()
                                 << "letter " << carta << " version " << v << " language " << idioma);
                    const std::string texto = textoCarta(carta, static_cast<Variante>(v), idioma, nome);
                    const Vec2 s = size_of(texto, pictures::kLetterWrap);
                    const double bottom = pictures::kLetterTextAt.y + s.y;
                    const double limit = pictures::letter_photo(carta) ? picture_top(carta) - 4 : paper_bottom;
                    EXPECT_LE(bottom, limit);
                }
}

TEST(StoryFit, EveryTitleStaysInItsLineOfTheRack) {
    // From the title's start to the end of the select button's line.
    for (int idioma = 0; idioma < 3; ++idioma)
        for (int n = 1; n <= kCartas; ++n) {
            const std::string t(kTitulosCartas[static_cast<std::size_t>(n - 1)].in(idioma));
            EXPECT_LE(size_of(t, 0).x, 150 + 80 - 10) << t;
        }
}

}  // namespace
}  // namespace hfc
