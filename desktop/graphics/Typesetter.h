#pragma once

#include "desktop/Handle.h"
#include "desktop/graphics/Image.h"

#include <pango/pango.h>

namespace desktop {

/// Shapes and draws single lines of text in any script. Making one loads the fonts, which is slow.
class Typesetter {
public:
    Typesetter();

    engine::Size measure(const std::string& text, const engine::Font& font);
    Image render(const std::string& text, const engine::Font& font, float pixelsPerPoint);

private:
    struct Face {
        Handle<PangoLayout, g_object_unref> layout;
        float capitalHeight = 0;
    };

    /// A line that has been laid out, in the pixels of its layout.
    struct Line {
        PangoLayout* layout;
        engine::Size box;
        /// From the box's upper left to the layout's.
        engine::Point inset;
    };

    Face loadFace(const std::string& family) const;
    Line layOut(const std::string& text, const std::string& fontName);

    Handle<PangoFontMap, g_object_unref> fonts;
    Handle<PangoContext, g_object_unref> context;
    Face display;
    Face handwriting;
};

} // namespace desktop
