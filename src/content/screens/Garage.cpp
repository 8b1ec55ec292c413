// The garage: the vehicle turning on its stand in the middle, its name, specs and lock on the
// left, the Upgrades, Paint and Wheels pages on the right, and the way on at the bottom right.
// The stand is drawn by a camera of its own, on a layer that only it sees, into the middle of
// the screen between the two columns.

#include "content/screens/Garage.h"

#include <array>
#include <cmath>
#include <string>
#include <tuple>

#include "content/models/CarModel.h"
#include "content/models/Vehicles.h"
#include "content/screens/Kit.h"
#include "core/MenuManager.h"
#include "core/UserPrefs.h"
#include "core/VehicleDatabase.h"
#include "driving/effects/WorldEffects.h"
#include "engine/audio/Audio.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"
#include "engine/ui/Localization.h"
#include "engine/ui/SpriteAtlas.h"
#include "hud/LevelThankyouListener.h"
#include "menus/garage/CarStandController.h"
#include "menus/garage/UpgradeListener.h"
#include "menus/garage/UpgradePopups.h"
#include "menus/garage/VehicleSelectionMenuListenerNew.h"
#include "menus/garage/VehicleSelectionMenuLocalize.h"
#include "menus/garage/VehicleUpgradeMenuListener.h"
#include "menus/garage/VehicleUpgradeMenuLocalize.h"

namespace content {

using namespace engine;
using kit::kGrid;

namespace {

// Both the path this garage is registered under and the source of its root object's name, so a
// change here moves the two together.
constexpr const char* kGaragePath = "MenusNew/VehicleSelectionMenu";
constexpr const char* kUpgradeMenuPath = "MenusNew/VehicleUpgradeMenu";

// The screen, on the 8-unit grid.
constexpr float kMargin = 3 * kGrid;
constexpr float kGap = 2 * kGrid;
constexpr float kTopBar = 11 * kGrid;
constexpr float kLeftColumn = 36 * kGrid;
constexpr float kRightColumn = 46 * kGrid;
// On the 8-unit grid this is 24 + 88 + 16 = 128 units below the top edge, which puts both columns
// and the stand's frame just under the top bar.
constexpr float kColumnTop = kMargin + kTopBar + kGap;
constexpr float kColumnBottom = kit::kBannerStrip + kGrid;  // clear of the banner
// What is left of the canvas between the top bar and the banner. The left column takes all of it;
// the right column gives up 12 grid steps for the next button.
constexpr float kColumnHeight = engine::kCanvasHeight - kColumnTop - kColumnBottom;
constexpr float kPadding = 3 * kGrid;
constexpr float kTitleText = 40;
constexpr float kNameText = 36;
constexpr float kBodyText = 24;
constexpr float kSmallText = 20;
constexpr float kCoinPillWidth = 26 * kGrid;
constexpr float kCoinIcon = 5 * kGrid;
constexpr float kSpecRow = 9 * kGrid;
constexpr float kSpecBarHeight = 3 * kGrid;
constexpr float kTabHeight = 9 * kGrid;
constexpr float kItemRow = 10 * kGrid;
constexpr float kSwatch = 9 * kGrid;
constexpr float kWheelItem = 11 * kGrid;
constexpr float kArrow = 9 * kGrid;
constexpr float kBigLock = 14 * kGrid;
constexpr Color kCoinStar{0.75f, 0.55f, 0.05f, 1};
constexpr float kLockBadge = 4 * kGrid;
// The height of the price that hangs below a locked tile. LockCover places the label with it and
// Tile adds it to the row pitch, so the two must go on using the same value or prices run into the
// row below.
constexpr float kPriceLine = 3 * kGrid;
constexpr Color kSwatchRim{1, 1, 1, 0.9f};

// The stand, away from the menu's scenery, on a layer of its own.
constexpr int kStandLayer = 3;
// The camera's target is worked out from this point too, so the stand can be moved by changing it
// alone.
const Vec3 kStandPlace{0, -200, 0};
constexpr float kStandRadius = 2.9f;  // reaches past a turning pickup and most of the pedestal
constexpr float kStandFieldOfView = 28;
constexpr float kStandPitch = 14;
constexpr float kStandYaw = 0;
constexpr float kStandLookHeight = 0.7f;
constexpr float kStandTurnSpeed = 20;  // degrees a second
constexpr float kFirstView = 215;      // the vehicle first shows its nose and its kerb side
constexpr float kPedestalRadius = 3.1f;
// Used for the mesh and for the height at which the vehicles are placed, so the wheels stay on the
// pedestal's top when it changes.
constexpr float kPedestalHeight = 0.18f;
constexpr int kPedestalSides = 40;
const Vec4 kPedestalTop{0.16f, 0.2f, 0.3f, 1};
const Vec4 kPedestalRim{1.0f, 0.76f, 0.10f, 1};

// The vehicles the garage shows: those with unlock flags, and the coach, which a player may
// have driven in from elsewhere.
constexpr int kStandVehicles = kVehicleCount;
// Two rows of four. A colour the catalogue does not have still gets its tile, painted white.
constexpr int kColourItems = 8;
// Also the length of kWheelLooks. It must not exceed VehicleUpgradeMenuLocalize::kWheelItems,
// which sizes the list that WheelsPage indexes.
constexpr int kWheelItems = 5;

using kit::Make;

// Positions are offsets from the anchor with y pointing up: going down from a top anchor, or
// inwards from a right one, takes a negative value.
Widget& Place(Object& parent, std::string name, Anchor anchor, Vec2 size, Vec2 at = Vec2(0)) {
    Widget& w = Make<Widget>(parent, std::move(name));
    w.SetAnchor(anchor);
    w.size = size;
    w.SetPosition(at);
    return w;
}

// Within this namespace the name hides engine::Text, the lookup of a localised string. That is why
// the lookups below are written with their namespace; without it they would resolve to this
// function.
Label& Text(Object& parent, std::string name, std::string text, float size, Color color,
            Anchor anchor, Vec2 box, Vec2 at = Vec2(0), TextAlign align = TextAlign::Left,
            const char* font = kBodyFont, FontWeight weight = FontWeight::Medium) {
    Label& label =
        kit::MakeLabel(parent, std::move(name), std::move(text), size, color, font, weight);
    label.SetAnchor(anchor);
    label.size = box;
    label.SetPosition(at);
    label.align = align;
    return label;
}

Sprite& IconSprite(Object& parent, std::string name, std::string_view glyph, float size,
                   Color color, Anchor anchor = Anchor::Center, Vec2 at = Vec2(0)) {
    Sprite& icon = Make<Sprite>(parent, std::move(name));
    icon.sprite = kit::Icon(glyph);
    icon.color = color;
    // Icons are laid over buttons and tiles. Left as a hit target, an icon would take the click
    // meant for the control behind it.
    icon.raycastTarget = false;
    icon.SetAnchor(anchor);
    icon.size = Vec2(size);
    icon.SetPosition(at);
    return icon;
}

/// A coin: a yellow disc with a darker star.
Sprite& Coin(Object& parent, float size, Anchor anchor, Vec2 at = Vec2(0)) {
    // The star is a child of the disc and sized from it, so the coin scales and moves as one: a
    // 40-unit coin has a star of 24.8.
    Sprite& coin = IconSprite(parent, "Coin", "circle", size, kit::kYellow, anchor, at);
    IconSprite(coin.GetObject(), "Star", "star", size * 0.62f, kCoinStar);
    return coin;
}

/// Sends a button's clicks to a listener on the garage's root.
template <class Listener>
void Wire(const kit::ButtonParts& parts, Listener& listener) {
    // The handler keeps a Ref to the listener, not a plain C++ reference to it. One listener
    // serves many buttons, and the clicked object is all it is handed to tell them apart.
    parts.button->onClick.Add(
        [to = Ref<Listener>(&listener)](Object& clicked) { to->OnClick(clicked); });
}

// --- Sprites --------------------------------------------------------------------------------

constexpr Color kTabRest{0.72f, 0.76f, 0.85f, 1};

void DefineGarageSprites() {
    // The two tab sprites are defined together, so finding the first means both exist, and
    // building the garage again does not define them twice.
    if (SpriteAtlas::Has(VehicleSelectionMenuLocalize::vehicleCustomBtnUp)) return;
    auto face = [](Color color) {
        // The border is as wide as the corner radius, so a tab much wider than 64 units stretches
        // just the flat middle and keeps its round corners.
        return SpriteDefinition{
            .size = {64, 64}, .border = Vec4(kit::kCorner), .paint = [color](Painter& p) {
                p.RoundedRect(0, 0, 64, 64, kit::kCorner);
                p.Fill(color);
            }};
    };
    SpriteAtlas::Define(VehicleSelectionMenuLocalize::vehicleCustomBtnUp, face(kTabRest));
    SpriteAtlas::Define(VehicleSelectionMenuLocalize::vehicleCustomBtnPress, face(kit::kYellow));
}

/// The face of a wheel design, as the garage shows it: tyre, rim and spokes.
struct WheelLook {
    Color rim;
    // For a disc this is the number of holes.
    int spokes;
    // Not read for a disc, which is why the steel wheel has 0 here.
    float spokeWidth;
    bool disc;  // a pressed steel disc with holes instead of spokes
};
// The position is the design number less one: the first entry is the look of tile Wheel1, the last
// of Wheel5.
constexpr std::array<WheelLook, kWheelItems> kWheelLooks{{
    {{0.62f, 0.65f, 0.7f, 1}, 5, 0, true},       // classic steel
    {{0.25f, 0.27f, 0.3f, 1}, 5, 7, false},      // sport
    {{1.0f, 0.76f, 0.10f, 1}, 10, 3.5f, false},  // star
    {{0.55f, 0.5f, 0.38f, 1}, 6, 9, false},      // off-road
    {{0.88f, 0.9f, 0.94f, 1}, 8, 4.5f, false},   // chrome
}};

// Takes a design from 0 to kWheelItems - 1 and returns the name of its sprite, which counts from
// 1: design 0 gives garage/wheel1. The sprite is defined on the first call; later calls find it in
// the atlas and return at once. The index is not checked.
std::string WheelSprite(int design) {
    std::string name = "garage/wheel" + std::to_string(design + 1);
    if (SpriteAtlas::Has(name)) return name;
    const WheelLook look = kWheelLooks[static_cast<size_t>(design)];
    // The look is captured by value, so the paint function does not depend on this call's local
    // variable when it runs.
    SpriteAtlas::Define(name, {.size = {96, 96}, .border = Vec4(0), .paint = [look](Painter& p) {
                                   constexpr float c = 48;
                                   // Painted from back to front: the tyre, then the rim over it,
                                   // then the spokes or holes, and the hub last. The tyre's radius
                                   // of 46 leaves 2 units free at the edge of the 96-unit square.
                                   p.Circle(c, c, 46);
                                   p.Fill({0.11f, 0.11f, 0.12f, 1});
                                   p.Circle(c, c, 31);
                                   p.Fill(look.rim);
                                   const Color dark{0.08f, 0.08f, 0.1f, 1};
                                   for (int i = 0; i < look.spokes; ++i) {
                                       // Spreads the spokes evenly over the full circle, starting
                                       // on the vertical axis because sine drives x and cosine y.
                                       // With 5 spokes they stand 72 degrees apart.
                                       float a = float(i) * 2 * kPi / float(look.spokes);
                                       float sx = std::sin(a), cy = std::cos(a);
                                       if (look.disc) {
                                           // A hole covers radii 14 to 24, clear of the hub at 8
                                           // and of the rim's edge at 31.
                                           p.Circle(c + 19 * sx, c + 19 * cy, 5);
                                           p.Fill(dark);
                                       } else {
                                           // A spoke runs from radius 9, just outside the hub, to
                                           // 29, short of the rim's edge at 31.
                                           p.MoveTo(c + 9 * sx, c + 9 * cy);
                                           p.LineTo(c + 29 * sx, c + 29 * cy);
                                           p.Stroke(dark, look.spokeWidth);
                                       }
                                   }
                                   p.Circle(c, c, 8);
                                   p.Fill(dark);
                               }});
    return name;
}

// --- The stand ------------------------------------------------------------------------------

/// A vehicle to look at: the real model, its drive, sounds and colliders switched off, on the
/// stand's layer, its hubs with materials of their own for the garage to dress.
Object& StandModel(World& world, Object& turntable, int index, VehicleUpgradeMenuLocalize& pages) {
    VehicleDatabase* catalogue = VehicleDatabase::Instance();
    // The model starts in the catalogue's first colour, or in white when there is no catalogue or
    // it has no colours.
    Vec4 paint = catalogue && !catalogue->m_colors.empty() ? catalogue->m_colors.front() : Vec4(1);
    Object& car = BuildVehicle(world, index, paint, 0);
    // With these tags gone, a search for the player by tag does not come back with a model from
    // the stand.
    car.RemoveTag("Player");
    car.RemoveTag("Player2");
    car.SetParent(&turntable, false);
    // Set after the parent, as it is local to the turntable: the model stands centred on the
    // pedestal's top and turns with it.
    car.GetTransform().SetLocalPosition(Vec3(0, kPedestalHeight, 0));
    RestWheels(car);
    // A kinematic body without gravity stays where the turntable carries it, where a free one
    // would fall or be pushed off the stand.
    if (auto* body = car.Get<RigidBody>()) {
        body->isKinematic = true;
        body->useGravity = false;
    }
    // Walks the whole model. Mesh renderers stay on and move to the stand's layer, where the
    // stand's camera can see them; each other behaviour is disabled. A behaviour added to the
    // vehicle later is therefore off here too, with no change to this loop.
    std::vector<Behaviour*> parts;
    car.GetAllInChildren(parts, true);
    for (Behaviour* part : parts) {
        if (auto* renderer = dynamic_cast<MeshRenderer*>(part)) {
            renderer->layer = kStandLayer;
            continue;
        }
        if (auto* source = dynamic_cast<AudioSource*>(part)) source->playOnCreate = false;
        part->SetEnabled(false);
    }
    Object* body = car.Child("Truck Body");
    // This list, the doors and the wheels each get one entry per model, in the order the models
    // are built, so entry i belongs to vehicle i. A vehicle without the part gets a null or empty
    // entry, since skipping it would shift those that follow.
    pages.VehicleBody.emplace_back(body);
    Object* door = nullptr;
    // Looks through the direct children of the body. If several names start with Door, the last
    // one is kept.
    if (body)
        for (Object* child : body->Children())
            if (child->Name().starts_with("Door")) door = child;
    pages.VehicleDoors.emplace_back(door);
    std::vector<Ref<Object>> hubs;
    if (Object* wheels = car.Child("Wheels"))
        for (Object* wheel : wheels->Children())
            if (Object* hub = wheel->Child("Hub")) {
                // The hub gets its own copy of the material. If it were shared, dressing one
                // vehicle's wheels would change each hub that uses the same material.
                if (auto* renderer = hub->Get<MeshRenderer>())
                    renderer->material = std::make_shared<Material>(*renderer->material);
                hubs.emplace_back(hub);
            }
    // Pushed even when no hub was found, to keep the lists in step.
    pages.VehicleWheels.push_back(std::move(hubs));
    return car;
}

// Builds the turntable with its pedestal, puts all the vehicles on it at once, and sets up the
// camera that looks at them. The stand is a child of the garage's root, so it belongs to the
// screen and goes with it.
void BuildStand(World& world, Object& root, Widget& frame, VehicleSelectionMenuLocalize& view,
                VehicleUpgradeMenuLocalize& pages) {
    Object& stand = world.CreateObject("CarStand", &root);
    stand.AddTag("CarStand");
    // A world position, unlike the local ones below, so the stand's place does not depend on where
    // the canvas root is.
    stand.GetTransform().SetPosition(kStandPlace);
    Object& turntable = world.CreateObject("Turntable", &stand);
    turntable.GetTransform().SetLocalEulerAngles({0, kFirstView, 0});
    MeshBuilder b;
    b.color = kPedestalRim;
    // The pedestal is two stacked cylinders: a rim 0.108 high with radius 3.1, and on it a
    // slightly narrower top 0.072 high with radius 2.976. The heights add up to kPedestalHeight,
    // the level the vehicles stand on.
    b.Cone(Vec3(0), kPedestalRadius, kPedestalHeight * 0.6f, kPedestalSides, kPedestalRadius);
    b.color = kPedestalTop;
    b.Cone(Vec3(0, kPedestalHeight * 0.6f, 0), kPedestalRadius * 0.96f, kPedestalHeight * 0.4f,
           kPedestalSides, kPedestalRadius * 0.96f);
    auto& pedestal = world.CreateObject("Pedestal", &turntable).Add<MeshRenderer>();
    pedestal.mesh = b.Build();
    pedestal.material = std::make_shared<Material>();
    pedestal.layer = kStandLayer;

    turntable.Add<RotateCarStand>().speed = kStandTurnSpeed;
    auto& controller = stand.Add<CarStandController>();
    // Emptied first so that position i in the list is vehicle i, matching the part lists that
    // StandModel fills.
    controller.CarsOnStand.clear();
    for (int i = 0; i < kStandVehicles; ++i)
        controller.CarsOnStand.emplace_back(&StandModel(world, turntable, i, pages));
    view.m_carStandController = &controller;

    Object& eye = world.CreateObject("StandCamera", &stand);
    auto& camera = eye.Add<Camera>();
    // A higher depth draws this camera after those with a lower one. Clearing depth alone keeps
    // the picture they made, so the vehicle appears over it without a background of its own and is
    // not hidden by their depth values.
    camera.depth = 1;
    camera.clear = Camera::Clear::DepthOnly;
    // The vehicles' renderers and the pedestal are put on this layer; a renderer added to the
    // stand must be put on it as well, or this camera does not draw it.
    camera.cullingMask = Camera::LayerBit(kStandLayer);
    camera.haze = false;
    camera.drawShadows = false;
    camera.fieldOfView = kStandFieldOfView;
    // Ties the camera to the frame widget from BuildMiddle, so the view has the space between the
    // columns to work from.
    auto& framing = stand.Add<StandView>();
    framing.camera = &camera;
    framing.frame = &frame;
    // A point 0.7 above the foot of the stand, (0, -199.3, 0), so the camera looks at the
    // vehicle's body and not at the pedestal.
    framing.target = kStandPlace + Vec3(0, kStandLookHeight, 0);
    framing.radius = kStandRadius;
    framing.pitch = kStandPitch;
    framing.yaw = kStandYaw;
}

// --- The left column: name, specs, lock -----------------------------------------------------

struct SpecBar {
    const char* key;
    const char* name;
    // This and the next two are pointers to members: they say which fields of the view get the
    // widgets built for this spec, so one loop can build all the rows.
    Ref<Sprite> VehicleSelectionMenuLocalize::*fill;
    Ref<Label> VehicleSelectionMenuLocalize::*number;
    Ref<Object> VehicleSelectionMenuLocalize::*bar;
};
using View = VehicleSelectionMenuLocalize;
const std::array<SpecBar, 3> kSpecBars{{
    {"GarageSpeed", "SpeedBar", &View::carSpeed, &View::carSpeedLbl, &View::carSpeedFillBar},
    {"GarageHandling", "HandlingBar", &View::carHandling, &View::carHandlingLbl,
     &View::carHandlingFillBar},
    {"GarageBraking", "BrakingBar", &View::carBraking, &View::carBrakesLbl,
     &View::carBrakingFillBar},
}};

// The name, number and price start as empty or zero placeholders. The labels are stored in the
// view, through which the real values reach them.
void BuildLeftColumn(Object& root, View& view, VehicleSelectionMenuListenerNew& listener) {
    Sprite& column = *kit::Panel(root, "VehicleInfo", Vec2(kLeftColumn, kColumnHeight));
    column.SetAnchor(Anchor::TopLeft);
    column.SetPosition(Vec2(kMargin, -kColumnTop));
    Object& c = column.GetObject();
    const float inner = kLeftColumn - 2 * kPadding;

    // Narrower than the column by one touch target, which leaves room for the info button in the
    // corner.
    view.vehicleNameLbl =
        &Text(c, "VehicleName", "", kNameText, kit::kYellow, Anchor::TopLeft,
              Vec2(inner - kit::kTouchTarget, 6 * kGrid), Vec2(kPadding, -kPadding),
              TextAlign::Left, kTitleFont, FontWeight::Bold);
    kit::ButtonParts info = kit::IconButton(c, "CarInfoBtn", "info", kit::kTouchTarget);
    Widget::Of(*info.root)->SetAnchor(Anchor::TopRight);
    Widget::Of(*info.root)->SetPosition(Vec2(-kGap, -kGrid));
    Wire(info, listener);

    // The first row starts 24 + 56 = 80 units down, below the name. Each row then takes 72 + 8 =
    // 80, so the three begin at -80, -160 and -240.
    float y = -(kPadding + 7 * kGrid);
    for (const SpecBar& spec : kSpecBars) {
        Widget& row = Place(c, std::string(spec.name) + "Row", Anchor::TopLeft,
                            Vec2(inner, kSpecRow), Vec2(kPadding, y));
        Text(row.GetObject(), "Name", engine::Text(spec.key), kBodyText, kit::kMuted,
             Anchor::TopLeft, Vec2(inner * 0.7f, 4 * kGrid));
        // Writes to the field of the view that the table entry names, for instance carSpeedLbl for
        // the first row.
        view.*spec.number = &Text(row.GetObject(), "Value", "0", kBodyText, kit::kWhite,
                                  Anchor::TopRight, Vec2(inner * 0.3f, 4 * kGrid), Vec2(0),
                                  TextAlign::Right, kBodyFont, FontWeight::Bold);
        kit::BarParts bar = kit::Bar(row.GetObject(), spec.name, Vec2(inner, kSpecBarHeight));
        Widget::Of(*bar.root)->SetAnchor(Anchor::BottomLeft);
        Widget::Of(*bar.root)->SetPosition(Vec2(0, kGrid));
        view.*spec.fill = bar.fill;
        view.*spec.bar = bar.root;
        y -= kSpecRow + kGrid;
    }

    // The lock panel: the price and the offer while locked, a mark of ownership after.
    const Vec2 lockSize{inner, 15 * kGrid};
    // This view and the owned one below fill the same box, 240 by 120 units, so they are
    // alternatives. Neither is hidden here; the view holds both and can switch between them.
    Widget& locked = Place(c, "lockedView", Anchor::BottomLeft, lockSize, Vec2(kPadding, kPadding));
    IconSprite(locked.GetObject(), "Lock", "lock", 5 * kGrid, kit::kRed, Anchor::TopLeft);
    view.Price = &Text(locked.GetObject(), "Price", "0", kNameText, kit::kWhite, Anchor::TopLeft,
                       Vec2(inner - 12 * kGrid, 5 * kGrid), Vec2(6 * kGrid, 0), TextAlign::Left,
                       kTitleFont, FontWeight::Bold);
    Coin(locked.GetObject(), kCoinIcon, Anchor::TopRight);
    kit::ButtonParts buy = kit::Button(locked.GetObject(), "car_buy", engine::Text("BuyVehicle"),
                                       kit::Primary, Vec2(inner, 9 * kGrid));
    Widget::Of(*buy.root)->SetAnchor(Anchor::Bottom);
    Wire(buy, listener);
    view.lockedView = &locked.GetObject();

    Widget& owned =
        Place(c, "UnlockedView", Anchor::BottomLeft, lockSize, Vec2(kPadding, kPadding));
    IconSprite(owned.GetObject(), "Owned", "check_circle", 6 * kGrid, kit::kGreen, Anchor::Left);
    Text(owned.GetObject(), "Label", engine::Text("VehicleOwned"), kBodyText, kit::kWhite,
         Anchor::Left, Vec2(inner - 8 * kGrid, 10 * kGrid), Vec2(8 * kGrid, 0))
        .wrap = true;
    view.UnlockedView = &owned.GetObject();
}

// --- The right column: tabs and pages -------------------------------------------------------

/// A tab button whose face the view switches between the rest and pressed sprites.
Ref<Object> Tab(Object& parent, std::string name, const std::string& text, float width, float x,
                VehicleSelectionMenuListenerNew& listener) {
    // Needs DefineGarageSprites to have run, as the face takes its sprite by name from the atlas.
    kit::ButtonParts tab =
        kit::Button(parent, std::move(name), text, kit::Secondary, Vec2(width, kTabHeight));
    Widget::Of(*tab.root)->SetAnchor(Anchor::TopLeft);
    Widget::Of(*tab.root)->SetPosition(Vec2(x, 0));
    // The button behind the face gets the resting colour at 60 percent, so it shows as a darker
    // edge under the face.
    tab.button->color = Color(Vec3(kTabRest) * 0.6f, 1);
    if (Object* face = tab.root->Child("Face")) {
        auto* sprite = face->Get<Sprite>();
        sprite->sprite = VehicleSelectionMenuLocalize::vehicleCustomBtnUp;
        // White leaves the sprite's own colour untinted, so changing the sprite is enough to
        // change the tab's look.
        sprite->color = kit::kWhite;
    }
    Wire(tab, listener);
    return tab.root;
}

// Each page gets the same place, 72 + 16 = 88 units below the top of the area, so the pages lie
// over one another and one at a time is meant to show.
Object& Page(Object& parent, const char* name, Vec2 size) {
    return Place(parent, name, Anchor::TopLeft, size, Vec2(0, -(kTabHeight + kGap))).GetObject();
}

/// The mark on an item that is not owned yet: a lock badge in its corner and its price under
/// it, in "Label".
Object& LockCover(Object& item, float size) {
    // Stretched with no size of its own, the cover is exactly as large as the item. The badge and
    // price are its children, so switching the cover off removes both.
    Widget& cover = Place(item, "Lock", Anchor::Stretch, Vec2(0));
    Sprite& badge = IconSprite(cover.GetObject(), "Badge", "circle", kLockBadge, kit::kNavy,
                               Anchor::TopRight, Vec2(kGrid / 2));
    IconSprite(badge.GetObject(), "Icon", "lock", kLockBadge * 0.6f, kit::kYellow);
    // Hangs one price line below the item and is 8 units wider than it on either side, which gives
    // a long price some room.
    Text(cover.GetObject(), "Label", "0", kSmallText, kit::kYellow, Anchor::Bottom,
         Vec2(size + kGap, kPriceLine), Vec2(0, -kPriceLine), TextAlign::Center, kBodyFont,
         FontWeight::Bold);
    return cover.GetObject();
}

/// A tile of the paint or wheels page, placed in a grid of `perRow` across `width`.
engine::Button& Tile(Object& page, std::string name, std::string sprite, Color color, float size,
                     int index, int perRow, float width, VehicleUpgradeMenuListener& listener) {
    // A tile is a bare button and not a kit::ButtonParts, so it connects its own click below
    // instead of going through Wire.
    auto& tile = Make<engine::Button>(page, std::move(name));
    tile.sprite = std::move(sprite);
    tile.color = color;
    tile.SetAnchor(Anchor::TopLeft);
    tile.size = Vec2(size);
    // Spaces the columns so the first tile touches the left edge and the last the right. Paint
    // tiles of 72 in a width of 320, four to a row, step by (320 - 72) / 3 = 82.67. It divides by
    // perRow - 1, so perRow must be at least 2.
    const float step = (width - size) / float(perRow - 1);
    const int row = index / perRow, column = index % perRow;
    // A row takes the tile, its price line and a gap: 72 + 24 + 16 = 112 for paint. Tile 5 of four
    // per row is in row 1, column 1, at (82.67, -112).
    tile.SetPosition(Vec2(float(column) * step, -float(row) * (size + kPriceLine + kGap)));
    tile.onClick.Add(
        [to = Ref<VehicleUpgradeMenuListener>(&listener)](Object& o) { to->OnClick(o); });
    return tile;
}

void UpgradesPage(Object& page, float width, VehicleUpgradeMenuLocalize& pages,
                  VehicleUpgradeMenuListener& listener) {
    struct Row {
        const char* button;
        const char* key;
        const char* icon;
    };
    // The order matters: row i fills entry i of both overlay lists, so 0 is speed, 1 is steering
    // and 2 is braking.
    constexpr std::array<Row, VehicleUpgradeMenuLocalize::kUpgradeKinds> rows{{
        {"SpeedBtn", "UpgradeEngineItem", "speed"},
        {"SteeringBtn", "UpgradeHandlingItem", "sync_alt"},
        {"BrakingBtn", "UpgradeBrakesItem", "do_not_disturb_on"},
    }};
    for (size_t i = 0; i < rows.size(); ++i) {
        kit::ButtonParts item =
            kit::Button(page, rows[i].button, "", kit::Secondary, Vec2(width, kItemRow));
        Widget::Of(*item.root)->SetAnchor(Anchor::TopLeft);
        Widget::Of(*item.root)->SetPosition(Vec2(0, -float(i) * (kItemRow + kGap)));
        Wire(item, listener);
        Object& face = *item.root->Child("Face");
        // The kit's own label is empty and switched off; the icon, name and price below take its
        // place on the face.
        item.label->GetObject().SetActive(false);
        IconSprite(face, "Icon", rows[i].icon, 5 * kGrid, kit::kNavy, Anchor::Left, Vec2(kGap, 0));
        Text(face, "Name", engine::Text(rows[i].key), kBodyText, kit::kNavy, Anchor::Left,
             Vec2(width * 0.45f, 5 * kGrid), Vec2(8 * kGrid, 0), TextAlign::Left, kTitleFont,
             FontWeight::Bold);
        // What the next level costs, or the mark of the top level.
        Widget& stats = Place(face, "Stats", Anchor::Right, Vec2(width * 0.4f, kItemRow - kGrid),
                              Vec2(-kGap, 0));
        Text(stats.GetObject(), "LevelNo", "LV . 1", kSmallText, kit::kNavy, Anchor::Top,
             Vec2(width * 0.4f, 3 * kGrid), Vec2(0), TextAlign::Right);
        // Leaves room for the coin: in the 128-unit box the text is 100 wide and moved 14 to the
        // left, so it ends 28 units short of the right edge, and the coin takes 24 of those.
        Text(stats.GetObject(), "CoinTxt", "0", kBodyText, kit::kNavy, Anchor::Bottom,
             Vec2(width * 0.4f - kCoinIcon * 0.7f, 4 * kGrid), Vec2(-kCoinIcon * 0.35f, 0),
             TextAlign::Right, kBodyFont, FontWeight::Bold);
        Coin(stats.GetObject(), kCoinIcon * 0.6f, Anchor::BottomRight);
        // The price block and the Max label share the right end of the row. Both are handed over
        // by row, so that one or the other can be shown for that upgrade's level.
        pages.UpgradeStatsOverlaysArr[i] = &stats.GetObject();
        Label& top = Text(face, "Max", engine::Text("UpgradeMax"), kBodyText, kit::kGreen,
                          Anchor::Right, Vec2(width * 0.3f, 5 * kGrid), Vec2(-kGap, 0),
                          TextAlign::Right, kTitleFont, FontWeight::Bold);
        // Replaces the green passed to Text just above with a darker one.
        top.color = Color(0.1f, 0.5f, 0.28f, 1);
        pages.UpgradeMaxOverlaysArr[i] = &top.GetObject();
    }
}

// Colour 1 and wheel 1 come with every vehicle; their tiles carry no lock.
void PaintPage(Object& page, float width, VehicleUpgradeMenuLocalize& pages,
               VehicleUpgradeMenuListener& listener) {
    VehicleDatabase* catalogue = VehicleDatabase::Instance();
    for (int i = 0; i < kColourItems; ++i) {
        // Falls back to white when the catalogue is absent or has fewer colours than there are
        // tiles, so the lookup never runs past its end.
        Vec4 colour = catalogue && i < int(catalogue->m_colors.size())
                          ? catalogue->m_colors[size_t(i)]
                          : Vec4(1);
        engine::Button& swatch = Tile(page, "Color" + std::to_string(i + 1), kit::Icon("circle"),
                                      kSwatchRim, kSwatch, i, 4, width, listener);
        // Smaller than the tile, so about 6 units of the white disc behind remain as a rim around
        // the colour.
        IconSprite(swatch.GetObject(), "Paint", "circle", kSwatch * 0.84f, Color(colour));
        Object& cover = LockCover(swatch.GetObject(), kSwatch);
        cover.SetActive(i > 0);
        // The first tile's cover is hidden but still added, so a cover's position in the list
        // equals its colour's index.
        pages.PaintOverlaysArr.emplace_back(&cover);
    }
}

void WheelsPage(Object& page, float width, VehicleUpgradeMenuLocalize& pages,
                VehicleUpgradeMenuListener& listener) {
    // Sized by the view's own constant, not the five tiles built here. Entries past the last tile
    // stay null, so code that walks the list has to allow for that.
    pages.WheelsOverlaysArr.assign(VehicleUpgradeMenuLocalize::kWheelItems, Ref<Object>());
    for (int i = 0; i < kWheelItems; ++i) {
        engine::Button& tile = Tile(page, "Wheel" + std::to_string(i + 1), "kit/rounded", kTabRest,
                                    kWheelItem, i, 3, width, listener);
        Sprite& look = Make<Sprite>(tile.GetObject(), "Design");
        look.sprite = WheelSprite(i);
        look.raycastTarget = false;
        look.size = Vec2(kWheelItem * 0.8f);
        Object& cover = LockCover(tile.GetObject(), kWheelItem);
        cover.SetActive(i > 0);
        pages.WheelsOverlaysArr[size_t(i)] = &cover;
    }
}

void BuildRightColumn(Object& root, View& view, VehicleUpgradeMenuLocalize& pages,
                      VehicleSelectionMenuListenerNew& selection,
                      VehicleUpgradeMenuListener& items) {
    // The 12 grid steps taken off are 96 units: the next button's 80 below the column and a
    // 16-unit gap above it.
    Sprite& column = *kit::Panel(root, "Customise", Vec2(kRightColumn, kColumnHeight - 12 * kGrid));
    column.SetAnchor(Anchor::TopRight);
    column.SetPosition(Vec2(-kMargin, -kColumnTop));
    const float inner = kRightColumn - 2 * kPadding;
    // On a stretched widget a negative size is an inset: 48 less in each direction leaves a
    // padding of 24 on every side.
    Widget& area = Place(column.GetObject(), "Area", Anchor::Stretch, Vec2(-2 * kPadding));
    view.customisePages = &area;
    Object& a = area.GetObject();
    // Three tabs and two 8-unit gaps fill the width: (320 - 16) / 3 = 101.33 each, starting at 0,
    // 109.33 and 218.67.
    const float tab = (inner - 2 * kGrid) / 3;
    view.UpgradesBtn = Tab(a, "UpgradeBtn", engine::Text("TabUpgrades"), tab, 0, selection);
    view.PaintBtn = Tab(a, "PaintBtn", engine::Text("TabPaint"), tab, tab + kGrid, selection);
    view.WheelsBtn =
        Tab(a, "WheelsBtn", engine::Text("TabWheels"), tab, 2 * (tab + kGrid), selection);
    const Vec2 pageSize{inner, kColumnHeight - 12 * kGrid - 2 * kPadding - kTabHeight - kGap};
    Object& upgrades = Page(a, "UpgradesPanel", pageSize);
    UpgradesPage(upgrades, inner, pages, items);
    Object& paint = Page(a, "PaintPanel", pageSize);
    PaintPage(paint, inner, pages, items);
    Object& wheels = Page(a, "WheelsPanel", pageSize);
    WheelsPage(wheels, inner, pages, items);
    // All three pages are still active at this point; the view receives them along with the tabs,
    // so it can show the chosen one.
    view.UpgradesPanel = &upgrades;
    view.PaintPanel = &paint;
    view.WheelsPanel = &wheels;

    kit::ButtonParts next = kit::Button(root, "nextBtnFromSelection", engine::Text("NEXT"),
                                        kit::Primary, Vec2(kRightColumn, 10 * kGrid));
    Widget::Of(*next.root)->SetAnchor(Anchor::BottomRight);
    Widget::Of(*next.root)->SetPosition(Vec2(-kMargin, kColumnBottom));
    // Kept by the view so that the wording on the button can change after it is built.
    view.nextBtnlbl = next.label;
    Wire(next, selection);
}

// --- The top bar ----------------------------------------------------------------------------

void BuildTopBar(Object& root, View& view, VehicleSelectionMenuListenerNew& listener) {
    // Buttons here report to the selection listener, as do the tabs, the arrows and the next
    // button; the upgrade, paint and wheel items report to the other one.
    kit::ButtonParts back = kit::IconButton(root, "backBtn", "arrow_back", kTopBar);
    Widget::Of(*back.root)->SetAnchor(Anchor::TopLeft);
    Widget::Of(*back.root)->SetPosition(Vec2(kMargin, -kMargin));
    Wire(back, listener);
    view.selectlevellbl = &Text(root, "Title", "", kTitleText, kit::kWhite, Anchor::TopLeft,
                                Vec2(60 * kGrid, kTopBar), Vec2(kMargin + kTopBar + kGap, -kMargin),
                                TextAlign::Left, kTitleFont, FontWeight::Bold);

    kit::ButtonParts settings = kit::IconButton(root, "settingsBtn", "settings", kTopBar);
    Widget::Of(*settings.root)->SetAnchor(Anchor::TopRight);
    Widget::Of(*settings.root)->SetPosition(Vec2(-kMargin, -kMargin));
    Wire(settings, listener);

    // The balance in a pill, with the way to the shop at its end.
    Sprite& pill = *kit::Panel(root, "Coins", Vec2(kCoinPillWidth, 8 * kGrid));
    pill.sprite = "kit/pill";
    pill.SetAnchor(Anchor::TopRight);
    // Starts to the left of the settings button. The extra 12 units down centre the 64-unit pill
    // on the 88-unit bar: (88 - 64) / 2.
    pill.SetPosition(Vec2(-(kMargin + kTopBar + kGap), -(kMargin + 1.5f * kGrid)));
    Coin(pill.GetObject(), kCoinIcon, Anchor::Left, Vec2(kGrid, 0));
    // Starts at 56, after the coin that ends at 48, and is 88 wide, which leaves the right end of
    // the pill to the add button.
    view.coinslbl = &Text(pill.GetObject(), "CoinsLabel", "0", 30, kit::kWhite, Anchor::Left,
                          Vec2(kCoinPillWidth - 15 * kGrid, 6 * kGrid), Vec2(7 * kGrid, 0),
                          TextAlign::Left, kBodyFont, FontWeight::Bold);
    kit::ButtonParts more = kit::IconButton(pill.GetObject(), "getCoins", "add", kit::kTouchTarget);
    more.button->color = kit::kGreen;
    Widget::Of(*more.root)->SetAnchor(Anchor::Right);
    // Pushes the button 4 units past the end of the pill.
    Widget::Of(*more.root)->SetPosition(Vec2(kGrid / 2, 0));
    Wire(more, listener);
}

// --- The middle: the stand's place, the arrows and the big lock ------------------------------

Widget& BuildMiddle(Object& root, View& view, VehicleSelectionMenuListenerNew& listener) {
    // Between the columns, from under the top bar to over the banner.
    Widget& middle = Make<Widget>(root, "StandFrame");
    // Anchored to the whole canvas, so the frame grows and shrinks with the screen while the
    // columns keep their width.
    middle.anchorMin = Vec2(0, 0);
    middle.anchorMax = Vec2(1, 1);
    middle.pivot = Vec2(0, 0);
    const float left = kMargin + kLeftColumn + kGap, right = kMargin + kRightColumn + kGap;
    // The negative size is what the frame gives up: 328 units on the left and 408 on the right for
    // the columns, and in height the top bar, the bottom strip and the arrows with their gap. The
    // position then moves its lower left corner past the left column and above the arrows.
    middle.size = Vec2(-(left + right), -(kColumnTop + kColumnBottom + kArrow + kGap));
    middle.SetPosition(Vec2(left, kColumnBottom + kArrow + kGap));

    Widget& arrows = Make<Widget>(root, "Arrows");
    arrows.anchorMin = Vec2(0, 0);
    // Stretched in width but not in height: both anchors are at the bottom, so kArrow is the real
    // height while the width is again an inset.
    arrows.anchorMax = Vec2(1, 0);
    arrows.pivot = Vec2(0, 0);
    arrows.size = Vec2(-(left + right), kArrow);
    arrows.SetPosition(Vec2(left, kColumnBottom));
    for (auto [name, glyph, anchor] : {std::tuple{"LeftBtn", "chevron_left", Anchor::Left},
                                       std::tuple{"RightBtn", "chevron_right", Anchor::Right}}) {
        kit::ButtonParts arrow = kit::IconButton(arrows.GetObject(), name, glyph, kArrow);
        Widget::Of(*arrow.root)->SetAnchor(anchor);
        Wire(arrow, listener);
    }

    // Over the stand: whether the next vehicle is within reach, and the lock of this one.
    Sprite& hint = *kit::Panel(middle.GetObject(), "EnoughCoins", Vec2(0, 7 * kGrid), kit::kGreen);
    hint.sprite = "kit/pill";
    hint.SetAnchor(Anchor::StretchTop);
    // The hint lies over the stand, so it lets clicks through to what is behind it.
    hint.raycastTarget = false;
    Label& hintText = Text(hint.GetObject(), "Label", engine::Text("EnoughCoinsHint"), kSmallText,
                           kit::kNavy, Anchor::Stretch, Vec2(-2 * kGap, 0), Vec2(0),
                           TextAlign::Center, kBodyFont, FontWeight::Bold);
    hintText.wrap = true;
    view.enoughCoinsMsg = &hint.GetObject();

    kit::ButtonParts lock = kit::IconButton(middle.GetObject(), "BigLockBtn", "lock", kBigLock);
    // Partly see-through, so the locked vehicle can still be made out behind the button.
    lock.button->color = Color(Vec3(kit::kNavy), 0.7f);
    view.bigLock = lock.root;
    Wire(lock, listener);
    return middle;
}

// Serves both garage paths. It builds the whole screen in one go: sprites, the root with its views
// and listeners, the widgets, and then the stand.
Object& BuildGarage(World& world) {
    DefineGarageSprites();
    // The name comes from kGaragePath whichever of the two paths was asked for, so code that looks
    // the garage up by name finds it either way.
    const std::string name = MenuManager::TemplateName(kGaragePath);
    Object& root = world.CreateObject(name);
    root.Add<Canvas>();
    root.AddTag(VehicleSelectionMenuLocalize::kTag);
    // The views and listeners are added before any widget, because the builders below store
    // widgets in the views and connect buttons to the listeners as they go.
    auto& view = root.Add<VehicleSelectionMenuLocalize>();
    auto& pages = root.Add<VehicleUpgradeMenuLocalize>();
    auto& selection = root.Add<VehicleSelectionMenuListenerNew>();
    auto& items = root.Add<VehicleUpgradeMenuListener>();

    BuildTopBar(root, view, selection);
    BuildLeftColumn(root, view, selection);
    BuildRightColumn(root, view, pages, selection, items);
    Widget& middle = BuildMiddle(root, view, selection);
    // Comes last because the stand's camera needs the frame that BuildMiddle returns.
    BuildStand(world, root, middle, view, pages);
    return root;
}

// --- Popups ---------------------------------------------------------------------------------

/// A popup that a template makes and its own button destroys: a canvas of its own, tagged, over
/// the screens.
constexpr int kOverTheScreens = 6;
// Makes the holder object with its canvas and puts an empty dialog on it; the caller adds the
// content and returns the holder. The dialog's name gets a suffix, so a search by name can tell it
// from its holder.
kit::DialogParts TemplatePopup(World& world, const std::string& tag, const std::string& title) {
    Object& holder = world.CreateObject(tag);
    holder.AddTag(tag);
    auto& canvas = holder.Add<Canvas>();
    canvas.sortOrder = kOverTheScreens;
    return kit::Dialog(canvas, tag + "Dialog", title);
}

Object& BuildThankyou(World& world) {
    kit::DialogParts dialog = TemplatePopup(world, "LevelThankyou", engine::Text("ThankyouTitle"));
    dialog.Text("Message", engine::Text("ThankyouBody"));
    dialog.Button<LevelThankyouListener>("btnOk", kit::Primary, engine::Text("GarageOk"));
    dialog.Fit();
    // Returns the holder and not the dialog, so the template's object includes the canvas and
    // destroying it leaves nothing behind.
    return *dialog.root->Parent();
}

Object& BuildCarInfo(World& world) {
    // Read when the popup is built, so the title is that of the vehicle selected at that moment.
    // If there is no name for the index, the general title is used.
    const char* name = VehicleSelectionMenuLocalize::VehicleName(
        VehicleSelectionMenuListenerNew::selectedVehicleIndex);
    kit::DialogParts dialog =
        TemplatePopup(world, "CarInfoPopup", name ? name : engine::Text("CarInfoTitle"));
    dialog.Text("Message", engine::Text("CarInfoBody"));
    dialog.Button<UpgradeListener>("YesBtnOnCarInfo", kit::Primary, engine::Text("GarageOk"));
    dialog.Fit();
    return *dialog.root->Parent();
}

// One dialog for different questions: its text is replaced through the listener's msgLabel. The
// sample text is there when Fit runs, so the dialog is sized for a long question and not for the
// one shown first.
Ref<Object> BuildConfirmation(Canvas& canvas) {
    kit::DialogParts dialog =
        kit::Dialog(canvas, "VehicleUpgradeConfirmation", engine::Text("ConfirmTitle"));
    // Room for the longest question, the vehicle's on two lines.
    Ref<Label> question = dialog.Text("Message", "Unlock\nTaxi in 00000 coins?");
    dialog.Button<UpgradeListener>("Nobtn", kit::Secondary, engine::Text("GarageNo"));
    dialog.Button<UpgradeListener>("YesBtn", kit::Primary, engine::Text("GarageYes"));
    // Must follow the Button calls, which put the listener on the dialog's root; before them there
    // would be nothing to get.
    dialog.root->Get<UpgradeListener>()->msgLabel = question;
    question->color = kit::kWhite;
    dialog.Fit();
    dialog.root->SetActive(false);
    return dialog.root;
}

// Shares its listener class with the confirmation and the vehicle info popup, so its buttons have
// names of their own by which a click can be told apart.
Ref<Object> BuildBuyCoins(Canvas& canvas) {
    kit::DialogParts dialog = kit::Dialog(canvas, "LevelBuyCoin", engine::Text("BuyCoinsTitle"));
    dialog.Text("Message", engine::Text("BuyCoinsBody"));
    dialog.Button<UpgradeListener>("NoBtnOnBuyCoin", kit::Secondary, engine::Text("GarageNotNow"));
    dialog.Button<UpgradeListener>("YesBtnOnBuyCoin", kit::Primary, engine::Text("GarageToShop"));
    dialog.Fit();
    dialog.root->SetActive(false);
    return dialog.root;
}

/// One of the four single-upgrade popups; Title points the view's own title field.
template <class Listener, class Localize>
Ref<Object> BuildUpgradePopup(Canvas& canvas, const char* name, const char* suffix,
                              Ref<Label> Localize::*titleField) {
    // Builds a text key from a stem and the popup's suffix: LblDescription with UpgradeEngine
    // gives LblDescriptionUpgradeEngine. A new popup of this kind needs a text for each stem used
    // below.
    auto key = [suffix](const char* stem) { return engine::Text(std::string(stem) + suffix); };
    kit::DialogParts dialog = kit::Dialog(canvas, name, "");
    auto& view = dialog.Add<Localize>();
    // The title is built empty, and each view class keeps it in a field of a different name, so
    // the caller passes a pointer to that field.
    view.*titleField = dialog.title;
    view.lblDescription = dialog.Text("Description", key("LblDescription"));
    view.lblRequiredCoins = dialog.Row("Required", key("LblCoinsRequiredText"), "0");
    // Row returns the label with the value. The caption is its sibling, so it is reached through
    // the shared parent by the name Name.
    view.lblCoinsRequiredText =
        view.lblRequiredCoins->GetObject().Parent()->Child("Name")->template Get<Label>();
    view.lblMoreCoinsRequired = dialog.Text("MoreCoins", key("LblEnoughCoinsText"));
    dialog.template Button<Listener>("btnClose", kit::Secondary, engine::Text("GarageClose"));
    view.lblBtnUnlockText =
        dialog.template Button<Listener>("btnUnlock", kit::Primary, key("LblBtnUnlockText")).label;
    dialog.Fit();
    dialog.root->SetActive(false);
    return dialog.root;
}

}  // namespace

// Ties each path to the function that builds it, so it has to run before the garage or one of
// these two popups is asked for by path. The popups from BuildGaragePopups are not templates; they
// are built ahead on a canvas the caller supplies.
void RegisterGarage() {
    World::RegisterTemplate(kGaragePath, BuildGarage);
    // After a crash the game may come back to the garage, which opens on its upgrades.
    World::RegisterTemplate(kUpgradeMenuPath, BuildGarage);
    World::RegisterTemplate("SubMenus/LevelThankyou", BuildThankyou);
    World::RegisterTemplate("SubMenusNew/CarInfoPopup", BuildCarInfo);
}

// Returns the popups hidden. A braced list is evaluated from left to right, so they are also
// created on the canvas in the order written here.
std::vector<Ref<Object>> BuildGaragePopups(Canvas& canvas) {
    return {
        BuildConfirmation(canvas),
        BuildBuyCoins(canvas),
        BuildUpgradePopup<UpgradeBreaksListenerNew, UpgradeBreaksLocalize>(
            canvas, "UpgradeBreaksNew", "UpgradeBreaks", &UpgradeBreaksLocalize::lblBreaksTitle),
        BuildUpgradePopup<UpgradeEngineListenerNew, UpgradeEngineLocalize>(
            canvas, "UpgradeEngineNew", "UpgradeEngine", &UpgradeEngineLocalize::lblEngineTitle),
        BuildUpgradePopup<UpgradeSteeringListenerNew, UpgradeSteeringLocalize>(
            canvas, "UpgradeSteeringNew", "UpgradeSteering",
            &UpgradeSteeringLocalize::lblSteeringTitle),
        BuildUpgradePopup<UpgradeTyresListenerNew, UpgradeTyresLocalize>(
            canvas, "UpgradeTyresNew", "UpgradeTyres", &UpgradeTyresLocalize::lblTyresTitle),
    };
}

}  // namespace content
