// The crest name label: the name in the player stats face, a half-clear black copy up and to the left, then white.
#include "gamestate/uniform/crest_name_label.h"

#include <cmath>

#include "gamestate/context.h"
#include "art/front/uniform_art.h"
#include "art/paint/fonts.h"
#include "art/paint/raster.h"
#include "runtime/utf8.h"

namespace hfc {

namespace {

// Places a name character by character along a tilted line and draws it in two passes. on_create
// lays out the slot's name once and keeps the characters with their offsets in glyphs_. The layout
// may also shrink style_, the same style draw uses, so measured and drawn sizes agree. Without a
// slot glyphs_ stays empty and draw puts out nothing.
constexpr double kNameSize = 25;
constexpr Vec2 kShadowShift{-2, -2};
constexpr double kShadowAlpha = 0.5;

// Combining accents (U+0300 to U+036F) stay with the letter before them.
bool combining(const std::string& s, std::size_t at) {
    if (at + 1 >= s.size()) return false;
    const auto a = static_cast<unsigned char>(s[at]), b = static_cast<unsigned char>(s[at + 1]);
    // In UTF-8 this range is the byte pairs CC 80 to CC BF and CD 80 to CD AF, so two bytes settle
    // it.
    return (a == 0xcc && b >= 0x80) || (a == 0xcd && b <= 0xaf);
}

std::vector<std::string> characters(const std::string& s) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < s.size();) {
        std::size_t j = i + 1;
        while (j < s.size() && continues_character(s[j])) ++j;
        // An accent at the very start has no letter to join and becomes an entry of its own.
        if (!out.empty() && combining(s, i))
            out.back() += s.substr(i, j - i);
        else
            out.push_back(s.substr(i, j - i));
        i = j;
    }
    return out;
}

bool blank(const std::string& c) { return c.find_first_not_of(" \t") == std::string::npos; }

}  // namespace

std::vector<RibbonGlyph> lay_along(const std::string& name, TextStyle& style, double tilt, double max_width) {
    const double full = measure_text(name, style).x;
    // A name 300 wide with 200 allowed gets two thirds of its size. A max_width of 0 or less sets
    // no limit.
    if (max_width > 0 && full > max_width) style.size *= max_width / full;
    const double width = measure_text(name, style).x;
    const double rad = tilt * kPi / 180;
    // Screen y grows downwards, so the sine is negated to make the line rise to the right.
    const Vec2 along{std::cos(rad), -std::sin(rad)};
    std::vector<RibbonGlyph> out;
    std::string before;
    for (const std::string& c : characters(name)) {
        // The width of everything before a character is where it starts, kerning included.
        const double x = (before.empty() ? 0 : measure_text(before, style).x) - width / 2;
        if (!blank(c)) out.push_back({c, along * x});
        before += c;
    }
    return out;
}

CrestNameLabel::CrestNameLabel() {
    style_.font = font_id(Font::stats);
    style_.size = kNameSize;
    style_.align = Align::left;
    style_.valign = VAlign::middle;
    depth = 55;
}

void CrestNameLabel::on_create(World& world) {
    const Context& ctx = context(world);
    if (!ctx.slot) return;
    glyphs_ = lay_along(ctx.slot->career.valores.nome, style_, pictures::kRibbonTilt, pictures::kRibbonTextWidth);
}

void CrestNameLabel::draw(const World&, DrawList& out) const {
    TextStyle shadow = style_;
    shadow.colour = kBlack;
    // All shadows go out before the first letter, so no shadow covers a neighbouring character.
    for (const RibbonGlyph& g : glyphs_) out.text(g.text, shadow, pos + g.offset + kShadowShift, kShadowAlpha);
    for (const RibbonGlyph& g : glyphs_) out.text(g.text, style_, pos + g.offset);
}

}  // namespace hfc
