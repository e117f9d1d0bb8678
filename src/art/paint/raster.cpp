// Painting pictures with their painters and setting texts with Pango, into premultiplied pixel rasters.
#include "art/paint/raster.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

#include "art/paint/font_face.h"
#include "art/paint/fonts.h"
#include "art/paint/paint_context.h"

namespace hfc {

namespace {

// Paints pictures and texts into premultiplied pixel buffers, each through a Target whose Cairo
// surface writes straight into the buffer that is handed out. A routine sizes its Target, draws
// through one context, destroys that context and then calls take with the distance from the anchor
// to the raster's corner. Upright pictures are painted in bands of rows, while turned or mirrored
// ones share placement_matrix and bounds. Texts go through fit_layout both when painted and when
// measured, so the two shrink a text by the same steps.
constexpr int kPad = 2;           // pixels around a text for its antialiased edges
constexpr int kMostSide = 32767;  // the widest and tallest image Cairo makes

// A raster of transparent pixels and a Cairo surface that paints straight into them: nothing is copied out after.
class Target {
  public:
    Target(int width, int height) {
        // A size of zero or less becomes one pixel, so there is a buffer to draw into.
        width = std::max(1, width);
        height = std::max(1, height);
        // Bigger than Cairo paints: an empty picture, as Cairo would leave it.
        if (width > kMostSide || height > kMostSide) {
            // The 0 x 0 surface still gives callers something to make a context on, while raster_
            // stays 0 wide and 0 high with no pixels.
            surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 0, 0);
            return;
        }
        raster_.width = width;
        raster_.height = height;
        // The buffer must have its final size before the surface takes its address: a later resize
        // could move the pixels away from under Cairo.
        raster_.pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
        surface_ = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(raster_.pixels.data()),
                                                       CAIRO_FORMAT_ARGB32, width, height, width * 4);
    }
    ~Target() { cairo_surface_destroy(surface_); }
    // A copy would destroy the same surface twice.
    Target(const Target&) = delete;
    Target& operator=(const Target&) = delete;

    [[nodiscard]] cairo_surface_t* surface() const { return surface_; }
    // The pixels, once every context on the surface is destroyed.
    Raster take(double offset_x, double offset_y) {
        // Finishing completes pending drawing and cuts the surface off from the buffer, so the
        // pixels can then be moved out. The raster is given away, so this is called once per
        // Target.
        cairo_surface_finish(surface_);
        raster_.offset_x = offset_x;
        raster_.offset_y = offset_y;
        return std::move(raster_);
    }

  private:
    Raster raster_;
    cairo_surface_t* surface_ = nullptr;
};

// Owns one reference to a Pango layout, which is made at the first set_layout and reused for every
// size tried after it.
struct Layout {
    PangoLayout* layout = nullptr;
    double width = 0;  // logical size in pixels
    double height = 0;
    double left = 0;  // logical rectangle's left within the layout

    ~Layout() {
        if (layout) g_object_unref(layout);
    }
};

void set_layout(Layout& out, cairo_t* cr, const std::string& text, const TextStyle& style, double pixels_per_unit,
                double size_units) {
    if (!out.layout) out.layout = pango_cairo_create_layout(cr);
    set_face(out.layout, style.font, std::max(1.0, size_units * pixels_per_unit));
    if (style.wrap > 0) {
        // Pango counts widths in 1024ths of a pixel: a wrap of 100 units at 2 pixels per unit is
        // 200 pixels, or 204800.
        pango_layout_set_width(out.layout, static_cast<int>(style.wrap * pixels_per_unit * PANGO_SCALE));
        // Breaks between words, and inside a word only when it is too long for a line.
        pango_layout_set_wrap(out.layout, PANGO_WRAP_WORD_CHAR);
    } else {
        // A width of -1 turns wrapping off.
        pango_layout_set_width(out.layout, -1);
    }
    pango_layout_set_alignment(out.layout, style.align == Align::centre  ? PANGO_ALIGN_CENTER
                                           : style.align == Align::right ? PANGO_ALIGN_RIGHT
                                                                         : PANGO_ALIGN_LEFT);
    if (style.line_spacing != 1) pango_layout_set_line_spacing(out.layout, static_cast<float>(style.line_spacing));
    pango_layout_set_text(out.layout, text.c_str(), static_cast<int>(text.size()));
    PangoRectangle logical;
    // The logical extents depend on the font's line height and not on the ink, so texts with and
    // without descenders stand equally high.
    pango_layout_get_pixel_extents(out.layout, nullptr, &logical);
    out.width = logical.width;
    out.height = logical.height;
    out.left = logical.x;
}

// Sets the layout at the largest size, up to the style's own, that fits the style's box.
void fit_layout(Layout& out, cairo_t* cr, const std::string& text, const TextStyle& style, double pixels_per_unit) {
    double size = style.size;
    set_layout(out, cr, text, style, pixels_per_unit, size);
    // The font never goes below one pixel, so a tiny box may never be met: after twelve tries the
    // last size stands. A fit of 0 sets no limit on that side.
    for (int tries = 0; tries < 12; ++tries) {
        double ratio = 1;
        if (style.fit_width > 0 && out.width > style.fit_width * pixels_per_unit)
            ratio = std::min(ratio, style.fit_width * pixels_per_unit / out.width);
        if (style.fit_height > 0 && out.height > style.fit_height * pixels_per_unit)
            ratio = std::min(ratio, style.fit_height * pixels_per_unit / out.height);
        if (ratio >= 1) return;
        // A text 250 pixels wide in a 200 pixel box gives a ratio of 0.8 and a size times 0.784;
        // the extra 2% allows for glyph widths that do not scale evenly. A step at most halves the
        // size, since a smaller wrapped text also takes fewer lines and would otherwise shrink too
        // far.
        size *= std::max(0.5, ratio * 0.98);
        set_layout(out, cr, text, style, pixels_per_unit, size);
    }
}

// Texts are measured on a surface of their thread's own: they are set on the paint pool's threads too.
cairo_t* scratch_context() {
    struct Scratch {
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
        ~Scratch() { cairo_surface_destroy(surface); }
    };
    // One pixel is enough, as this surface serves only for measuring. The caller owns the returned
    // context and must destroy it.
    thread_local const Scratch scratch;
    return cairo_create(scratch.surface);
}

}  // namespace

std::pair<int, int> picture_raster_size(const Picture& picture, double scale) {
    return {std::max(1, static_cast<int>(std::ceil(picture.size.x * scale))),
            std::max(1, static_cast<int>(std::ceil(picture.size.y * scale)))};
}

Raster paint_picture(const Picture& picture, int frame, double scale) {
    return paint_picture_rows(picture, frame, scale, 0, picture_raster_size(picture, scale).second);
}

Raster paint_picture_rows(const Picture& picture, int frame, double scale, int first_row, int rows) {
    const int w = picture_raster_size(picture, scale).first;
    Target target(w, rows);
    cairo_t* cr = cairo_create(target.surface());
    // The shift comes before the scale, so first_row counts pixels and not units: at scale 2, the
    // picture's y = 100 falls on row 50 of a band that starts at row 150.
    cairo_translate(cr, 0, -first_row);
    cairo_scale(cr, scale, scale);
    if (picture.paint) {
        PaintContext ctx{cr};
        picture.paint(ctx, frame);
    }
    cairo_destroy(cr);
    // With the origin at y = 120, scale 2 and first_row 100, the band's top stands 140 pixels
    // above the anchor.
    return target.take(-picture.origin.x * scale, -picture.origin.y * scale + first_row);
}

namespace {

// The pixels that a rectangle (x, y, w, h) about the anchor covers under `m`: their corner from the anchor, and size.
struct PixelBox {
    double left = 0, top = 0;
    int width = 1, height = 1;
};

PixelBox bounds(const cairo_matrix_t& m, double x, double y, double w, double h) {
    double x0 = HUGE_VAL, y0 = HUGE_VAL, x1 = -HUGE_VAL, y1 = -HUGE_VAL;
    // A turned rectangle reaches farthest at its corners, so these four points are enough: 100 x
    // 50 turned by 90 degrees covers 50 x 100.
    for (auto [cx, cy] : {std::pair{x, y}, std::pair{x + w, y}, std::pair{x, y + h}, std::pair{x + w, y + h}}) {
        cairo_matrix_transform_point(&m, &cx, &cy);
        x0 = std::min(x0, cx), y0 = std::min(y0, cy), x1 = std::max(x1, cx), y1 = std::max(y1, cy);
    }
    // The corner is left where it falls, as the upright raster's is: an unturned picture keeps its pixel grid.
    PixelBox p{x0, y0};
    p.width = std::max(1, static_cast<int>(std::ceil(x1 - p.left)));
    p.height = std::max(1, static_cast<int>(std::ceil(y1 - p.top)));
    return p;
}

cairo_matrix_t placement_matrix(Vec2 scale, double angle) {
    cairo_matrix_t m;
    // Cairo's y axis points down and its positive angles turn clockwise, hence the minus sign. A
    // point is scaled first and turned afterwards, so mirroring follows the picture's own axes.
    cairo_matrix_init_rotate(&m, -angle * std::numbers::pi / 180);
    cairo_matrix_scale(&m, scale.x, scale.y);
    return m;
}

}  // namespace

Raster paint_picture_placed(const Picture& picture, int frame, Vec2 scale, double angle) {
    const cairo_matrix_t m = placement_matrix(scale, angle);
    const PixelBox b = bounds(m, -picture.origin.x, -picture.origin.y, picture.size.x, picture.size.y);
    Target target(b.width, b.height);
    cairo_t* cr = cairo_create(target.surface());
    // A point passes through these steps from the last to the first: the origin moves to zero, `m`
    // scales and turns about it, and the box's corner then moves to the first pixel.
    cairo_translate(cr, -b.left, -b.top);
    cairo_transform(cr, &m);
    cairo_translate(cr, -picture.origin.x, -picture.origin.y);
    // The painter's own frame of the picture, as the upright raster has it.
    cairo_rectangle(cr, 0, 0, picture.size.x, picture.size.y);
    // The box around a turned picture is larger than the picture, so paint that runs past the
    // frame would show in its corners without this clip.
    cairo_clip(cr);
    if (picture.paint) {
        PaintContext ctx{cr};
        picture.paint(ctx, frame);
    }
    cairo_destroy(cr);
    return target.take(b.left, b.top);
}

Raster place_raster(const Raster& upright, double painted_scale, Vec2 scale, double angle) {
    // The pixels already carry painted_scale, so only the quotient is left to apply: painted at 2
    // and wanted at 3, they are enlarged by 1.5.
    const cairo_matrix_t m = placement_matrix(scale * (1 / painted_scale), angle);
    const PixelBox b = bounds(m, upright.offset_x, upright.offset_y, upright.width, upright.height);
    Target target(b.width, b.height);
    // Cairo asks for a writable pointer, but this surface is only read from. It borrows the pixels
    // of `upright`.
    cairo_surface_t* source = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(upright.pixels.data())), CAIRO_FORMAT_ARGB32,
        upright.width, upright.height, upright.width * 4);
    cairo_t* cr = cairo_create(target.surface());
    cairo_translate(cr, -b.left, -b.top);
    cairo_transform(cr, &m);
    cairo_set_source_surface(cr, source, upright.offset_x, upright.offset_y);
    // The filter belongs to the current source pattern, so it is set after the source.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_destroy(source);
    return target.take(b.left, b.top);
}

Raster paint_text(const DrawText& text, double scale) {
    cairo_t* measure = scratch_context();
    Layout layout;
    fit_layout(layout, measure, text.text, text.style, scale);
    // A wrapped text takes its full wrap width even when its lines are short, so that its
    // alignment has the whole box to work in.
    const double box_w = text.style.wrap > 0 ? text.style.wrap * scale : layout.width;
    const int w = static_cast<int>(std::ceil(std::max(box_w, layout.width))) + 2 * kPad;
    const int h = static_cast<int>(std::ceil(layout.height)) + 2 * kPad;
    Target target(w, h);
    cairo_t* cr = cairo_create(target.surface());
    const Colour c = text.style.colour;
    cairo_set_source_rgb(cr, ((c >> 16) & 0xff) / 255.0, ((c >> 8) & 0xff) / 255.0, (c & 0xff) / 255.0);
    // An unwrapped text is moved so that its logical left edge meets the padding. In a wrapped one
    // that left edge is the indent made by the alignment and must stay.
    const double shift = text.style.wrap > 0 ? 0 : -layout.left;
    cairo_move_to(cr, kPad + shift, kPad);
    // The layout was made for the measuring context and has to take on this one's settings before
    // it is shown.
    pango_cairo_update_layout(cr, layout.layout);
    pango_cairo_show_layout(cr, layout.layout);
    cairo_destroy(cr);
    cairo_destroy(measure);

    // The padding lies outside the aligned box: a centred text 100 pixels wide gets a 104 pixel
    // raster that starts 52 pixels left of the anchor.
    const double inner_w = w - 2 * kPad;
    double ox = -kPad;
    if (text.style.align == Align::centre) ox -= inner_w / 2;
    if (text.style.align == Align::right) ox -= inner_w;
    double oy = -kPad;
    if (text.style.valign == VAlign::middle) oy -= layout.height / 2;
    if (text.style.valign == VAlign::bottom) oy -= layout.height;
    return target.take(ox, oy);
}

void unpremultiply(Raster& raster) {
    for (std::uint32_t& p : raster.pixels) {
        const std::uint32_t a = p >> 24;
        // Opaque pixels are the same in both forms, and a zero alpha would divide by zero.
        if (a == 255 || a == 0) continue;
        // Rounds to the nearest: a channel of 64 under alpha 128 becomes 16384 / 128 = 128.
        auto un = [a](std::uint32_t c) { return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a); };
        p = (a << 24) | (un((p >> 16) & 0xff) << 16) | (un((p >> 8) & 0xff) << 8) | un(p & 0xff);
    }
}

Vec2 measure_text(const std::string& text, const TextStyle& style) {
    constexpr double kUnitsScale = 4;  // measure finely, then return units
    cairo_t* measure = scratch_context();
    Layout layout;
    fit_layout(layout, measure, text, style, kUnitsScale);
    cairo_destroy(measure);
    // The extents are whole pixels at 4 per unit, so sizes come in quarter units. For a wrapped
    // text this is the width of its lines, not of its wrap box.
    return {layout.width / kUnitsScale, layout.height / kUnitsScale};
}

}  // namespace hfc
