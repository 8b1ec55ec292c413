#pragma once
/// Lays text out and rasterises it with FreeType through Cairo, at the pixel size of the screen
/// it is shown on, so that it stays sharp at any resolution. Fonts are found by family through
/// fontconfig: "League Spartan" for titles, "Inter" for the rest, "Material Icons" for icons.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/DrawList2D.h"

namespace engine {

enum class FontWeight { Regular, Medium, SemiBold, Bold, Black };
enum class TextAlign { Left, Center, Right };

struct TextStyle {
    std::string font = "Inter";
    FontWeight weight = FontWeight::Regular;
    float pixelSize = 24;
    TextAlign align = TextAlign::Left;
    float wrapWidth = 0;  // pixels; 0 keeps each paragraph on one line
    float lineSpacing = 1.2f;
};

struct TextLayout {
    std::vector<std::string> lines;
    std::vector<float> lineWidths;  // pixels
    float width = 0;                // of the widest line
    float height = 0;               // first ascent to last descent
    float lineHeight = 0;
    float ascent = 0;
};

/// The font file of a family and weight, or empty when it is not installed.
std::string FontFile(const std::string& family, FontWeight weight);

/// Breaks the text into lines at spaces (and at newlines), within the wrap width where a word
/// allows it.
TextLayout LayOutText(std::string_view text, const TextStyle& style);

/// White text on clear, premultiplied; the draw colour tints it.
std::shared_ptr<Image> RasterText(const TextLayout& layout, const TextStyle& style);

/// Draws one line centred at (x, y) on a Cairo context in its current colour; the style's pixel
/// size is in the context's units.
void DrawTextLine(void* cairoContext, std::string_view text, const TextStyle& style, double x,
                  double y);

/// Draws a Material Icons glyph by its name ("pause", "videocam") centred at (x, y), `size`
/// pixels high, on a Cairo context. False (nothing drawn) when the font has no such glyph.
bool DrawIconGlyph(void* cairoContext, std::string_view glyph, double x, double y, double size);

}  // namespace engine
