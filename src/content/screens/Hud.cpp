#include "content/screens/Hud.h"

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "content/levels/LevelKinds.h"
#include "content/screens/Kit.h"
#include "core/GameManager.h"
#include "driving/cameras/CamControllerListener.h"
#include "driving/effects/WorldEffects.h"
#include "driving/hazards/CarRespawn.h"
#include "driving/hurdles/MoveHurdle.h"
#include "driving/level/CoinsHandler.h"
#include "driving/level/Tutorial.h"
#include "driving/navigation/NextParkingLotIndicator.h"
#include "driving/passengers/PassengerLabels.h"
#include "driving/vehicles/SteerNew.h"
#include "driving/vehicles/Wheels4Control.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/Localization.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/UiSystem.h"
#include "hud/FuelTimer.h"
#include "hud/HudMenuListenerNew.h"
#include "hud/HudMenuLocalize.h"
#include "hud/RMPNeedleController.h"

namespace content {

using namespace engine;
using kit::kGrid;

namespace {

// Margins and gaps on the 8-unit grid.
constexpr float kMargin = 3 * kGrid;
constexpr float kGap = 2 * kGrid;
// The banner a phone shows at the bottom centre: 320 by 50 points, two units a point.
constexpr float kBannerWidth = 80 * kGrid;
// Controls along the edges.
constexpr float kSmallButton = 8 * kGrid;  // indicators, lights, camera, pause
constexpr float kSteerButton = 17 * kGrid;
// The steering wheel takes the steering buttons' place, under the indicators.
constexpr float kWheel = kSteerButton + kMargin - kGap;
constexpr float kWheelRim = 12;
constexpr Vec2 kAccelerator{13 * kGrid, 23 * kGrid};
constexpr Vec2 kBrake{16 * kGrid, 14 * kGrid};
constexpr Vec2 kGearLever{9 * kGrid, 17 * kGrid};
constexpr float kGauge = 16 * kGrid;
// The nitro bar, in canvas units; the driving controls read its height as the nitro left.
constexpr Vec2 kNitroBar{3 * kGrid, 82};
constexpr float kMinimap = 22 * kGrid;
// The minimap's frame: its picture sits inside the border, whose inner corners cover the
// picture's square ones (the border must be at least 0.3 of the corner radius for that).
constexpr float kMapBorder = 6;
constexpr float kMapCorner = 2 * kGrid;
// The top bar: fuel and coins in pills.
constexpr float kPillHeight = 8 * kGrid;
constexpr float kFuelPillWidth = 22 * kGrid;
constexpr float kZonePillWidth = 16 * kGrid;
constexpr float kSignWidth = 40 * kGrid;
constexpr float kCoinPillWidth = 19 * kGrid;
constexpr float kLifeHeart = 9 * kGrid;
constexpr float kLifeBox = 120;  // the lives label's box, as the vehicle's controller sets it
// The controls that only some kinds of level use; each kind names those it shows.
constexpr const char* kOptionalControls[] = {"btnSpeed", "Life2", "zoneText", "ParkingArrow"};
constexpr float kTopTextSize = 34;
constexpr float kFigureDrop = 2;
constexpr float kSignTextSize = 26;
constexpr float kCounterTextSize = 96;
// The level's messages: an award under the top bar, a teaching prompt over the road.
constexpr Vec2 kMessageSize{64 * kGrid, 7 * kGrid};
constexpr Vec2 kTutorialSize{72 * kGrid, 28 * kGrid};
constexpr float kTutorialBand = 7 * kGrid;
constexpr float kPromptTextSize = 30;
// Each thumb cluster is this wide; with less room than two of them and the banner, the clusters
// rise above the banner strip.
constexpr float kLeftClusterWidth = 2 * kSteerButton + kGap + 2 * kMargin;
constexpr float kRightClusterWidth =
    kAccelerator.x + kBrake.x + kSmallButton + 2 * kGap + 2 * kMargin;

constexpr Color kPanel{kit::kNavy.x, kit::kNavy.y, kit::kNavy.z, 0.85f};

/// Tells the riders' pill who is aboard the ride's vehicle, and sours their mood a step every few
/// seconds that they ride.
class RiderMood : public Behaviour {
    static constexpr float kMoodStep = 6;  // seconds aboard for each step of the mood

    void OnFrame() override {
        int aboard = 0;
        if (Object* player = GameManager::Instance().CurrentPlayer())
            if (auto* ride = player->Get<Wheels4Control>())
                for (const auto& rider : ride->busPassngrs)
                    if (Object* r = rider.Get(); r && r->ActiveSelf()) ++aboard;
        if (aboard != shown)
            if (Object* label = GetObject().FindInChildren("RiderCount"))
                if (auto* count = label->Get<PassengerCount>()) count->setPassengersStatus(aboard);
        shown = aboard;
        if (aboard == 0 ||
            GameManager::Instance().currentGameState != GameManager::GameState::GAMEPLAY)
            return;
        riding += Time::DeltaTime();
        if (riding < kMoodStep) return;
        riding -= kMoodStep;
        if (auto* mood = GetObject().Get<PassengerHappiness>()) mood->UpdatePassengerStatus();
    }

    int shown = -1;
    float riding = 0;
};

using kit::Make;
using kit::Place;

Label& Text(Object& parent, std::string name, std::string text, float size, Color color) {
    Label& label = Make<Label>(parent, std::move(name));
    label.text = std::move(text);
    label.fontSize = size;
    label.color = color;
    label.font = kTitleFont;
    label.weight = FontWeight::Bold;
    label.align = TextAlign::Center;
    label.overflow = Overflow::Shrink;
    label.minFontSize = kit::kMinText;
    return label;
}

void DefineIcon(const std::string& name, const char* glyph, Color color) {
    SpriteAtlas::Define(name,
                        {.size = {64, 64}, .border = Vec4(0), .paint = [glyph, color](Painter& p) {
                             p.Icon(glyph, 32, 32, 56, color);
                         }});
}

void DefineLetter(const std::string& name, const char* letter, Color face, Color ink) {
    SpriteAtlas::Define(
        name, {.size = {64, 64}, .border = Vec4(0), .paint = [letter, face, ink](Painter& p) {
                   p.RoundedRect(2, 2, 60, 60, 16);
                   p.Fill(face);
                   p.Text(letter, 32, 33, 36, ink, kTitleFont);
               }});
}

/// The sprites that the HUD's buttons switch between, by the names the buttons use.
void DefineHudSprites() {
    if (SpriteAtlas::Has("Headlights-ON")) return;
    DefineIcon("Headlights-ON", "lightbulb", kit::kYellow);
    DefineIcon("Headlights-off", "lightbulb_outline", kit::kWhite);
    DefineIcon("hazard-light-ON", "warning", kit::kYellow);
    DefineIcon("hazard-light-Off", "warning", kit::kRed);
    DefineIcon("leftarrow-up", "arrow_back", kit::kWhite);
    DefineIcon("leftarrow-highlighted", "arrow_back", kit::kGreen);
    DefineIcon("right-arrow-up", "arrow_forward", kit::kWhite);
    DefineIcon("right-arrow-highlighted", "arrow_forward", kit::kGreen);
    DefineIcon("forward-press", "fast_forward", kit::kWhite);
    DefineIcon("forward-up", "fast_forward", kit::kYellow);
    DefineLetter("D-ON", "D", kit::kYellow, kit::kNavy);
    DefineLetter("D-Off", "D", kClear, kit::kMuted);
    DefineLetter("R-ON", "R", kit::kRed, kit::kWhite);
    DefineLetter("R-up", "R", kClear, kit::kMuted);
    // The dial: a ring from straight up round to the right, which the needle sweeps.
    SpriteAtlas::Define("rev-dial",
                        {.size = {128, 128}, .border = Vec4(0), .paint = [](Painter& p) {
                             p.Circle(64, 64, 64);
                             p.Fill(kPanel);
                             p.Arc(64, 64, 48, 180, 360);
                             p.Stroke(Color(Vec3(kit::kMuted), 0.5f), 10);
                             p.Arc(64, 64, 48, 180, 250);
                             p.Stroke(kit::kYellow, 10);
                         }});
    SpriteAtlas::Define("minimap-frame",
                        {.size = {64, 64}, .border = Vec4(kMapCorner), .paint = [](Painter& p) {
                             p.RoundedRect(kMapBorder / 2, kMapBorder / 2, 64 - kMapBorder,
                                           64 - kMapBorder, kMapCorner - kMapBorder / 2);
                             p.Stroke(kit::kNavy, kMapBorder);
                         }});
    SpriteAtlas::Define("rev-needle", {.size = {8, 48}, .border = Vec4(0), .paint = [](Painter& p) {
                                           p.RoundedRect(0, 0, 8, 48, 4);
                                           p.Fill(kit::kWhite);
                                       }});
    // The steering wheel: a rim with a yellow top mark, so that its turn shows, and three spokes.
    SpriteAtlas::Define("steering-wheel",
                        {.size = {128, 128}, .border = Vec4(0), .paint = [](Painter& p) {
                             p.Arc(64, 64, 56, 0, 360);
                             p.Stroke(kPanel, kWheelRim + 4);
                             p.Arc(64, 64, 56, 0, 360);
                             p.Stroke(kit::kWhite, kWheelRim);
                             p.Arc(64, 64, 56, 255, 285);
                             p.Stroke(kit::kYellow, kWheelRim);
                             for (float x : {8.0f, 120.0f}) {
                                 p.MoveTo(64, 64);
                                 p.LineTo(x, 64);
                             }
                             p.MoveTo(64, 64);
                             p.LineTo(64, 120);
                             p.Stroke(kit::kWhite, kWheelRim / 2);
                             p.Circle(64, 64, 16);
                             p.Fill(kit::kNavy);
                         }});
    // Pedals: the brake with upright red bars, the accelerator with green treads.
    SpriteAtlas::Define("pedal-brake", {.size = kBrake, .border = Vec4(0), .paint = [](Painter& p) {
                                            p.RoundedRect(0, 0, kBrake.x, kBrake.y, 24);
                                            p.Fill(kPanel);
                                            for (int i = 0; i < 4; ++i)
                                                p.RoundedRect(28 + i * 24, 24, 8, 64, 4);
                                            p.Fill(kit::kRed);
                                        }});
    SpriteAtlas::Define("pedal-accelerator",
                        {.size = kAccelerator, .border = Vec4(0), .paint = [](Painter& p) {
                             p.RoundedRect(0, 0, kAccelerator.x, kAccelerator.y, 24);
                             p.Fill(kPanel);
                             for (int i = 0; i < 6; ++i) p.RoundedRect(20, 28 + i * 24, 64, 8, 4);
                             p.Fill(kit::kGreen);
                         }});
}

struct Hud {
    Object& root;
    HudMenuLocalize& labels;
    Object& panels;
    float base;                          // where the thumb clusters stand above the bottom edge
    HudMenuListenerNew* tilt = nullptr;  // hides the steering buttons for tilt steering

    /// A round icon button that runs the HUD's tap handler.
    HudMenuListenerNew& Button(const char* name, const char* glyph, Anchor anchor, Vec2 at,
                               float size = kSmallButton, Object* parent = nullptr) {
        kit::ButtonParts parts = kit::IconButton(parent ? *parent : panels, name, glyph, size);
        Place(*parts.button, anchor, at, Vec2(size));
        return Listen(*parts.button);
    }
    /// Puts the driving controls on a control, which tell them of its presses and releases.
    SteerNew& Drive(Object& object) {
        auto& steer = object.Add<SteerNew>();
        if (auto* control = object.Get<engine::Control>()) {
            Ref<SteerNew> to = &steer;
            control->onPress.Add([to](Object&) { to->OnPress(true); });
            control->onRelease.Add([to](Object&) { to->OnPress(false); });
        }
        return steer;
    }
    HudMenuListenerNew& Listen(engine::Button& button) {
        auto& listener = button.GetObject().Add<HudMenuListenerNew>();
        button.onClick.Add([to = Ref<HudMenuListenerNew>(&listener)](Object&) { to->OnClick(); });
        return listener;
    }
    Sprite& IconOf(HudMenuListenerNew& listener) {
        return *listener.GetObject().Children().front()->Get<Sprite>();
    }
    /// A pill-shaped sign with a text, hidden until a level object shows it.
    Object& Sign(const char* name, const char* text, Vec2 at, Color color = kit::kWhite,
                 Anchor anchor = Anchor::Top) {
        Ref<Sprite> sign = kit::Panel(panels, name, Vec2(kSignWidth, 7 * kGrid), kPanel);
        Place(*sign, anchor, at, sign->size);
        sign->raycastTarget = false;
        Text(sign->GetObject(), "Text", text, kSignTextSize, color).SetAnchor(Anchor::Stretch);
        sign->GetObject().SetActive(false);
        return sign->GetObject();
    }

    /// A pill at the top with a yellow icon on the left and a label filling the rest.
    Label& Pill(const char* name, float width, float x, const char* glyph, const char* labelName,
                const char* text, Color color) {
        Ref<Sprite> pill = kit::Panel(panels, name, Vec2(width, kPillHeight), kPanel);
        Place(*pill, Anchor::Top, Vec2(x, -kMargin), pill->size);
        pill->raycastTarget = false;
        Sprite& icon = Make<Sprite>(pill->GetObject(), "Icon");
        icon.sprite = kit::Icon(glyph);
        icon.color = kit::kYellow;
        icon.raycastTarget = false;
        Place(icon, Anchor::Left, Vec2(kGap, 0), Vec2(5 * kGrid));
        Label& label = Text(pill->GetObject(), labelName, text, kTopTextSize, color);
        // Figures sit a little high in their line; this centres them in the pill.
        Place(label, Anchor::Right, Vec2(-kGap, -kFigureDrop),
              Vec2(width - 8 * kGrid, kPillHeight));
        return label;
    }

    void TopBar();
    void TopRight();
    void Riders();
    void Views();
    Slider& HardBrakeMeter(engine::Button& brake);
    void Nitro(Vec2 at);
    void LeftCluster();
    void RightCluster();
    void Prompts();
    void TryAgainPanel();
    void LevelMessages();
    void TutorialPrompt();
};

void Hud::TopBar() {
    // Fuel and coins side by side at the top centre.
    float fuelX = -(kCoinPillWidth + kGap) / 2;
    float coinX = (kFuelPillWidth + kGap) / 2;
    Label& time =
        Pill("FuelPanel", kFuelPillWidth, fuelX, "local_gas_station", "time", "00:00", kit::kWhite);
    time.GetObject().AddTag("timeLabel");
    time.GetObject().Add<FuelTimer>();
    // The level's coin counter writes it.
    Pill("CoinsPanel", kCoinPillWidth, coinX, "monetization_on", "CoinsText", "0", kit::kGreen);
    // The lives of the kinds that count them, beside the fuel (clear of the top right buttons on
    // a 4:3 screen): a heart with the number on it.
    Sprite& heart = Make<Sprite>(panels, "Life2");
    heart.sprite = kit::Icon("favorite");
    heart.color = kit::kRed;
    heart.raycastTarget = false;
    Place(heart, Anchor::Top, Vec2(fuelX - (kFuelPillWidth + kLifeHeart) / 2 - kGap, -kMargin),
          Vec2(kLifeHeart));
    Label& lives = Text(heart.GetObject(), "Life", "3", kTopTextSize, kit::kWhite);
    Place(lives, Anchor::Center, Vec2(0, kGrid / 2), Vec2(kLifeBox));

    // The seconds left, for the labels that want the plain number; the pill shows the time.
    Label& seconds = Text(panels, "lbTimeRemaining", "", kit::kMinText, kit::kWhite);
    seconds.GetObject().SetActive(false);
    labels.lbTimeRemaining = &seconds;
    // The fuel a refuel bought, under the fuel pill (the older menus send it).
    Label& bought = Text(panels, "TimerText", "", kSignTextSize, kit::kGreen);
    Place(bought, Anchor::Top, Vec2(fuelX, -(kMargin + kPillHeight + kGrid)),
          Vec2(kFuelPillWidth, 4 * kGrid));
    bought.GetObject().AddTag("TimerText");
    // The handler that answers "ScaledTimerText" sits on the label's own object.
    bought.GetObject().Add<HudMenuListenerNew>();
}

void Hud::TopRight() {
    float step = kSmallButton + kGap;
    Button("btnHome", "pause", Anchor::TopRight, Vec2(-kMargin, -kMargin));
    Button("btnCamera", "videocam", Anchor::TopRight, Vec2(-kMargin - step, -kMargin));
    tilt =
        &Button("Accel", "screen_rotation", Anchor::TopRight, Vec2(-kMargin - 2 * step, -kMargin));
    // The minimap's place: the level's map camera draws into "MapView", under the frame.
    Widget& map = Make<Widget>(panels, "MiniMap");
    Place(map, Anchor::TopLeft, Vec2(kMargin, -kMargin), Vec2(kMinimap));
    Widget& view = Make<Widget>(map.GetObject(), "MapView");
    view.SetAnchor(Anchor::Stretch);
    view.size = Vec2(-2 * kMapBorder);
    Sprite& frame = Make<Sprite>(map.GetObject(), "MapFrame");
    frame.SetAnchor(Anchor::Stretch);
    frame.sprite = "minimap-frame";
    frame.raycastTarget = false;
    HudMenuListenerNew& respawn = Button("btnRespawn", "replay", Anchor::TopLeft,
                                         Vec2(kMargin, -(kMargin + kMinimap + kGap)));
    labels.respawnBtn = &respawn.GetObject();
    // The "k/n" count of bays or gates, on a pill of its own that keeps it legible over snow.
    Ref<Sprite> zonePill =
        kit::Panel(panels, "zoneText", Vec2(kZonePillWidth, kSmallButton), kPanel);
    Place(*zonePill, Anchor::TopLeft,
          Vec2(kMargin + kSmallButton + kGap, -(kMargin + kMinimap + kGap)), zonePill->size);
    zonePill->raycastTarget = false;
    Label& zone = Text(zonePill->GetObject(), "ZoneCount", "", kSignTextSize, kit::kWhite);
    zone.SetAnchor(Anchor::Stretch);
    zone.size = Vec2(-2 * kGap, 0);
    labels.zoneText = &zone;
    // Beside the minimap, the flat arrow that turns towards the bay to park in.
    Sprite& bayArrow = Make<Sprite>(panels, "ParkingArrow");
    bayArrow.sprite = kit::Icon("arrow_back");
    bayArrow.color = kit::kYellow;
    bayArrow.raycastTarget = false;
    Place(bayArrow, Anchor::TopLeft, Vec2(kMargin + kMinimap + kGap, -(kMargin + kMinimap / 2)),
          Vec2(kSmallButton));
    // It turns about its middle.
    bayArrow.pivot = Vec2(0.5f);
    bayArrow.SetPosition(bayArrow.Position() + Vec2(kSmallButton / 2, -kSmallButton / 2));
    bayArrow.GetObject().Add<NextParkingLotIndicator>();

    if (CurrentLevelCarriesRiders()) Riders();
}

void Hud::Riders() {
    // A ride's riders: how many are aboard, and how they feel about the ride.
    constexpr float kWidth = 19 * kGrid;
    Ref<Sprite> pill = kit::Panel(panels, "RidersPanel", Vec2(kWidth, kPillHeight), kPanel);
    // Left of the lights button, under the camera's.
    const float step = kSmallButton + kGap;
    Place(*pill, Anchor::TopRight, Vec2(-(kMargin + step + kGrid), -(kMargin + step)), pill->size);
    pill->raycastTarget = false;
    Object& card = pill->GetObject();
    Sprite& person = Make<Sprite>(card, "Icon");
    person.sprite = kit::Icon("person");
    person.color = kit::kYellow;
    person.raycastTarget = false;
    Place(person, Anchor::Left, Vec2(kGap, 0), Vec2(5 * kGrid));
    Label& count = Text(card, "RiderCount", "x0", kTopTextSize, kit::kWhite);
    Place(count, Anchor::Left, Vec2(7 * kGrid, -kFigureDrop), Vec2(7 * kGrid, kPillHeight));
    count.GetObject().Add<PassengerCount>();
    count.GetObject().Add<SetLabelColot>();
    auto& mood = card.Add<PassengerHappiness>();
    Ref<Object>* icons[] = {&mood.happy, &mood.confused, &mood.sad};
    const char* glyphs[] = {"sentiment_satisfied", "sentiment_neutral", "sentiment_dissatisfied"};
    Color colors[] = {kit::kGreen, kit::kYellow, kit::kRed};
    for (int i = 0; i < 3; ++i) {
        Sprite& face = Make<Sprite>(card, glyphs[i]);
        face.sprite = kit::Icon(glyphs[i]);
        face.color = colors[i];
        face.raycastTarget = false;
        Place(face, Anchor::Right, Vec2(-kGap, 0), Vec2(5 * kGrid));
        face.GetObject().SetActive(i == 0);
        *icons[i] = &face.GetObject();
    }
    card.Add<RiderMood>();
}

void Hud::Views() {
    // The chase, top and head views in a row under the respawn button.
    float y = -(kMargin + kMinimap + kGap + kSmallButton + kGap);
    float x = kMargin;
    for (auto [name, glyph] : {std::pair{"ResetBtn", "directions_car"}, std::pair{"TopBtn", "map"},
                               std::pair{"HeadBtn", "visibility"}}) {
        kit::ButtonParts parts = kit::IconButton(panels, name, glyph, kSmallButton);
        Place(*parts.button, Anchor::TopLeft, Vec2(x, y), Vec2(kSmallButton));
        parts.root->Add<CamControllerListener>();
        x += kSmallButton + kGap;
    }
}

Slider& Hud::HardBrakeMeter(engine::Button& brake) {
    // Along the top of the brake pedal: it fills while the brake is held hard at speed.
    Slider& meter = Make<Slider>(brake.GetObject(), "HardBrake");
    Place(meter, Anchor::Top, Vec2(0, -kGrid), Vec2(kBrake.x - 4 * kGrid, kGrid));
    meter.sprite = "";
    meter.raycastTarget = false;
    Ref<Sprite> fill = kit::Panel(meter.GetObject(), "Fill", meter.size, kit::kYellow);
    fill->SetAnchor(Anchor::Stretch);
    fill->size = Vec2(0);
    fill->fill = FillMethod::Horizontal;
    fill->raycastTarget = false;
    meter.fill = fill;
    return meter;
}

void Hud::Nitro(Vec2 at) {
    // The nitro button with its bar beside it; the bar's height is what is left.
    kit::ButtonParts nitro = kit::IconButton(panels, "btnNitro", "bolt", kSmallButton);
    Place(*nitro.button, Anchor::BottomRight, at, Vec2(kSmallButton));
    nitro.button->key = "N";
    SteerNew& steer = Drive(*nitro.root);
    Ref<Sprite> track =
        kit::Panel(panels, "NitroBar", Vec2(kNitroBar.x + kGrid, kNitroBar.y + kGrid), kPanel);
    Place(*track, Anchor::BottomRight, at + Vec2(-(kSmallButton + kGrid), 0), track->size);
    track->raycastTarget = false;
    Ref<Sprite> bar = kit::Panel(track->GetObject(), "Boost", kNitroBar, kit::kYellow);
    bar->pivot = Vec2(0.5f, 0);
    bar->raycastTarget = false;
    Place(*bar, Anchor::Bottom, Vec2(0, kGrid / 2), kNitroBar);
    steer.boostSprite = bar;
    Object& empty = Sign("buyNitro", "Out of nitro", Vec2(0, -(kMargin + kPillHeight + 21 * kGrid)),
                         kit::kYellow);
    steer.buyNitroPanel = &empty;
}

void Hud::LeftCluster() {
    float steerY = base;
    float lightsY = base + kSteerButton + kMargin;
    // The steering buttons belong to the driving controls, which attach to them by name.
    std::vector<Ref<Object>> steering;
    for (auto [name, glyph, x] :
         {std::tuple{"btlLeftsteer", "chevron_left", kMargin},
          std::tuple{"btnRightSteer", "chevron_right", kMargin + kSteerButton + kGap}}) {
        kit::ButtonParts parts = kit::IconButton(panels, name, glyph, kSteerButton);
        Place(*parts.button, Anchor::BottomLeft, Vec2(x, steerY), Vec2(kSteerButton));
        parts.button->key = std::string(name) == "btlLeftsteer" ? "A" : "D";
        steering.emplace_back(parts.root);
        Drive(*parts.root);
    }
    // The wheel of the first control mode, over the buttons' place; it reads the fingers itself,
    // so it lets them through to the world.
    Sprite& wheel = Make<Sprite>(panels, "Steer");
    wheel.sprite = "steering-wheel";
    wheel.raycastTarget = false;
    Place(wheel, Anchor::BottomLeft, Vec2(kMargin + (2 * kSteerButton + kGap - kWheel) / 2, steerY),
          Vec2(kWheel));
    wheel.GetObject().AddTag("Steering");
    Drive(wheel.GetObject()).steerBtns = steering;
    // Indicators over the steering buttons, the hazard lights between them.
    float span = 2 * kSteerButton + kGap - kSmallButton;
    auto& left = Button("btnLeftLight", "arrow_back", Anchor::BottomLeft, Vec2(kMargin, lightsY));
    auto& hazard =
        Button("btnLight", "warning", Anchor::BottomLeft, Vec2(kMargin + span / 2, lightsY));
    auto& right =
        Button("btnRightLight", "arrow_forward", Anchor::BottomLeft, Vec2(kMargin + span, lightsY));
    Sprite& leftIcon = IconOf(left);
    Sprite& hazardIcon = IconOf(hazard);
    Sprite& rightIcon = IconOf(right);
    leftIcon.sprite = "leftarrow-up";
    rightIcon.sprite = "right-arrow-up";
    hazardIcon.sprite = "hazard-light-Off";
    for (HudMenuListenerNew* l : {&left, &hazard, &right}) {
        l->leftIndicator = &leftIcon;
        l->rightIndicator = &rightIcon;
        l->hazardIndicator = &hazardIcon;
    }
    tilt->steeringBtns = steering;
}

void Hud::RightCluster() {
    // Pedals on the bottom edge, the gauge over the brake, the lever over the accelerator, and
    // the horn and lights above the lever.
    auto pedal = [&](const char* name, const char* sprite, Vec2 size, float x, const char* key) {
        engine::Button& b = Make<engine::Button>(panels, name);
        b.sprite = sprite;
        b.key = key;
        Place(b, Anchor::BottomRight, Vec2(-x, base), size);
        return &b;
    };
    Drive(pedal("btnAccel", "pedal-accelerator", kAccelerator, kMargin, "W")->GetObject());
    float brakeX = kMargin + kAccelerator.x + kGap;
    engine::Button* brake = pedal("btnBrake", "pedal-brake", kBrake, brakeX, "S");
    Drive(brake->GetObject()).brakeSlider = &HardBrakeMeter(*brake);
    // Beside the brake, the button that looks behind while held.
    kit::ButtonParts back = kit::IconButton(panels, "btnBack", "camera_rear", kSmallButton);
    Place(*back.button, Anchor::BottomRight, Vec2(-(brakeX + kBrake.x + kGap), base),
          Vec2(kSmallButton));
    back.button->key = "B";
    Drive(*back.root);

    Sprite& dial = Make<Sprite>(panels, "RevGauge");
    dial.sprite = "rev-dial";
    dial.raycastTarget = false;
    float gaugeRight = brakeX + (kBrake.x - kGauge) / 2;
    Place(dial, Anchor::BottomRight, Vec2(-gaugeRight, base + kBrake.y + kGap), Vec2(kGauge));
    Sprite& needle = Make<Sprite>(dial.GetObject(), "rpmNeedle");
    needle.sprite = "rev-needle";
    needle.raycastTarget = false;
    needle.pivot = Vec2(0.5f, 0);
    needle.size = Vec2(kGrid, 6 * kGrid);
    needle.GetObject().Add<RMPNeedleController>();
    Label& unit = Text(dial.GetObject(), "meter", "MPH", 22, kit::kWhite);
    Place(unit, Anchor::Bottom, Vec2(0, kGrid), Vec2(kGauge - 4 * kGrid, 4 * kGrid));
    labels.meter = &unit;
    Nitro(Vec2(-(gaugeRight + (kGauge - kSmallButton) / 2), base + kBrake.y + 2 * kGap + kGauge));

    // The D/R lever: a rounded column with the two gears.
    float leverY = base + kAccelerator.y + kGap;
    float leverX = kMargin + (kAccelerator.x - kGearLever.x) / 2;
    Ref<Sprite> lever = kit::Panel(panels, "GearLever", kGearLever, kPanel);
    Place(*lever, Anchor::BottomRight, Vec2(-leverX, leverY), kGearLever);
    lever->raycastTarget = false;
    auto gear = [&](const char* name, const char* sprite, Anchor anchor) -> HudMenuListenerNew& {
        engine::Button& b = Make<engine::Button>(lever->GetObject(), name);
        b.sprite = sprite;
        Place(b, anchor, Vec2(0, anchor == Anchor::Top ? -kGrid / 2 : kGrid / 2),
              Vec2(kSmallButton));
        return Listen(b);
    };
    HudMenuListenerNew& d = gear("btnD", "D-ON", Anchor::Top);
    HudMenuListenerNew& r = gear("btnR", "R-up", Anchor::Bottom);
    r.GetObject().Get<engine::Button>()->key = "R";
    for (HudMenuListenerNew* l : {&d, &r}) {
        l->forwardUISprite = d.GetObject().Get<engine::Button>();
        l->reverseUISprite = r.GetObject().Get<engine::Button>();
    }

    float columnX = kMargin + (kAccelerator.x - kSmallButton) / 2;
    float hornY = leverY + kGearLever.y + kGap;
    Button("btnHorn", "volume_up", Anchor::BottomRight, Vec2(-columnX, hornY));
    auto& lights = Button("btnHeadLights", "lightbulb", Anchor::BottomRight,
                          Vec2(-columnX, hornY + kSmallButton + kGap));
    IconOf(lights).sprite = "Headlights-off";
    // Fast-forward at stops, beside the horn; the vehicle shows it.
    auto& speed = Button("btnSpeed", "fast_forward", Anchor::BottomRight,
                         Vec2(-(columnX + kSmallButton + kGap), hornY));
    IconOf(speed).sprite = "forward-press";
    auto& pulse = speed.GetObject().Add<MoveHurdle>();
    pulse.target = &speed.GetObject();
    pulse.type = MoveHurdle::MethodType::scale;
    pulse.loopType = MoveHurdle::LoopType::pingPong;
    pulse.XValue = pulse.YValue = 1.1f;
    pulse.duration = 0.6f;
    labels.FastForwardBtn = &speed.GetObject();

    // The hint that points at the accelerator in the first levels.
    Sprite& arrow = Make<Sprite>(panels, "arrow");
    arrow.sprite = kit::Icon("arrow_forward");
    arrow.color = kit::kYellow;
    arrow.raycastTarget = false;
    Place(arrow, Anchor::BottomRight, Vec2(-(gaugeRight + kGauge + kGap), base + kBrake.y + kGap),
          Vec2(kSmallButton));
    arrow.GetObject().SetActive(false);
    labels.arrow = &arrow.GetObject();
}

void Hud::Prompts() {
    // The bay's signs keep off the middle of the view, where the road ahead and the bay's floating
    // arrow are: top right, left of the lights.
    float first = -(kMargin + kSmallButton + kGap);
    float second = first - 8 * kGrid;
    const float x = -(kMargin + kSmallButton + 2 * kGap);
    auto sign = [&](const char* name, const char* text, float y, Color color) -> Object& {
        return Sign(name, text, Vec2(x, y), color, Anchor::TopRight);
    };
    labels.outOfBoundsSprite = &sign("outOfBounds", "Out of the bay", first, kit::kRed);
    labels.waitingSprite = &sign("waiting", "Hold still...", first, kit::kYellow);
    labels.parkCompleteSprite = &sign("parkComplete", "Parked!", first, kit::kGreen);
    labels.nextSpotSprite = &sign("nextSpot", "Drive to the next bay", first, kit::kWhite);
    labels.NextText = &sign("NextText", "Follow the arrow", second, kit::kMuted);
    // The U-turn hint shows while the way on is behind, so it may stand in the middle.
    const float middle = -(kMargin + kPillHeight + 5 * kGrid);
    Object& uturn = Sign("Uturn", "Make a U-turn", Vec2(0, middle - 16 * kGrid), kit::kYellow);
    uturn.Add<waitSound>();
    labels.Uturn = &uturn;

    Label& parked = Text(panels, "parkingCounterLabel", "", kSignTextSize, kit::kWhite);
    Place(parked, Anchor::Top, Vec2(0, middle - 24 * kGrid), Vec2(kSignWidth, 5 * kGrid));
    parked.GetObject().SetActive(false);
    labels.parkingCounterLabel = &parked;

    // The start count and the try-again panel sit over the road, above the banner strip.
    Label& counter = Text(root, "counterLabel", "3", kCounterTextSize, kit::kYellow);
    Place(counter, Anchor::Center, Vec2(0, kGrid * 4), Vec2(30 * kGrid, 16 * kGrid));
    labels.counterLabel = &counter;
    TryAgainPanel();
}

void Hud::TryAgainPanel() {
    // After a blast or a sinking: a title, the seconds left in a yellow ring, and the button.
    constexpr Vec2 kSize{60 * kGrid, 26 * kGrid};
    constexpr float kRing = 100;  // the countdown sets its ring to this size when it starts
    constexpr float kRingWidth = 6;
    Ref<Sprite> panel = kit::Panel(root, "TryAgainPanel", kSize, kPanel);
    panel->SetPosition(Vec2(0, kit::kBannerStrip / 2 + 4 * kGrid));
    Object& card = panel->GetObject();
    Label& title = Text(card, "Title", "Crashed!", kTopTextSize, kit::kWhite);
    Place(title, Anchor::Top, Vec2(0, -2 * kGrid), Vec2(kSize.x - 4 * kGrid, 6 * kGrid));
    Label& hint =
        Text(card, "Text", "Try again from the last checkpoint", kit::kMinText, kit::kMuted);
    hint.font = kBodyFont;
    hint.weight = FontWeight::Regular;
    Place(hint, Anchor::Top, Vec2(0, -8 * kGrid), Vec2(kSize.x - 4 * kGrid, 3 * kGrid));

    const Vec2 ringAt{-kSize.x / 2 + 3 * kGrid + kRing / 2, -4 * kGrid};
    Sprite& ring = Make<Sprite>(card, "Countdown");
    ring.sprite = "kit/circle";
    ring.color = kit::kYellow;
    ring.SetPosition(ringAt);
    Sprite& inner = Make<Sprite>(card, "CountdownFace");
    inner.sprite = "kit/circle";
    inner.color = kit::kNavy;
    inner.size = Vec2(kRing - 2 * kRingWidth);
    inner.SetPosition(ringAt);
    Label& seconds = Text(card, "CountdownText", "4", kCounterTextSize / 2, kit::kYellow);
    seconds.size = Vec2(kRing);
    seconds.SetPosition(ringAt);
    auto& counter = ring.GetObject().Add<TryAgainCounter>();
    counter.label = &seconds;
    counter.Panel = &card;

    // The button fills the rest of the row, right of the ring.
    const float left = ringAt.x + kRing / 2 + 3 * kGrid, right = kSize.x / 2 - 3 * kGrid;
    kit::ButtonParts again =
        kit::Button(card, "btnTryAgain", "Try again", kit::Primary, Vec2(right - left, 10 * kGrid));
    again.button->SetPosition(Vec2((left + right) / 2, ringAt.y));
    again.button->GetObject().Add<TryAgain>().msg = &card;
    card.SetActive(false);
    labels.TryAgainPabel = &card;
}

void Hud::LevelMessages() {
    // The level's coin counter counts on the coins pill; its awards pop up under the top bar.
    if (Object* coins = panels.FindInChildren("CoinsText")) coins->Add<CoinsHandler>();
    Ref<Sprite> popup = kit::Panel(panels, "TaficSignalMessage", kMessageSize, kPanel);
    Place(*popup, Anchor::Top, Vec2(0, -(kMargin + kPillHeight + kGap)), kMessageSize);
    popup->raycastTarget = false;
    Label& text = Text(popup->GetObject(), "Text", "", kSignTextSize, kit::kGreen);
    text.SetAnchor(Anchor::Stretch);
    popup->GetObject().SetActive(false);
    Make<Messages>(root, "Messages").TaficSignalMessage = &popup->GetObject();
}

void Hud::TutorialPrompt() {
    // A card over the road, above the banner strip: a yellow band with the tip's title, the
    // prompt, and how to go on.
    Ref<Sprite> card = kit::Panel(root, "TutorialPanel", kTutorialSize, kPanel);
    card->SetPosition(Vec2(0, kit::kBannerStrip / 2 + 4 * kGrid));
    Ref<Sprite> band =
        kit::Panel(card->GetObject(), "Band", Vec2(kTutorialSize.x, kTutorialBand), kit::kYellow);
    Place(*band, Anchor::Top, Vec2(0), band->size);
    Label& title =
        Text(band->GetObject(), "Title", engine::Text("TutorialTitle"), kTopTextSize, kit::kNavy);
    title.SetAnchor(Anchor::Stretch);
    Label& prompt = Text(card->GetObject(), "Text", "", kPromptTextSize, kit::kWhite);
    prompt.font = kBodyFont;
    prompt.weight = FontWeight::Regular;
    prompt.wrap = true;
    Place(prompt, Anchor::Center, Vec2(0, -kGrid),
          Vec2(kTutorialSize.x - 6 * kGrid, kTutorialSize.y - kTutorialBand - 10 * kGrid));
    Label& hint =
        Text(card->GetObject(), "Hint", engine::Text("TutorialHint"), kit::kMinText, kit::kMuted);
    hint.font = kBodyFont;
    hint.weight = FontWeight::Regular;
    Place(hint, Anchor::Bottom, Vec2(0, 2 * kGrid), Vec2(kTutorialSize.x, 3 * kGrid));
    card->GetObject().SetActive(false);
    auto& init = root.Add<TutorialInit>();
    init.TutorialPanel = &card->GetObject();
    init.textLabel = &prompt;
}

}  // namespace

Object& BuildDrivingHud(World& world) {
    kit::DefineSprites();
    DefineHudSprites();
    Object& root = world.CreateObject("HUDNew");
    root.AddTag("Hud");
    root.Add<engine::Canvas>();
    auto& labels = root.Add<HudMenuLocalize>();
    Object& panels = world.CreateObject("AllPanels", &root);
    labels.allPanels = &panels;

    float width = UiSystem::Exists() ? kCanvasHeight * UiSystem::Instance().ScreenSize().x /
                                           UiSystem::Instance().ScreenSize().y
                                     : kCanvasHeight * 16 / 9;
    bool bannerFits = width >= kLeftClusterWidth + kBannerWidth + kRightClusterWidth;
    Hud hud{root, labels, panels, bannerFits ? kMargin : kit::kBannerStrip + kGrid};
    hud.TopBar();
    hud.TopRight();
    hud.Views();
    hud.LeftCluster();
    hud.RightCluster();
    hud.Prompts();
    hud.LevelMessages();
    hud.TutorialPrompt();
    for (const char* name : kOptionalControls)
        if (!CurrentLevelUses(name))
            if (Object* control = panels.FindInChildren(name)) control->SetActive(false);
    return root;
}

void RegisterHud() {
    World::RegisterTemplate(kHudTemplate, BuildDrivingHud);
}

}  // namespace content
