// Pictures of the story: the intro's comic page with its six illustrated panels and their text boxes, the arrow
// that leads on, and the letters' desk, paper, envelopes, photographs, deed and the events screen's letters button.
#pragma once

#include <array>

#include "runtime/picture.h"

namespace hfc::pictures {

// One panel of the intro page, in view units: the frame its illustration fills, the box its text stands in, where
// the text starts and how wide it wraps. Panel 3 has no box of its own: its words stand in panel 2's box, so panels
// 2 and 3 are one strip under that box. Panel 2's frame is the whole strip, its scene on the left of the gutter at
// kIntroGutterX and the right still to come; panel 3's frame is the strip's right part, which it fills when it shows.
struct IntroPanel {
    Box frame;
    Box caption;  // empty (min == max) for none
    Vec2 text;
    double wrap;
};

inline constexpr std::array<IntroPanel, 6> kIntroPanels{{
    {{{4, 4}, {337, 300}}, {{10, 10}, {330, 150}}, {20, 20}, 300},
    {{{341, 4}, {703, 300}}, {{345, 10}, {699, 50}}, {355, 20}, 320},
    {{{526, 4}, {703, 300}}, {{0, 0}, {0, 0}}, {532, 20}, 160},
    {{{707, 4}, {996, 300}}, {{708, 10}, {988, 200}}, {718, 20}, 260},
    {{{4, 304}, {515, 558}}, {{10, 307}, {422, 490}}, {20, 317}, 392},
    {{{519, 304}, {996, 558}}, {{523, 307}, {983, 362}}, {533, 317}, 440},
}};
inline constexpr double kIntroGutterX = 526;  // between the two scenes of the strip, below its box

// The page behind the panels, 1000 x 562 at the top-left: it shows while the panels are still to come.
const Picture& intro_page();
// Panel n's illustration (1 to 6), the size of its frame, origin at the frame's top-left.
const Picture& intro_panel(int n);
// Panel n's text box: black at 80 % with round corners, the size of the box, origin at its top-left. Panel 3 has
// none and gets an empty picture.
const Picture& intro_caption(int n);
// The round green arrow, 96 x 96, origin at the centre, pointing left: the screen mirrors it to point on.
const Picture& intro_arrow();

// The letters screen.
inline constexpr Vec2 kLetterTextAt{439, 83};  // the open letter's text, 450 wide
inline constexpr double kLetterWrap = 450;
inline constexpr Vec2 kLetterPhotoAt{660, 365};  // the letter's picture, by its centre
// The select button of letter n stands at (210, 40 + 58 n); its envelope stands to the left of the title.
[[nodiscard]] constexpr Vec2 letter_row(int n) { return {210, 40 + 58.0 * n}; }
inline constexpr double kLetterIconX = 96;

// The desk, 1000 x 562 at the top-left: the rack of eight letters on the left, the blotter on the right.
const Picture& letters_desk();
// The sheet an open letter is written on, 500 x 490, origin at its top-left, laid at (412, 50).
const Picture& letter_paper();
inline constexpr Vec2 kLetterPaperAt{412, 50};
// Letter n's envelope in the rack (1 to 8), 56 x 41, origin at the centre. Frame 0 sealed, 1 opened (read).
const Picture& letter_icon(int n);
// The picture that comes with letter n, 200 x 150, origin at the centre; none for letters 2, 4 and 7.
[[nodiscard]] const Picture* letter_photo(int n);
// How far letter n's picture is turned clockwise, in degrees.
[[nodiscard]] double letter_photo_turn(int n);

// The events screen's letters button, 150 x 150, origin at the centre. Frame 1 lit: a new letter waits.
const Picture& letters_button();

}  // namespace hfc::pictures
