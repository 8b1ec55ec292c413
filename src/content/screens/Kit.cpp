/*
 * Builds the pieces of the game's interface in code: labels, buttons, bars, toggles and a dialog
 * that grows with its contents. The building functions make objects under a given parent, set
 * their anchors, sizes and colours, and return the parts a caller needs later. Shapes come from
 * sprites painted in white and registered by name, so one shape serves every colour. A dialog
 * starts as an empty frame; each block or button added to it updates a running body height or
 * button count, and the whole window is then laid out afresh from those two numbers.
 */
#include "content/screens/Kit.h"

#include <algorithm>

#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"

namespace kit {

using namespace engine;

namespace {

// The dialog, in grid steps.
constexpr float kWindowWidth = 70 * kGrid;
// The fixed parts of a dialog's height. With no rows and no buttons it is 13 + 3 steps for header
// and band plus 4 of padding above and below the body, 24 in all.
constexpr float kHeaderHeight = 13 * kGrid;
constexpr float kBandHeight = 3 * kGrid;
constexpr float kPadding = 4 * kGrid;
constexpr float kGap = 2 * kGrid;
constexpr float kRowHeight = 6 * kGrid;
constexpr float kEmphasisedRowHeight = 8 * kGrid;
// The room a separator takes in the body, not the thickness of its line, which is 2 units.
constexpr float kSeparatorHeight = 3 * kGrid;
constexpr float kShadowDrop = kGrid;
constexpr float kLip = 6;  // units of a button's lip below its face
// Side of one square in units, so the two rows paint a sprite 24 units high. The dialog stretches
// that sprite to kBandHeight; changing only one of the two distorts the squares.
constexpr float kChequer = 12;
// Buttons stack once there are more than this many.
constexpr int kButtonsSideBySide = 2;
constexpr Color kBackdrop{0, 0, 0, 0.55f};
constexpr Color kShadow{0, 0, 0, 0.3f};

// Text sizes, all at least kMinText.
constexpr float kTitleSize = 44;
constexpr float kButtonTextSize = 32;
constexpr float kBodyTextSize = 26;
constexpr float kValueTextSize = 28;
constexpr float kEmphasisedTextSize = 36;

// Names the sprites are registered and looked up under. They have to be defined before a widget
// draws with them, hence the DefineSprites call at the start of the builders that use them.
constexpr const char* kRounded = "kit/rounded";
constexpr const char* kRoundedTop = "kit/rounded-top";
constexpr const char* kCircle = "kit/circle";
constexpr const char* kPill = "kit/pill";
constexpr const char* kChequerBand = "kit/chequer";

// The switch has no default, so a compiler can warn when a style is added without a colour. A
// value outside the listed styles falls through to yellow.
Color FaceColor(Style style) {
    switch (style) {
        case Primary: return kGreen;
        case Secondary: return kYellow;
        case Danger: return kRed;
    }
    return kYellow;
}

}  // namespace

// Text too long for its box shrinks, but not below kMinText. The label has no anchor or size of
// its own yet; callers set those afterwards.
Label& MakeLabel(Object& parent, std::string name, std::string text, float fontSize, Color color,
                 const char* font, FontWeight weight) {
    Label& label = Make<Label>(parent, std::move(name));
    label.text = std::move(text);
    label.fontSize = fontSize;
    label.color = color;
    label.font = font;
    label.weight = weight;
    label.overflow = Overflow::Shrink;
    label.minFontSize = kMinText;
    return label;
}

// The static flag makes repeated calls cheap and registers each sprite once, so any builder may
// call this without knowing whether another already has.
void DefineSprites() {
    static bool defined = false;
    if (defined) return;
    defined = true;
    SpriteAtlas::Define(kRounded,
                        {.size = {64, 64}, .border = Vec4(kCorner), .paint = [](Painter& p) {
                             p.RoundedRect(0, 0, 64, 64, kCorner);
                             p.Fill(kWhite);
                         }});
    SpriteAtlas::Define(kRoundedTop,
                        {.size = {64, 64}, .border = Vec4(kCorner), .paint = [](Painter& p) {
                             // The shape is drawn kCorner taller than the sprite, which pushes its
                             // lower rounded corners out of the picture. The lower edge is left
                             // straight, so the header meets the band without notches.
                             p.RoundedRect(0, 0, 64, 64 + kCorner, kCorner);
                             p.Fill(kWhite);
                         }});
    SpriteAtlas::Define(kCircle, {.size = {64, 64}, .border = Vec4(0), .paint = [](Painter& p) {
                                      p.Circle(32, 32, 32);
                                      p.Fill(kWhite);
                                  }});
    // A border of 24 on a 48 unit sprite is half its size, so the round ends lie wholly in the
    // borders.
    SpriteAtlas::Define(kPill, {.size = {48, 48}, .border = Vec4(24), .paint = [](Painter& p) {
                                    p.RoundedRect(0, 0, 48, 48, 24);
                                    p.Fill(kWhite);
                                }});
    // Two rows of squares across the dialog: navy on yellow, as a taxi's band.
    SpriteAtlas::Define(
        kChequerBand,
        {.size = {kWindowWidth, 2 * kChequer}, .border = Vec4(0), .paint = [](Painter& p) {
             p.Rect(0, 0, kWindowWidth, 2 * kChequer);
             p.Fill(kYellow);
             // Row 0 takes squares 0, 2, 4 and row 1 takes 1, 3, 5, so row 1 begins at x = 12. The
             // last square may run past the right edge, which leaves no gap there.
             for (int row = 0; row < 2; ++row)
                 for (int i = row; i * kChequer < kWindowWidth; i += 2)
                     p.Rect(i * kChequer, row * kChequer, kChequer, kChequer);
             p.Fill(kNavy);
         }});
}

// Registers a glyph's sprite on first use and afterwards only returns its name. The paint function
// holds its own copy of the glyph, because the string_view may point to text that is gone by the
// time it is called.
std::string Icon(std::string_view glyph) {
    std::string name = "icon/" + std::string(glyph);
    if (!SpriteAtlas::Has(name))
        SpriteAtlas::Define(
            name,
            {.size = {64, 64}, .border = Vec4(0), .paint = [g = std::string(glyph)](Painter& p) {
                 p.Icon(g, 32, 32, 56, kWhite);
             }});
    return name;
}

Ref<Sprite> Panel(Object& parent, std::string name, Vec2 size, Color color) {
    DefineSprites();
    Sprite& panel = Make<Sprite>(parent, std::move(name));
    panel.sprite = kRounded;
    panel.color = color;
    panel.size = size;
    return &panel;
}

ButtonParts Button(Object& parent, std::string name, std::string text, Style style, Vec2 size) {
    DefineSprites();
    Color face = FaceColor(style);
    // Within this namespace plain Button means the function, which hides the engine's class; the
    // class therefore needs its engine prefix.
    engine::Button& button = Make<engine::Button>(parent, std::move(name));
    button.sprite = kRounded;
    button.color = Color(Vec3(face) * 0.7f, 1);  // the lip
    // The larger value is taken for width and height separately, so a wide but low button only
    // gains height.
    button.size = glm::max(size, Vec2(kTouchTarget));
    button.pressedOffset = kLip;
    button.pressedTint = kClear;  // the face has sunk onto the lip, which no longer shows
    Sprite& top = Make<Sprite>(button.GetObject(), "Face");
    top.sprite = kRounded;
    top.color = face;
    // The face covers nearly the whole button, so it must let taps through to the button beneath
    // it.
    top.raycastTarget = false;
    top.anchorMin = Vec2(0);
    top.anchorMax = Vec2(1);
    // Pinned to the top edge and kLip shorter than the button, the face leaves a strip of 6 units
    // visible at the bottom. Pressing moves it by the same amount.
    top.pivot = Vec2(0.5f, 1);
    top.size = Vec2(0, -kLip);
    Label& label = MakeLabel(top.GetObject(), "Label", std::move(text), kButtonTextSize,
                             style == Danger ? kWhite : kNavy, kTitleFont, FontWeight::Bold);
    label.SetAnchor(Anchor::Stretch);
    label.size = Vec2(-2 * kGap, 0);
    label.align = TextAlign::Center;
    return {&button.GetObject(), &button, &label};
}

// There is no text, so the label in the returned parts is null. The glyph is drawn at half the
// button's final size, after the touch minimum has been applied.
ButtonParts IconButton(Object& parent, std::string name, std::string_view glyph, float size) {
    DefineSprites();
    engine::Button& button = Make<engine::Button>(parent, std::move(name));
    button.sprite = kCircle;
    button.color = Color(Vec3(kNavy), 0.85f);
    button.size = Vec2(std::max(size, kTouchTarget));
    Sprite& icon = Make<Sprite>(button.GetObject(), "Icon");
    icon.sprite = Icon(glyph);
    icon.size = button.size * 0.5f;
    icon.raycastTarget = false;
    return {&button.GetObject(), &button, nullptr};
}

BarParts Bar(Object& parent, std::string name, Vec2 size, Color color) {
    DefineSprites();
    Sprite& back = Make<Sprite>(parent, std::move(name));
    back.sprite = kPill;
    back.color = Color(Vec3(kNavy), 0.7f);
    back.size = size;
    back.raycastTarget = false;
    Sprite& fill = Make<Sprite>(back.GetObject(), "Fill");
    fill.SetAnchor(Anchor::Stretch);
    // A negative size on a stretched widget is an inset: one step less in total leaves half a step
    // of the back showing on each side.
    fill.size = Vec2(-kGrid);
    fill.sprite = kPill;
    fill.color = color;
    fill.fill = FillMethod::Horizontal;
    fill.raycastTarget = false;
    return {&back.GetObject(), &fill};
}

ToggleParts Toggle(Object& parent, std::string name, std::string text, bool on, float width) {
    DefineSprites();
    constexpr Vec2 kTrack{11 * kGrid, 6 * kGrid};
    constexpr float kKnob = 5 * kGrid;
    engine::Toggle& toggle = Make<engine::Toggle>(parent, std::move(name));
    toggle.size = Vec2(width, 8 * kGrid);
    toggle.color = kClear;  // the row takes the tap; its parts show the state
    toggle.isOn = on;
    Label& label = MakeLabel(toggle.GetObject(), "Label", std::move(text), kBodyTextSize, kWhite);
    label.SetAnchor(Anchor::Stretch);
    // The label gives up the track's 11 steps and a gap of 2, 13 in all. Moving its centre left by
    // half of that, 6.5 steps, keeps its left edge on the row's edge.
    label.size = Vec2(-kTrack.x - kGap, 0);
    label.SetPosition(Vec2(-(kTrack.x + kGap) / 2, 0));
    // Builds one complete track with its knob. knobAnchor is 0 for a knob at the left end and 1
    // for one at the right.
    auto track = [&](const char* objectName, Color color, float knobAnchor) -> Object& {
        Sprite& t = Make<Sprite>(toggle.GetObject(), objectName);
        t.SetAnchor(Anchor::Right);
        t.size = kTrack;
        t.sprite = kPill;
        t.color = color;
        t.raycastTarget = false;
        Sprite& knob = Make<Sprite>(t.GetObject(), "Knob");
        knob.sprite = kCircle;
        knob.size = Vec2(kKnob);
        knob.anchorMin = knob.anchorMax = knob.pivot = Vec2(knobAnchor, 0.5f);
        // Insets the knob from its end by half the difference in height, (6 - 5) / 2 = half a
        // step, the same margin it has above and below. The sign points inwards from either end.
        knob.SetPosition(Vec2((knobAnchor < 0.5f ? 1 : -1) * (kTrack.y - kKnob) / 2, 0));
        knob.raycastTarget = false;
        return t.GetObject();
    };
    track("Off", Color(Vec3(kMuted), 0.4f), 0);
    // Only the On track is the checkmark. It has the place and size of the Off track, so it covers
    // it whenever it is shown.
    toggle.checkmark = &track("On", kGreen, 1);
    return {&toggle.GetObject(), &toggle, &label};
}

// Builds the frame with an empty body and no buttons. The window's height stays 0 until Fit, which
// needs root, window, body and buttons to be set, so it comes last.
DialogParts Dialog(Canvas& canvas, std::string name, std::string title) {
    DefineSprites();
    DialogParts d;
    engine::Panel& backdrop = Make<engine::Panel>(canvas.GetObject(), std::move(name));
    backdrop.background = kBackdrop;
    d.root = &backdrop.GetObject();
    Sprite& shadow = Make<Sprite>(backdrop.GetObject(), "Shadow");
    shadow.sprite = kRounded;
    shadow.color = kShadow;
    shadow.raycastTarget = false;
    Sprite& window = *Panel(backdrop.GetObject(), "Window", Vec2(kWindowWidth, 0)).Get();
    d.window = &window.GetObject();

    Sprite& header = Make<Sprite>(window.GetObject(), "Header");
    header.SetAnchor(Anchor::StretchTop);
    header.size.y = kHeaderHeight;
    header.sprite = kRoundedTop;
    header.color = kYellow;
    Label& titleLabel = MakeLabel(header.GetObject(), "Title", std::move(title), kTitleSize, kNavy,
                                  kTitleFont, FontWeight::Bold);
    titleLabel.SetAnchor(Anchor::Stretch);
    titleLabel.size = Vec2(-2 * kPadding, 0);
    titleLabel.align = TextAlign::Center;
    d.title = &titleLabel;

    Sprite& band = Make<Sprite>(window.GetObject(), "Band");
    band.SetAnchor(Anchor::StretchTop);
    band.size.y = kBandHeight;
    band.SetPosition(Vec2(0, -kHeaderHeight));
    band.sprite = kChequerBand;

    Widget& body = Make<Widget>(window.GetObject(), "Body");
    body.SetAnchor(Anchor::StretchTop);
    body.size.x = -2 * kPadding;
    body.SetPosition(Vec2(0, -(kHeaderHeight + kBandHeight + kPadding)));
    d.body = &body.GetObject();

    Widget& buttons = Make<Widget>(window.GetObject(), "Buttons");
    buttons.SetAnchor(Anchor::StretchBottom);
    buttons.size.x = -2 * kPadding;
    buttons.SetPosition(Vec2(0, kPadding));
    d.buttons = &buttons.GetObject();
    d.Fit();
    return d;
}

// Measures the wrapped text first and rounds its height up to whole steps: 2.3 steps become 3, and
// with the gap the next item starts 5 steps lower. The measurement has to come before the text is
// moved into the label, and its size and wrap width must match the label's.
Ref<Label> DialogParts::Text(std::string name, std::string text) {
    float width = kWindowWidth - 2 * kPadding;
    TextStyle style{.font = kBodyFont,
                    .weight = FontWeight::Medium,
                    .pixelSize = kBodyTextSize,
                    .align = TextAlign::Center,
                    .wrapWidth = width};
    float height = std::ceil(LayOutText(text, style).height / kGrid) * kGrid;
    Label& label = MakeLabel(*body, std::move(name), std::move(text), kBodyTextSize, kMuted);
    label.SetAnchor(Anchor::StretchTop);
    label.size.y = height;
    label.SetPosition(Vec2(0, -bodyHeight));
    label.wrap = true;
    label.align = TextAlign::Center;
    bodyHeight += height + kGap;
    Fit();
    return &label;
}

// Adds a name and a value on one line and returns the value's label, so that a caller can change
// it later. Rows follow each other with no gap between them.
Ref<Label> DialogParts::Row(std::string name, std::string left, std::string right,
                            bool emphasised) {
    float height = emphasised ? kEmphasisedRowHeight : kRowHeight;
    Widget& row = Make<Widget>(*body, std::move(name));
    row.SetAnchor(Anchor::StretchTop);
    row.size.y = height;
    row.SetPosition(Vec2(0, -bodyHeight));
    Label& l = emphasised
                   ? MakeLabel(row.GetObject(), "Name", std::move(left), kEmphasisedTextSize,
                               kWhite, kTitleFont, FontWeight::Bold)
                   : MakeLabel(row.GetObject(), "Name", std::move(left), kBodyTextSize, kMuted);
    l.SetAnchor(Anchor::Stretch);
    // The name gets the left 65% of the row and the value the rest, so neither runs into the
    // other; each shrinks within its own share.
    l.anchorMax.x = 0.65f;
    Label& value = MakeLabel(row.GetObject(), "Value", std::move(right),
                             emphasised ? kEmphasisedTextSize + 4 : kValueTextSize,
                             emphasised ? kYellow : kWhite, kBodyFont, FontWeight::Bold);
    value.SetAnchor(Anchor::Stretch);
    value.anchorMin.x = 0.65f;
    value.align = TextAlign::Right;
    bodyHeight += height;
    Fit();
    return &value;
}

// Reserves an empty strip for the caller to fill. The height is added to the body once, here;
// resizing the returned widget later does not move the items below or the window's edge.
Widget& DialogParts::Block(std::string name, float height) {
    Widget& block = Make<Widget>(*body, std::move(name));
    block.SetAnchor(Anchor::StretchTop);
    block.size.y = height;
    block.SetPosition(Vec2(0, -bodyHeight));
    bodyHeight += height;
    Fit();
    return block;
}

void DialogParts::Separator() {
    Sprite& line = Make<Sprite>(*body, "Separator");
    line.SetAnchor(Anchor::StretchTop);
    line.size.y = 2;
    // Centres the line in its room: with a body of 12 steps it lies at 13.5 and the next item
    // starts at 15.
    line.SetPosition(Vec2(0, -bodyHeight - kSeparatorHeight / 2));
    line.color = Color(Vec3(kMuted), 0.35f);
    line.raycastTarget = false;
    bodyHeight += kSeparatorHeight;
    Fit();
}

// The button's size and position are provisional, since Fit sets both for all buttons in the row.
// The count must rise before Fit, which chooses the arrangement by it.
ButtonParts DialogParts::AddButton(std::string name, std::string text, Style style) {
    ButtonParts parts = kit::Button(*buttons, std::move(name), std::move(text), style);
    ++buttonCount;
    Fit();
    return parts;
}

// Lays out the buttons and sizes the window from bodyHeight and buttonCount. Everything is set
// outright rather than adjusted, so calling it after each addition does not accumulate errors.
void DialogParts::Fit() {
    float rowWidth = kWindowWidth - 2 * kPadding;
    bool stacked = buttonCount > kButtonsSideBySide;
    float buttonsHeight = buttonCount == 0 ? 0
                          : stacked        ? buttonCount * kButtonSize.y + (buttonCount - 1) * kGap
                                           : kButtonSize.y;
    // Counts buttons only; other children are skipped and take no slot. buttonCount has to agree
    // with the buttons found here, as they are added through AddButton.
    int i = 0;
    for (Object* child : buttons->Children()) {
        auto* b = child->Get<engine::Button>();
        if (!b) continue;
        if (stacked) {
            b->anchorMin = b->anchorMax = b->pivot = Vec2(0.5f, 1);
            b->size = Vec2(rowWidth, kButtonSize.y);
            // Stacked buttons hang from the top of their area in the order they were added, each
            // one button height and a gap below the last.
            b->SetPosition(Vec2(0, -i * (kButtonSize.y + kGap)));
        } else {
            // A single button keeps its standard width. Two share the row: 70 - 8 = 62 steps, less
            // a gap of 2, gives 30 each, with centres 16 steps left and right of the middle.
            float w = buttonCount == 1 ? kButtonSize.x : (rowWidth - kGap) / 2;
            b->anchorMin = b->anchorMax = b->pivot = Vec2(0.5f, 0.5f);
            b->size = Vec2(w, kButtonSize.y);
            float x = buttonCount == 1 ? 0 : (i == 0 ? -1 : 1) * (w + kGap) / 2;
            b->SetPosition(Vec2(x, 0));
        }
        ++i;
    }
    auto* row = buttons->Get<Widget>();
    row->size.y = buttonsHeight;
    auto* b = body->Get<Widget>();
    b->size.y = bodyHeight;
    // The gap between body and buttons counts only when both exist. One plain row and two buttons
    // give 13 + 3 + 4 + 6 + 2 + 4 = 32 steps plus one button height.
    float height = kHeaderHeight + kBandHeight + kPadding + bodyHeight +
                   (bodyHeight > 0 && buttonCount > 0 ? kGap : 0) + buttonsHeight + kPadding;
    auto* w = window->Get<Widget>();
    w->size = Vec2(kWindowWidth, height);
    // Raised by half the banner strip, the window is centred in the space above the banner rather
    // than on the full screen.
    w->SetPosition(Vec2(0, kBannerStrip / 2));
    // The shadow is found by its object name, so that name must stay the same as in Dialog. It
    // copies the window's size and sits kShadowDrop lower.
    auto* shadow = root->Child("Shadow")->Get<Widget>();
    shadow->size = w->size;
    shadow->SetPosition(Vec2(0, kBannerStrip / 2 - kShadowDrop));
}

}  // namespace kit
