/*
 * Builds the older vehicle screens and popups in code and registers them as World templates, so an
 * object tree is made when its path is instantiated. A builder lays out the widgets, attaches the
 * component that drives them, and hands it pointers to the labels, sprites and buttons it works
 * on. Clicks reach those components through handlers that hold a Ref and test it first, or through
 * listeners placed on the buttons. OpenUnopenedScreen turns a short name into a path and lets a
 * full menu take over the tag of the one it replaces. RegisterOlderScreens has to run before these
 * paths can be instantiated.
 */
#include "content/screens/OlderScreens.h"

#include <string>

#include "content/screens/EpisodeMenu.h"
#include "content/screens/OlderKit.h"
#include "content/screens/SettingsScreens.h"
#include "core/GameConstants.h"
#include "core/GameManager.h"
#include "core/MenuManager.h"
#include "core/UserPrefs.h"
#include "core/VehicleDatabase.h"
#include "engine/ui/Localization.h"
#include "engine/ui/SpriteAtlas.h"
#include "menus/CoinText.h"
#include "menus/older/MainMenuListener.h"
#include "menus/older/OldPauseMenu.h"
#include "menus/older/OlderVehiclePopups.h"
#include "menus/older/SubMenusListener.h"
#include "menus/older/VehicleCarousel.h"

namespace content {

using namespace engine;
using namespace older_kit;

namespace {

// The path registers and instantiates the popup, while the tag below finds an open one. The two
// strings are not interchangeable.
constexpr const char* kUnlockPopup = "SubMenus/UnlockVehicleMenu";
constexpr const char* kUnlockPopupTag = "UnlockVehicleMenu";

/// The vehicle's picture: its shape from the icon font over a card of the game's colours.
void DefinePropertiesSprites() {
    // Sprites are registered by name for the whole program, so the Has check keeps a second
    // opening of the popup from defining them again.
    for (auto [name, vehicle] : {std::pair{UnlockVehicleMenuLocalize::kProperties2, 2},
                                 std::pair{UnlockVehicleMenuLocalize::kProperties3, 3}})
        if (!SpriteAtlas::Has(name))
            SpriteAtlas::Define(
                name,
                {.size = {256, 128}, .border = Vec4(0), .paint = [number = vehicle](Painter& p) {
                     // Vehicles count from 1 and glyphs from 0, so vehicle 2 takes glyph 1.
                     p.Icon(std::string(kVehicleGlyphs[size_t(number - 1)]), 64, 64, 104,
                            kit::kYellow);
                     // Three performance bars beside it, longer for the dearer vehicle.
                     for (int bar = 0; bar < 3; ++bar) {
                         // The rows start at y 30, 60 and 90. For vehicle 2 the length is 60 + 40
                         // = 100, and each row loses 12 more, which gives bars of 100, 88 and 76.
                         const float y = 30 + float(bar) * 30, length = 60 + 20 * float(number);
                         // The muted track is painted before the green bar over the same corner,
                         // so the bar covers its left part.
                         p.RoundedRect(136, y, 104, 14, 7);
                         p.Fill(Color(Vec3(kit::kMuted), 0.35f));
                         p.RoundedRect(136, y, length - float(bar) * 12, 14, 7);
                         p.Fill(kit::kGreen);
                     }
                 }});
}

/// The pause menu's pictures of the vehicles by their numbers: each older vehicle's shape on a
/// tile of its world's colour.
void DefineTeaserSprites() {
    // The second value indexes kVehicleGlyphs from 0. Pictures "03" and "05" share shape 2, so
    // four names need just three glyphs.
    constexpr std::array<std::pair<const char*, int>, 4> kTeasers{
        {{"01", 0}, {"02", 1}, {"03", 2}, {"05", 2}}};
    for (auto [name, shape] : kTeasers)
        if (!SpriteAtlas::Has(name))
            SpriteAtlas::Define(
                name, {.size = Vec2(96), .border = Vec4(0), .paint = [glyph = shape](Painter& p) {
                           p.RoundedRect(0, 0, 96, 96, kit::kCorner);
                           p.Fill(content::palette::kNavyDeep);
                           p.Icon(kVehicleGlyphs[size_t(glyph)], 48, 48, 72, kit::kYellow);
                       }});
}

// The vehicle carousel.

Object& BuildVehicleCarousel(World& world) {
    // Reuses the episode menu's cards for the three vehicles, then gives the finished cards and
    // their locks to the carousel's listener, which the taps call.
    Object& root = Screen(world, "Menus/VehicleCarouselMenu");
    Title(root, Text("OlderVehiclesTitle"));
    TopBar(world, root, "ShopFromCarSelect", false);

    Object& carousel = world.CreateObject("Carousel", &root);
    carousel.Add<Widget>().SetPosition(Vec2(0, 2 * kGrid));
    carousel.AddTag("CarouselMenu");
    auto& turn = carousel.Add<VehicleCarouselEventListenerNew>();
    std::array<EpisodeCard, 3> cards;
    // The cards are created from last to first, which makes vehicle 1's card the last child of the
    // three. They are stored by index, so the wiring after the loop does not depend on this order.
    for (int card : {2, 1, 0}) {
        EpisodeCard& c = cards[size_t(card)];
        c = BuildEpisodeCard(carousel, card);
        // Text keys, object names and Price count vehicles from 1, while the arrays and the card
        // index count from 0.
        const int vehicle = card + 1;
        c.root->SetName("VehicleCard" + std::to_string(vehicle));
        Widget::Of(*c.root)->SetPosition(Vec2(EpisodeSlotX(card), 0));
        // The vehicle over the world it drives in, under the lock.
        Object& picture = *c.lock->Parent();
        IconSprite(picture, "Vehicle", kVehicleGlyphs[size_t(card)], kit::kYellow, 16 * kGrid)
            .SetPosition(Vec2(0, -2 * kGrid));
        // The lock was in the picture before the vehicle was added. Moving it out and back in
        // makes it the last child, which is what keeps it above the vehicle.
        c.lock->SetParent(&carousel, false);
        c.lock->SetParent(&picture, false);
        c.name->text = Text("OlderVehicle" + std::to_string(vehicle));
        // The episode card's spots label has no use for a vehicle and is hidden; the hint label
        // carries the description instead.
        c.spots->GetObject().SetActive(false);
        c.hint->text =
            Text("LblDescriptionUnlockVehicle" + std::to_string(vehicle) + "MenuLocalize");
        c.hint->GetObject().SetActive(true);
        // Read once while the card is built. Nothing in this builder moves the description or
        // hides the price again if the vehicle is bought while the screen is open.
        const bool open = UserPrefs::vehicleUnlockArray[size_t(card)];
        // Without a price, the description moves up into its place.
        if (open) c.hint->SetPosition(c.hint->Position() + Vec2(0, 6 * kGrid));
        // A card may come without a coins widget, so the price is touched under this check alone.
        // A new use of c.coins or c.price needs the same guard.
        if (c.coins) {
            c.coins->GetObject().SetActive(!open);
            c.price->text = menus::GroupedCoins(VehicleCarouselEventListenerNew::Price(vehicle)) +
                            Text("EpisodePriceCoins");
        }
        // A tap checks the card; a locked one in front asks to be bought.
        c.root->Get<Button>()->onClick.Add([to = Ref(&turn), card](Object&) {
            // A swipe that ends on a card turns the carousel; it does not choose the card.
            if (!to || VehicleCarouselEventListenerNew::Swiped()) return;
            // The check runs before the game state is read below, so a change it makes to that
            // state counts in the same tap.
            if (card == 0) to->ChecktThePositionSprite1();
            if (card == 1) to->ChecktThePositionSprite2();
            if (card == 2) to->ChecktThePositionSprite3();
            // The tag search keeps a second tap from stacking another unlock popup on one that is
            // still open.
            if (GameManager::Instance().currentGameState == GameManager::GameState::VEHICLEUNLOCK &&
                !FindWithTag(kUnlockPopupTag))
                Instantiate(kUnlockPopup);
        });
    }
    // The listener's fields are numbered from 1, so vehicle1 is cards[0]. The locks below must
    // follow the same pairing, or a vehicle would be matched with another's lock.
    turn.vehicle1 = cards[0].root;
    turn.vehicle2 = cards[1].root;
    turn.vehicle3 = cards[2].root;
    turn.vehicle1LockedSprite = cards[0].lock;
    turn.vehicle2LockedSprite = cards[1].lock;
    turn.vehicle3LockedSprite = cards[2].lock;

    Label& hint = kit::MakeLabel(root, "SwipeHint", Text("OlderVehicleSwipeHint"), 22, kit::kMuted);
    hint.size = Vec2(80 * kGrid, 4 * kGrid);
    hint.SetAnchor(Anchor::Top);
    // Measured down from the top line by one icon button and one grid step, so the hint clears the
    // top bar's row.
    hint.SetPosition(Vec2(0, kTopY - kit::kIconButtonSize - kGrid));
    hint.align = TextAlign::Center;
    return root;
}

/// The carousel's unlock popup: what the vehicle in front is, its price and whether the balance
/// covers it. Both buttons close it.
Object& BuildUnlockVehicle(World& world) {
    // The pictures are defined before the sprite below refers to one of them by name.
    DefinePropertiesSprites();
    Object& holder = PopupHolder(world, kUnlockPopupTag);
    kit::DialogParts d = kit::Dialog(*holder.Get<Canvas>(), "UnlockVehicleMenu", "");
    // This component receives the labels as they are created below. A label that is not assigned
    // to it stays as built here.
    auto& labels = holder.Add<UnlockVehicleMenuLocalize>();
    labels.lblTitle = d.title;
    Widget& block = d.Block("Properties", 16 * kGrid);
    Sprite& properties = Make<Sprite>(block.GetObject(), "Properties");
    properties.sprite = UnlockVehicleMenuLocalize::kProperties2;
    properties.size = Vec2(32 * kGrid, 16 * kGrid);
    properties.raycastTarget = false;
    properties.GetObject().AddTag("SpriteProperties");
    // Room for the longest description.
    labels.lblDescription = d.Text("Description", Text("LblDescriptionUnlockVehicle3MenuLocalize"));
    labels.lblRequiredCoins = d.Row("Price", "", "");
    // Row returns the value's label, so the caption is looked up by its object name. The lookup is
    // clear because this popup has a single row; a second one would also bring a "Name".
    labels.lblCoinsRequiredText = d.body->FindInChildren("Name")->Get<Label>();
    labels.lblEnoughCoinsText = d.Text("EnoughCoins", Text("LblEnoughCoinsTextSkipLevel"));
    // The handler holds a Ref and not a bare reference, so a click that arrives when the popup is
    // already gone does nothing.
    auto close = [to = Ref(&holder)](Object&) {
        if (to) Destroy(*to);
    };
    kit::ButtonParts no = d.AddButton("btnClose", Text("OlderCancel"), kit::Secondary);
    // On both buttons the listener is attached before the closing handler, so closing is the last
    // thing hooked to the click.
    Listen<UnlockVehicleMenuListenerNew>(no);
    no.button->onClick.Add(close);
    kit::ButtonParts yes = d.AddButton("btnUnlock", "", kit::Primary);
    Listen<UnlockVehicleMenuListenerNew>(yes);
    yes.button->onClick.Add(close);
    labels.lblBtnUnlockText = yes.label;
    // Fit comes after the last block, row and button have been added, here and in the other
    // popups, because the dialog is sized to its content.
    d.Fit();
    return holder;
}

// The older upgrade screen: the current vehicle's tuning, the balance, back and on.

Object& BuildUpgradeMenu(World& world) {
    Object& root = Screen(world, "Menus/VehicleUpgradeMenu");
    auto& labels = root.Add<UpgradeMenuLocalize>();
    Title(root, Text("OlderUpgradesTitle"));
    kit::ButtonParts back = kit::IconButton(root, "btBack", "arrow_back");
    Place(back, Anchor::TopLeft, Vec2(kMargin, kTopY));
    Listen<UpgradeMenuListener>(back);
    labels.lbCoins = &CoinPill(root, "Coins", 0);

    Ref<Sprite> panel = kit::Panel(root, "Tuning", Vec2(60 * kGrid, 40 * kGrid));
    panel->SetPosition(Vec2(0, 4 * kGrid));
    // Both the catalogue and the vehicle may be null; the screen still opens and shows level 1 in
    // each row. currentVehicle counts from 1, hence the subtraction.
    VehicleDatabase* catalogue = VehicleDatabase::Instance();
    VehicleClass::Vehicle* vehicle =
        catalogue ? catalogue->GetVehicleFromIndex(UserPrefs::currentVehicle - 1) : nullptr;
    // The clamp keeps the text key within the three that exist: a stored 0 shows vehicle 1's name
    // and a stored 5 shows vehicle 3's.
    Label& name = kit::MakeLabel(
        panel->GetObject(), "VehicleName",
        Text("OlderVehicle" + std::to_string(std::clamp(UserPrefs::currentVehicle, 1, 3))), 40,
        kit::kYellow, kTitleFont, FontWeight::Bold);
    name.size = Vec2(56 * kGrid, 7 * kGrid);
    name.SetPosition(Vec2(0, 14 * kGrid));
    name.align = TextAlign::Center;
    const std::array<std::pair<const char*, int>, 3> rows{{
        {"UpgradeEngineItem", vehicle ? vehicle->engineCurrentUpgradeLevel : 1},
        {"UpgradeHandlingItem", vehicle ? vehicle->handlingCurrentUpgradeLevel : 1},
        {"UpgradeBrakesItem", vehicle ? vehicle->brakeCurrentUpgradeLevel : 1},
    }};
    // Rows are 8 grid steps apart, so the three sit at 4, -4 and -12 steps from the panel's
    // middle.
    float y = 4 * kGrid;
    for (auto [key, level] : rows) {
        // The key serves both as the label's object name and as its text key; the bar adds "Bar"
        // to it so that the two siblings have different names.
        Label& label = kit::MakeLabel(panel->GetObject(), key, Text(key), 26, kit::kMuted);
        label.size = Vec2(20 * kGrid, 5 * kGrid);
        label.SetPosition(Vec2(-17 * kGrid, y));
        kit::BarParts bar = kit::Bar(panel->GetObject(), std::string(key) + "Bar",
                                     Vec2(30 * kGrid, 3 * kGrid), kit::kGreen);
        Widget::Of(*bar.root)->SetPosition(Vec2(10 * kGrid, y));
        // The bar's root is the faint track behind the green fill, so only its own sprite is
        // dimmed.
        bar.root->Get<Sprite>()->color = Color(Vec3(kit::kMuted), 0.25f);
        // The fill is a share of the highest level, so a vehicle at kMaxUpgradeLevel fills the
        // bar. The cast keeps the division from being done in integers.
        bar.fill->fillAmount = float(level) / VehicleClass::kMaxUpgradeLevel;
        y -= 8 * kGrid;
    }
    kit::ButtonParts next = kit::Button(root, "btnNext", Text("OlderNext"), kit::Primary);
    Widget::Of(*next.root)->SetPosition(Vec2(0, kBottomY));
    Listen<UpgradeMenuListener>(next);
    return root;
}

// The third vehicle's purchase popup.

Object& BuildThirdVehicle(World& world) {
    // One BuyHummer on the holder serves both buttons and is given the holder as its panel. The
    // title adds 1 to kVehicle because the text keys count from 1.
    Object& holder = PopupHolder(world, "BuyThirdVehicle");
    kit::DialogParts d =
        kit::Dialog(*holder.Get<Canvas>(), "BuyThirdVehicle",
                    Text("OlderVehicle" + std::to_string(BuyHummer::kVehicle + 1)));
    auto& buy = holder.Add<BuyHummer>();
    buy.panel = &holder;
    d.Text("Question", Text("OlderThirdVehicleQuestion"));
    // The price is formatted once, while the popup is built. The balance row below gets an
    // UpdateCoins component on its value label instead of a fixed text.
    d.Row("Price", Text("OlderPrice"),
          menus::GroupedCoins(BuyHummer::Price()) + " " + Text("OlderCoins"));
    d.Row("Balance", Text("OlderBalance"), "")->GetObject().Add<UpdateCoins>();
    kit::ButtonParts no = d.AddButton("btnNo", Text("OlderCancel"), kit::Secondary);
    kit::ButtonParts yes = d.AddButton("btnYes", Text("OlderBuy"), kit::Primary);
    // Both buttons call the same method and pass the clicked object, which is what tells the two
    // answers apart.
    for (const kit::ButtonParts& b : {no, yes})
        b.button->onClick.Add([to = Ref(&buy)](Object& clicked) {
            if (to) to->OnClick(clicked);
        });
    d.Fit();
    return holder;
}

// The price question for a locked taxi.

Object& BuildUnlockTaxi(World& world) {
    // The tag differs from the template's path: this popup is registered as "SubMenus/UnlockTaxi"
    // but is found by "LevelThankyou".
    Object& holder = PopupHolder(world, "LevelThankyou");
    kit::DialogParts d = kit::Dialog(*holder.Get<Canvas>(), "UnlockTaxi", Text("OlderLocked"));
    auto& question = holder.Add<UnlockScript>();
    question.purcahsingText = d.Text("Question", Text("UnlockTaxiQuestion"));
    // The button names are passed on with the clicked object to the one UnlockScript, so they are
    // part of its input and not just labels.
    for (auto [button, text, style] : {std::tuple{"Nobtn", "OlderCancel", kit::Secondary},
                                       std::tuple{"YesBtn", "OlderOk", kit::Primary}})
        d.AddButton(button, Text(text), style)
            .button->onClick.Add([to = Ref(&question)](Object& clicked) {
                if (to) to->OnClick(clicked);
            });
    d.Fit();
    return holder;
}

// The older pause menu.

/// A tile button whose picture is the first sprite under it.
Button& Tile(Object& parent, const char* name, const char* sprite, float x, float size) {
    Button& button = Make<Button>(parent, name);
    // The button itself is invisible and takes the taps, while the child sprite shows the picture
    // and lets taps through.
    button.color = Color(0, 0, 0, 0);
    button.pressedOffset = 4;
    button.SetAnchor(Anchor::Top);
    button.size = Vec2(size);
    button.SetPosition(Vec2(x, 0));
    // BuildOldPause looks this child up by the name "Tile", so renaming it here breaks the lookup
    // there.
    Sprite& face = Make<Sprite>(button.GetObject(), "Tile");
    face.sprite = sprite;
    face.raycastTarget = false;
    // A stretched widget of size 0 has no margin, so the face fills the button whatever size the
    // caller gives.
    face.SetAnchor(Anchor::Stretch);
    face.size = Vec2(0);
    return button;
}

// Builds the popup row by row and gathers its buttons in one list, then gives each of them a click
// listener at the end. PauseMenuStatus keeps pointers to the parts whose look depends on the
// current settings and the next vehicle.
Object& BuildOldPause(World& world) {
    DefineSettingsSprites();
    DefineTeaserSprites();
    Object& holder = PopupHolder(world, "levelPause");
    kit::DialogParts d = kit::Dialog(*holder.Get<Canvas>(), "LevelPause", Text("OldPauseTitle"));
    auto& status = holder.Add<PauseMenuStatus>();
    std::vector<Ref<Button>> taps;

    // The control modes and the sound, one row of tiles.
    constexpr float kTile = 11 * kGrid, kStep = kTile + 3 * kGrid;
    Widget& modes = d.Block("Modes", kTile + 3 * kGrid);
    taps.emplace_back(
        &Tile(modes.GetObject(), "btnButtons", "touch-deactive", -1.5f * kStep, kTile));
    taps.emplace_back(
        &Tile(modes.GetObject(), "btnSteer", "steering-deactivr", -0.5f * kStep, kTile));
    taps.emplace_back(&Tile(modes.GetObject(), "btnTilt", "tilt-deactive", 0.5f * kStep, kTile));
    taps.emplace_back(&Tile(modes.GetObject(), "btnSound", "sound-on", 1.5f * kStep, kTile));
    // The indices rely on the order in which the four tiles were added above. Putting a button in
    // front of them would shift the wiring.
    status.buttonsBtn = &taps[0]->GetObject();
    status.steerBtn = &taps[1]->GetObject();
    status.tiltBtn = &taps[2]->GetObject();
    status.soundBtn = &taps[3]->GetObject();

    // The speed unit on the left; on the right the next vehicle to unlock, its picture (a tap
    // goes to the garage) and what it still costs.
    constexpr Vec2 kUnit{11 * kGrid, 10 * kGrid};
    constexpr float kTeaser = 11 * kGrid;
    Widget& middle = d.Block("UnitsAndTeaser", kTeaser + 2 * kGrid);
    // The centres are 12 grid steps apart and the buttons 11 wide, which leaves a gap of one. The
    // name is compared as a string_view so that its text counts, not its address.
    for (auto [name, text, x] : {std::tuple{"btnKPH", "km/h", -25.5f * kGrid},
                                 std::tuple{"btnMPH", "mph", -13.5f * kGrid}}) {
        kit::ButtonParts b = kit::Button(middle.GetObject(), name, text, kit::Secondary, kUnit);
        b.button->color = content::palette::kNavyDeep;
        // The label's parent carries the button's face sprite, so the face and the button are
        // recoloured separately.
        b.label->GetObject().Parent()->Get<Sprite>()->color = Color(Vec3(kit::kNavy), 1);
        // The buttons are 10 grid steps high and the picture 11, so half a step down lines up
        // their middles.
        Place(b, Anchor::Top, Vec2(x, -(kTeaser - kUnit.y) / 2));
        taps.push_back(b.button);
        (std::string_view(name) == "btnKPH" ? status.kphBtn : status.mphBtn) = b.root;
    }
    Button& vehicle = Tile(middle.GetObject(), "vehicleSprite", "02", -2 * kGrid, kTeaser);
    taps.emplace_back(&vehicle);
    // The status component gets the inner sprite, since the button has no visible picture of its
    // own; "02" is just the picture it starts with.
    status.vehicleSprite = vehicle.GetObject().Child("Tile")->Get<Sprite>();
    Sprite& lock = IconSprite(vehicle.GetObject(), "Lock", "lock", kit::kYellow, 4 * kGrid);
    lock.SetAnchor(Anchor::TopRight);
    status.lockSprite = &lock;
    // At 25 grid steps wide, the texts span 6 to 31. The picture, 11 wide about -2, ends at 3.5,
    // so they do not touch.
    constexpr float kTextX = 18.5f * kGrid;  // the texts' middle, right of the picture
    // The return type is spelled out because a plain lambda would return a copy of the label, and
    // status would then point to the wrong object.
    auto line = [&](const char* name, std::string text, float y, Color color) -> Label& {
        Label& l = kit::MakeLabel(middle.GetObject(), name, std::move(text), 22, color);
        l.SetAnchor(Anchor::Top);
        l.size = Vec2(25 * kGrid, 4 * kGrid);
        l.SetPosition(Vec2(kTextX, y));
        l.align = TextAlign::Left;
        return l;
    };
    status.need = &line("Need", Text("OldPauseNeed"), -1.5f * kGrid, kit::kMuted);
    Label& coins = line("CoinsRequired", "0", -5.5f * kGrid, kit::kYellow);
    coins.weight = FontWeight::Bold;
    coins.fontSize = 28;
    // Narrowing from 25 to 20 steps and moving right by 2.5 keeps the right edge at 31 and moves
    // the left edge from 6 to 11. The coin, 4 wide about 8, fits in the space from 6 to 10.
    coins.size.x = 20 * kGrid;
    coins.SetPosition(coins.Position() + Vec2(2.5f * kGrid, 0));
    status.coinsRequiredLbl = &coins;
    Sprite& coin =
        IconSprite(middle.GetObject(), "Coin", "monetization_on", kit::kYellow, 4 * kGrid);
    coin.SetAnchor(Anchor::Top);
    coin.SetPosition(Vec2(8 * kGrid, -5.5f * kGrid));
    status.coinsSprite = &coin;
    status.toUnlock = &line("ToUnlock", Text("OldPauseToUnlock"), -9.5f * kGrid, kit::kMuted);

    // Home, restart and continue side by side.
    constexpr Vec2 kAction{20 * kGrid, 10 * kGrid};
    Widget& actions = d.Block("Actions", kAction.y + 2 * kGrid);
    // The step is 20 + 2 = 22 grid steps, so the three buttons are centred at -22, 0 and 22.
    float x = -(kAction.x + 2 * kGrid);
    for (auto [name, text, style] : {std::tuple{"btnHome", "OldHome", kit::Secondary},
                                     std::tuple{"btnRestart", "OldRetry", kit::Secondary},
                                     std::tuple{"btnContinue", "OldContinue", kit::Primary}}) {
        kit::ButtonParts b = kit::Button(actions.GetObject(), name, Text(text), style, kAction);
        Place(b, Anchor::Top, Vec2(x, -kGrid));
        taps.push_back(b.button);
        x += kAction.x + 2 * kGrid;
    }
    // The tiles, unit buttons, vehicle picture and actions are all wired here, each to a listener
    // of its own. A button that is not put in taps gets no response.
    for (Ref<Button>& b : taps) {
        auto& listener = b->GetObject().Add<PauseMenuListner>();
        b->onClick.Add([to = Ref(&listener)](Object& clicked) {
            if (to) to->OnClick(clicked);
        });
    }
    d.Fit();
    return holder;
}

// The popups whose buttons SubMenusListener serves. Each button carries a listener of its own.

struct OldButton {
    // The object name of the button. It is more than a label: the thank-you popup below, for one,
    // is closed by a tag equal to its button's name.
    const char* name;
    // A text key for an ordinary button. Offers ignore it and show their price alone.
    const char* text;
    kit::Style style;
    int price = 0;  // shown with the coin sign after the text
};

/// A popup named `name`, whose holder carries the tag its buttons close it by.
Object& OldPopup(World& world, const char* name, const char* tag, const char* title,
                 const char* text, std::initializer_list<OldButton> buttons,
                 std::initializer_list<OldButton> offers = {}) {
    Object& holder = PopupHolder(world, tag);
    // The holder gets its own name, since the dialog inside it is called by the bare one. Closing
    // goes by the tag, so this name does not affect it.
    holder.SetName(std::string(name) + "Popup");
    kit::DialogParts d = kit::Dialog(*holder.Get<Canvas>(), name, Text(title));
    d.Text("Description", Text(text));
    // A price of 0 means no price: the button shows just its text, and no coin sign is added
    // further down.
    auto label = [](const OldButton& b) {
        return b.price ? Text(b.text) + " " + menus::GroupedCoins(b.price) : Text(b.text);
    };
    // Offers side by side in a row of their own above the buttons, each its price.
    if (offers.size()) {
        constexpr Vec2 kOffer{18 * kGrid, 9 * kGrid};
        Widget& row = d.Block("Offers", kOffer.y + 3 * kGrid);
        // Centres the row for whatever number of offers. With three, the first x is -(3 - 1) / 2 *
        // 20 = -20 grid steps and the others follow at 0 and 20; a single offer sits at 0.
        float x = -(float(offers.size()) - 1) / 2 * (kOffer.x + 2 * kGrid);
        for (const OldButton& o : offers) {
            kit::ButtonParts b =
                kit::Button(row.GetObject(), o.name, menus::GroupedCoins(o.price), o.style, kOffer);
            Place(b, Anchor::Top, Vec2(x, -kGrid));
            if (o.price) CoinSign(b);
            Listen<SubMenusListener>(b);
            x += kOffer.x + 2 * kGrid;
        }
    }
    // Buttons are added in the order of the list, so the caller's list decides their order in the
    // dialog.
    for (const OldButton& o : buttons) {
        kit::ButtonParts b = d.AddButton(o.name, label(o), o.style);
        if (o.price) CoinSign(b);
        Listen<SubMenusListener>(b);
    }
    d.Fit();
    return holder;
}

// Registers the popups under the "SubMenusListener/" prefix. The builders run later, when a popup
// is instantiated, and each call makes a new tree.
void RegisterSubMenusListenerPopups() {
    using kit::Danger, kit::Primary, kit::Secondary;
    // The builders that show this price capture it by value, because they run after this function
    // has returned.
    const int skip = SubMenusListener::kSkipPrice;
    World::RegisterTemplate("SubMenusListener/LevelCrash", [=](World& w) -> Object& {
        return OldPopup(w, "LevelCrash", "LevelCrash", "OldCrashTitle", "OldCrashText",
                        {{"btnRestart", "OldRetry", Primary},
                         {"btnSkip", "OldSkip", Secondary, skip},
                         {"btnHome", "OldHome", Secondary}});
    });
    // The second list is the row of offers. The number in a button's name matches its price, so
    // the two have to be changed together.
    World::RegisterTemplate("SubMenusListener/LevelOutOfFuel", [](World& w) -> Object& {
        return OldPopup(w, "LevelOutOfFuel", "LevelOutOfFuel", "OldFuelTitle", "OldFuelText",
                        {{"btnHome", "OldHome", Secondary}, {"btnRestart", "OldRetry", Primary}},
                        {{"btnFuel25", "", Primary, 25},
                         {"btnFuel50", "", Primary, 50},
                         {"btnFuel75", "", Primary, 75}});
    });
    World::RegisterTemplate("SubMenusListener/LevelSkip", [=](World& w) -> Object& {
        return OldPopup(w, "LevelSkip", "LevelSkip", "OldSkipTitle", "OldSkipText",
                        {{"btnLevelSkipCancel", "OlderCancel", Secondary},
                         {"btnLevelSkipSkip", "OldSkip", Primary, skip}});
    });
    World::RegisterTemplate("SubMenusListener/LevelEnd", [](World& w) -> Object& {
        return OldPopup(w, "LevelEnd", "LevelEnd", "OldExitTitle", "OldExitText",
                        {{"btnLevelEndCancel", "OlderCancel", Secondary},
                         {"btnLevelEndOk", "OldLeave", Danger}});
    });
    World::RegisterTemplate("SubMenusListener/LevelThankyou", [](World& w) -> Object& {
        // Its OK closes whatever carries its own name as a tag: the whole popup.
        return OldPopup(w, "LevelThankyou", "btnLevelThankyouOk", "OldThanksTitle", "OldThanksText",
                        {{"btnLevelThankyouOk", "OlderOk", Primary}});
    });
    // The tag is "RateUs" and not the popup's own name, so a search for "LevelRateUs" by tag does
    // not find it.
    World::RegisterTemplate("SubMenusListener/LevelRateUs", [](World& w) -> Object& {
        return OldPopup(
            w, "LevelRateUs", "RateUs", "OldRateTitle", "OldRateText",
            {{"btnRateUsMenuSkip", "OldLater", Secondary}, {"btnRateUs", "OldRate", Primary}});
    });
    // The older menus have a "SubMenus/LevelOutOfCoins" too, and likewise a LevelUnlockEpisode;
    // the prefix keeps the templates apart.
    World::RegisterTemplate("SubMenusListener/LevelOutOfCoins", [](World& w) -> Object& {
        return OldPopup(w, "LevelOutOfCoins", "LevelOutOfCoins", "OldCoinsTitle", "OldCoinsText",
                        {{"btnHome", "OldHome", Secondary}, {"btnStore", "OldStore", Primary}});
    });
    World::RegisterTemplate("SubMenusListener/LevelUnlockEpisode", [](World& w) -> Object& {
        return OldPopup(w, "LevelUnlockEpisode", "LevelUnlockEpisode", "EpisodeUnlockedTitle",
                        "OldEpisodeText", {{"btnLevelUnlockEpisodeOk", "OlderOk", Primary}});
    });
    World::RegisterTemplate("SubMenusListener/LevelComplete", [](World& w) -> Object& {
        return OldPopup(w, "LevelComplete", "LevelComplete", "OldCompleteTitle", "OldCompleteText",
                        {{"btnHome", "OldHome", Secondary}, {"btnNext", "OlderNext", Primary}});
    });
}

}  // namespace

// Compares whole names, case included, and returns the first match. An unknown name gives an empty
// view, which the caller takes as not found.
std::string_view UnopenedScreenPath(std::string_view name) {
    for (const UnopenedScreen& s : kUnopenedScreens)
        if (s.name == name) return s.path;
    return {};
}

// Opens a screen by its short name and returns whether an object was made. A path under "Menus/"
// replaces the menu on show, while a popup opens over it.
bool OpenUnopenedScreen(std::string_view name) {
    const std::string_view path = UnopenedScreenPath(name);
    if (path.empty()) return false;
    // Stays empty for a popup, without a menu manager, or when no current menu is set; the new
    // root then gets no extra tag.
    std::string standsFor;
    if (path.starts_with("Menus/") && MenuManager::Exists()) {
        const MenuManager& menus = MenuManager::Instance();
        const auto& list = menus.MenusArray;
        // The index is checked at both ends before it is cast, since a negative one would become a
        // huge size_t.
        if (menus.currentMenu >= 0 && menus.currentMenu < int(list.size())) {
            standsFor = MenuManager::TemplateName(list[size_t(menus.currentMenu)]);
            if (Object* shown = FindWithTag(standsFor)) Destroy(*shown);
        }
    }
    Object* root = Instantiate(path);
    // The new screen answers to the replaced menu's tag, so a search for that menu finds this one.
    // Open two such screens in a row and the second call finds the first by this tag and removes
    // it.
    if (root && !standsFor.empty()) root->AddTag(standsFor);
    return root != nullptr;
}

// The paths here must match those passed to Instantiate, including the ones OpenUnopenedScreen
// takes from its table. The unlock popup shares a constant with the card's tap handler for that
// reason.
void RegisterOlderScreens() {
    World::RegisterTemplate("Menus/VehicleCarouselMenu", BuildVehicleCarousel);
    World::RegisterTemplate(kUnlockPopup, BuildUnlockVehicle);
    World::RegisterTemplate("Menus/VehicleUpgradeMenu", BuildUpgradeMenu);
    World::RegisterTemplate("SubMenus/BuyThirdVehicle", BuildThirdVehicle);
    World::RegisterTemplate("SubMenus/UnlockTaxi", BuildUnlockTaxi);
    World::RegisterTemplate("SubMenus/LevelPause", BuildOldPause);
    RegisterSubMenusListenerPopups();
}

}  // namespace content
