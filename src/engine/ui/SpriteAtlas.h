#pragma once
/// The sprites that widgets draw by name. The game defines each with a function that paints it
/// through a Painter (rounded panels, the chequer band, icons from the icon font); the atlas
/// paints it at the screen's pixel size when first drawn and again when that size changes, so
/// that sprites stay sharp at any resolution.
///
/// A sprite with a border is nine-sliced: its corners keep their size when the widget stretches.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/DrawList2D.h"
#include "engine/ui/Color.h"
#include "engine/ui/Text.h"

namespace engine {

/// Drawing on a sprite, in canvas units from its top left corner, y downwards as in an image.
class Painter {
public:
    explicit Painter(void* cairoContext, Vec2 size) : cr(cairoContext), size(size) {}

    Vec2 Size() const { return size; }

    // Paths.
    void Rect(float x, float y, float w, float h);
    void RoundedRect(float x, float y, float w, float h, float radius);
    void Circle(float cx, float cy, float radius);
    /// An arc clockwise on screen from `fromDegrees` to `toDegrees`, 0 pointing right.
    void Arc(float cx, float cy, float radius, float fromDegrees, float toDegrees);
    void MoveTo(float x, float y);
    void LineTo(float x, float y);
    void Close();

    /// Fills the path and clears it.
    void Fill(Color color);
    /// Strokes the path and clears it.
    void Stroke(Color color, float width);
    /// Limits later painting to the path (until Restore).
    void ClipToPath();
    void Save();
    void Restore();

    /// An icon from the icon font by its glyph name, centred, `height` units high. Without the
    /// icon font installed, IconShape stands in.
    void Icon(std::string_view glyph, float cx, float cy, float height, Color color);
    /// A plain drawn shape for a glyph name, found by the words in it: arrows and chevrons by
    /// their direction, the HUD's and the menus' common icons, and a ringed dot for the rest.
    void IconShape(std::string_view glyph, float cx, float cy, float height, Color color);
    /// A line of text centred at (cx, cy).
    void Text(std::string_view text, float cx, float cy, float fontSize, Color color,
              std::string_view font = "Inter", FontWeight weight = FontWeight::Bold);

private:
    void* cr;
    Vec2 size;
};

struct SpriteDefinition {
    Vec2 size{64, 64};  // canvas units
    Vec4 border{0};     // left, bottom, right, top in canvas units; all 0 is not sliced
    std::function<void(Painter&)> paint;
};

/// A sprite painted for one pixel size.
struct PaintedSprite {
    std::shared_ptr<const Image> image;
    Vec2 size{0};  // canvas units
    Vec4 border{0};
};

class SpriteAtlas {
public:
    static void Define(std::string name, SpriteDefinition definition);
    static bool Has(std::string_view name);
    /// Null image when there is no sprite of that name (logged once).
    static const PaintedSprite& Get(std::string_view name, float pixelsPerUnit);
};

}  // namespace engine
