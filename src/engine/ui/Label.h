#pragma once
/// A line or a block of text in its rectangle: font, size in canvas units, colour, alignment,
/// wrapping and what to do when it does not fit. Rasterised at the screen's pixel size and kept
/// until something that changes its pixels changes.
///
/// Fields content sets: text, font, weight, fontSize, color, align, verticalAlign, wrap,
/// overflow, minFontSize, lineSpacing.

#include <memory>
#include <string>

#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

namespace engine {

inline constexpr const char* kTitleFont = "League Spartan";
inline constexpr const char* kBodyFont = "Inter";

enum class VerticalAlign { Top, Middle, Bottom };
enum class Overflow {
    Overflow,  // drawn past the rectangle
    Truncate,  // cut at the rectangle
    Shrink,    // made smaller, down to minFontSize, until it fits
};

class Label : public Widget {
public:
    std::string text;
    std::string font = kBodyFont;
    FontWeight weight = FontWeight::Regular;
    float fontSize = 24;  // canvas units
    Color color = kWhite;
    TextAlign align = TextAlign::Left;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    bool wrap = false;
    Overflow overflow = Overflow::Overflow;
    float minFontSize = 18;
    float lineSpacing = 1.2f;

    /// The lines as last laid out (for wrapping and queries).
    const std::vector<std::string>& Lines();
    /// The size the text takes in canvas units at its font size, wrapped to the width if set.
    Vec2 PreferredSize();
    /// The font size in use after shrinking.
    float ShownFontSize();

protected:
    void Emit(UiBatch& batch) override;
    bool DrawsSomething() const override { return !text.empty() && color.w > 0; }

private:
    void Refresh(float pixelsPerUnit);

    struct Key {
        std::string text, font;
        FontWeight weight;
        float fontSize, pixelsPerUnit, width, height, lineSpacing;
        TextAlign align;
        bool wrap;
        Overflow overflow;
        bool operator==(const Key&) const = default;
    };
    Key key{};
    bool laidOut = false;
    TextLayout shown;
    float shownPixelSize = 0;
    std::shared_ptr<Image> image;  // made on first draw
};

}  // namespace engine
