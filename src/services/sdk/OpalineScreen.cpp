#include "services/sdk/OpalineScreen.h"

#include "engine/scene/Time.h"
#include "engine/ui/Text.h"
#include "services/sdk/OpalineSdk.h"

namespace {

constexpr float kCanvasHeight = 720;
constexpr size_t kKeptTexts = 64;  // a dialog and an ad need a dozen

engine::Vec4 Unpack(uint32_t rgba) {
    auto channel = [rgba](int shift) {
        return static_cast<float>((rgba >> shift) & 0xff) / 255.0f;
    };
    return {channel(24), channel(16), channel(8), channel(0)};
}

}  // namespace

void OpalineScreen::OnEnable() {
    OpalineSdk::Host::Drawing drawing;
    drawing.user = this;
    drawing.fillRect = [](void* user, float x, float y, float w, float h, uint32_t rgba, float r) {
        static_cast<OpalineScreen*>(user)->picture.push_back(
            {.position = {x, y}, .size = {w, h}, .cornerRadius = r, .rgba = rgba});
    };
    drawing.text = [](void* user, float x, float y, float size, uint32_t rgba, const char* text) {
        static_cast<OpalineScreen*>(user)->picture.push_back(
            {.isText = true, .position = {x, y}, .textSize = size, .rgba = rgba, .text = text});
    };
    // The library lays its texts out with the widths of the font they are drawn in.
    drawing.textWidth = [](void*, float size, const char* text) {
        engine::TextStyle style;
        style.pixelSize = size;
        return engine::LayOutText(text, style).width;
    };
    OpalineSdk::Host::SetDrawing(&drawing);
}

void OpalineScreen::OnDisable() {
    OpalineSdk::Host::SetDrawing(nullptr);
    picture.clear();
}

void OpalineScreen::OnLateFrame() {
    // Game time, so that a paused game does not count towards the gap between interstitials.
    picture.clear();
    OpalineSdk::Host::Frame(engine::Time::DeltaTime(), canvasWidth, kCanvasHeight);
}

bool OpalineScreen::Tap(engine::Vec2 canvasPoint) {
    return OpalineSdk::Host::Tap(canvasPoint.x, canvasPoint.y);
}

void OpalineScreen::AppendTo(engine::DrawList2D& list, float pixelsPerUnit) {
    static const engine::Vec2 kUvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    for (const Shape& shape : picture) {
        uint32_t colour = engine::PackColor(Unpack(shape.rgba));
        engine::Vec2 at = shape.position * pixelsPerUnit;
        if (!shape.isText) {
            engine::Vec2 size = shape.size * pixelsPerUnit;
            const engine::Vec2 corners[4] = {
                at, {at.x + size.x, at.y}, at + size, {at.x, at.y + size.y}};
            list.AddQuad(nullptr, corners, kUvs, colour);
            continue;
        }
        engine::TextStyle style;
        style.pixelSize = shape.textSize * pixelsPerUnit;
        auto key = std::make_pair(shape.text, static_cast<int>(style.pixelSize));
        auto& image = texts[key];
        engine::TextLayout layout = engine::LayOutText(shape.text, style);
        if (!image) image = engine::RasterText(layout, style);
        if (!image || image->width == 0) continue;
        // The baseline sits `ascent` below the image's top.
        float top = at.y + layout.ascent;
        auto w = static_cast<float>(image->width), h = static_cast<float>(image->height);
        const engine::Vec2 corners[4] = {
            {at.x, top - h}, {at.x + w, top - h}, {at.x + w, top}, {at.x, top}};
        list.AddQuad(image, corners, kUvs, colour);
    }
    if (texts.size() > kKeptTexts) texts.clear();
}
