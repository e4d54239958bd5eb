/*
 * Lays out single lines with Pango and fills their outlines with Cairo, giving white pictures
 * whose alpha is the ink. Measuring and rendering share one layout step and scale its box to the
 * font's size, so that they agree but for rounding to whole pixels. Each face has a single layout
 * object that is refilled for every text: a line is good only until the next one in its face, and
 * calls must not overlap.
 */
#include "desktop/graphics/Typesetter.h"

#include <pango/pangocairo.h>

#include <algorithm>

namespace desktop {
namespace {

// Text is laid out at this one size and scaled, since each further size costs a search for fonts.
constexpr float em = 64;
constexpr float lineHeight = 1.2F * em;
// Clear room around the ink, so that smoothing is never cut off.
constexpr float margin = 0.04F * em;
constexpr float longestSide = 4096;

// Starts with a comma because it is appended to a family's name, making a list that Pango tries in
// order.
constexpr auto otherScripts =
    ",Noto Sans,Noto Sans Arabic,Noto Sans Devanagari,WenQuanYi Micro Hei";
constexpr auto everyScript = "0 Aé Я 分 점 スめ ن अं";

float pixelsOf(int pangoUnits) {
    return static_cast<float>(pango_units_to_double(pangoUnits));
}

// At least 1, so that even an empty text gets a picture with a pixel in it. A NaN fails the
// comparison and gives 1 as well.
int wholePixels(float length) {
    return length >= 1 ? static_cast<int>(std::min(std::round(length), longestSide)) : 1;
}

} // namespace

Typesetter::Typesetter()
    : fonts(pango_cairo_font_map_new()), context(pango_font_map_create_context(fonts.get())) {
    const Handle<cairo_font_options_t, cairo_font_options_destroy> options{
        cairo_font_options_create()};
    // Hinting would fit the shapes and their spacing to the pixels of the layout's size, but they
    // are drawn at other scales. The options are set before any layout is made from the context.
    cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context.get(), options.get());
    pango_context_set_round_glyph_positions(context.get(), false);

    display = loadFace("League Spartan");
    handwriting = loadFace("Comic Neue");
    // Finds the other scripts' fonts now, so that no label has to wait for them.
    render(everyScript, {.size = em}, 0.25);
}

engine::Size Typesetter::measure(const std::string& text, const engine::Font& font) {
    const engine::Size box = layOut(text, font.name).box;
    return {box.width * font.size / em, box.height * font.size / em};
}

Image Typesetter::render(const std::string& text, const engine::Font& font, float pixelsPerPoint) {
    const Line line = layOut(text, font.name);
    const float scale = font.size / em * pixelsPerPoint;
    Image image(wholePixels(line.box.width * scale), wholePixels(line.box.height * scale));
    // Nothing to draw, and the scale below would divide by zero. The picture stays clear.
    if (line.box.width <= 0)
        return image;

    const Handle<cairo_surface_t, cairo_surface_destroy> surface{
        cairo_image_surface_create(CAIRO_FORMAT_A8, image.width, image.height)};
    const Handle<cairo_t, cairo_destroy> pen{cairo_create(surface.get())};
    // Each axis has its own scale, which takes up the rounding: a box 100.4 wide on 100 pixels is
    // drawn at 100 / 100.4 and still fits exactly.
    cairo_scale(pen.get(), image.width / double{line.box.width},
                image.height / double{line.box.height});
    cairo_move_to(pen.get(), line.inset.x, line.inset.y);
    // As outlines, because cached glyphs would each snap to whole pixels.
    pango_cairo_layout_path(pen.get(), line.layout);
    cairo_fill(pen.get());
    cairo_surface_flush(surface.get());

    const unsigned char* coverage = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    // Cairo pads its rows, so the stride can exceed the width. White takes on the colour of the
    // vertices when it is drawn. Without a surface there is no coverage, and the picture stays
    // clear.
    for (int y = 0; coverage && y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            image.at(x, y) = {255, 255, 255, coverage[y * stride + x]};
    return image;
}

Typesetter::Face Typesetter::loadFace(const std::string& family) const {
    const Handle<PangoFontDescription, pango_font_description_free> font{
        pango_font_description_new()};
    pango_font_description_set_family(font.get(), (family + otherScripts).c_str());
    pango_font_description_set_weight(font.get(), PANGO_WEIGHT_BOLD);
    // Absolute, so that the size is in pixels whatever resolution the font map assumes.
    pango_font_description_set_absolute_size(font.get(), pango_units_from_double(em));

    Handle<PangoLayout, g_object_unref> layout{pango_layout_new(context.get())};
    pango_layout_set_font_description(layout.get(), font.get());
    pango_layout_set_single_paragraph_mode(layout.get(), true);
    // A flat capital without overshoot, whose ink gives the height that layOut centres lines by.
    pango_layout_set_text(layout.get(), "H", -1);
    PangoRectangle ink{};
    pango_layout_get_extents(layout.get(), &ink, nullptr);
    return {std::move(layout), pixelsOf(ink.height)};
}

Typesetter::Line Typesetter::layOut(const std::string& text, const std::string& fontName) {
    const Face& face = fontName == "comic sans" ? handwriting : display;
    PangoLayout* layout = face.layout.get();
    // Pango requires valid UTF-8, so broken bytes are replaced first.
    const Handle<char, g_free> valid{g_utf8_make_valid(text.c_str(), -1)};
    pango_layout_set_text(layout, valid.get(), -1);
    PangoRectangle ink{};
    PangoRectangle advance{};
    pango_layout_get_extents(layout, &ink, &advance);

    // The middle of a capital, not of the font's line, and the same for every text, so that a
    // number does not hop as it counts.
    const engine::Point centre{pixelsOf(advance.x) + pixelsOf(advance.width) / 2,
                               pixelsOf(pango_layout_get_baseline(layout)) -
                                   face.capitalHeight / 2};
    // Half the box, measured from the centre, so that growing for ink on one side grows the other
    // equally and the centre stays put. Half the line's height is 38.4; ink reaching 40 above the
    // centre makes it 40 + 2.56 = 42.56, and the box 85.12 high.
    engine::Point half{pixelsOf(advance.width) / 2, lineHeight / 2};
    if (ink.width > 0) {
        const auto reach = [](float middle, int from, int length) {
            return std::max(middle - pixelsOf(from), pixelsOf(from + length) - middle) + margin;
        };
        half = {std::max(half.x, reach(centre.x, ink.x, ink.width)),
                std::max(half.y, reach(centre.y, ink.y, ink.height))};
    }
    return {layout, {2 * half.x, 2 * half.y}, half - centre};
}

} // namespace desktop
