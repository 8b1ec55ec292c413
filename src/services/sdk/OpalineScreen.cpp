/*
 * Records what the library draws each frame as a list of shapes and turns that list into coloured
 * and textured quads. OnEnable lends the library callbacks that append to the picture. OnLateFrame
 * empties the picture, runs the library's frame, matches the touch targets to the described cards
 * and then holds or releases the game, and each step relies on the one before. AppendTo and Emit
 * replay the same picture through ForEachQuad and differ only in where the quads go. Touches
 * travel the other way, from a target's Pressed and Clicked through Tap to the library.
 */
#include "services/sdk/OpalineScreen.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBatch.h"
#include "services/sdk/OpalineSdk.h"

namespace {

constexpr float kCanvasHeight = 720;
constexpr size_t kKeptTexts = 64;  // a dialog and an ad need a dozen

// Splits a packed colour into four floats from 0 to 1, highest byte first: 0xff8000ff becomes 1,
// about 0.502, 0 and 1.
engine::Vec4 Unpack(uint32_t rgba) {
    auto channel = [rgba](int shift) {
        return static_cast<float>((rgba >> shift) & 0xff) / 255.0f;
    };
    return {channel(24), channel(16), channel(8), channel(0)};
}

// The answer has two effects in SyncTargets: the card's target stretches over the whole canvas,
// and the game is held. Other kinds, unknown ones included, get a target the size of their
// rectangle and leave the game running.
bool IsModal(const std::string& kind) {
    return kind == "dialog" || kind == "fullscreen";
}

// The faces of the game's own screens: titles and buttons in the display face, the rest in the
// body face.
engine::TextStyle StyleOf(bool title, float pixelSize) {
    engine::TextStyle style;
    style.font = title ? engine::kTitleFont : engine::kBodyFont;
    style.weight = title ? engine::FontWeight::Bold : engine::FontWeight::Medium;
    style.pixelSize = pixelSize;
    return style;
}

// One white rounded square, nine-sliced for every corner radius the services ask for.
constexpr const char* kRoundSprite = "services/round";
constexpr float kRoundRadius = 32;
// 66 in all: two corners of 32 with a straight strip of 2 between them, which the nine-slicing
// stretches.
constexpr float kRoundSize = 2 * kRoundRadius + 2;

void DefineRoundSprite() {
    if (engine::SpriteAtlas::Has(kRoundSprite)) return;
    engine::SpriteAtlas::Define(kRoundSprite, {.size = engine::Vec2(kRoundSize),
                                               .border = engine::Vec4(kRoundRadius),
                                               .paint = [](engine::Painter& p) {
                                                   p.RoundedRect(0, 0, kRoundSize, kRoundSize,
                                                                 kRoundRadius);
                                                   p.Fill(engine::Color(1));
                                               }});
}

}  // namespace

std::string OpalineScreen::TargetName(const std::string& kind, const std::string& button) {
    static const std::map<std::pair<std::string, std::string>, std::string> kNames = {
        {{"dialog", "accept"}, "ConsentAccept"}, {{"dialog", "decline"}, "ConsentDecline"},
        {{"fullscreen", "close"}, "AdClose"},    {{"fullscreen", "play"}, "AdPlay"},
        {{"fullscreen", ""}, "AdFullScreen"},    {{"banner", ""}, "AdBanner"},
        {{"dialog", ""}, "ServicesDialog"},      {{"overlay", ""}, "ServicesOverlay"},
    };
    // An empty button means the card itself. Pairs outside the table get a composed name, so a
    // button "more" on a banner becomes "Services_banner_more".
    auto it = kNames.find({kind, button});
    return it != kNames.end() ? it->second : "Services_" + kind + "_" + button;
}

void OpalineScreen::OnEnable() {
    OpalineSdk::Host::Drawing drawing;
    // The callbacks are plain function pointers and can capture nothing, so the screen travels as
    // the user pointer and each one casts it back.
    drawing.user = this;
    drawing.fillRect = [](void* user, float x, float y, float w, float h, uint32_t rgba, float r) {
        static_cast<OpalineScreen*>(user)->picture.push_back(
            {.position = {x, y}, .size = {w, h}, .cornerRadius = r, .rgba = rgba});
    };
    drawing.text = [](void* user, float x, float y, float size, uint32_t rgba, const char* text) {
        static_cast<OpalineScreen*>(user)->picture.push_back(
            {.isText = true, .position = {x, y}, .textSize = size, .rgba = rgba, .text = text});
    };
    drawing.title = [](void* user, float x, float y, float size, uint32_t rgba, const char* text) {
        static_cast<OpalineScreen*>(user)->picture.push_back({.isText = true,
                                                              .isTitle = true,
                                                              .position = {x, y},
                                                              .textSize = size,
                                                              .rgba = rgba,
                                                              .text = text});
    };
    // The library lays its texts out with the widths of the fonts they are drawn in.
    drawing.textWidth = [](void*, float size, const char* text) {
        // Measured at the size in canvas units, so the width comes back in canvas units too,
        // whatever scale the text is later drawn at.
        return engine::LayOutText(text, StyleOf(false, size)).width;
    };
    drawing.titleWidth = [](void*, float size, const char* text) {
        return engine::LayOutText(text, StyleOf(true, size)).width;
    };
    OpalineSdk::Host::SetDrawing(&drawing);
}

void OpalineScreen::OnDisable() {
    // The library holds this object as its user pointer, so the callbacks are withdrawn before the
    // rest is put away.
    OpalineSdk::Host::SetDrawing(nullptr);
    picture.clear();
    HoldGame(false);
}

void OpalineScreen::OnLateFrame() {
    if (engine::Canvas* canvas = GetCanvas()) canvasWidth = canvas->Width();
    // Game time, so that a paused game does not count towards the gap between interstitials;
    // while a card holds the game, the time the player spends on the card.
    picture.clear();
    // HoldGame runs last, so this is still the previous frame's state: the frame in which a card
    // first appears is fed game time, and unscaled time starts with the next one.
    const float seconds = holding ? engine::Time::UnscaledDeltaTime() : engine::Time::DeltaTime();
    OpalineSdk::Host::Frame(seconds, canvasWidth, kCanvasHeight);
    SyncTargets();
    HoldGame(modal);
}

// Runs every frame with the wanted state. It saves the game's settings when a hold begins, keeps
// them current while it lasts and restores them when it ends. If the scale was 0.5 at the start
// and the game sets 1 under the card, the saved value becomes 1, the scale goes back to 0, and 1
// is restored at the end.
void OpalineScreen::HoldGame(bool hold) {
    if (hold && !holding) {
        heldTimeScale = engine::Time::TimeScale();
        heldSoundPaused = engine::AudioListener::Paused();
    } else if (hold) {
        // The game changed its time or sound under the card: that is what it gets back.
        if (engine::Time::TimeScale() != 0) heldTimeScale = engine::Time::TimeScale();
        // During a hold a paused listener looks the same as the hold's own pause, so only an
        // unpaused one tells that the game changed something. The zero time scale is treated
        // likewise.
        if (!engine::AudioListener::Paused()) heldSoundPaused = false;
    } else if (!holding) {
        // With nothing held, the saved values are stale, and writing them would overwrite the
        // game's own settings every frame.
        return;
    }
    holding = hold;
    engine::Time::SetTimeScale(hold ? 0 : heldTimeScale);
    // On release this leaves the sound paused if it was paused before the card came and was not
    // resumed since.
    engine::AudioListener::SetPause(hold || heldSoundPaused);
    if (engine::Input::Exists()) engine::Input::Instance().HoldKeys(hold);
}

void OpalineScreen::SyncTargets() {
    // An empty picture is an empty screen: no need to ask the library.
    std::string now = picture.empty() ? "[]" : OpalineSdk::Host::DescribeScreen().value_or("[]");
    // The targets and the modal flag are derived from this text alone, so an unchanged description
    // leaves both valid and the parsing is skipped.
    if (now == described) return;
    described = now;
    // Targets are kept by name, so that one a finger holds survives a change elsewhere on the
    // screen (the banner going as an ad comes up) and still gets its release.
    engine::World& world = engine::World::Get();
    std::map<std::string, engine::Ref<engine::Object>> kept;
    modal = false;
    nlohmann::json cards = nlohmann::json::parse(now, nullptr, false);
    // Parsing is told not to throw. Text that is not valid JSON, or not an array, counts as no
    // cards, which removes every target and ends the hold.
    if (!cards.is_array()) cards = nlohmann::json::array();
    int depth = 0;
    auto place = [&](const std::string& name, const nlohmann::json& rect, bool whole) {
        engine::Object* object = nullptr;
        if (auto it = targets.find(name); it != targets.end()) object = it->second.Get();
        // Reached for a new name and also for a known one whose object no longer exists.
        if (!object) {
            object = &world.CreateObject(name, &GetObject());
            object->Add<OpalineScreenTarget>().screen = this;
        }
        auto& target = *object->Get<OpalineScreenTarget>();
        target.SetAnchor(whole ? engine::Anchor::Stretch : engine::Anchor::BottomLeft);
        // Numbers follow the order of placing, and kept targets are renumbered too. A dialog with
        // two buttons takes 1, 2 and 3, and the next card starts at 4.
        target.depth = ++depth;
        if (whole) {
            target.SetPosition(engine::Vec2(0));
            target.size = engine::Vec2(0);
        } else {
            target.SetPosition({rect[0].get<float>(), rect[1].get<float>()});
            target.size = {rect[2].get<float>(), rect[3].get<float>()};
        }
        kept[name] = object;
    };
    for (const auto& card : cards) {
        const std::string kind = card.value("kind", "");
        const bool holds = IsModal(kind);
        modal = modal || holds;
        place(TargetName(kind, ""), card["rect"], holds);
        for (const auto& button : card["buttons"])
            place(TargetName(kind, button.value("id", "")), button["rect"], false);
    }
    // Must run before the new map replaces the old one, which is the only list of targets whose
    // names are gone.
    for (auto& [name, target] : targets)
        if (engine::Object* object = target.Get(); object && !kept.contains(name))
            world.Destroy(*object);
    targets = std::move(kept);
}

bool OpalineScreen::Tap(engine::Vec2 canvasPoint) {
    return OpalineSdk::Host::Tap(canvasPoint.x, canvasPoint.y);
}

// Walks the picture in drawing order, scales each shape to pixels and calls the sink once per
// quad. Corners run from the bottom left through bottom right and top right to top left, with
// texture coordinates in the same order. A null image means plain colour.
template <class Sink>
void OpalineScreen::ForEachQuad(float pixelsPerUnit, Sink&& sink) {
    static const engine::Vec2 kWholeImage[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    DefineRoundSprite();
    for (const Shape& shape : picture) {
        engine::Vec4 colour = Unpack(shape.rgba);
        engine::Vec2 at = shape.position * pixelsPerUnit;
        if (!shape.isText) {
            engine::Vec2 size = shape.size * pixelsPerUnit;
            // A radius cannot exceed half of either side. A 40 by 20 rectangle asking for 16 gets
            // 10, so its middle row has no height and six of the nine parts are drawn.
            const float r = std::min({shape.cornerRadius * pixelsPerUnit, size.x / 2, size.y / 2});
            const engine::PaintedSprite& round =
                engine::SpriteAtlas::Get(kRoundSprite, pixelsPerUnit);
            if (r <= 0 || !round.image) {
                const engine::Vec2 corners[4] = {
                    at, {at.x + size.x, at.y}, at + size, {at.x, at.y + size.y}};
                sink(std::shared_ptr<const engine::Image>(), corners, kWholeImage, colour);
                continue;
            }
            // Nine parts: the corners take the round square's corners at the asked radius.
            const float xs[4] = {at.x, at.x + r, at.x + size.x - r, at.x + size.x};
            const float ys[4] = {at.y, at.y + r, at.y + size.y - r, at.y + size.y};
            constexpr float kEdge = kRoundRadius / kRoundSize;
            constexpr float us[4] = {0, kEdge, 1 - kEdge, 1};
            constexpr float vs[4] = {1, 1 - kEdge, kEdge, 0};  // image rows run downwards
            for (int j = 0; j < 3; ++j)
                for (int i = 0; i < 3; ++i) {
                    // Skips the middle strips that vanish when the two radii use up a whole side.
                    if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
                    const engine::Vec2 corners[4] = {{xs[i], ys[j]},
                                                     {xs[i + 1], ys[j]},
                                                     {xs[i + 1], ys[j + 1]},
                                                     {xs[i], ys[j + 1]}};
                    const engine::Vec2 uvs[4] = {{us[i], vs[j]},
                                                 {us[i + 1], vs[j]},
                                                 {us[i + 1], vs[j + 1]},
                                                 {us[i], vs[j + 1]}};
                    sink(round.image, corners, uvs, colour);
                }
            continue;
        }
        engine::TextStyle style = StyleOf(shape.isTitle, shape.textSize * pixelsPerUnit);
        // Colour is not in the key, because the sink receives it separately and one image serves
        // them all. The pixel size is cut to a whole number, so 18.2 and 18.7 share an entry.
        auto key = std::make_tuple(shape.text, static_cast<int>(style.pixelSize), shape.isTitle);
        auto& image = texts[key];
        // Needed even when the image is already kept, since the ascent comes from the layout.
        engine::TextLayout layout = engine::LayOutText(shape.text, style);
        if (!image) image = engine::RasterText(layout, style);
        if (!image || image->width == 0) continue;
        // The baseline sits `ascent` below the image's top.
        float top = at.y + layout.ascent;
        auto w = static_cast<float>(image->width), h = static_cast<float>(image->height);
        // With the baseline at 100, an ascent of 12 and an image 16 high, the quad spans 96 to
        // 112.
        const engine::Vec2 corners[4] = {
            {at.x, top - h}, {at.x + w, top - h}, {at.x + w, top}, {at.x, top}};
        sink(std::shared_ptr<const engine::Image>(image), corners, kWholeImage, colour);
    }
    // Done after the loop because the loop holds references into the map. The 65th entry empties
    // it, and the lines still shown are rasterised again next time.
    if (texts.size() > kKeptTexts) texts.clear();
}

void OpalineScreen::AppendTo(engine::DrawList2D& list, float pixelsPerUnit) {
    ForEachQuad(pixelsPerUnit, [&](const std::shared_ptr<const engine::Image>& image,
                                   const engine::Vec2(&corners)[4], const engine::Vec2(&uvs)[4],
                                   engine::Vec4 colour) {
        list.AddQuad(image, corners, uvs, engine::PackColor(colour));
    });
}

void OpalineScreen::Emit(engine::UiBatch& batch) {
    engine::Canvas* canvas = GetCanvas();
    if (!canvas) return;
    // Shapes come in pixels from the canvas's bottom left, which is where the widget starts.
    const float ppu = canvas->PixelsPerUnit();
    ForEachQuad(
        ppu, [&](const std::shared_ptr<const engine::Image>& image, const engine::Vec2(&corners)[4],
                 const engine::Vec2(&uvs)[4], engine::Vec4 colour) {
            engine::Vec2 placed[4];
            // The corners arrive in pixels, so they are divided back to canvas units before the
            // widget's origin is added and the sum is converted to screen pixels.
            for (int i = 0; i < 4; ++i) placed[i] = ToPixels(layout.min + corners[i] / ppu);
            batch.Quad(image, placed, uvs, colour);
        });
}

void OpalineScreenTarget::Pressed(engine::Vec2 pixel) {
    engine::Canvas* canvas = GetCanvas();
    float ppu = canvas ? canvas->PixelsPerUnit() : 1;
    // Kept in the units the library draws in: at 1.5 pixels per unit, pixel 300 becomes 200.
    pressedAt = pixel / ppu;
}

void OpalineScreenTarget::Clicked() {
    // Uses the point stored by Pressed, so a finger that slides before release still taps where it
    // landed.
    if (OpalineScreen* s = screen.Get()) s->Tap(pressedAt);
}
