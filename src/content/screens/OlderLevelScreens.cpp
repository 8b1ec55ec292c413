/*
 * Builds the HUD and the popups of the older levels from kit parts and registers each builder
 * under the resource path it is created by. The HUD is one canvas whose controls carry tags; the
 * steering behaviours are added after those controls because they look them up by tag. Most popups
 * follow one path: Popup makes a tagged canvas with a dialog and a listener, the builder adds text
 * and rows of buttons tied to that listener, and Fit closes the layout. The parking gauge uses the
 * same kind of canvas but a bare panel instead of a dialog.
 */
#include "content/screens/OlderLevelScreens.h"

#include <string>
#include <vector>

#include "content/screens/Kit.h"
#include "core/UserPrefs.h"
#include "driving/older/OlderStopPieces.h"
#include "driving/older/SelfDrivenVehicles.h"
#include "driving/older/Steer.h"
#include "engine/scene/World.h"
#include "engine/ui/Localization.h"
#include "engine/ui/SpriteAtlas.h"
#include "hud/SmallPopups.h"
#include "hud/older/OldPopups.h"
#include "hud/older/OlderHud.h"

namespace content {

using namespace engine;
using kit::kGrid;

namespace {

constexpr float kMargin = 3 * kGrid;
constexpr float kGap = 2 * kGrid;
constexpr float kSmallButton = 9 * kGrid;
constexpr float kZone = 17 * kGrid;  // a steering zone
// The width of both steering zones with the gap between them, 2 * 17 + 2 = 36 grid units, so the
// wheel covers the same stretch of the screen as the pair.
constexpr float kWheel = 2 * kZone + kGap;
constexpr Vec2 kAccelerator{13 * kGrid, 23 * kGrid};
constexpr Vec2 kBrake{16 * kGrid, 14 * kGrid};
constexpr Vec2 kGear{10 * kGrid, 15 * kGrid};
constexpr float kDial = 16 * kGrid;
constexpr float kFuelDial = 20 * kGrid;
constexpr int kHudOrder = 1, kPopupOrder = 20;  // the older popups draw over the HUD
constexpr Vec2 kGauge{44 * kGrid, 6 * kGrid};
constexpr Color kPanel{kit::kNavy.x, kit::kNavy.y, kit::kNavy.z, 0.85f};
const Color kDim{0.72f, 0.76f, 0.85f, 0.5f};

using kit::Make;
using kit::Place;

/// A needle's direction on the dials' sprites: the widgets turn anticlockwise from straight up.
float DialAngle(float z) {
    // The painter's angles start at the right and grow clockwise, since y points down in a sprite,
    // which makes 270 straight up. A needle at 0 gives 270; one turned 150 to the left gives 120,
    // the lower left; one at -60 gives 330, a little above the right.
    return 270 - z;
}

void DefineOlderHudSprites() {
    // One name stands for the whole set, since all of these sprites are defined in one go. On a
    // second HUD the function returns here, so a sprite added later belongs below this line with
    // the others.
    if (SpriteAtlas::Has("Gear-D")) return;
    // The paint functions copy what they capture, so they stay valid when a sprite is painted
    // after this function has returned.
    auto pedal = [](const char* name, Vec2 size, Color tread, bool pressed, bool upright) {
        SpriteAtlas::Define(name, {.size = size, .border = Vec4(0), .paint = [=](Painter& p) {
                                       p.RoundedRect(2, 2, size.x - 4, size.y - 4, 24);
                                       p.Fill(pressed ? Color(Vec3(kit::kNavy) * 1.6f, 1) : kPanel);
                                       // The outline is laid again for the stroke because the
                                       // paint code counts on Fill and Stroke ending the current
                                       // path. If the path lived on, the fill of the treads below
                                       // would colour the whole pedal too.
                                       p.RoundedRect(2, 2, size.x - 4, size.y - 4, 24);
                                       p.Stroke(pressed ? kit::kYellow : kDim, 4);
                                       // The number of bars is fixed and not worked out from the
                                       // size. Upright bars start at 28 and the fourth ends at 108
                                       // across; the six level ones end at 156 down. A pedal of
                                       // another size needs other counts.
                                       for (int i = 0; i < (upright ? 4 : 6); ++i) {
                                           if (upright)
                                               p.RoundedRect(28 + i * 24, 24, 8, size.y - 48, 4);
                                           else
                                               p.RoundedRect(20, 28 + i * 24, size.x - 40, 8, 4);
                                       }
                                       p.Fill(pressed ? Color(Vec3(tread) * 1.15f, 1) : tread);
                                   }});
    };
    // These names come up again in BuildOlderHud, where the released ones are the buttons' first
    // sprites and both are handed to Steer, so rename them in both places.
    pedal("old-accel-up", kAccelerator, kit::kGreen, false, false);
    pedal("old-accel-down", kAccelerator, kit::kGreen, true, false);
    pedal("old-brake-up", kBrake, kit::kRed, false, true);
    pedal("old-brake-down", kBrake, kit::kRed, true, true);
    auto gear = [](const char* name, bool reverse) {
        SpriteAtlas::Define(name, {.size = kGear, .border = Vec4(0), .paint = [=](Painter& p) {
                                       p.RoundedRect(2, 2, kGear.x - 4, kGear.y - 4, 20);
                                       p.Fill(kPanel);
                                       const float top = 14, bottom = kGear.y - 14;
                                       p.RoundedRect(kGear.x / 2 - 4, top, 8, bottom - top, 4);
                                       p.Fill(kDim);
                                       // The knob's centre lies 36 units from the top of the lever
                                       // for D and 36 from the bottom for R: 14 to the end of the
                                       // slot and 22 more. The letter is set one unit lower than
                                       // the knob.
                                       p.Circle(kGear.x / 2, reverse ? bottom - 22 : top + 22, 26);
                                       p.Fill(reverse ? kit::kRed : kit::kYellow);
                                       p.Text(reverse ? "R" : "D", kGear.x / 2,
                                              reverse ? bottom - 21 : top + 23, 30,
                                              reverse ? kit::kWhite : kit::kNavy, kTitleFont);
                                   }});
    };
    gear("Gear-D", false);
    gear("Gear-R", true);
    // A round steering zone. The pressed state keeps the shape and size and changes just the
    // colours, so swapping the two sprites does not make the button jump.
    auto zone = [](const char* name, const char* glyph, bool pressed) {
        SpriteAtlas::Define(name,
                            {.size = Vec2(kZone), .border = Vec4(0), .paint = [=](Painter& p) {
                                 p.Circle(kZone / 2, kZone / 2, kZone / 2 - 2);
                                 p.Fill(pressed ? Color(Vec3(kit::kNavy) * 1.6f, 1) : kPanel);
                                 p.Icon(glyph, kZone / 2, kZone / 2, kZone * 0.6f,
                                        pressed ? kit::kGreen : kit::kWhite);
                             }});
    };
    zone("old-left-up", "chevron_left", false);
    zone("old-left-down", "chevron_left", true);
    zone("old-right-up", "chevron_right", false);
    zone("old-right-down", "chevron_right", true);
    SpriteAtlas::Define("old-wheel",
                        {.size = {128, 128}, .border = Vec4(0), .paint = [](Painter& p) {
                             // The dark ring is 16 wide and the white one over it 12, which leaves
                             // a dark edge of 2 units on either side, so the rim shows against a
                             // bright road.
                             p.Arc(64, 64, 56, 0, 360);
                             p.Stroke(kPanel, 16);
                             p.Arc(64, 64, 56, 0, 360);
                             p.Stroke(kit::kWhite, 12);
                             // Thirty degrees centred on 270, the top of the rim: this mark shows
                             // how far the wheel is turned.
                             p.Arc(64, 64, 56, 255, 285);
                             p.Stroke(kit::kYellow, 12);
                             // Three spokes, to the left, to the right and down, gathered into one
                             // path and drawn by the single stroke after them. They end at the
                             // rim's radius of 56, and the hub is painted last to cover where they
                             // meet.
                             for (float x : {8.0f, 120.0f}) {
                                 p.MoveTo(64, 64);
                                 p.LineTo(x, 64);
                             }
                             p.MoveTo(64, 64);
                             p.LineTo(64, 120);
                             p.Stroke(kit::kWhite, 6);
                             p.Circle(64, 64, 16);
                             p.Fill(kit::kNavy);
                         }});
    // The dials: a ring over the needle's sweep, marks along it, and the end zone coloured.
    auto dial = [](const char* name, float from, float to, float zoneFrom, Color mark,
                   const char* label) {
        SpriteAtlas::Define(name, {.size = {128, 128}, .border = Vec4(0), .paint = [=](Painter& p) {
                                       p.Circle(64, 64, 62);
                                       p.Fill(kPanel);
                                       p.Arc(64, 64, 50, from, to);
                                       p.Stroke(kDim, 8);
                                       // Painted over the ring, so the order matters. The zone
                                       // runs to the end of the sweep: 270 to 330 on the rev dial,
                                       // 300 to 330 on the speed dial.
                                       p.Arc(64, 64, 50, zoneFrom, to);
                                       p.Stroke(mark, 8);
                                       // Seven marks make six equal steps with one at either end.
                                       // On a sweep from 120 to 330 they stand 35 degrees apart:
                                       // 120, 155, 190 and so on up to 330.
                                       for (int i = 0; i <= 6; ++i) {
                                           const float a =
                                               glm::radians(from + (to - from) * float(i) / 6);
                                           p.MoveTo(64 + 38 * std::cos(a), 64 + 38 * std::sin(a));
                                           p.LineTo(64 + 44 * std::cos(a), 64 + 44 * std::sin(a));
                                       }
                                       p.Stroke(kit::kWhite, 3);
                                       p.Text(label, 64, 96, 18, kit::kMuted, kBodyFont);
                                       p.Circle(64, 64, 7);
                                       p.Fill(kit::kWhite);
                                   }});
    };
    // The limits are given as needle rotations and turned into painter angles by DialAngle, so the
    // scale and the needle share one set of numbers. A needle that turns further than 150 or -60
    // leaves the painted ring.
    dial("old-rpm-dial", DialAngle(150), DialAngle(-60), DialAngle(0), kit::kRed, "RPM");
    dial("old-mph-dial", DialAngle(150), DialAngle(-60), DialAngle(-30), kit::kYellow, "KM/H");
    SpriteAtlas::Define("old-fuel-dial",
                        {.size = {128, 128}, .border = Vec4(0), .paint = [](Painter& p) {
                             p.Circle(64, 64, 62);
                             p.Fill(kPanel);
                             // The upper half of the circle, from E at the left to F at the right.
                             // The red part takes the first 35 of its 180 degrees, about a fifth
                             // of the scale.
                             p.Arc(64, 64, 48, 180, 360);
                             p.Stroke(kit::kGreen, 10);
                             p.Arc(64, 64, 48, 180, 215);
                             p.Stroke(kit::kRed, 10);
                             p.Text("E", 22, 86, 20, kit::kRed, kTitleFont);
                             p.Text("F", 106, 86, 20, kit::kGreen, kTitleFont);
                             p.Icon("local_gas_station", 64, 92, 26, kit::kYellow);
                             p.Circle(64, 64, 8);
                             p.Fill(kit::kWhite);
                         }});
    SpriteAtlas::Define("old-needle", {.size = {8, 48}, .border = Vec4(0), .paint = [](Painter& p) {
                                           p.RoundedRect(0, 0, 8, 48, 4);
                                           p.Fill(kit::kYellow);
                                       }});
}

// Makes just the picture, centred on the dial and pointing straight up; the caller adds the
// behaviour that turns it. The length differs by dial, 9 grid units on the fuel gauge and 6 on the
// other two, and the one needle sprite is stretched to fit.
Sprite& Needle(Object& dial, const char* name, float length) {
    Sprite& needle = Make<Sprite>(dial, name);
    needle.sprite = "old-needle";
    needle.raycastTarget = false;
    needle.SetAnchor(Anchor::Center);
    needle.pivot = Vec2(0.5f, 0);  // it turns about its foot, at the dial's middle
    needle.size = Vec2(kGrid, length);
    return needle;
}

/// A control of the older HUD that also tells the meter behaviour of its presses.
engine::Button& Control(Object& parent, const char* name, const char* sprite, const char* key) {
    engine::Button& b = Make<engine::Button>(parent, name);
    b.sprite = sprite;
    b.key = key;
    // The same listener hears both the press and the release, told apart by the flag. The
    // control's own action is not set here: the steering behaviours find the button by the tag
    // that the caller adds.
    auto& meter = b.GetObject().Add<HudMenuListenerMeter>();
    Ref<HudMenuListenerMeter> to = &meter;
    b.onPress.Add([to](Object&) { to->OnPress(true); });
    b.onRelease.Add([to](Object&) { to->OnPress(false); });
    return b;
}

// Widgets made later draw over earlier ones, so the order of creation is also the drawing order.
// The tags and object names are how the behaviours find their parts; changing one means changing
// the code that looks for it.
Object& BuildOlderHud(World& world) {
    kit::DefineSprites();
    DefineOlderHudSprites();
    Object& root = world.CreateObject("OlderHud");
    root.Add<Canvas>().sortOrder = kHudOrder;
    root.AddTag("Hud");
    root.Add<HudListnerBUs>();
    // No banner shows in a level, so the controls sit on the screen's own margin.
    const float base = kMargin;

    // The fuel gauge at the top centre, and what a refuel bought under it.
    Sprite& fuel = Make<Sprite>(root, "FuelGauge");
    fuel.sprite = "old-fuel-dial";
    // The gauges and the refuel panel just show something, so they take no touches away from what
    // lies under them.
    fuel.raycastTarget = false;
    Place(fuel, Anchor::Top, Vec2(0, -kMargin), Vec2(kFuelDial));
    Sprite& thumb = Needle(fuel.GetObject(), "Thumb", 9 * kGrid);
    // Rotation runs anticlockwise from straight up, so 270 points to the right, at the F: the
    // gauge starts out full.
    thumb.GetObject().GetTransform().SetLocalEulerAngles({0, 0, 270});
    thumb.GetObject().AddTag("timeLabel");
    thumb.GetObject().Add<HudMenuListener>();
    Ref<engine::Sprite> flash =
        kit::Panel(root, "TimerTextPanel", Vec2(22 * kGrid, 6 * kGrid), kPanel);
    Place(*flash, Anchor::Top, Vec2(0, -(kMargin + kFuelDial + kGrid)), flash->size);
    flash->raycastTarget = false;
    // The panel is built unseen and with an empty text; its tag and the text's tag let other code
    // fill it and fade it in.
    flash->alpha = 0;
    flash->GetObject().AddTag("TimerTextPanel");
    Label& bought = kit::MakeLabel(flash->GetObject(), "TimerText", "", 26, kit::kGreen, kTitleFont,
                                   FontWeight::Bold);
    bought.align = TextAlign::Center;
    bought.SetAnchor(Anchor::Stretch);
    bought.GetObject().AddTag("TimerText");
    bought.GetObject().Add<HudMenuListener>();

    // The rev and speed gauges at the top left.
    for (auto [name, sprite, needle, x] :
         {std::tuple{"RpmGauge", "old-rpm-dial", "rpmNeedle", kMargin},
          std::tuple{"SpeedGauge", "old-mph-dial", "mphNeedle", kMargin + kDial + kGap}}) {
        // Both dials come from one pass; the second stands one dial and one gap further to the
        // right.
        Sprite& dial = Make<Sprite>(root, name);
        dial.sprite = sprite;
        dial.raycastTarget = false;
        Place(dial, Anchor::TopLeft, Vec2(x, -kMargin), Vec2(kDial));
        Needle(dial.GetObject(), needle, 6 * kGrid).GetObject().Add<HudMenuListenerMeter>();
    }

    // Home and camera at the top right.
    float step = kSmallButton + kGap;
    for (auto [name, glyph, x] : {std::tuple{"btnHome", "home", kMargin},
                                  std::tuple{"btnCamera", "videocam", kMargin + step}}) {
        kit::ButtonParts b = kit::IconButton(root, name, glyph, kSmallButton);
        // The distances in the table count inwards from the right edge, hence the minus sign: the
        // home button is in the corner and the camera one step to its left.
        Place(*b.button, Anchor::TopRight, Vec2(-x, -kMargin), Vec2(kSmallButton));
        // OnClick is called without the tapped object, so each of the two buttons needs a listener
        // of its own that knows its button by the object it sits on.
        auto& listener = b.root->Add<HudMenuListener>();
        b.button->onClick.Add([to = Ref<HudMenuListener>(&listener)](Object&) { to->OnClick(); });
    }

    // The steering zones at the bottom left, the wheel over their place.
    engine::Button& left = Control(root, "btlLeftsteer", "old-left-up", "A");
    Place(left, Anchor::BottomLeft, Vec2(kMargin, base), Vec2(kZone));
    left.GetObject().AddTag("LeftTurnSteering");
    engine::Button& right = Control(root, "btnRightSteer", "old-right-up", "D");
    Place(right, Anchor::BottomLeft, Vec2(kMargin + kZone + kGap, base), Vec2(kZone));
    right.GetObject().AddTag("RightTurnSteering");
    Sprite& wheel = Make<Sprite>(root, "SteeringWheel");
    wheel.sprite = "old-wheel";
    // The wheel lies over both steering zones and is made after them, so it draws on top. As a
    // target for touches it would catch the presses meant for the zones.
    wheel.raycastTarget = false;
    Place(wheel, Anchor::BottomLeft, Vec2(kMargin, base), Vec2(kWheel));
    wheel.GetObject().AddTag("Steering");

    // The pedals at the bottom right, the gear lever over the accelerator.
    engine::Button& accel = Control(root, "btnAccel", "old-accel-up", "W");
    Place(accel, Anchor::BottomRight, Vec2(-kMargin, base), kAccelerator);
    accel.GetObject().AddTag("Accelerator");
    engine::Button& brake = Control(root, "btnBrake", "old-brake-up", "S");
    // Past the margin, the accelerator and a gap: 3 + 13 + 2 = 18 grid units in from the right
    // edge.
    Place(brake, Anchor::BottomRight, Vec2(-(kMargin + kAccelerator.x + kGap), base), kBrake);
    brake.GetObject().AddTag("Brake");
    engine::Button& gear = Control(root, "Gear", "Gear-D", "R");
    // Centred over the accelerator, which is 3 grid units wider, so the lever stands 1.5 further
    // in than the pedal, at 4.5. Upwards it starts at 3 + 23 + 2 = 28.
    Place(gear, Anchor::BottomRight,
          Vec2(-(kMargin + (kAccelerator.x - kGear.x) / 2), base + kAccelerator.y + kGap), kGear);
    gear.GetObject().AddTag("GearBase");

    // After the controls they find by their tags.
    auto& steer = wheel.GetObject().Add<Steer>();
    // The sprites are passed by name, so they must be spelled as DefineOlderHudSprites defines
    // them. The released ones repeat what Control was given, so that a control let go looks as it
    // did at the start.
    steer.acceleratorPress = "old-accel-down";
    steer.acceleratorRelease = "old-accel-up";
    steer.brakePress = "old-brake-down";
    steer.brakeRelease = "old-brake-up";
    steer.gearReverse = "Gear-R";
    steer.gearDrive = "Gear-D";
    // An object with no widget of its own, there to carry the behaviour that serves both zones. It
    // hangs under the root, so it goes away with the HUD.
    auto& zones = world.CreateObject("SteeringZones", &root).Add<RightLeftControl>();
    zones.leftTurnScreenPointPress = "old-left-down";
    zones.leftTurnScreenPointRelease = "old-left-up";
    zones.rightTurnScreenPointPress = "old-right-down";
    zones.rightTurnScreenPointRelease = "old-right-up";
    return root;
}

// The popups.

Object& Holder(World& world, const char* tag) {
    // A canvas of its own at order 20 draws over the HUD's canvas at order 1. The tag marks the
    // whole popup, dialog and listener together.
    kit::DefineSprites();
    Object& holder = world.CreateObject(std::string(tag) + "Popup");
    holder.Add<Canvas>().sortOrder = kPopupOrder;
    holder.AddTag(tag);
    return holder;
}

// Passes on the tapped object, so that one listener on the popup can serve several buttons and
// tell them apart.
template <class Listener>
void Hook(Listener& listener, const kit::ButtonParts& b) {
    b.button->onClick.Add(
        [to = Ref<Listener>(&listener)](Object& clicked) { to->OnClick(clicked); });
}

/// Buttons side by side in a block of the body; a dialog stacks more than two.
template <class Listener>
void Row(kit::DialogParts& d, Listener& listener, const char* block,
         const std::vector<std::tuple<const char*, std::string, kit::Style>>& buttons) {
    // Shares 56 grid units among the buttons after taking out the gaps, and needs at least one
    // button. Three buttons get (56 - 4) / 3, about 17.3 each, with centres at -19.3, 0 and 19.3;
    // two get 27 each, at -14.5 and 14.5; a single one takes the full width at 0.
    const float width = (56 * kGrid - kGap * float(buttons.size() - 1)) / float(buttons.size());
    Widget& row = d.Block(block, kit::kButtonSize.y);
    float x = -(width + kGap) * float(buttons.size() - 1) / 2;
    for (auto& [name, text, style] : buttons) {
        kit::ButtonParts b =
            kit::Button(row.GetObject(), name, text, style, {width, kit::kButtonSize.y});
        Widget::Of(*b.root)->SetPosition({x, 0});
        Hook(listener, b);
        x += width + kGap;
    }
}

// The type of listener is taken from the pointer that the caller passes. That pointer has no value
// until this returns, so Popup has to come before a Row that uses it. The listener sits on the
// holder, not on a button.
template <class Listener>
kit::DialogParts Popup(World& world, const char* tag, const char* title, Listener*& listener) {
    Object& holder = Holder(world, tag);
    kit::DialogParts d = kit::Dialog(*holder.Get<Canvas>(), tag, Text(title));
    listener = &holder.Add<Listener>();
    return d;
}

Object& BuildLevelComplete(World& world) {
    LevelCompleteListener* l;
    kit::DialogParts d = Popup(world, "LevelComplete", "OldLevelCompleteTitle", l);
    d.Text("Description", Text("OldLevelCompleteText"));
    // The bonus is plain text here and nothing in this builder pays it, so the string has to be
    // kept equal to the amount that is awarded.
    d.Row("Bonus", Text("OldParkingBonus"), "250", true);
    Row(d, *l, "Buttons",
        {{"btnHome", Text("OldHome"), kit::Secondary},
         {"btnRetry", Text("OldRetry"), kit::Secondary},
         {"btnNext", Text("OldNext"), kit::Primary}});
    // The builders call Fit once their blocks are in; keep new blocks above it.
    d.Fit();
    // Popup returns just the dialog's parts, so the tagged holder is reached as the parent of the
    // dialog's root. This holds as long as the dialog is made directly under the canvas.
    return *d.root->Parent();
}

Object& BuildLevelCrash(World& world) {
    LevelCrashListener* l;
    kit::DialogParts d = Popup(world, "LevelCrash", "OldCrashTitle", l);
    d.Text("Description", Text("OldCrashText"));
    Row(d, *l, "Buttons",
        {{"btnHome", Text("OldHome"), kit::Secondary},
         {"btnRestart", Text("OldRetry"), kit::Primary},
         {"btnSkip", Text("OldSkip"), kit::Secondary}});
    d.Fit();
    return *d.root->Parent();
}

Object& BuildOutOfFuel(World& world) {
    LevelOutofFuel* l;
    kit::DialogParts d = Popup(world, "LevelOutOfFuel", "OldOutOfFuelTitle", l);
    d.Text("Description", Text("OldOutOfFuelText"));
    // Puts the offer's number where the text says {coins}; 7 is the length of that placeholder, so
    // a new placeholder needs a new length. A translation without it is shown as it stands, and
    // then the three offers read alike.
    auto offer = [](int percent) {
        std::string text = Text("OldRefuel");
        if (auto at = text.find("{coins}"); at != std::string::npos)
            text.replace(at, 7, std::to_string(percent));
        return text;
    };
    Row(d, *l, "Offers",
        {{"btnFuel25", offer(25), kit::Secondary},
         {"btnFuel50", offer(50), kit::Secondary},
         {"btnFuel75", offer(75), kit::Primary}});
    // A thin empty block that keeps the refuel offers apart from the buttons that leave the level.
    d.Block("Between", kGrid);
    Row(d, *l, "Buttons",
        {{"btnHome", Text("OldHome"), kit::Secondary},
         {"btnRestart", Text("OldRetry"), kit::Secondary},
         {"btnSkip", Text("OldSkip"), kit::Secondary}});
    d.Fit();
    return *d.root->Parent();
}

Object& BuildLevelSkip(World& world) {
    LevelSkipListener* l;
    kit::DialogParts d = Popup(world, "LevelSkip", "OldSkipTitle", l);
    d.Text("Description", Text("OldSkipText"));
    // The balance is read when the popup is built, and the row keeps that number while it is open.
    d.Row("Price", Text("OldBalance"), std::to_string(UserPrefs::totalCoins));
    Row(d, *l, "Buttons",
        {{"btnCancel", Text("OldCancel"), kit::Secondary},
         {"btnSkip", Text("OldSkip"), kit::Primary}});
    d.Fit();
    return *d.root->Parent();
}

Object& BuildLevelExit(World& world) {
    LevelExitListener* l;
    kit::DialogParts d = Popup(world, "LevelExit", "OldExitTitle", l);
    d.Text("Description", Text("OldExitText"));
    Row(d, *l, "Buttons",
        {{"btnCancel", Text("OldCancel"), kit::Secondary},
         {"btnOk", Text("OldLeave"), kit::Danger}});
    d.Fit();
    return *d.root->Parent();
}

Object& BuildPartCompleted(World& world) {
    LevelPartCompleted* l;
    // The tag and the path this is registered under say ParkingAchieved, while the listener and
    // the text keys speak of a part completed; a search for one name does not find the other.
    kit::DialogParts d = Popup(world, "ParkingAchieved", "OldPartTitle", l);
    d.Text("Description", Text("OldPartText"));
    Row(d, *l, "Buttons", {{"btnOk", Text("OldOk"), kit::Primary}});
    d.Fit();
    return *d.root->Parent();
}

Object& BuildRateUs(World& world) {
    LevelRateUsListener* l;
    // The tag is RateUs but the template's path ends in LevelRateUs: create it by the path, find
    // it by the tag.
    kit::DialogParts d = Popup(world, "RateUs", "OldRateTitle", l);
    d.Text("Description", Text("OldRateText"));
    Row(d, *l, "Buttons",
        {{"btnNever", Text("OldNever"), kit::Secondary},
         {"btnSkip", Text("OldLater"), kit::Secondary},
         {"btnRateUs", Text("OldRate"), kit::Primary}});
    d.Fit();
    return *d.root->Parent();
}

// The parking gauge: a bar under the fuel gauge that fills as the vehicle settles in its bay.
Object& BuildParkStatus(World& world) {
    Object& holder = Holder(world, "ParkStatus");
    Ref<engine::Sprite> panel =
        kit::Panel(holder, "ParkStatusPanel", kGauge + Vec2(0, 5 * kGrid), kPanel);
    // Starts 3 + 20 + 8 = 31 grid units down. The refuel panel of the HUD starts at 24 and is 6
    // high, so it ends at 30 and the two can show together.
    Place(*panel, Anchor::Top, Vec2(0, -(kMargin + kFuelDial + 8 * kGrid)), panel->size);
    panel->raycastTarget = false;
    Label& title = kit::MakeLabel(panel->GetObject(), "Title", Text("OldParking"), 22, kit::kWhite,
                                  kTitleFont, FontWeight::Bold);
    title.align = TextAlign::Center;
    Place(title, Anchor::Top, Vec2(0, -kGrid), Vec2(kGauge.x, 4 * kGrid));
    Slider& slider = Make<Slider>(panel->GetObject(), "ParkingStatusLoading");
    Place(slider, Anchor::Bottom, Vec2(0, kGrid), Vec2(kGauge.x - 4 * kGrid, 3 * kGrid));
    slider.sprite = "";
    slider.color = Color(Vec3(kit::kMuted), 0.3f);
    slider.raycastTarget = false;
    // The slider counts in the same units as BayParking, so a full bar means its full gauge and no
    // scaling is needed between them.
    slider.maxValue = BayParking::kGaugeFull;
    Ref<Sprite> fill = kit::Panel(slider.GetObject(), "Fill", slider.size, kit::kGreen);
    fill->SetAnchor(Anchor::Stretch);
    // Stretched with nothing added, the fill covers the whole track. The progress then shows as
    // the share of it that is painted, from one side, and its size stays the same.
    fill->size = Vec2(0);
    fill->fill = FillMethod::Horizontal;
    fill->raycastTarget = false;
    slider.fill = fill;
    slider.GetObject().Add<ParkStatusLoading>();
    return holder;
}

}  // namespace

// Hands over the builders, not finished objects: texts, balance and sprites are looked up when a
// builder runs with the world it is to fill. The paths are what other code asks for, so they must
// match it letter for letter.
void RegisterOlderLevelScreens() {
    World::RegisterTemplate(kOlderHudTemplate, BuildOlderHud);
    World::RegisterTemplate("SubMenus/LevelComplete", BuildLevelComplete);
    World::RegisterTemplate("SubMenus/LevelCrash", BuildLevelCrash);
    World::RegisterTemplate("SubMenus/LevelOutOfFuel", BuildOutOfFuel);
    World::RegisterTemplate("SubMenus/LevelSkip", BuildLevelSkip);
    World::RegisterTemplate("SubMenus/LevelExit", BuildLevelExit);
    World::RegisterTemplate("SubMenus/ParkingAchieved", BuildPartCompleted);
    World::RegisterTemplate("SubMenus/LevelRateUs", BuildRateUs);
    World::RegisterTemplate("SubMenus/ParkStatus", BuildParkStatus);
}

}  // namespace content
