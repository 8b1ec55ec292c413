/*
 * Lays text out for the label's box and draws it as one image. Refresh keeps the layout until its
 * key changes, and the measuring calls and Emit go through it first, so they agree on lines and
 * size. The image is rasterised in Emit, so a label that is only measured never makes one.
 */
#include "engine/ui/Label.h"

#include "engine/ui/Canvas.h"

namespace engine {

namespace {
// Each step of shrinking takes this fraction off the size.
constexpr float kShrinkStep = 0.92f;
}  // namespace

void Label::Refresh(float ppu) {
    Vec2 box = RectSize();
    Key now{text, font, weight, fontSize, ppu, box.x, box.y, lineSpacing, align, wrap, overflow};
    if (laidOut && now == key) return;
    key = now;
    laidOut = true;
    image.reset();
    TextStyle style{.font = font,
                    .weight = weight,
                    .pixelSize = fontSize * ppu,
                    .align = align,
                    .wrapWidth = wrap ? box.x * ppu : 0,
                    .lineSpacing = lineSpacing};
    shown = LayOutText(text, style);
    if (overflow == Overflow::Shrink) {
        auto fits = [&] {
            // Wrapped text was already laid out to the box's width, so only its height is tested.
            return (wrap || shown.width <= box.x * ppu) && shown.height <= box.y * ppu;
        };
        // Stops before a step that would pass below minFontSize, so the text may still not fit.
        // From 20 with a minimum of 18, 18.4 is tried but 16.9 is not.
        while (!fits() && style.pixelSize * kShrinkStep >= minFontSize * ppu) {
            style.pixelSize *= kShrinkStep;
            shown = LayOutText(text, style);
        }
    }
    if (overflow == Overflow::Truncate && !shown.lines.empty()) {
        float oneLine = shown.height - shown.lineHeight * float(shown.lines.size() - 1);
        while (shown.lines.size() > 1 &&
               shown.lineHeight * float(shown.lines.size() - 1) + oneLine > box.y * ppu) {
            shown.lines.pop_back();
            shown.lineWidths.pop_back();
        }
        shown.height = shown.lineHeight * float(shown.lines.size() - 1) + oneLine;
    }
    shownPixelSize = style.pixelSize;
}

const std::vector<std::string>& Label::Lines() {
    Canvas* canvas = GetCanvas();
    Refresh(canvas ? canvas->PixelsPerUnit() : 1.0f);
    return shown.lines;
}

Vec2 Label::PreferredSize() {
    Canvas* canvas = GetCanvas();
    float ppu = canvas ? canvas->PixelsPerUnit() : 1.0f;
    Refresh(ppu);
    return Vec2(shown.width, shown.height) / ppu;
}

float Label::ShownFontSize() {
    Canvas* canvas = GetCanvas();
    float ppu = canvas ? canvas->PixelsPerUnit() : 1.0f;
    Refresh(ppu);
    return shownPixelSize / ppu;
}

void Label::Emit(UiBatch& batch) {
    float ppu = batch.PixelsPerUnit();
    Refresh(ppu);
    if (text.empty() || shown.lines.empty()) return;
    // The lines are already broken, so no wrap width is given, and the size is the one Refresh
    // settled on.
    TextStyle style{.font = font,
                    .weight = weight,
                    .pixelSize = shownPixelSize,
                    .align = align,
                    .wrapWidth = 0,
                    .lineSpacing = lineSpacing};
    if (!image) image = RasterText(shown, style);
    Vec2 extent = Vec2(image->width, image->height) / ppu;
    float pad = 1.0f / ppu;  // the rasteriser's margin round the text
    Vec2 min;
    // The margin is pushed outside the box, so that the text and not the image's edge meets the
    // side.
    min.x = align == TextAlign::Left     ? layout.min.x - pad
            : align == TextAlign::Center ? (layout.min.x + layout.max.x - extent.x) / 2
                                         : layout.max.x - extent.x + pad;
    min.y = verticalAlign == VerticalAlign::Top      ? layout.max.y - extent.y + pad
            : verticalAlign == VerticalAlign::Middle ? (layout.min.y + layout.max.y - extent.y) / 2
                                                     : layout.min.y - pad;
    ImagePart part{.min = min, .max = min + extent, .snap = true};
    if (overflow == Overflow::Truncate) {
        part.cropMin = layout.min;
        part.cropMax = layout.max;
    }
    EmitImage(batch, image, part, Color(Vec3(color), color.w * layout.alpha));
}

}  // namespace engine
