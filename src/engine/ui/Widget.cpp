/*
 * Turns the rectangle left by the last layout pass into pixels for drawing, hit testing and
 * queries. The geometry goes through layout.toPixels, so SetAnchor, SetPosition and SetScale do
 * not change what Contains or PixelRect answer until UiSystem lays the widget out again.
 */
#include "engine/ui/Widget.h"

#include "engine/ui/Canvas.h"

namespace engine {

void Widget::SetAnchor(Anchor anchor) {
    // Indexed by the enum's value, so the rows must stay in the order of Anchor.
    static constexpr struct {
        Vec2 min, max, pivot;
    } kAnchors[] = {
        {{0, 0}, {0, 0}, {0, 0}},
        {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}},
        {{1, 0}, {1, 0}, {1, 0}},
        {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}},
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}},
        {{1, 0.5f}, {1, 0.5f}, {1, 0.5f}},
        {{0, 1}, {0, 1}, {0, 1}},
        {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}},
        {{1, 1}, {1, 1}, {1, 1}},
        {{0, 0}, {1, 1}, {0.5f, 0.5f}},
        {{0, 1}, {1, 1}, {0.5f, 1}},
        {{0, 0}, {1, 0}, {0.5f, 0}},
    };
    const auto& a = kAnchors[int(anchor)];
    anchorMin = a.min;
    anchorMax = a.max;
    pivot = a.pivot;
    // Size is added to a stretched side, so an old value would overhang the parent. The top and
    // bottom strips keep size.y as their height.
    if (anchor == Anchor::Stretch) size = Vec2(0);
    if (anchor == Anchor::StretchTop || anchor == Anchor::StretchBottom) size.x = 0;
}

void Widget::SetPosition(Vec2 p) {
    Vec3 old = GetTransform().LocalPosition();
    GetTransform().SetLocalPosition(Vec3(p, old.z));
}

void Widget::SetScale(Vec2 s) {
    GetTransform().SetLocalScale(Vec3(s, 1));
}

Vec2 Widget::ToPixels(Vec2 local) const {
    return Vec2(layout.toPixels * Vec3(local, 1));
}

void Widget::Corners(Vec2 min, Vec2 max, Vec2 (&out)[4]) const {
    out[0] = ToPixels(min);
    out[1] = ToPixels(Vec2(max.x, min.y));
    out[2] = ToPixels(max);
    out[3] = ToPixels(Vec2(min.x, max.y));
}

void Widget::EmitImage(UiBatch& batch, const std::shared_ptr<const Image>& image,
                       const ImagePart& part, Color color) const {
    Vec2 lo = glm::max(part.min, part.cropMin), hi = glm::min(part.max, part.cropMax);
    if (lo.x >= hi.x || lo.y >= hi.y) return;
    // Image v runs downwards, local y upwards.
    auto uvAt = [&](Vec2 p) {
        // Cropping moves the texture coordinates with the corners: a part from 0 to 100 cropped at
        // 25 gives f.x 0.25, a quarter of the way from uv0.x to uv1.x.
        Vec2 f = (p - part.min) / (part.max - part.min);
        return Vec2(Lerp(part.uv0.x, part.uv1.x, f.x), Lerp(part.uv1.y, part.uv0.y, f.y));
    };
    Vec2 corners[4];
    Corners(lo, hi, corners);
    if (part.snap) {
        Vec2 origin = ToPixels(part.min);
        // One shift for all four corners keeps the quad's size: an origin at 10.3 moves everything
        // by -0.3.
        Vec2 shift = glm::round(origin) - origin;
        for (Vec2& c : corners) c += shift;
    }
    const Vec2 uvs[4] = {uvAt(lo), uvAt(Vec2(hi.x, lo.y)), uvAt(hi), uvAt(Vec2(lo.x, hi.y))};
    batch.Quad(image, corners, uvs, color);
}

bool Widget::Contains(Vec2 pixel) const {
    // A widget scaled to zero has no inverse matrix and contains no pixel.
    if (std::abs(glm::determinant(layout.toPixels)) < 1e-12f) return false;
    Vec2 local = Vec2(glm::inverse(layout.toPixels) * Vec3(pixel, 1));
    return local.x >= layout.min.x && local.x <= layout.max.x && local.y >= layout.min.y &&
           local.y <= layout.max.y;
}

Vec4 Widget::PixelRect() const {
    Vec2 c[4];
    PixelCorners(c);
    // Rotation or a negative scale can put any corner lowest, so all four are compared.
    Vec2 lo = glm::min(glm::min(c[0], c[1]), glm::min(c[2], c[3]));
    Vec2 hi = glm::max(glm::max(c[0], c[1]), glm::max(c[2], c[3]));
    return Vec4(lo, hi - lo);
}

Vec2 Widget::PixelCenter() const {
    return ToPixels((layout.min + layout.max) * 0.5f);
}

Canvas* Widget::GetCanvas() const {
    return GetObject().GetInParent<Canvas>();
}

Widget* Widget::Of(Object& object) {
    return object.GetInParent<Widget>();
}

}  // namespace engine
