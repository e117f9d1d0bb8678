// What one frame draws, as plain values: the platform shows it, tests read it. Coordinates are the room's.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "runtime/picture.h"

namespace hfc {

// 0xRRGGBB
using Colour = std::uint32_t;
inline constexpr Colour kWhite = 0xffffff;
inline constexpr Colour kBlack = 0x000000;

enum class Align { left, centre, right };
enum class VAlign { top, middle, bottom };

// How a text is set. `font` is one of the art layer's faces.
struct TextStyle {
    int font = 0;
    double size = 20;  // height of the type in game units
    Colour colour = kWhite;
    Align align = Align::left;
    VAlign valign = VAlign::top;
    double wrap = 0;          // wrap width in units, 0 for none
    double fit_width = 0;     // shrink until the text fits this width (0: no limit) ...
    double fit_height = 0;    // ... and this height
    double line_spacing = 1;  // multiple of the face's own spacing

    bool operator==(const TextStyle&) const = default;
};

struct DrawPicture {
    const Picture* picture = nullptr;
    int frame = 0;
    Vec2 pos;
    Vec2 scale{1, 1};
    double angle = 0;  // degrees, counter-clockwise
    double alpha = 1;
    Colour tint = kWhite;  // multiplies the colours

    bool operator==(const DrawPicture&) const = default;
};

struct DrawText {
    std::string text;  // UTF-8; '\n' breaks a line
    TextStyle style;
    Vec2 pos;
    double alpha = 1;

    bool operator==(const DrawText&) const = default;
};

struct DrawRect {
    Box box;
    Colour colour = kBlack;
    double alpha = 1;

    bool operator==(const DrawRect& o) const {
        return box.min == o.box.min && box.max == o.box.max && colour == o.colour && alpha == o.alpha;
    }
};

// A picture that the room is about to draw, so that it is painted beforehand: draws nothing.
struct DrawAhead {
    const Picture* picture = nullptr;
    int frame = 0;
    Vec2 scale{1, 1};

    bool operator==(const DrawAhead&) const = default;
};

// A text that the room is about to draw, so that it is set beforehand: draws nothing.
struct DrawTextAhead {
    std::string text;
    TextStyle style;

    bool operator==(const DrawTextAhead&) const = default;
};

using DrawCommand = std::variant<DrawPicture, DrawText, DrawRect, DrawAhead, DrawTextAhead>;

struct DrawList {
    std::vector<DrawCommand> commands;

    void picture(const Picture& p, int frame, Vec2 pos, Vec2 scale = {1, 1}, double angle = 0, double alpha = 1,
                 Colour tint = kWhite) {
        commands.emplace_back(DrawPicture{&p, frame, pos, scale, angle, alpha, tint});
    }
    void text(std::string s, const TextStyle& style, Vec2 pos, double alpha = 1) {
        commands.emplace_back(DrawText{std::move(s), style, pos, alpha});
    }
    void rect(Box box, Colour colour, double alpha = 1) { commands.emplace_back(DrawRect{box, colour, alpha}); }
    void ahead(const Picture& p, int frame, Vec2 scale = {1, 1}) { commands.emplace_back(DrawAhead{&p, frame, scale}); }
    void ahead(std::string s, const TextStyle& style) { commands.emplace_back(DrawTextAhead{std::move(s), style}); }

    bool operator==(const DrawList&) const = default;
};

}  // namespace hfc
