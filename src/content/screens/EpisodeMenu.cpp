/*
 * Builds the episode-choice menu and the dialog that offers to unlock an episode. BuildEpisodeMenu
 * runs from the template registered at the end: it defines the sprites, makes the top bar, then
 * the three cards of the carousel and the play button. The cards come back as EpisodeCard structs,
 * whose references are dealt out to the carousel, to the EpisodeMenuLocalize component on the root
 * and to the button listeners. That sharing sets the order of work: the listeners need panels that
 * belong to the cards, so buttons are gathered in a list and wired last.
 */
#include "content/screens/EpisodeMenu.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "content/screens/Kit.h"
#include "content/screens/SettingsScreens.h"
#include "core/MenuManager.h"
#include "engine/scene/World.h"
#include "engine/ui/Localization.h"
#include "engine/ui/SpriteAtlas.h"
#include "menus/episodes/CarouselEventListenerNew.h"
#include "menus/episodes/EpisodeMenuListenerNew.h"
#include "menus/episodes/EpisodeMenuLocalize.h"
#include "menus/episodes/EpisodeRules.h"
#include "menus/episodes/UnlockLevelMenu.h"
#include "menus/settings/SoundSettingListner.h"

namespace content {

using namespace engine;
using kit::kGrid;

namespace {

constexpr const char* kPath = "MenusNew/EpisodeMenu";
// The count is also written out by hand in places: SetCarouselCards takes an array of three, and
// the build loop lists cards 2, 1 and 0. Changing this constant alone is not enough.
constexpr int kCards = 3;

// The carousel, in canvas units: the front card at the middle, the other two beside it, smaller.
constexpr Vec2 kCardSize{40 * kGrid, 45 * kGrid};
constexpr float kCarouselY = 4 * kGrid;
constexpr float kSideScale = 0.78f;
// Half the front card, a gap of 2 grid units, then half of a side card at its reduced size: 20 + 2
// + 15.6 = 37.6 grid units between centres. The gap therefore survives a change of kSideScale or
// kCardSize.
constexpr float kSideX = kCardSize.x / 2 + 2 * kGrid + kCardSize.x * kSideScale / 2;
constexpr Vec2 kPictureSize{37 * kGrid, 24 * kGrid};
constexpr float kCardPadding = 1.5f * kGrid;
constexpr float kNameSize = 30;
constexpr float kInfoSize = 24;
constexpr float kHintSize = 18;
constexpr float kMargin = 2 * kGrid;  // from the screen's edges to the top bar
// The play button just above the banner strip, on a canvas 720 units high.
constexpr float kPlayY = -360 + kit::kBannerStrip + 2 * kGrid + kit::kButtonSize.y / 2;

using kit::Make;

/// Keeps a card's size by how far it stands from the front, as it slides.
class CarouselCardLook : public Behaviour {
    // The size follows from the x position alone, so whatever slides the card need not animate its
    // scale too. At x = 0 the scale is 1, halfway to a side slot it is 0.89, and at kSideX or
    // beyond the clamp holds it at 0.78.
    void OnLateFrame() override {
        Widget* w = Widget::Of(GetObject());
        float away = std::clamp(std::abs(w->Position().x) / kSideX, 0.0f, 1.0f);
        w->SetScale(Vec2(1 + (kSideScale - 1) * away));
    }
};

// The three worlds, painted in flat low-poly shapes: a sky in bands, a sun, far peaks, near
// slopes, the road and some trees.
struct WorldLook {
    // The rows of kWorlds are filled by position, nine colours and then the lake and the height,
    // so a field added or moved here shifts the values of each row.
    Color skyTop, skyLow, sun, farPeaks, peakCaps, near, ground, road, trees;
    bool lake;
    float peakHeight;  // share of the picture the far peaks rise to
};

// Indexed by the card number from 0, so the first row belongs to episode 1.
constexpr std::array<WorldLook, kCards> kWorlds{{
    // The winter pass: pale sky, white peaks, snow and dark pines.
    {Hex("#8fb8e0"), Hex("#d8e7f3"), Hex("#fff2c4"), Hex("#6f86a8"), Hex("#f4f8fc"), Hex("#c9d9ea"),
     Hex("#eef3f8"), Hex("#4a5368"), Hex("#2f5a4a"), false, 0.62f},
    // The summer valley: warm sky, green slopes and a lake.
    {Hex("#58a9e8"), Hex("#bfe3f7"), Hex("#ffd75e"), Hex("#5f8fb0"), Hex("#dfeaf2"), Hex("#6fbf5a"),
     Hex("#8fd16a"), Hex("#5a5a60"), Hex("#2f7d3a"), true, 0.45f},
    // The heights: an evening sky over tall bare rock.
    {Hex("#3b3f7a"), Hex("#f29a6b"), Hex("#ffcf7a"), Hex("#4c4a6e"), Hex("#e9d7e3"), Hex("#7a6a7e"),
     Hex("#9a8a8a"), Hex("#3e3a44"), Hex("#3d4b3e"), false, 0.8f},
}};

// Returns the name of a card's picture, defining the sprite on first use; later calls for that
// card find it in the atlas and add nothing. The painter holds its own copies of the look and the
// size, so it does not depend on this call's locals whenever it runs.
std::string PictureSprite(int card) {
    std::string name = "episode/world" + std::to_string(card + 1);
    if (SpriteAtlas::Has(name)) return name;
    const WorldLook look = kWorlds[size_t(card)];
    const Vec2 size = kPictureSize;
    SpriteAtlas::Define(
        name, {.size = size, .border = Vec4(0), .paint = [look, size](Painter& p) {
                   const float w = size.x, h = size.y;
                   // The clip stays in force until the Restore at the end, so the shapes below can
                   // run right to the picture's edges and still get its rounded corners.
                   // Everything is painted from back to front.
                   p.RoundedRect(0, 0, w, h, kGrid * 1.5f);
                   p.ClipToPath();
                   constexpr int kBands = 5;
                   for (int b = 0; b < kBands; ++b) {
                       // Dividing by one less than the number of bands makes t run 0, 0.25, 0.5,
                       // 0.75, 1, so the first band is exactly skyTop and the last exactly skyLow.
                       // Each band is a unit taller than its share, to overlap the next and leave
                       // no seam.
                       float t = float(b) / (kBands - 1);
                       p.Rect(0, h * 0.7f * float(b) / kBands, w, h * 0.7f / kBands + 1);
                       p.Fill(Color(glm::mix(Vec3(look.skyTop), Vec3(look.skyLow), t), 1));
                   }
                   p.Circle(w * 0.78f, h * 0.22f, h * 0.1f);
                   p.Fill(look.sun);
                   // Far peaks with their caps.
                   const float base = h * 0.68f, top = h * (1 - look.peakHeight);
                   // Pairs of x, as a share of the width, and rise, as a share of the way from
                   // base to top. Since y grows downwards, a peakHeight of 0.62 puts top at 0.38h:
                   // the peak with rise 1 reaches it, and the one with 0.75 stops at 0.455h.
                   const float peaks[][2] = {
                       {0.05f, 0.75f}, {0.28f, 1.0f}, {0.52f, 0.7f}, {0.74f, 0.92f}, {1.0f, 0.6f}};
                   p.MoveTo(0, base);
                   for (auto [x, rise] : peaks) p.LineTo(w * x, base - (base - top) * rise);
                   p.LineTo(w, base);
                   p.Close();
                   p.Fill(look.farPeaks);
                   for (auto [x, rise] : peaks) {
                       // A cap takes the upper 28% of its own peak's rise, so lower peaks get
                       // smaller caps.
                       float py = base - (base - top) * rise, cap = (base - top) * rise * 0.28f;
                       p.MoveTo(w * x, py);
                       p.LineTo(w * x - cap * 0.9f, py + cap);
                       p.LineTo(w * x + cap * 0.9f, py + cap);
                       p.Close();
                       p.Fill(look.peakCaps);
                   }
                   // Near slopes and the valley floor.
                   p.MoveTo(0, h * 0.62f);
                   p.LineTo(w * 0.35f, h * 0.78f);
                   p.LineTo(w * 0.7f, h * 0.66f);
                   p.LineTo(w, h * 0.74f);
                   p.LineTo(w, h);
                   p.LineTo(0, h);
                   p.Close();
                   p.Fill(look.near);
                   // The floor covers the bottom 18% and has to follow the slopes, which are
                   // filled down to the same edge. The lake, between 0.83h and 0.93h, lies wholly
                   // on it and so comes after.
                   p.Rect(0, h * 0.82f, w, h * 0.18f);
                   p.Fill(look.ground);
                   if (look.lake) {
                       p.MoveTo(w * 0.05f, h * 0.86f);
                       p.LineTo(w * 0.3f, h * 0.83f);
                       p.LineTo(w * 0.45f, h * 0.88f);
                       p.LineTo(w * 0.2f, h * 0.93f);
                       p.Close();
                       p.Fill(Hex("#3f8fd0"));
                   }
                   // The road, climbing away round a bend, with its centre line.
                   p.MoveTo(w * 0.52f, h);
                   // The outline goes up the left edge and back down the right, narrowing from
                   // 0.18w at the bottom to 0.06w at the bend and 0.03w at the far end, which
                   // gives the sense of distance.
                   p.LineTo(w * 0.62f, h * 0.84f);
                   p.LineTo(w * 0.5f, h * 0.76f);
                   p.LineTo(w * 0.53f, h * 0.75f);
                   p.LineTo(w * 0.68f, h * 0.84f);
                   p.LineTo(w * 0.7f, h);
                   p.Close();
                   p.Fill(look.road);
                   // Each end is the middle of the road at that height: 0.61 lies between 0.52 and
                   // 0.7, and 0.65 between 0.62 and 0.68. If the road's points move, these must
                   // move with them. The line stops at the bend.
                   p.MoveTo(w * 0.61f, h);
                   p.LineTo(w * 0.65f, h * 0.84f);
                   p.Stroke(kit::kYellow, 2);
                   // Trees on the slopes, each two flat triangles.
                   const float trees[][3] = {{0.1f, 0.8f, 1},
                                             {0.16f, 0.84f, 1.3f},
                                             {0.82f, 0.8f, 1.1f},
                                             {0.9f, 0.86f, 1.4f},
                                             {0.4f, 0.8f, 0.8f}};
                   for (auto [x, y, s] : trees) {
                       // The position is a share of the picture and marks the tree's foot, but the
                       // size is in canvas units: a scale of 1.3 gives a tree 20.8 high and 15.6
                       // wide.
                       float tx = w * x, ty = h * y, tw = 6 * s, th = 16 * s;
                       p.MoveTo(tx, ty - th);
                       p.LineTo(tx - tw, ty);
                       p.LineTo(tx, ty);
                       p.Close();
                       p.Fill(look.trees);
                       p.MoveTo(tx, ty - th);
                       p.LineTo(tx + tw, ty);
                       p.LineTo(tx, ty);
                       p.Close();
                       // The right half is a quarter darker, which makes the two flat triangles
                       // read as a lit and a shaded side.
                       p.Fill(Color(Vec3(look.trees) * 0.75f, 1));
                   }
                   p.Restore();
               }});
    return name;
}

// Adds an empty line of text at y, measured from the parent's top and negative downwards. The size
// also picks the typeface: from kNameSize up it is the bold title font, below it the body font, so
// raising kInfoSize to 30 would change its font as well.
Label& CardLabel(Object& parent, std::string name, float size, Color color, float y, float height) {
    Label& label = kit::MakeLabel(parent, std::move(name), "", size, color,
                                  size >= kNameSize ? kTitleFont : kBodyFont,
                                  size >= kNameSize ? FontWeight::Bold : FontWeight::Medium);
    label.SetAnchor(Anchor::StretchTop);
    // Under a stretching anchor the width is relative to the parent's, so this negative value
    // leaves kCardPadding free on each side.
    label.size = Vec2(-2 * kCardPadding, height);
    label.SetPosition(Vec2(0, y));
    label.align = TextAlign::Center;
    return label;
}

}  // namespace

// The array must be in episode order, since the index alone decides which episode a card stands
// for.
void SetCarouselCards(CarouselEventListenerNew& carousel, const std::array<EpisodeCard, 3>& cards) {
    carousel.episode1 = cards[0].root;
    carousel.episode2 = cards[1].root;
    carousel.episode3 = cards[2].root;
    carousel.episode1LockedSprite = cards[0].lock;
    carousel.episode2LockedSprite = cards[1].lock;
    carousel.episode3LockedSprite = cards[2].lock;
}

// A slot outside 0 to 2 is clamped, not rejected: -1 gives the front and 5 gives the left slot.
float EpisodeSlotX(int slot) {
    constexpr float kSlotX[kCards] = {0, kSideX, -kSideX};
    return kSlotX[std::clamp(slot, 0, kCards - 1)];
}

// Lays the card out from the top down, with y as the running position. The caller has to place the
// root, as BuildEpisodeMenu does with EpisodeSlotX. For card 0 price and coins stay empty, so code
// that handles all three cards must check them first.
EpisodeCard BuildEpisodeCard(Object& carousel, int card) {
    EpisodeCard c;
    kit::ButtonParts button =
        kit::Button(carousel, "Episode" + std::to_string(card + 1), "", kit::Secondary, kCardSize);
    c.root = button.root;
    // The card is a panel, not a yellow button: a navy face on a darker lip.
    button.button->color = content::palette::kNavyDeep;
    Object& face = *button.label->GetObject().Parent();
    face.Get<Sprite>()->color = kit::kNavy;
    // This has to wait until the face has been reached through the label's parent. Afterwards
    // button.label must not be used; the card's text goes into labels of its own.
    Destroy(button.label->GetObject());
    button.root->Add<CarouselCardLook>();

    Sprite& picture = Make<Sprite>(face, "World");
    picture.sprite = PictureSprite(card);
    // The picture, its veil and the padlock are left out of hit testing so that a tap on them goes
    // to the card's button.
    picture.raycastTarget = false;
    picture.SetAnchor(Anchor::Top);
    picture.size = kPictureSize;
    picture.SetPosition(Vec2(0, -kCardPadding));

    Sprite& lock = Make<Sprite>(picture.GetObject(), "Locked");
    // Stretched with a size of 0, the veil covers exactly its parent, the picture, and leaves the
    // name and progress below readable.
    lock.SetAnchor(Anchor::Stretch);
    lock.size = Vec2(0);
    lock.sprite = "kit/rounded";
    lock.color = Color(Vec3(kit::kNavy), 0.6f);
    lock.raycastTarget = false;
    Sprite& padlock = Make<Sprite>(lock.GetObject(), "Padlock");
    padlock.sprite = kit::Icon("lock");
    padlock.color = kit::kYellow;
    padlock.size = Vec2(10 * kGrid);
    padlock.raycastTarget = false;
    c.lock = &lock.GetObject();

    // In grid units the name starts 1.5 + 24 + 1 = 26.5 below the top, the panels at 31.5 and the
    // hint at 37.5. The hint is 7 high and ends at 44.5, just inside a card of 45, so there is no
    // room for another row.
    float y = -(kCardPadding + kPictureSize.y + kGrid);
    c.name = &CardLabel(face, "Name", kNameSize, kit::kWhite, y, 5 * kGrid);
    y -= 5 * kGrid;

    // Progress and price share a place: code shows one and hides the other.
    auto panel = [&](const char* name) -> Widget& {
        Widget& w = Make<Widget>(face, name);
        w.SetAnchor(Anchor::StretchTop);
        w.size = Vec2(0, 5 * kGrid);
        // The lambda reads y when it is called, so both panels must be made before y moves on to
        // the hint; that is what puts them in the same place.
        w.SetPosition(Vec2(0, y));
        return w;
    };
    Widget& spots = panel("SpotsPanel");
    c.spotWord = &CardLabel(spots.GetObject(), "SpotWord", kInfoSize, kit::kMuted, 0, 5 * kGrid);
    c.spotWord->align = TextAlign::Left;
    c.completed = &CardLabel(spots.GetObject(), "Completed", kInfoSize, kit::kYellow, 0, 5 * kGrid);
    c.completed->align = TextAlign::Right;
    c.completed->weight = FontWeight::Bold;
    // How far into the episode the player has got.
    kit::BarParts bar = kit::Bar(spots.GetObject(), "Progress",
                                 Vec2(kCardSize.x - 2 * kCardPadding, 3 * kGrid), kit::kYellow);
    bar.root->Get<Sprite>()->color = Color(Vec3(kit::kMuted), 0.25f);
    Widget::Of(*bar.root)->SetAnchor(Anchor::Bottom);
    Widget::Of(*bar.root)->SetPosition(Vec2(0, -4 * kGrid));
    // The highest level reached is not yet done, hence the minus one: at level 1 the bar is empty,
    // at level 4 it shows three levels' worth. The cast comes before the division so that the
    // fraction is kept. The value is read once, while the card is built.
    bar.fill->fillAmount =
        float(episodes::HighestLevel(card + 1) - 1) / episodes::kLevelsPerEpisode;
    c.spots = &spots;
    // The first episode has no price, so its card gets no coins panel.
    if (card > 0) {
        Widget& coins = panel("CoinsPanel");
        Sprite& icon = Make<Sprite>(coins.GetObject(), "Lock");
        icon.sprite = kit::Icon("lock");
        icon.color = kit::kYellow;
        icon.raycastTarget = false;
        icon.SetAnchor(Anchor::Left);
        icon.size = Vec2(4 * kGrid);
        icon.SetPosition(Vec2(kCardPadding, 0));
        c.price = &CardLabel(coins.GetObject(), "Price", kInfoSize, kit::kYellow, 0, 5 * kGrid);
        c.price->weight = FontWeight::Bold;
        c.coins = &coins;
    }
    y -= 5 * kGrid + kGrid;
    c.hint = &CardLabel(face, "Hint", kHintSize, kit::kMuted, y, 7 * kGrid);
    c.hint->wrap = true;
    // Each card has the label, but just the second card's is switched on, and it is the one handed
    // to EpisodeMenuLocalize as playToUnlock.
    c.hint->GetObject().SetActive(card == 1);
    return c;
}

namespace {

/// A listener of its own on each of the screen's buttons, as the screen asks.
EpisodeMenuListenerNew& Listen(const kit::ButtonParts& button) {
    // The listener lives on the button's own root and is returned so that the caller can give it
    // the carousel's panels.
    auto& listener = button.root->Add<EpisodeMenuListenerNew>();
    button.button->onClick.Add(
        [to = Ref<EpisodeMenuListenerNew>(&listener)](Object& clicked) { to->OnClick(clicked); });
    return listener;
}

// x is measured from the anchored corner, so it is positive for buttons on the left and negative
// for those on the right.
kit::ButtonParts TopIcon(Object& root, const char* name, const char* glyph, Anchor anchor,
                         float x) {
    kit::ButtonParts b = kit::IconButton(root, name, glyph);
    Widget& w = *Widget::Of(*b.root);
    w.SetAnchor(anchor);
    w.SetPosition(Vec2(x, -kMargin));
    return b;
}

// The template's builder. The root is both named and tagged with the name MenuManager derives from
// the path, so it can be found either way.
Object& BuildEpisodeMenu(World& world) {
    kit::DefineSprites();
    DefineSettingsSprites();
    const std::string name = MenuManager::TemplateName(kPath);
    Object& root = world.CreateObject(name);
    root.Add<Canvas>();
    root.AddTag(name);
    auto& labels = root.Add<EpisodeMenuLocalize>();
    // Buttons are collected here and not wired at once, because each listener is given the side
    // cards' panels, which exist only after the carousel is built.
    std::vector<kit::ButtonParts> buttons;

    buttons.push_back(TopIcon(root, "vehicleBtn", "arrow_back", Anchor::TopLeft, kMargin));
    Label& title = kit::MakeLabel(root, "Title", Text("EpisodesTitle"), 56, kit::kWhite, kTitleFont,
                                  FontWeight::Bold);
    title.SetAnchor(Anchor::Top);
    title.size = Vec2(50 * kGrid, kit::kIconButtonSize);
    title.SetPosition(Vec2(0, -kMargin));
    title.align = TextAlign::Center;

    // The back button and the settings on the left; the balance, with its plus that opens the
    // shop, and the shop on the right.
    constexpr Vec2 kCoinPill{26 * kGrid, 8 * kGrid};
    Ref<Sprite> pill = kit::Panel(root, "Coins", kCoinPill, Color(Vec3(kit::kNavy), 0.9f));
    pill->SetAnchor(Anchor::TopRight);
    // Half the difference in height is added to the margin, which centres the pill on the line of
    // the taller icon buttons.
    pill->SetPosition(Vec2(-kMargin, -(kMargin + (kit::kIconButtonSize - kCoinPill.y) / 2)));
    pill->raycastTarget = false;
    Label& coins = kit::MakeLabel(pill->GetObject(), "Balance", "", 30, kit::kYellow, kBodyFont,
                                  FontWeight::Bold);
    coins.SetAnchor(Anchor::Stretch);
    // Makes room for the plus button: the label is 11 grid units narrower than the pill and
    // shifted 3 to the left. Of the pill's 26 units it takes 15, leaving 2.5 free on the left and
    // 8.5 on the right.
    coins.size = Vec2(-(kCoinPill.y + 3 * kGrid), 0);
    coins.SetPosition(Vec2(-(kCoinPill.y) / 2 + kGrid, 0));
    coins.align = TextAlign::Center;
    labels.coinslbl = &coins;
    kit::ButtonParts plus =
        kit::IconButton(pill->GetObject(), "btnCoinsUpLeft", "add", kit::kTouchTarget);
    Widget::Of(*plus.root)->SetAnchor(Anchor::Right);
    Widget::Of(*plus.root)->SetPosition(Vec2(-kGrid / 2, 0));
    plus.button->color = kit::kGreen;
    buttons.push_back(plus);
    buttons.push_back(TopIcon(root, "getCoins", "shopping_cart", Anchor::TopRight,
                              -(kMargin + kCoinPill.x + kGrid)));
    buttons.push_back(TopIcon(root, "settingsBtn", "settings", Anchor::TopLeft,
                              kMargin + kit::kIconButtonSize + kGrid));
    // The sound on and off at a tap, beside the settings.
    kit::ButtonParts sound = TopIcon(root, "btnSound", "volume_up", Anchor::TopLeft,
                                     kMargin + 2 * (kit::kIconButtonSize + kGrid));
    // This button has a listener of its own type and is deliberately absent from the list of
    // buttons, so the loop at the end does not add an EpisodeMenuListenerNew to it.
    auto& soundSwitch = sound.root->Add<SoundSettingListner>();
    sound.button->onClick.Add(
        [to = Ref<SoundSettingListner>(&soundSwitch)](Object& o) { to->OnClick(o); });

    // The carousel: episode 1 in front, 2 on its right, 3 on its left.
    Object& carousel = world.CreateObject("Carousel", &root);
    carousel.Add<Widget>().SetPosition(Vec2(0, kCarouselY));
    carousel.AddTag("CarouselMenu");
    auto& turn = carousel.Add<CarouselEventListenerNew>();
    std::array<EpisodeCard, kCards> cards;
    // The side cards first, so the front one draws over them.
    for (int card : {2, 1, 0}) {
        // The array is indexed by card and not by build order, so building backwards changes the
        // drawing order without mixing up the episodes.
        cards[size_t(card)] = BuildEpisodeCard(carousel, card);
        Widget::Of(*cards[size_t(card)].root)->SetPosition(Vec2(EpisodeSlotX(card), 0));
    }
    SetCarouselCards(turn, cards);
    labels.firstepisodeNamelbl = cards[0].name;
    labels.secondepisodeNamelbl = cards[1].name;
    labels.thirdepisodeNamelbl = cards[2].name;
    labels.firstepisodeSpotWordlbl = cards[0].spotWord;
    labels.secondepisodeSpotWordlbl = cards[1].spotWord;
    labels.thirdepisodeSpotWordlbl = cards[2].spotWord;
    labels.firstEpisodeCompletedlbl = cards[0].completed;
    labels.secondEpisodeCompletedlbl = cards[1].completed;
    labels.thirdEpisodeCompletedlbl = cards[2].completed;
    labels.secondepisodeunlockCoinslbl = cards[1].price;
    labels.thirdepisodeunlockCoinslbl = cards[2].price;
    labels.playToUnlock = cards[1].hint;
    for (const EpisodeCard& card : cards) {
        // The label is null because BuildEpisodeCard destroyed it; Listen uses just the root and
        // the button.
        kit::ButtonParts parts{card.root, card.root->Get<Button>(), nullptr};
        buttons.push_back(parts);
    }

    Label& enough = kit::MakeLabel(root, "EnoughCoins", Text("EnoughCoinsToUnlock"), 22,
                                   kit::kGreen, kBodyFont, FontWeight::Bold);
    enough.size = Vec2(80 * kGrid, 4 * kGrid);
    // Measured from the play button's centre: half its height and then 3 grid units, so the
    // message stays above the button if that is resized.
    enough.SetPosition(Vec2(0, kPlayY + kit::kButtonSize.y / 2 + 3 * kGrid));
    enough.align = TextAlign::Center;
    enough.GetObject().SetActive(false);
    labels.enoughCoinsMsg = &enough;

    kit::ButtonParts play = kit::Button(root, "nextBtn", Text("EpisodePlay"), kit::Primary);
    Widget::Of(*play.root)->SetPosition(Vec2(0, kPlayY));
    buttons.push_back(play);

    // Each button, the cards included, gets a separate listener, but all of them point at the same
    // four panels.
    for (const kit::ButtonParts& b : buttons) {
        auto& listener = Listen(b);
        listener.secondEpisodeSpotsPanel = cards[1].spots;
        listener.thirdEpisodeSpotsPanel = cards[2].spots;
        listener.secondEpisodeCoinsPanel = cards[1].coins;
        listener.thirdEpisodeCoinsPanel = cards[2].coins;
    }
    return root;
}

}  // namespace

void RegisterEpisodeMenu() {
    World::RegisterTemplate(kPath, BuildEpisodeMenu);
}

// Makes the unlock dialog. The labels for the price and for the unlock button are kept in
// UnlockLevelMenuLocalize, which can then rewrite them; the button itself is made without text.
std::vector<Ref<Object>> BuildEpisodePopups(Canvas& canvas) {
    kit::DialogParts dialog = kit::Dialog(canvas, "UnlockLevelMenuNew", Text("UnlockEpisodeTitle"));
    auto& labels = dialog.Add<UnlockLevelMenuLocalize>();
    labels.lblRequiredCoins = dialog.Text("RequiredCoins", "8500" + Text("CoinsWillBeDeducted"));
    dialog.Button<UnlockLevelMenuListenerNew>("btnClose", kit::Secondary, Text("UnlockNotNow"));
    labels.lblBtnUnlockText =
        dialog.Button<UnlockLevelMenuListenerNew>("btnUnlock", kit::Primary).label;
    // The dialog is fitted once its contents are in place and only then hidden, so it is ready to
    // be shown by activating its root.
    dialog.Fit();
    dialog.root->SetActive(false);
    return {dialog.root};
}

}  // namespace content
