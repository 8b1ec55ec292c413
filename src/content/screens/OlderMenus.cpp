/*
 * Builds the older menus, their two stores and their popups as templates: the main menu, the
 * vehicle selector, the episode carousel and the level grid. A builder makes a tagged canvas
 * through Screen or PopupHolder, lays out kit parts on it, and puts a listener on the buttons; the
 * listener classes hold what a tap does. State that changes later goes to behaviours such as
 * MainMenuLocalize and VehicleSelectionDragScript, which are given references to the widgets built
 * here. Unlocks and prices are read from UserPrefs and the older rules while building.
 */
#include "content/screens/OlderMenus.h"

#include <array>
#include <string>

#include "content/screens/EpisodeMenu.h"
#include "content/screens/FailPopups.h"
#include "content/screens/Kit.h"
#include "content/screens/OlderKit.h"
#include "content/screens/SettingsScreens.h"
#include "core/Constants.h"
#include "core/MenuManager.h"
#include "core/UserPrefs.h"
#include "engine/scene/World.h"
#include "engine/ui/Localization.h"
#include "engine/ui/SpriteAtlas.h"
#include "menus/CoinText.h"
#include "menus/older/MainMenuListener.h"
#include "menus/older/OlderEpisodes.h"
#include "menus/older/OlderRules.h"
#include "menus/older/OlderVehicles.h"
#include "menus/older/StoreMenuListener.h"

namespace content {

using namespace engine;
using kit::kGrid;

namespace {

using namespace older_kit;

// The main menu and its top bar.

void DefineShareSprites() {
    // Either sprite is checked by its own name, so one that exists already is kept and the other
    // is still defined. The paint function owns a copy of the glyph's name.
    for (auto [name, glyph] : {std::pair{MainMenuLocalize::kShareUp, "share"},
                               std::pair{MainMenuLocalize::kSharePressed, "close"}})
        if (!SpriteAtlas::Has(name))
            SpriteAtlas::Define(name, {.size = {64, 64},
                                       .border = Vec4(0),
                                       .paint = [g = std::string(glyph)](Painter& p) {
                                           p.Icon(g, 32, 32, 56, kit::kWhite);
                                       }});
}

Object& BuildMainMenu(World& world) {
    Object& root = Screen(world, "Menus/MainMenu");
    // The main menu holds two MainMenuLocalize objects. This one, on the root, gets the share
    // button and its panel; the one that TopBar makes gets the back button, the balance and the
    // social layer. Setting a field on the wrong one leaves the other without it.
    auto& menu = root.Add<MainMenuLocalize>();

    // The top bar: back (off in the main menu), the balance, the shop and the settings.
    MainMenuLocalize& barState = TopBar(world, root, "Shop", true);

    Label& name = Title(root, "VELMONTRA", 8 * kGrid, 96);
    // Title sets a small line at the top, so its anchor and size are replaced here. The 8 grid
    // units given above then count from the middle of the screen.
    name.SetAnchor(Anchor::Center);
    name.size = Vec2(100 * kGrid, 14 * kGrid);
    name.color = kit::kYellow;
    Label& tagline = kit::MakeLabel(root, "Tagline", Text("OlderTagline"), 30, kit::kWhite);
    tagline.size = Vec2(80 * kGrid, 5 * kGrid);
    tagline.SetPosition(Vec2(0, -1 * kGrid));
    tagline.align = TextAlign::Center;

    kit::ButtonParts play = kit::Button(root, "btnPlay", Text("OlderPlay"), kit::Primary);
    Widget::Of(*play.root)->SetPosition(Vec2(0, -13 * kGrid));
    Listen<MainMenuListener>(play);

    // The social layer along the bottom: share (with its panel), more games, restore, no ads,
    // and the games service's buttons.
    Object& layer = world.CreateObject("SocialLayer", &root);
    layer.Add<Widget>().SetAnchor(Anchor::Stretch);
    barState.socialLayer = &layer;
    // Measured from the middle of a canvas 720 units high, so -360 is the bottom edge. On top of
    // that come the banner strip, one grid unit of air and half a button, since the position is
    // that of the button's centre.
    const float y = -360 + kit::kBannerStrip + kGrid + kit::kIconButtonSize / 2;
    // Each half of the layer is laid out about the middle of a 4:3 screen and keeps to its own
    // edge: a wider screen moves the halves apart instead of bunching them about the middle.
    auto half = [&](const char* halfName, Anchor edge, float fromEdge) -> Object& {
        Object& o = world.CreateObject(halfName, &layer);
        Widget& w = o.Add<Widget>();
        w.SetAnchor(edge);
        // A half has no size of its own: it is just an origin for the buttons in it.
        w.size = Vec2(0);
        w.SetPosition(Vec2(fromEdge, 0));
        return o;
    };
    // Half the width of a 4:3 canvas, 720 * 4 / 3 / 2 = 480. On a canvas 960 wide both origins
    // fall on the middle; on one 1280 wide they stand at -160 and 160, so the halves have moved
    // 320 apart.
    constexpr float kHalfOfFourThree = 720.0f * 4 / 3 / 2;
    Object& leftHalf = half("SocialLeft", Anchor::Left, kHalfOfFourThree);
    Object& rightHalf = half("SocialRight", Anchor::Right, -kHalfOfFourThree);
    auto corner = [&](const char* button, const char* glyph, float x) {
        // The sign of x picks the half, while x itself still counts from the middle of a 4:3
        // screen. A button at exactly 0 would go to the right half.
        kit::ButtonParts b = kit::IconButton(x < 0 ? leftHalf : rightHalf, button, glyph);
        Place(b, Anchor::Center, Vec2(x, y));
        Listen<MainMenuListener>(b);
        return b;
    };
    // The panel first, so that the share button draws over it as it slides out of it.
    Object& anchor = world.CreateObject("SocialAnchor", &leftHalf);
    // The anchor stands where the share button will stand, four steps to the left, so the panel's
    // own positions count from that button. With the panel at rest the first of its buttons lies
    // behind the share button and the second one step above it.
    anchor.Add<Widget>().SetPosition(Vec2(-4 * kIconStep, y));
    Object& panel = world.CreateObject("SocialPanel", &anchor);
    panel.Add<Widget>();
    for (auto [button, glyph, step] : {std::tuple{"btnFacebook", "thumb_up", 0.0f},
                                       std::tuple{"btnTwitter", "campaign", 1.0f}}) {
        kit::ButtonParts b = kit::IconButton(panel, button, glyph);
        Widget::Of(*b.root)->SetPosition(Vec2(0, step * kIconStep));
        Listen<MainMenuListener>(b);
    }
    // The panel starts closed, and the menu keeps a reference to it so that it can be opened
    // later.
    panel.SetActive(false);
    menu.socialPanel = &panel;
    menu.SocialBtn = corner("ShareBtn", "share", -4 * kIconStep).root;
    DefineShareSprites();
    // The icon button's own glyph is replaced by a named sprite, so that the menu can swap between
    // the share and the close picture. It relies on the kit naming that child "Icon" and giving it
    // a sprite.
    menu.SocialBtn->FindInChildren("Icon")->Get<Sprite>()->sprite = MainMenuLocalize::kShareUp;
    corner("btnMoreGames", "apps", -3 * kIconStep);
    // The badge behind the number: a widget draws before its children, so it is a sibling made
    // first rather than a child of the label.
    const Vec2 badgeAt(-3 * kIconStep + 4 * kGrid, y + 4 * kGrid);
    Sprite& badge = Make<Sprite>(leftHalf, "Badge");
    badge.sprite = "kit/circle";
    badge.color = kit::kYellow;
    badge.raycastTarget = false;
    badge.size = Vec2(4 * kGrid);
    // The badge and its number share one point, up and to the right of the centre of the button
    // for more games, so move them together.
    badge.SetPosition(badgeAt);
    Label& index = kit::MakeLabel(leftHalf, "lblMoreGameIndex", "1", 20, kit::kNavy, kBodyFont,
                                  FontWeight::Bold);
    index.size = Vec2(3 * kGrid);
    index.SetPosition(badgeAt);
    index.align = TextAlign::Center;
    // Added directly and not through Listen, because a label has no click to connect.
    index.GetObject().Add<MainMenuListener>();
    corner("btnRestore", "restore", 3 * kIconStep);
    corner("NoAds", "block", 4 * kIconStep);
    kit::ButtonParts signIn = corner("btnGooglePlay", "sports_esports", -2 * kIconStep);
    kit::ButtonParts leaders = corner("btnLeaderboard", "leaderboard", 2 * kIconStep);
    leaders.root->AddTag("Leaderboard");
    kit::ButtonParts achievements = corner("btnAchievement", "emoji_events", 2 * kIconStep);
    achievements.root->AddTag("Achievement");
    (void)signIn;
    return root;
}

// The vertical vehicle selector.

constexpr Vec2 kVehicleCard{44 * kGrid, 40 * kGrid};

// The cards sit in a column that slides through a fixed window. The drag script moves the column
// and needs references to the column, the lock, the price, the arrows and the six bars, which are
// handed over as they are built.
Object& BuildVehicleSelector(World& world) {
    Object& root = Screen(world, "Menus/VehicleSelectionMenu");
    Title(root, Text("OlderVehiclesTitle"));
    for (const kit::ButtonParts& b : BackAndStore(root)) Listen<VehicleSelectionMenuListener>(b);

    // The window on the left: the column of vehicles slides through it.
    Object& holder = world.CreateObject("vehicleMenuPanel", &root);
    holder.AddTag("vehicleMenuPanel");
    Widget& window = holder.Add<Widget>();
    window.SetPosition(Vec2(-20 * kGrid + VehicleSelectionDragScript::kPanelX + 128, 2 * kGrid));
    auto& drag = holder.Add<VehicleSelectionDragScript>();
    Object& column = world.CreateObject("Panel", &holder);
    // Card v hangs at minus kPanelY[v] inside the column, so with the column at kPanelY[v] the two
    // cancel out and that card stands at the window's height. Starting at kPanelY[0] shows the
    // first vehicle.
    column.Add<Widget>().SetPosition(
        Vec2(VehicleSelectionDragScript::kPanelX, VehicleSelectionDragScript::kPanelY[0]));
    drag.panel = &column;
    // The count indexes kPanelY and the three glyphs in kVehicleGlyphs, so a fourth vehicle needs
    // an entry in both, and a text of its own as well: vehicle 0 is named "Vehicle1" and reads
    // "OlderVehicle1".
    for (int v = 0; v < VehicleSelectionDragScript::kVehicles; ++v) {
        Ref<Sprite> card = kit::Panel(column, "Vehicle" + std::to_string(v + 1), kVehicleCard);
        card->SetPosition(Vec2(128, -VehicleSelectionDragScript::kPanelY[size_t(v)]));
        Sprite& picture = Make<Sprite>(card->GetObject(), "Picture");
        picture.sprite = kit::Icon(kVehicleGlyphs[size_t(v)]);
        picture.color = kit::kYellow;
        picture.size = Vec2(26 * kGrid);
        picture.SetPosition(Vec2(0, 4 * kGrid));
        picture.raycastTarget = false;
        Label& name =
            kit::MakeLabel(card->GetObject(), "Name", Text("OlderVehicle" + std::to_string(v + 1)),
                           34, kit::kWhite, kTitleFont, FontWeight::Bold);
        name.size = Vec2(kVehicleCard.x - 2 * kGrid, 6 * kGrid);
        name.SetPosition(Vec2(0, -13 * kGrid));
        name.align = TextAlign::Center;
    }
    // The lock over a vehicle that is not bought yet, with its price and the buy button.
    Ref<Sprite> overlay =
        kit::Panel(holder, "VehicleOverlay", kVehicleCard, Color(Vec3(kit::kNavy), 0.75f));
    // The lock is a child of the window and not of a card, so one lock serves all the vehicles and
    // stays put while the column slides beneath it. It takes no touches itself, but its buy button
    // does.
    overlay->raycastTarget = false;
    Sprite& padlock = Make<Sprite>(overlay->GetObject(), "Padlock");
    padlock.sprite = kit::Icon("lock");
    padlock.color = kit::kYellow;
    padlock.size = Vec2(10 * kGrid);
    padlock.SetPosition(Vec2(0, 8 * kGrid));
    padlock.raycastTarget = false;
    // Empty for now; the drag script gets the label below and can set the price of the vehicle in
    // view.
    Label& price = kit::MakeLabel(overlay->GetObject(), "VehiclePrice", "", 40, kit::kYellow,
                                  kTitleFont, FontWeight::Bold);
    price.size = Vec2(30 * kGrid, 6 * kGrid);
    price.SetPosition(Vec2(0, -1 * kGrid));
    price.align = TextAlign::Center;
    kit::ButtonParts buy = kit::Button(overlay->GetObject(), "PurchaseVehicle", Text("OlderBuy"),
                                       kit::Primary, Vec2(26 * kGrid, 8 * kGrid));
    Widget::Of(*buy.root)->SetPosition(Vec2(0, -11 * kGrid));
    Listen<VehicleSelectionMenuListener>(buy);
    drag.VehicleOverlay = &overlay->GetObject();
    drag.VehiclePrice = &price;
    // The arrows beside the window.
    kit::ButtonParts up = kit::IconButton(holder, "btnTop", "keyboard_arrow_up");
    // Both arrows stand left of the card, 22 + 7 = 29 grid units from the window's centre, one 6
    // above the middle and the other 6 below.
    Widget::Of(*up.root)->SetPosition(Vec2(-(kVehicleCard.x / 2 + 7 * kGrid), 6 * kGrid));
    Listen<VehicleSelectionMenuListener>(up);
    kit::ButtonParts down = kit::IconButton(holder, "btnBottom", "keyboard_arrow_down");
    Widget::Of(*down.root)->SetPosition(Vec2(-(kVehicleCard.x / 2 + 7 * kGrid), -6 * kGrid));
    Listen<VehicleSelectionMenuListener>(down);
    drag.btnTop = up.root;
    drag.btnBottom = down.root;

    // The performance bars on the right.
    Ref<Sprite> specs = kit::Panel(root, "Specs", Vec2(54 * kGrid, 46 * kGrid));
    specs->SetPosition(Vec2(30 * kGrid, 2 * kGrid));
    // Pairs a text key with the field of the drag script that is to receive the bar's fill, so the
    // loop can build the row and store the reference in one go. A new measure needs a line here
    // and a field there.
    const std::array<std::pair<const char*, Ref<Sprite>*>, 6> bars{{
        {"OlderStatAcceleration", &drag.AccelerateSlider},
        {"OlderStatHandling", &drag.HandlingSlider},
        {"OlderStatSpeed", &drag.SpeedSlider},
        {"OlderStatResistance", &drag.ResistanceSlider},
        {"OlderStatBraking", &drag.BrakeSlider},
        {"OlderStatOverall", &drag.VehicleSelectionSlider},
    }};
    // Six rows, 7 grid units apart, stand at 18, 11, 4, -3, -10 and -17 in a panel that reaches
    // from 23 to -23. A seventh would fall at -24, outside it, so the panel or the spacing would
    // have to change.
    float y = 18 * kGrid;
    for (auto [key, fill] : bars) {
        Label& label = kit::MakeLabel(specs->GetObject(), key, Text(key), 24, kit::kMuted);
        label.size = Vec2(22 * kGrid, 4 * kGrid);
        label.SetPosition(Vec2(-14 * kGrid, y));
        // Compared as text and not as pointers, since equal literals need not share one address.
        const bool overall = std::string_view(key) == "OlderStatOverall";
        kit::BarParts bar =
            kit::Bar(specs->GetObject(), std::string(key) + "Bar", Vec2(24 * kGrid, 3 * kGrid),
                     overall ? kit::kYellow : kit::kGreen);
        Widget::Of(*bar.root)->SetPosition(Vec2(12 * kGrid, y));
        bar.root->Get<Sprite>()->color = Color(Vec3(kit::kMuted), 0.25f);
        *fill = bar.fill;
        y -= 7 * kGrid;
    }

    kit::ButtonParts all =
        kit::Button(root, "btnUnLockAllVehicles", Text("OlderUnlockAllVehicles"), kit::Secondary);
    all.root->AddTag("UnlockAllVehicles");
    Widget::Of(*all.root)->SetPosition(Vec2(-20 * kGrid, kBottomY));
    Listen<VehicleSelectionMenuListener>(all);
    kit::ButtonParts play = kit::Button(root, "btnPlay", Text("OlderChoose"), kit::Primary);
    Widget::Of(*play.root)->SetPosition(Vec2(20 * kGrid, kBottomY));
    Listen<VehicleSelectionMenuListener>(play);
    return root;
}

// The episode menu with its carousel.

Object& BuildOlderEpisodeMenu(World& world) {
    Object& root = Screen(world, "Menus/EpisodeMenu");
    DefineSettingsSprites();
    Title(root, Text("EpisodesTitle"));
    auto [back, store] = BackAndStore(root);

    Object& carousel = world.CreateObject("Carousel", &root);
    carousel.Add<Widget>().SetPosition(Vec2(0, 2 * kGrid));
    carousel.AddTag("CarouselMenu");
    // Created before the cards but told of them by SetCarouselCards once the three of them exist.
    auto& turn = carousel.Add<CarouselEventListener>();
    std::array<EpisodeCard, 3> cards;
    // Built from the last to the first, because a card made later draws over the earlier ones and
    // the first episode should be on top. The array is still filled by card number, so its order
    // does not depend on this.
    for (int card : {2, 1, 0}) {
        EpisodeCard& c = cards[size_t(card)];
        c = BuildEpisodeCard(carousel, card);
        Widget::Of(*c.root)->SetPosition(Vec2(EpisodeSlotX(card), 0));
        const int episode = card + 1;
        c.name->text = engine::TitleText("Episode_" + std::to_string(episode) + "_Name");
        c.spotWord->text = Text("Episode_SPOTWORD");
        // The saved count for the episode out of the last level's number, such as "3/12".
        c.completed->text = std::to_string(UserPrefs::unlockLevelsArrays[size_t(card)]) + "/" +
                            std::to_string(older::kLastLevel);
        c.hint->GetObject().SetActive(false);
        // The first episode is open whatever the saved flags say; the others follow their flag.
        // Cards count from 0 and episodes from 1, so episode 2 reads the flag at index 1.
        const bool open = episode == 1 || UserPrefs::episodeUnlockArray[size_t(card)];
        // A card may come without a coin sign, and then its price is left alone too. On a card
        // that has one, the price shows while the episode is closed and the parking spots once it
        // is open.
        if (c.coins) {
            c.coins->GetObject().SetActive(!open);
            c.price->text =
                std::to_string(older::EpisodePrice(episode)) + Text("EpisodePriceCoins");
        }
        c.spots->GetObject().SetActive(open);
    }
    SetCarouselCards(turn, cards);

    Label& hint = kit::MakeLabel(root, "SwipeHint", Text("OlderSwipeHint"), 22, kit::kMuted);
    hint.size = Vec2(80 * kGrid, 4 * kGrid);
    hint.SetAnchor(Anchor::Top);
    // One grid unit below the row of icon buttons at the top.
    hint.SetPosition(Vec2(0, kTopY - kit::kIconButtonSize - kGrid));
    hint.align = TextAlign::Center;
    kit::ButtonParts all =
        kit::Button(root, "btnUnLockAllEpisodes", Text("OlderUnlockAllEpisodes"), kit::Secondary);
    all.root->AddTag("UnlockAllEpisodes");
    Widget::Of(*all.root)->SetPosition(Vec2(0, kBottomY));

    // The cards are put into the same form as the kit's buttons, so that one loop gives a listener
    // to all six. They have no label to pass, and Listen uses just the root and the button.
    std::vector<kit::ButtonParts> buttons{back, store, all};
    for (const EpisodeCard& c : cards) buttons.push_back({c.root, c.root->Get<Button>(), nullptr});
    for (const kit::ButtonParts& b : buttons) Listen<EpisodeMenuListener>(b);
    return root;
}

// The grid of twelve levels.

constexpr int kColumns = 6;
// Six buttons of 15 with five gaps of 3 make a row 105 grid units wide. Check that width against a
// 4:3 screen before changing the size or the number of columns.
constexpr float kLevelButton = 15 * kGrid;
constexpr float kLevelGap = 3 * kGrid;

Object& BuildLevelGrid(World& world) {
    Object& root = Screen(world, "Menus/LevelSelectionMenu");
    // The clamp keeps the title to the three episodes: a saved 0 gives "Episode_1_Name". The saved
    // value itself is not changed.
    Title(root,
          engine::TitleText("Episode_" +
                            std::to_string(std::clamp(UserPrefs::currentEpisode, 1, 3)) + "_Name"));
    for (const kit::ButtonParts& b : BackAndStore(root)) Listen<LevelSelectionMenuListener>(b);

    const float step = kLevelButton + kLevelGap;
    for (int level = 1; level <= older::kLastLevel; ++level) {
        // Levels count from 1, columns and rows from 0. Level 8 falls in column 1 of row 1; with a
        // step of 18 grid units that is x = (1 - 2.5) * 18 = -27 and y = 8 - 18 = -10.
        const int column = (level - 1) % kColumns, row = (level - 1) / kColumns;
        // The level's number is also the button's object name, which is how a tapped button can be
        // told from the others.
        kit::ButtonParts b = kit::Button(root, std::to_string(level), std::to_string(level),
                                         kit::Primary, Vec2(kLevelButton));
        b.label->fontSize = 48;
        Widget::Of(*b.root)->SetPosition(Vec2((float(column) - (kColumns - 1) / 2.0f) * step,
                                              6 * kGrid - float(row) * step + 2 * kGrid));
        b.button->interactable = false;  // the listener opens what is unlocked
        // Each level starts covered by its lock, to match the button that starts switched off.
        Ref<Sprite> lock =
            kit::Panel(*b.root, "Locked", Vec2(kLevelButton), Color(Vec3(kit::kNavy), 0.94f));
        lock->raycastTarget = false;
        Sprite& padlock = Make<Sprite>(lock->GetObject(), "Padlock");
        padlock.sprite = kit::Icon("lock");
        padlock.color = kit::kYellow;
        padlock.size = Vec2(7 * kGrid);
        padlock.raycastTarget = false;
        // The lock has to exist by now, since the new listener is given it at once. Each level has
        // its own listener and so its own lock.
        Listen<LevelSelectionMenuListener>(b).lockedSprite = &lock->GetObject();
    }
    kit::ButtonParts all = kit::Button(root, "btnUnlockAllLevels", Text("OlderUnlockAllLevels"),
                                       kit::Secondary, Vec2(46 * kGrid, kit::kButtonSize.y));
    // After the button has its final text, which CoinSign measures.
    CoinSign(all);
    Widget::Of(*all.root)->SetPosition(Vec2(0, kBottomY));
    Listen<LevelSelectionMenuListener>(all);
    return root;
}

// The store.

Object& BuildStore(World& world) {
    Object& holder = Screen(world, "Menus/StoreMenu");
    // The store is made as a screen but opens over others, so it is raised to the order of the
    // popups.
    holder.Get<Canvas>()->sortOrder = kPopupOrder;
    kit::DialogParts d = kit::Dialog(*holder.Get<Canvas>(), "Store", Text("OlderStoreTitle"));
    // The balance in the header's corner.
    Object& header = *d.title->GetObject().Parent();
    Ref<Sprite> pill = kit::Panel(header, "btnStore", Vec2(18 * kGrid, 7 * kGrid), kit::kNavy);
    pill->SetAnchor(Anchor::Right);
    pill->SetPosition(Vec2(-2 * kGrid, 0));
    // Built without a number, unlike the pill that CoinPill makes; the text is to be filled in
    // through the "storeLabel" tag.
    Label& coins = kit::MakeLabel(pill->GetObject(), "Balance", "", 32, kit::kYellow, kBodyFont,
                                  FontWeight::Bold);
    coins.SetAnchor(Anchor::Stretch);
    coins.align = TextAlign::Center;
    coins.GetObject().AddTag("storeLabel");
    // Another listener without a click, since the pill is a panel and no button.
    pill->GetObject().Add<StoreMenuListener>();
    // One line of the store: the button's object name, the key of its text, and a tag, or null for
    // a product that needs none.
    struct Product {
        const char* button;
        const char* text;
        const char* tag;
    };
    constexpr std::array<Product, 8> kProducts{{
        {"btnPackage1", "OlderPack210000", nullptr},
        {"btnPackage2", "OlderPack66000", nullptr},
        {"btnPackage3", "OlderPack30000", nullptr},
        {"btnPackage4", "OlderPack16000", nullptr},
        {"btnUnlockEverything", "OlderUnlockEverything", "UnlockAll"},
        {"btnUnlockAllVehicle", "OlderUnlockAllVehicles", "UnlockAllVehicle"},
        {"btnUnlockAllEpisodes", "OlderUnlockAllEpisodes", "UnlockAllEpisodes"},
        {"btnRemoveads", "OlderRemoveAds", "Removeads"},
    }};
    constexpr Vec2 kProductSize{30 * kGrid, kit::kTouchTarget};
    // Room for four rows, each a product and one grid unit, with two units to spare.
    Widget& grid = d.Block("Products", 4 * (kProductSize.y + kGrid) + 2 * kGrid);
    // The order of the table decides the layout and the style: the first four, the coin packs, go
    // down the left column as primary buttons, the rest down the right. Product 5 is in the right
    // column, second row. The columns are 31 grid units apart and a product is 30 wide, which
    // leaves a gap of 1.
    for (size_t i = 0; i < kProducts.size(); ++i) {
        const Product& p = kProducts[i];
        kit::ButtonParts b = kit::Button(grid.GetObject(), p.button, Text(p.text),
                                         i < 4 ? kit::Primary : kit::Secondary, kProductSize);
        Widget& w = *Widget::Of(*b.root);
        w.SetAnchor(Anchor::Top);
        w.SetPosition(Vec2(i < 4 ? -15.5f * kGrid : 15.5f * kGrid,
                           -(float(i % 4) * (kProductSize.y + kGrid) + kProductSize.y / 2)));
        if (p.tag) b.root->AddTag(p.tag);
        Listen<StoreMenuListener>(b);
    }
    Listen<StoreMenuListener>(d.AddButton("btnBack", Text("OlderClose"), kit::Secondary));
    d.Fit();
    return holder;
}

/// The newer store screen, which a scene may place: five coin packs, the settings and back.
Object& BuildNewerStore(World& world) {
    Object& holder = Screen(world, "SubMenusNew/StoreMenu");
    holder.Get<Canvas>()->sortOrder = kPopupOrder;
    holder.AddTag("StoreMenu");
    kit::DialogParts d = kit::Dialog(*holder.Get<Canvas>(), "StoreNew", Text("OlderStoreTitle"));
    auto& labels = holder.Add<StoreMenuLocalize>();
    // The row starts empty, and its label is given both to the behaviour on the holder and a tag,
    // two ways to reach it when the balance is known.
    Ref<Label> balance = d.Row("Balance", Text("OlderBalance"), "", true);
    balance->GetObject().AddTag("lblStoreNew");
    labels.coinslbl = balance;
    constexpr Vec2 kPackSize{30 * kGrid, kit::kTouchTarget};
    constexpr float kPackGap = 2 * kGrid;  // room for a pressed pack's lip
    Widget& packs = d.Block("Packs", 3 * (kPackSize.y + kPackGap) + kGrid);
    for (int pack = 0; pack < 5; ++pack) {
        // The name decides what the pack is worth: the listener class turns it into a product and
        // the product into coins, and the text below shows that result. Packs 0 to 4 become
        // "CoinsPackage1Btn" to "CoinsPackage5Btn"; under another name the amount no longer fits.
        const std::string button = "CoinsPackage" + std::to_string(pack + 1) + "Btn";
        const int coins = StoreMenuListenerNew::CoinsOf(StoreMenuListenerNew::ProductOf(button));
        kit::ButtonParts b = kit::Button(packs.GetObject(), button,
                                         menus::GroupedCoins(coins) + " " + Text("OlderCoins"),
                                         kit::Primary, kPackSize);
        // Pack 3 lands in row 1 on the right, as 3 / 2 is 1 and 3 is odd; pack 4 has row 2 to
        // itself.
        const int row = pack / 2;  // two packs a row, the fifth alone in the middle
        Place(b, Anchor::Top,
              Vec2(pack == 4 ? 0 : (pack % 2 ? 15.5f : -15.5f) * kGrid,
                   -(float(row) * (kPackSize.y + kPackGap) + kPackSize.y / 2)));
        Listen<StoreMenuListenerNew>(b);
    }
    Listen<StoreMenuListenerNew>(d.AddButton("settingsBtn", Text("OlderSettings")));
    Listen<StoreMenuListenerNew>(d.AddButton("backBtn", Text("OlderClose")));
    d.Fit();
    return holder;
}

// The popups.

/// A popup with a line of text and one button.
template <class Listener>
Object& OneButtonPopup(World& world, const char* tag, const char* title, const char* text,
                       const char* button, kit::Style style, const char* buttonName = "btnOk") {
    // Dialog, text and button all come from keys, so a popup of this shape needs no layout of its
    // own. The button's object name reaches the listener with the tap and must be the one that the
    // listener expects.
    Object& holder = PopupHolder(world, tag);
    kit::DialogParts d = kit::Dialog(*holder.Get<Canvas>(), tag, Text(title));
    d.Text("Description", Text(text));
    Listen<Listener>(d.AddButton(buttonName, Text(button), style));
    d.Fit();
    return holder;
}

// Despite its name this popup asks whether to leave, with the one button in the style for risky
// choices.
Object& BuildRewardMenu(World& world) {
    return OneButtonPopup<LevelRewardMenu>(world, "RewardMenu", "OlderExitTitle",
                                           "OlderExitQuestion", "OlderExitOk", kit::Danger);
}

// Asks before coins are spent and shows the balance beside the question. The question comes as
// finished text and not as a key, because one caller has to put a level number into it first.
// Cancel and buy each get their own listener of the same type.
template <class Listener>
Object& BuildBuyPopup(World& world, const char* tag, const char* title, const std::string& text) {
    Object& holder = PopupHolder(world, tag);
    kit::DialogParts d = kit::Dialog(*holder.Get<Canvas>(), tag, Text(title));
    d.Text("Question", text);
    d.Row("Price", Text("OlderBalance"), menus::GroupedCoins(UserPrefs::totalCoins));
    Listen<Listener>(d.AddButton("btnCancel", Text("OlderCancel"), kit::Secondary));
    Listen<Listener>(d.AddButton("btnOk", Text("OlderBuy"), kit::Primary));
    d.Fit();
    return holder;
}

Object& BuildLockedLevelSkip(World& world) {
    std::string text = Text("OlderUnlockLevelQuestion");
    // Kept within the levels that exist, so a saved 0 reads as level 1 and a number past the last
    // as the last. This affects the question's wording alone.
    const std::string level =
        std::to_string(std::clamp(UserPrefs::currentLevel, 1, older::kLastLevel));
    // 7 is the length of the placeholder; a translation without it is shown unchanged.
    if (auto at = text.find("{level}"); at != std::string::npos) text.replace(at, 7, level);
    return BuildBuyPopup<LockedLevelSkip>(world, "LockedLevelSkip", "OlderUnlockLevelTitle", text);
}

Object& BuildUnlockAllLevels(World& world) {
    return BuildBuyPopup<UnlockAllLevelsListener>(world, "UnlockAllLevels",
                                                  "OlderUnlockAllLevelsTitle",
                                                  Text("OlderUnlockAllLevelsQuestion"));
}

Object& BuildEpisodeUnlocked(World& world) {
    // The button is called "btnOK" here, with a capital K, where the default is "btnOk"; keep the
    // spelling when changing either.
    return OneButtonPopup<LevelUnlockEpisodeListener>(
        world, "LevelUnlockEpisode", "EpisodeUnlockedTitle", "OlderEpisodeUnlocked", "OlderOk",
        kit::Primary, "btnOK");
}

/// A popup that the menu scene lists for the newer menus, shown here from a template.
template <class Build>
Object& Shown(World& world, const char* tag, Build build) {
    // Lets the older menus reuse popups that are built straight into a canvas. The builder gets
    // the holder's canvas and returns the popups it made there, which may be more than one.
    Object& holder = PopupHolder(world, tag);
    // Only the holder keeps the tag, so that closing by the tag takes the whole template away.
    for (const Ref<Object>& popup : build(*holder.Get<Canvas>())) {
        popup->RemoveTag(tag);
        // Switched on here, because creating the template is what asks for the popup to be seen.
        popup->SetActive(true);
    }
    return holder;
}

}  // namespace

// The paths under "Menus/" and the newer store's path are written twice, here and in the builder's
// call to Screen, which takes the tag from its own copy; change both together.
void RegisterOlderMenus() {
    World::RegisterTemplate("Menus/MainMenu", BuildMainMenu);
    World::RegisterTemplate("Menus/VehicleSelectionMenu", BuildVehicleSelector);
    World::RegisterTemplate("Menus/EpisodeMenu", BuildOlderEpisodeMenu);
    World::RegisterTemplate("Menus/LevelSelectionMenu", BuildLevelGrid);
    World::RegisterTemplate("Menus/StoreMenu", BuildStore);
    World::RegisterTemplate("SubMenusNew/StoreMenu", BuildNewerStore);
    World::RegisterTemplate("SubMenus/LevelRewardMenu", BuildRewardMenu);
    World::RegisterTemplate("SubMenus/LockedLevelSkip", BuildLockedLevelSkip);
    World::RegisterTemplate("SubMenus/UnlockAllLevels", BuildUnlockAllLevels);
    World::RegisterTemplate("SubMenus/LevelUnlockEpisode", BuildEpisodeUnlocked);
    // A template takes just the world, so this small function supplies the tag and the builder
    // that Shown needs. The settings below do the same.
    World::RegisterTemplate("SubMenus/LevelOutOfCoins", [](World& world) -> Object& {
        return Shown(world, "LevelOutOfCoins", BuildOutOfCoinsPopup);
    });
    World::RegisterTemplate("SubMenus/LevelSettings", [](World& world) -> Object& {
        return Shown(world, "LevelSettings", BuildSettingsPopups);
    });
}

}  // namespace content
