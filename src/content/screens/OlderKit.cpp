/*
 * Small builders shared by the older screens and popups. Screen and PopupHolder define the kit's
 * sprites and make a tagged root with a canvas; the other helpers hang titles, pills and buttons
 * under an object they are given, or adjust a finished button. BackAndStore leaves its two buttons
 * without listeners for the caller to add, while TopBar attaches MainMenuListener itself and
 * returns the state object so that the caller can set more of its fields. Offsets count from the
 * chosen anchor with y growing upwards, so a distance down from the top is negative.
 */
#include "content/screens/OlderKit.h"

#include "core/MenuManager.h"
#include "core/UserPrefs.h"
#include "engine/ui/Text.h"
#include "menus/CoinText.h"
#include "menus/older/MainMenuListener.h"

namespace content::older_kit {

using namespace engine;

void Place(const kit::ButtonParts& b, Anchor anchor, Vec2 at) {
    Widget& w = *Widget::Of(*b.root);
    w.SetAnchor(anchor);
    w.SetPosition(at);
}

Sprite& IconSprite(Object& parent, std::string name, std::string_view glyph, Color color,
                   float size) {
    Sprite& icon = Make<Sprite>(parent, std::move(name));
    icon.sprite = kit::Icon(glyph);
    icon.color = color;
    icon.raycastTarget = false;
    icon.size = Vec2(size);
    return icon;
}

Object& Screen(World& world, const char* path) {
    kit::DefineSprites();
    const std::string name = MenuManager::TemplateName(path);
    Object& root = world.CreateObject(name);
    root.Add<Canvas>();
    root.AddTag(name);
    return root;
}

Label& Title(Object& root, const std::string& text, float y, float size) {
    Label& title =
        kit::MakeLabel(root, "Title", text, size, kit::kWhite, kTitleFont, FontWeight::Bold);
    title.SetAnchor(Anchor::Top);
    // Narrow enough to stay clear of the balance on a 4:3 screen; a long name shrinks.
    title.size = Vec2(40 * kGrid, kit::kIconButtonSize);
    title.SetPosition(Vec2(0, y));
    title.align = TextAlign::Center;
    return title;
}

Label& CoinPill(Object& root, const char* name, float rightOffset) {
    Ref<Sprite> pill = kit::Panel(root, name, kCoinPill, Color(Vec3(kit::kNavy), 0.9f));
    pill->SetAnchor(Anchor::TopRight);
    // Starts lower than the icon buttons by half the difference in height, so that the pill's
    // middle lines up with theirs.
    pill->SetPosition(
        Vec2(-(kMargin + rightOffset), kTopY - (kit::kIconButtonSize - kCoinPill.y) / 2));
    Sprite& coin =
        IconSprite(pill->GetObject(), "Coin", "monetization_on", kit::kYellow, 5 * kGrid);
    coin.SetAnchor(Anchor::Left);
    coin.SetPosition(Vec2(kGrid + 2.5f * kGrid, 0));
    // The balance is read once, here; a later change has to be written to the returned label.
    Label& coins =
        kit::MakeLabel(pill->GetObject(), "Balance", menus::GroupedCoins(UserPrefs::totalCoins), 30,
                       kit::kYellow, kBodyFont, FontWeight::Bold);
    coins.SetAnchor(Anchor::Stretch);
    // The stretched label gives up 7 grid units of width and moves 3 to the right: in a pill 24
    // wide it runs from 6.5 to 23.5, past the coin at the left end.
    coins.size = Vec2(-7 * kGrid, 0);
    coins.SetPosition(Vec2(3 * kGrid, 0));
    coins.align = TextAlign::Center;
    return coins;
}

Label& StoreLabel(Object& root, const char* name, float rightOffset) {
    Label& label = CoinPill(root, name, rightOffset);
    label.GetObject().AddTag("storeLabel");
    return label;
}

std::array<kit::ButtonParts, 2> BackAndStore(Object& root) {
    kit::ButtonParts back = kit::IconButton(root, "btnBack", "arrow_back");
    Place(back, Anchor::TopLeft, Vec2(kMargin, kTopY));
    // One icon step in from the edge, which leaves the corner itself to the store button.
    StoreLabel(root, "Coins", kIconStep);
    kit::ButtonParts store = kit::IconButton(root, "btnStore", "shopping_cart");
    Place(store, Anchor::TopRight, Vec2(-kMargin, kTopY));
    return {back, store};
}

MainMenuLocalize& TopBar(World& world, Object& root, const char* shop, bool settings) {
    Object& bar = world.CreateObject("TopBar", &root);
    bar.Add<Widget>().SetAnchor(Anchor::Stretch);
    bar.AddTag("TopBar");
    auto& state = bar.Add<MainMenuLocalize>();
    kit::ButtonParts back = kit::IconButton(bar, "backBtn", "arrow_back");
    Place(back, Anchor::TopLeft, Vec2(kMargin, kTopY));
    Listen<MainMenuListener>(back);
    state.btnBack = back.root;
    // Two steps in when the settings button stands beside the shop button, one step when the shop
    // button is alone.
    state.TotalCoinsLbl = &CoinPill(bar, "Coins", (settings ? 2 : 1) * kIconStep);
    kit::ButtonParts shopButton = kit::IconButton(bar, shop, "shopping_cart");
    Place(shopButton, Anchor::TopRight, Vec2(-kMargin, kTopY));
    Listen<MainMenuListener>(shopButton);
    if (settings) {
        kit::ButtonParts b = kit::IconButton(bar, "settingsBtn", "settings");
        Place(b, Anchor::TopRight, Vec2(-(kMargin + kIconStep), kTopY));
        Listen<MainMenuListener>(b);
    }
    return state;
}

Object& PopupHolder(World& world, const char* tag) {
    kit::DefineSprites();
    Object& holder = world.CreateObject(std::string(tag) + "Popup");
    holder.Add<Canvas>().sortOrder = kPopupOrder;
    holder.AddTag(tag);
    return holder;
}

// Call it once the label's text and font are final, because the text is measured here and not
// again. With text 20 grid units wide, the sign 5 and the gap 1, the text moves 3 left and covers
// -13 to 7, and the sign is centred on 10.5 and covers 8 to 13, so the pair is centred on the
// button.
void CoinSign(const kit::ButtonParts& button) {
    constexpr float kSign = 5 * kGrid, kGap = kGrid;
    Label& label = *button.label;
    // The text and the sign side by side, centred together.
    const float text =
        LayOutText(label.text,
                   {.font = label.font, .weight = label.weight, .pixelSize = label.fontSize})
            .width;
    Sprite& coin =
        IconSprite(*label.GetObject().Parent(), "Coin", "monetization_on", label.color, kSign);
    coin.SetPosition(Vec2((text + kGap) / 2, 0));
    // Narrowing by 6 grid units and moving 3 to the left keeps the label's left edge where it was
    // and takes the whole loss from the right, where the sign stands.
    label.size.x -= kSign + kGap;
    label.SetPosition(label.Position() - Vec2((kSign + kGap) / 2, 0));
}

}  // namespace content::older_kit
