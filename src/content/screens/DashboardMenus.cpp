// The dashboard's everyday screens: the hub's coin bar, the main menu over the mountains, the
// options and the coin shop with its purchase sheet.

#include <string>

#include "content/screens/DashboardScreens.h"
#include "content/screens/DashboardWiring.h"
#include "content/screens/Kit.h"
#include "engine/scene/World.h"
#include "engine/ui/Localization.h"
#include "menus/CoinText.h"
#include "menus/dashboard/BackdropAnimations.h"
#include "menus/dashboard/PurchaseService.h"
#include "menus/dashboard/UIHub.h"
#include "menus/dashboard/UIMainMenu.h"
#include "menus/dashboard/UIOptions.h"
#include "menus/dashboard/UIShop.h"

namespace content::dashboard {

using namespace engine;
using kit::kGrid;

namespace {

constexpr float kMargin = 3 * kGrid;  // from the screen's edges
// The hub's coin bar.
constexpr Vec2 kCoinPill{30 * kGrid, 9 * kGrid};
constexpr float kCoinIcon = 6 * kGrid;
constexpr float kCoinTextSize = 34;
// The main menu.
constexpr float kTitleSize = 128;
// Heights are measured from the middle of the screen with y pointing up: the title at 150, the
// tagline below it at 64 and the play button at -112.
constexpr float kTitleY = 150;
constexpr float kTaglineSize = 34;
constexpr float kTaglineY = 64;
constexpr float kTitleShadow = 5;
constexpr Vec2 kPlaySize{44 * kGrid, 12 * kGrid};
constexpr float kPlayTextSize = 48;
constexpr float kPlayY = -112;  // a little below the middle of the screen
// The shop's rows.
constexpr float kPackRowHeight = 8 * kGrid;
constexpr float kPackRowGap = kGrid;
constexpr Vec2 kPriceSize{20 * kGrid, kit::kTouchTarget};
constexpr float kPackTextSize = 30;
constexpr float kPackIcon = 5 * kGrid;
constexpr float kOptionsWidth = 62 * kGrid;  // a dialog's body

using kit::Make;

/// A menu's root: the whole screen, drawing nothing itself.
template <class Menu>
Menu& MenuRoot(Object& menus, std::string name, int depth) {
    // The widget and the menu component share one object, so a caller reaches the layout through
    // the returned menu's GetObject. Zero size on a stretched anchor means exactly the parent's
    // area.
    Widget& root = Make<Widget>(menus, std::move(name));
    root.SetAnchor(Anchor::Stretch);
    root.size = Vec2(0);
    root.depth = depth;
    return root.GetObject().Add<Menu>();
}

// Shared by the hub's pill and the shop's rows. The caller sets anchor and position; the icon
// takes no touches, so it cannot get in the way of a control near it.
Sprite& CoinIcon(Object& parent, float size) {
    Sprite& coin = Make<Sprite>(parent, "Coin");
    coin.sprite = kit::Icon("monetization_on");
    coin.color = kit::kYellow;
    coin.size = Vec2(size);
    coin.raycastTarget = false;
    return coin;
}

}  // namespace

// Lays the bar out from the top right corner inwards: the shop button first, then the pill to its
// left. The pill is only a display; the tap goes to the button.
UIBase& BuildHub(Object& menus) {
    UIHub& hub = MenuRoot<UIHub>(menus, "Hub", kHubDepth);
    hub.m_menuCanBeClosed = false;  // the balance stays up with the main menu
    Object& root = hub.GetObject();

    kit::ButtonParts shop = kit::IconButton(root, "OpenShop", "add_shopping_cart");
    Widget& shopButton = *Widget::Of(*shop.root);
    shopButton.SetAnchor(Anchor::TopRight);
    shopButton.SetPosition(Vec2(-kMargin, -kMargin));
    Bind(shop, hub, &UIHub::OnShop);

    Sprite& pill = *kit::Panel(root, "Coins", kCoinPill, Color(Vec3(kit::kNavy), 0.85f)).Get();
    pill.SetAnchor(Anchor::TopRight);
    pill.raycastTarget = false;
    // Across, the pill clears the margin, the button and one grid step. Down, half the height
    // difference between button and pill is added to the margin, which brings their middles onto
    // one line.
    pill.SetPosition(Vec2(-(kMargin + kit::kIconButtonSize + kGrid),
                          -(kMargin + (kit::kIconButtonSize - kCoinPill.y) / 2)));
    Sprite& coin = CoinIcon(pill.GetObject(), kCoinIcon);
    coin.SetAnchor(Anchor::Left);
    coin.SetPosition(Vec2(kGrid * 1.5f, 0));
    Label& balance = kit::MakeLabel(pill.GetObject(), "Balance", "0", kCoinTextSize, kit::kWhite,
                                    kBodyFont, FontWeight::Bold);
    balance.SetAnchor(Anchor::Stretch);
    // Keeps the number clear of the coin. In grid steps the pill is 30 wide; taking off 11 leaves
    // 19, and the shift of 3.5 to the right makes the label run from 9 to 28. The coin covers 1.5
    // to 7.5. Change the inset and the shift together, or the text drifts under the icon.
    balance.size = Vec2(-(kCoinIcon + 5 * kGrid), 0);
    balance.SetPosition(Vec2((kCoinIcon + kGrid) / 2, 0));
    balance.align = TextAlign::Center;
    hub.m_currencyText = &balance;
    return hub;
}

UIBase& BuildMainMenu(Object& menus) {
    UIMainMenu& menu = MenuRoot<UIMainMenu>(menus, "MainMenu", kMainMenuDepth);
    // Always there under the others: the gate, the shop and the options close back onto it.
    menu.m_menuCanBeClosed = false;
    Object& root = menu.GetObject();

    // Draws the same word at the same size in a given colour and offset. It is called for the
    // shadow first, 5 units right and 5 down, and then for the yellow title, which has to lie on
    // top.
    auto title = [&](const char* name, Color color, Vec2 offset) {
        Label& label = kit::MakeLabel(root, name, "VELMONTRA", kTitleSize, color, kTitleFont,
                                      FontWeight::Bold);
        label.align = TextAlign::Center;
        label.size = Vec2(140 * kGrid, kTitleSize * 1.3f);
        label.SetPosition(Vec2(0, kTitleY) + offset);
    };
    title("TitleShadow", Color(Vec3(kit::kNavy), 0.7f), Vec2(kTitleShadow, -kTitleShadow));
    title("Title", kit::kYellow, Vec2(0));
    Label& tagline = kit::MakeLabel(root, "Tagline", Text("DashboardTagline"), kTaglineSize,
                                    kit::kWhite, kBodyFont, FontWeight::Bold);
    tagline.align = TextAlign::Center;
    tagline.size = Vec2(100 * kGrid, kTaglineSize * 1.4f);
    tagline.SetPosition(Vec2(0, kTaglineY));

    // The bar exists to carry its own animation: AnimationBottom acts on the bar and
    // AnimationButtons on the button inside it, so the two do not share an object. The bar has the
    // button's size, and its position alone places both.
    Widget& bar = Make<Widget>(root, "PlayBar");
    bar.size = kPlaySize;
    bar.SetPosition(Vec2(0, kPlayY));
    bar.GetObject().Add<AnimationBottom>();
    kit::ButtonParts play =
        kit::Button(bar.GetObject(), "Play", Text("DashboardPlay"), kit::Primary, kPlaySize);
    play.label->fontSize = kPlayTextSize;
    play.root->Add<AnimationButtons>();
    Bind(play, menu, &UIMainMenu::OnPlay, Click::No);  // the garage greets the player instead

    kit::ButtonParts settings = kit::IconButton(root, "Settings", "settings");
    Widget& gear = *Widget::Of(*settings.root);
    gear.SetAnchor(Anchor::TopLeft);
    gear.SetPosition(Vec2(kMargin, -kMargin));
    Bind(settings, menu, &UIMainMenu::OnSettings);
    return menu;
}

// Stacks the toggles, then the links, down the dialog's body, with bodyHeight as the running
// offset. The order of the toggle calls is the order on the screen.
UIBase& BuildOptions(Object& menus) {
    kit::DialogParts dialog = kit::Dialog(*menus.Get<Canvas>(), "Options", Text("OptionsTitle"));
    Widget::Of(*dialog.root)->depth = kOverlayDepth;
    UIOptions& options = dialog.Add<UIOptions>();
    // Adds one toggle row at the current end of the body, grows the body by the row's height and
    // refits the dialog. It also stores the toggle in the menu's field passed by reference, so
    // that UIOptions can reach it later.
    auto toggle = [&](const char* name, const char* key, Ref<Toggle>& field,
                      void (UIOptions::*handler)(), const char* group) {
        kit::ToggleParts parts = kit::Toggle(*dialog.body, name, Text(key), false, kOptionsWidth);
        Widget& row = *Widget::Of(*parts.root);
        row.SetAnchor(Anchor::Top);
        row.SetPosition(Vec2(0, -dialog.bodyHeight));
        dialog.bodyHeight += row.size.y;
        dialog.Fit();
        // The three steering toggles pass one group name, while sound stays outside that group.
        // The handler is bound last, so nothing done while setting up the row can run it.
        parts.toggle->group = group;
        field = parts.toggle;
        BindToggle(parts, options, handler);
    };
    toggle("SoundToggle", "OptionsSound", options.m_soundToggle, &UIOptions::OnSoundToggled, "");
    toggle("TouchToggle", "OptionsTouch", options.m_touchToggle, &UIOptions::OnTouchToggle,
           "steering");
    toggle("SteerToggle", "OptionsSteer", options.m_steerToggle, &UIOptions::OnSteerToggle,
           "steering");
    toggle("TiltToggle", "OptionsTilt", options.m_tiltToggle, &UIOptions::OnTiltToggle, "steering");
    // One grid step of space between the last toggle and the links.
    dialog.bodyHeight += kit::kGrid;
    auto links = LinkRow(dialog, {{"Terms", Text("LinkTerms")},
                                  {"Privacy", Text("LinkPrivacy")},
                                  {"Contact", Text("OptionsContact")}});
    Bind(links[0], options, &UIOptions::OnTermsOfService);
    Bind(links[1], options, &UIOptions::OnPrivacyPolicy);
    Bind(links[2], options, &UIOptions::OnContact);
    Bind(CloseButton(dialog, "Back"), options, &UIOptions::OnBack);
    return options;
}

// Builds two separate dialogs on the canvas. The purchase sheet comes first because every pack's
// button keeps a pointer to it, and its depth of 4 against the shop's 2 draws it in front. Only
// the shop is returned as the menu.
UIBase& BuildShop(Object& menus) {
    Canvas& canvas = *menus.Get<Canvas>();
    kit::DialogParts sheetDialog = kit::Dialog(canvas, "PurchaseSheet", Text("PurchaseSheetTitle"));
    Widget::Of(*sheetDialog.root)->depth = kSheetDepth;
    PurchaseSheet& sheet = sheetDialog.Add<PurchaseSheet>();
    sheet.message = sheetDialog.Text("Message", Text("PurchaseSheetBody"));
    Bind(sheetDialog.AddButton("PurchaseCancel", Text("PurchaseSheetCancel")), sheet,
         &PurchaseSheet::Cancel);
    Bind(sheetDialog.AddButton("PurchaseConfirm", Text("PurchaseSheetConfirm"), kit::Primary),
         sheet, &PurchaseSheet::Confirm);
    // The sheet waits hidden, as it belongs to no pack until one is tapped.
    sheetDialog.root->SetActive(false);

    kit::DialogParts dialog = kit::Dialog(canvas, "Shop", Text("ShopTitle"));
    Widget::Of(*dialog.root)->depth = kOverlayDepth;
    UIShop& shop = dialog.Add<UIShop>();
    // Counts from 1 to give each row and button its own object name: the first pack becomes Pack1
    // with the button CoinPack1.
    int number = 1;
    for (const CoinPack& pack : CoinPacks()) {
        Widget& row = dialog.Block("Pack" + std::to_string(number), kPackRowHeight);
        // Adds the gap below the row, so the next block starts one grid step further down.
        dialog.bodyHeight += kPackRowGap;
        Sprite& back = *kit::Panel(row.GetObject(), "Back", Vec2(0, kPackRowHeight),
                                   content::palette::kNavyDeep)
                            .Get();
        back.SetAnchor(Anchor::Stretch);
        back.size = Vec2(0);
        back.raycastTarget = false;
        Sprite& coin = CoinIcon(back.GetObject(), kPackIcon);
        coin.SetAnchor(Anchor::Left);
        coin.SetPosition(Vec2(2 * kGrid, 0));
        Label& amount = kit::MakeLabel(back.GetObject(), "Amount",
                                       ::menus::GroupedCoins(pack.coins) + " " + Text("ShopCoins"),
                                       kPackTextSize, kit::kWhite, kBodyFont, FontWeight::Bold);
        amount.SetAnchor(Anchor::Stretch);
        // The label ends at 60 percent of the row, leaving the rest to the price button. Its inset
        // of 9 grid steps and shift of 4.5 move only the left edge: the text starts 9 steps in,
        // past the coin that covers 2 to 7, and the right edge stays at 60 percent.
        amount.anchorMax.x = 0.6f;
        amount.size = Vec2(-(kPackIcon + 4 * kGrid), 0);
        amount.SetPosition(Vec2((kPackIcon + 4 * kGrid) / 2, 0));
        kit::ButtonParts price = kit::Button(back.GetObject(), "CoinPack" + std::to_string(number),
                                             pack.price, kit::Primary, kPriceSize);
        Widget& priceButton = *Widget::Of(*price.root);
        priceButton.SetAnchor(Anchor::Right);
        priceButton.SetPosition(Vec2(-kGrid / 2, 0));
        PurchaseButton& purchase = price.root->Add<PurchaseButton>();
        // Each button gets its own pack but the same sheet. The tap runs the PurchaseButton, not
        // the shop; the shop hears only of the completed purchase, through the callback below.
        purchase.pack = pack;
        purchase.sheet = &sheet;
        Bind(price, purchase, &PurchaseButton::OnClick);
        // The purchase service's completion, bound to the shop's credit with the pack's coins.
        purchase.onPurchaseComplete.Add(
            [to = Ref<UIShop>(&shop)](int coins) { to->OnCoinsPurchases(coins); });
        ++number;
    }
    // Added after the loop, so the note stands below the last pack however many there are.
    dialog.Text("Note", Text("ShopNote"));
    Bind(CloseButton(dialog, "Back"), shop, &UIShop::OnBack);
    return shop;
}

}  // namespace content::dashboard
