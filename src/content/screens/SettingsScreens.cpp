/*
 * Paints the sprites for switches, badges and control-mode tiles, then assembles two dialogs from
 * kit parts. Both builders call DefineSettingsSprites first and share ControlTiles and Switch,
 * which create the widgets and send their clicks to a listener's OnClick. The first-time popup
 * makes its own root and canvas and is registered as a template, while the settings popup is built
 * on a canvas the caller passes in and handed back hidden. No choice is stored here: the listener
 * components added to the dialogs receive the clicks.
 */
#include "content/screens/SettingsScreens.h"

#include <array>
#include <cmath>
#include <string>

#include "content/screens/Kit.h"
#include "core/UserPrefs.h"
#include "engine/scene/World.h"
#include "engine/ui/Localization.h"
#include "engine/ui/SpriteAtlas.h"
#include "menus/settings/ControlModePopups.h"
#include "menus/settings/SettingsMenu.h"
#include "menus/settings/SettingsSwitches.h"
#include "menus/settings/SoundSettingListner.h"

namespace content {

using namespace engine;
using kit::kGrid;

namespace {

constexpr const char* kPopupTag = "LevelSettings";
constexpr int kOverThePopups = 6;  // canvas order of the first-time popup
constexpr float kRowHeight = 8 * kGrid;
constexpr Vec2 kSwitchSize{11 * kGrid, 6 * kGrid};
constexpr float kTile = 11 * kGrid;
constexpr float kTileGap = 2 * kGrid;
constexpr float kTileTextSize = 24;
constexpr float kKeysTextSize = 18;
// Room for the picture, 4 grid units of name and 3 of keys: 11 + 4 + 3 = 18 units. ControlTiles
// places its labels by the same numbers, so change them together.
constexpr float kTilesHeight = kTile + 7 * kGrid;

using kit::Make;

// A switch: a pill, green with the knob on the right when on.
void DefineSwitch(const char* name, bool on) {
    SpriteAtlas::Define(name, {.size = kSwitchSize, .border = Vec4(0), .paint = [on](Painter& p) {
                                   // The radius is half the height, 3 grid units, so the ends are
                                   // full half circles. The knob's centre sits one radius from the
                                   // end it rests at, and its own radius is 5 less, which leaves
                                   // an even rim.
                                   const float w = kSwitchSize.x, h = kSwitchSize.y, r = h / 2;
                                   p.RoundedRect(0, 0, w, h, r);
                                   p.Fill(on ? kit::kGreen : Color(Vec3(kit::kMuted) * 0.55f, 1));
                                   p.Circle(on ? w - r : r, r, r - 5);
                                   p.Fill(kit::kWhite);
                               }});
}

// An icon for a round button: white when on, muted when off (its glyph is crossed out).
void DefineBadge(const char* name, const char* glyph, bool on) {
    SpriteAtlas::Define(name, {.size = Vec2(64),
                               .border = Vec4(0),
                               .paint = [glyph = std::string(glyph), on](Painter& p) {
                                   p.Icon(glyph, 32, 32, 56, on ? kit::kWhite : kit::kMuted);
                               }});
}

// The control modes' tiles: the picture of each mode, yellow when chosen.
enum class Mode { Buttons, Wheel, Tilt };

void PaintMode(Painter& p, Mode mode, Color ink) {
    const float c = kTile / 2;
    switch (mode) {
        case Mode::Buttons:
            for (float side : {-1.0f, 1.0f}) {
                float x = c + side * 22;
                p.MoveTo(x + side * 14, c);
                p.LineTo(x - side * 10, c - 18);
                p.LineTo(x - side * 10, c + 18);
                p.Close();
                p.Fill(ink);
            }
            break;
        case Mode::Wheel:
            p.Circle(c, c, 32);
            p.Stroke(ink, 8);
            p.Circle(c, c, 8);
            p.Fill(ink);
            p.MoveTo(c - 30, c - 4);
            p.LineTo(c + 30, c - 4);
            p.Stroke(ink, 7);
            p.MoveTo(c, c);
            p.LineTo(c, c + 30);
            p.Stroke(ink, 7);
            break;
        case Mode::Tilt: {
            // A phone leaning to the right, its screen showing, under the arc it swings along.
            const float angle = glm::radians(20.0f), cs = std::cos(angle), sn = std::sin(angle);
            // Turns a rectangle of half sizes hw and hh by the angle about its own centre, then
            // moves it dy from the tile's centre. Body and screen use the same dy, so they stay
            // concentric.
            auto quad = [&](float hw, float hh, float dy) {
                const float corners[4][2] = {{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}};
                for (int k = 0; k < 4; ++k) {
                    float x = corners[k][0], y = corners[k][1];
                    float px = c + x * cs - y * sn, py = c + dy + x * sn + y * cs;
                    k == 0 ? p.MoveTo(px, py) : p.LineTo(px, py);
                }
                p.Close();
            };
            quad(16, 27, 8);
            p.Fill(ink);
            quad(11, 20, 8);
            // The screen takes the colour of the tile behind it, so it looks cut out of the body.
            // White ink means an unchosen tile, hence the deep navy; a chosen tile is yellow. If
            // DefineMode's colours change, this test must follow.
            p.Fill(ink == kit::kWhite ? content::palette::kNavyDeep : kit::kYellow);
            p.Arc(c, c + 44, 44, 235, 305);
            p.Stroke(ink, 5);
            break;
        }
    }
}

void DefineMode(const char* name, Mode mode, bool chosen) {
    SpriteAtlas::Define(
        name, {.size = Vec2(kTile), .border = Vec4(0), .paint = [mode, chosen](Painter& p) {
                   p.RoundedRect(0, 0, kTile, kTile, kit::kCorner);
                   p.Fill(chosen ? kit::kYellow : content::palette::kNavyDeep);
                   // The outline is inset by 2 and is 3 wide, so its outer edge lies 0.5 inside
                   // the tile and is not cut off. A chosen tile needs none, as its yellow fill
                   // marks it.
                   if (!chosen) {
                       p.RoundedRect(2, 2, kTile - 4, kTile - 4, kit::kCorner - 2);
                       p.Stroke(Color(Vec3(kit::kMuted), 0.5f), 3);
                   }
                   PaintMode(p, mode, chosen ? kit::kNavy : kit::kWhite);
               }});
}

}  // namespace

void DefineSettingsSprites() {
    // One name stands for the whole set: once it is defined, all the work below is skipped, so
    // each builder can call this without checking.
    if (SpriteAtlas::Has("slider-btn-ON")) return;
    kit::DefineSprites();
    DefineSwitch(settings::kSliderSprites.on, true);
    DefineSwitch(settings::kSliderSprites.off, false);
    DefineSwitch(settings::kSoundSprites.on, true);
    DefineSwitch(settings::kSoundSprites.off, false);
    DefineBadge(settings::kSpeakerSprites.on, "volume_up", true);
    DefineBadge(settings::kSpeakerSprites.off, "volume_off", false);
    DefineBadge(settings::kMusicSprites.on, "music_note", true);
    DefineBadge(settings::kMusicSprites.off, "music_off", false);
    // The same picture goes under several names because callers ask by name: the settings popup
    // passes "touch" and the first-time popup "left-right-control".
    DefineMode("touch", Mode::Buttons, false);
    DefineMode("left-right-control", Mode::Buttons, false);
    DefineMode("touch-select", Mode::Buttons, true);
    DefineMode("steering", Mode::Wheel, false);
    DefineMode("steering-select", Mode::Wheel, true);
    DefineMode("tilt", Mode::Tilt, false);
    DefineMode("tilt-select", Mode::Tilt, true);
    // The older pause menu's names for the same tiles.
    DefineMode("touch-active", Mode::Buttons, true);
    DefineMode("touch-deactive", Mode::Buttons, false);
    DefineMode("steering-active", Mode::Wheel, true);
    DefineMode("steering-deactivr", Mode::Wheel, false);
    DefineMode("tilt-active", Mode::Tilt, true);
    DefineMode("tilt-deactive", Mode::Tilt, false);
}

namespace {

/// A switch that is one button across a share of `row` (0..1 of its width): its text on the
/// left, its switch on the right.
template <class Listener>
Ref<Label> Switch(Widget& row, Listener& listener, const char* name, const char* tag,
                  const std::string& text, const char* sprite, float from = 0, float to = 1) {
    Button& button = Make<Button>(row.GetObject(), name);
    button.SetAnchor(Anchor::Stretch);
    // The anchors give the share of the row and the zero size adds nothing to it, so the button
    // fills exactly from..to at whatever width the row has.
    button.anchorMin.x = from;
    button.anchorMax.x = to;
    button.size = Vec2(0);
    // The button itself is invisible and only takes the clicks over its whole area. The knob
    // sprite is no raycast target, so a tap on it reaches the button.
    button.color = kClear;
    button.GetObject().AddTag(tag);
    Sprite& knob = Make<Sprite>(button.GetObject(), "Switch");
    knob.sprite = sprite;
    knob.raycastTarget = false;
    knob.SetAnchor(Anchor::Right);
    knob.size = kSwitchSize;
    Label& label = kit::MakeLabel(button.GetObject(), "Label", text, 28, kit::kWhite);
    label.SetAnchor(Anchor::Stretch);
    // Keeps the text clear of the switch: the label is 12 grid units narrower than the button (11
    // for the switch, 1 of gap) and moves left by half of that, so its left edge stays put and
    // only the right edge comes in.
    label.size = Vec2(-(kSwitchSize.x + kGrid), 0);
    label.SetPosition(Vec2(-(kSwitchSize.x + kGrid) / 2, 0));
    button.onClick.Add([to = Ref<Listener>(&listener)](Object& o) { to->OnClick(o); });
    return &label;
}

/// The three control modes side by side, each with the keys that drive it on a desktop.
void ControlTiles(kit::DialogParts& dialog, ControlModeChoice& listener, const char* sprite) {
    Widget& row = dialog.Block("Controls", kTilesHeight);
    struct Tile {
        const char* name;
        const char* sprite;
        const char* label;
        const char* keys;
    };
    const std::array<Tile, 3> tiles{
        {{"btnControl1", sprite, "ControlButtons", "ControlButtonsKeys"},
         {"btnControl2", "steering", "ControlWheel", "ControlWheelKeys"},
         {"btnControl3", "tilt", "ControlTilt", "ControlTiltKeys"}}};
    // A row that reports no width yet is taken as 62 grid units wide. Each step is then about 20.7
    // units and each button about 18.7, the gap being taken off.
    const float width = (row.RectSize().x > 0 ? row.RectSize().x : 62 * kGrid);
    const float step = (width - 0) / 3;
    for (size_t i = 0; i < tiles.size(); ++i) {
        Button& button = Make<Button>(row.GetObject(), tiles[i].name);
        button.GetObject().AddTag(tiles[i].name);
        button.color = kClear;
        button.pressedOffset = 4;
        button.anchorMin = button.anchorMax = Vec2(0.5f, 1);
        button.pivot = Vec2(0.5f, 1);
        button.size = Vec2(step - kTileGap, kTilesHeight);
        button.SetPosition(Vec2((float(i) - 1) * step, 0));
        Sprite& face = Make<Sprite>(button.GetObject(), "Tile");
        face.sprite = tiles[i].sprite;
        face.raycastTarget = false;
        face.SetAnchor(Anchor::Top);
        face.size = Vec2(kTile);
        Label& name = kit::MakeLabel(button.GetObject(), "Name", Text(tiles[i].label),
                                     kTileTextSize, kit::kWhite, kTitleFont, FontWeight::Bold);
        name.SetAnchor(Anchor::StretchTop);
        name.size = Vec2(0, 4 * kGrid);
        // Down is negative: the name starts where the 11-unit picture ends, and the keys below
        // start at 15 and end at 18, the full height of the button.
        name.SetPosition(Vec2(0, -kTile));
        name.align = TextAlign::Center;
        Label& keys = kit::MakeLabel(button.GetObject(), "Keys", Text(tiles[i].keys), kKeysTextSize,
                                     kit::kMuted);
        keys.SetAnchor(Anchor::StretchTop);
        keys.size = Vec2(0, 3 * kGrid);
        keys.SetPosition(Vec2(0, -(kTile + 4 * kGrid)));
        keys.align = TextAlign::Center;
        button.onClick.Add([to = Ref<ControlModeChoice>(&listener)](Object& o) { to->OnClick(o); });
    }
}

/// The keys that every mode shares, under the tiles.
void PedalKeys(kit::DialogParts& dialog) {
    Widget& row = dialog.Block("PedalKeys", 4 * kGrid);
    Label& keys = kit::MakeLabel(row.GetObject(), "Keys", Text("ControlPedalKeys"), kKeysTextSize,
                                 kit::kMuted);
    keys.SetAnchor(Anchor::Stretch);
    keys.align = TextAlign::Center;
}

/// The first-time control popup, over the episode menu: the player picks a mode to drive with.
Object& BuildControlPopup(World& world) {
    // Builds the popup with a canvas of its own, unlike the settings popup. The listener is added
    // before the tiles and the sound row because both bind their clicks to it.
    DefineSettingsSprites();
    Object& root = world.CreateObject("LevelSettingsPopup");
    root.Add<Canvas>().sortOrder = kOverThePopups;
    root.AddTag(kPopupTag);
    kit::DialogParts dialog =
        kit::Dialog(*root.Get<Canvas>(), "ControlChoice", Text("ControlsTitle"));
    auto& listener = dialog.Add<LevelSettingsListenerpopup>();
    dialog.Text("Hint", Text("ControlsHint"));
    ControlTiles(dialog, listener, "left-right-control");
    PedalKeys(dialog);
    Switch(dialog.Block("SoundRow", kRowHeight), listener, "btnSound", "btnSound",
           Text("SoundSettingsMenuNew"), settings::kSoundSprites.on);
    dialog.Button<LevelSettingsListenerpopup>("btnCancel", kit::Secondary, Text("ControlsCancel"));
    dialog.Button<LevelSettingsListenerpopup>("btnOk", kit::Primary, Text("ControlsOk"));
    dialog.Fit();
    return root;
}

}  // namespace

void RegisterSettingsScreens() {
    World::RegisterTemplate("SubMenusNew/LevelSettingsPopup", BuildControlPopup);
}

// Builds one popup and returns it inactive in a one-element list. Two listeners share the root:
// LevelSettingsListener takes the control tiles, SettingsMenuListenerNew the shop button and the
// switches.
std::vector<Ref<Object>> BuildSettingsPopups(Canvas& canvas) {
    DefineSettingsSprites();
    kit::DialogParts dialog = kit::Dialog(canvas, "LevelSettings", Text("SettingsSettingsMenuNew"));
    Object& root = *dialog.root;
    root.AddTag(kPopupTag);
    auto& labels = root.Add<SettingsMenuLocalize>();
    auto& listener = root.Add<SettingsMenuListenerNew>();
    auto& controls = root.Add<LevelSettingsListener>();
    labels.settingslbl = dialog.title;

    // The balance, with the way to the shop.
    Widget& coins = dialog.Block("CoinsRow", kRowHeight);
    Label& coinsName =
        kit::MakeLabel(coins.GetObject(), "Name", Text("SettingsCoins"), 28, kit::kMuted);
    coinsName.SetAnchor(Anchor::Stretch);
    coinsName.anchorMax.x = 0.35f;
    Label& balance = kit::MakeLabel(coins.GetObject(), "Balance", "", 30, kit::kYellow, kBodyFont,
                                    FontWeight::Bold);
    balance.SetAnchor(Anchor::Stretch);
    // The balance overlaps the name between 0.30 and 0.35, but it is right-aligned, so the two
    // texts meet only when one is long. The shop button takes 22 units; on a row of 62 it begins
    // at about 0.65, past the balance's end at 0.62.
    balance.anchorMin.x = 0.3f;
    balance.anchorMax.x = 0.62f;
    balance.align = TextAlign::Right;
    labels.coinslbl = &balance;
    // The labels component and SettingsController point at the same balance label, so a text
    // written by either shows in the one place.
    root.Add<SettingsController>().TotalCoinsLbl = &balance;
    kit::ButtonParts shop = kit::Button(coins.GetObject(), "btnCoinsUpLeft", Text("SettingsShop"),
                                        kit::Secondary, Vec2(22 * kGrid, kit::kTouchTarget));
    Widget::Of(*shop.root)->SetAnchor(Anchor::Right);
    shop.button->onClick.Add(
        [to = Ref<SettingsMenuListenerNew>(&listener)](Object& o) { to->OnClick(o); });

    // Sound and music side by side.
    constexpr float kHalf = 0.46f;
    Widget& switches = dialog.Block("Switches", kRowHeight);
    // The two switches take 0 to 0.46 and 0.54 to 1 of the row, leaving 8 percent between them.
    // The sprite passed is just the first picture; the saved setting is not read here.
    labels.lblSound = Switch(switches, listener, "btnSoundSlider", "btnSoundSlider",
                             Text("SoundSettingsMenuNew"), settings::kSliderSprites.on, 0, kHalf);
    labels.lblMusic =
        Switch(switches, listener, "btnMusicSlider", "btnMusicSlider", Text("MusicSettingsMenuNew"),
               settings::kSliderSprites.on, 1 - kHalf, 1);
    dialog.Block("Gap", kGrid);
    ControlTiles(dialog, controls, "touch");

    dialog.Button<SettingsMenuListenerNew>("btnEmail", kit::Secondary, Text("SettingsSupport"));
    labels.backBtnlbl =
        dialog.Button<SettingsMenuListenerNew>("backBtn", kit::Primary, Text("BackSettingsMenuNew"))
            .label;
    dialog.Fit();
    root.SetActive(false);
    return {&root};
}

}  // namespace content
