/*
 * Turns the widget into textured geometry for the batch. Emit fetches the image painted for the
 * batch's pixel density, multiplies the tint by the layout's alpha, and then draws a radial fan, a
 * single quad or up to nine slices. Straight fills change only the crop bounds, leaving corners
 * and texture coordinates as they are, so a part-filled bar is cut off and not squashed.
 */
#include "engine/ui/Sprite.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/SpriteAtlas.h"

namespace engine {

namespace {
// Steps round a full radial fill; corners are added exactly.
constexpr int kRadialSteps = 64;
}  // namespace

void Sprite::Emit(UiBatch& batch) {
    std::shared_ptr<const Image> image;
    Vec2 spriteSize(1);
    Vec4 border(0);
    if (!sprite.empty()) {
        const PaintedSprite& painted = SpriteAtlas::Get(sprite, batch.PixelsPerUnit());
        if (!painted.image) return;
        image = painted.image;
        spriteSize = painted.size;
        border = painted.border;
    }
    Color c = DrawColor();
    c.w *= layout.alpha;
    if (c.w <= 0) return;
    float amount = Clamp01(fillAmount);
    if (fill == FillMethod::Radial) {
        EmitRadial(batch, image, c);
        return;
    }
    Vec2 min = layout.min, max = layout.max;
    ImagePart crop{.min = min, .max = max};
    if (fill == FillMethod::Horizontal) {
        // From x = 100 to 300 at amount 0.25, w is 50: the crop ends at 150, or starts at 250 when
        // filling from the end.
        float w = (max.x - min.x) * amount;
        if (fillFromEnd)
            crop.cropMin.x = max.x - w;
        else
            crop.cropMax.x = min.x + w;
    } else if (fill == FillMethod::Vertical) {
        float h = (max.y - min.y) * amount;
        if (fillFromEnd)
            crop.cropMin.y = max.y - h;
        else
            crop.cropMax.y = min.y + h;
    }
    if (!sliced || border == Vec4(0)) {
        EmitImage(batch, image, crop, c);
        return;
    }
    // Borders shrink together when the widget is smaller than they are.
    Vec2 extent = max - min;
    // Borders of 20 + 20 on a widget 30 wide give a fit of 0.75, so each becomes 15 and the middle
    // column has no width. The tiny floor avoids dividing by zero where a pair of borders is 0.
    float fit = std::min({1.0f, extent.x / std::max(border.x + border.z, 1e-6f),
                          extent.y / std::max(border.y + border.w, 1e-6f)});
    Vec4 b = border * fit;
    const float xs[4] = {min.x, min.x + b.x, max.x - b.z, max.x};
    const float ys[4] = {min.y, min.y + b.y, max.y - b.w, max.y};
    // Texture cuts use the unshrunk border: 16 of 64 units cuts at 0.25 and 0.75 whatever the
    // widget's size.
    const float us[4] = {0, border.x / spriteSize.x, 1 - border.z / spriteSize.x, 1};
    // Image rows run downwards: the bottom of the widget is v = 1.
    const float vs[4] = {1, 1 - border.y / spriteSize.y, border.w / spriteSize.y, 0};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
            ImagePart part = crop;
            part.min = Vec2(xs[i], ys[j]);
            part.max = Vec2(xs[i + 1], ys[j + 1]);
            part.uv0 = Vec2(us[i], vs[j + 1]);
            part.uv1 = Vec2(us[i + 1], vs[j]);
            EmitImage(batch, image, part, c);
        }
}

bool Sprite::DrawsSomething() const {
    // fillAmount counts only when a fill method is set.
    return DrawColor().w > 0 && (fill == FillMethod::None || fillAmount > 0) &&
           (sprite.empty() || SpriteAtlas::Has(sprite));
}

// Builds a triangle fan from the centre to points on the rectangle's outline, in order of angle up
// to the filled one.
void Sprite::EmitRadial(UiBatch& batch, const std::shared_ptr<const Image>& image, Color c) {
    float amount = Clamp01(fillAmount);
    if (amount <= 0) return;
    Vec2 centre = (layout.min + layout.max) * 0.5f;
    Vec2 half = (layout.max - layout.min) * 0.5f;
    float end = amount * 360.0f;
    std::vector<float> angles;
    for (int k = 0; k <= kRadialSteps; ++k) {
        float a = 360.0f * float(k) / kRadialSteps;
        // Strictly less, because `end` itself is added once after both loops.
        if (a < end) angles.push_back(a);
    }
    // Clockwise from the top: the corners sit at these angles.
    for (Vec2 corner : {Vec2(half.x, half.y), Vec2(half.x, -half.y), Vec2(-half.x, -half.y),
                        Vec2(-half.x, half.y)}) {
        float a = WrapAngle(std::atan2(corner.x, corner.y) * kRadToDeg);
        if (a < end) angles.push_back(a);
    }
    angles.push_back(end);
    // The corners were appended after the steps, and the fan needs neighbours in order.
    std::sort(angles.begin(), angles.end());
    uint32_t packed = PackColor(c);
    auto vertexAt = [&](Vec2 local) {
        Vec2 f = (local - layout.min) / (layout.max - layout.min);
        return Vertex2D{ToPixels(local), Vec2(f.x, 1 - f.y), packed};
    };
    std::vector<Vertex2D> vertices{vertexAt(centre)};
    for (float a : angles) {
        float r = a * kDegToRad;
        Vec2 dir(std::sin(r) * (fillFromEnd ? -1.0f : 1.0f), std::cos(r));
        // Distance along the ray to the nearer side: for half sizes of 50 at 45 degrees, 50 /
        // 0.707 = 70.7, the corner.
        float t = std::min(std::abs(dir.x) > 1e-6f ? half.x / std::abs(dir.x) : 1e9f,
                           std::abs(dir.y) > 1e-6f ? half.y / std::abs(dir.y) : 1e9f);
        vertices.push_back(vertexAt(centre + dir * t));
    }
    std::vector<uint32_t> indices;
    for (uint32_t i = 1; i + 1 < vertices.size(); ++i) indices.insert(indices.end(), {0, i, i + 1});
    batch.Triangles(image, vertices.data(), vertices.size(), indices.data(), indices.size());
}

}  // namespace engine
