#pragma once
/// What the older screens and popups are built from, on top of the kit: a screen's canvas
/// tagged with its template's name, its title, the balance in a pill, the back and store row,
/// a popup's canvas over the screens, and a listener of its own on each button.

#include <array>
#include <string>

#include "content/screens/Kit.h"
#include "engine/scene/World.h"

class MainMenuLocalize;

namespace content::older_kit {

using kit::kGrid;

inline constexpr float kMargin = 2 * kGrid;
inline constexpr float kTopY = -kMargin;
inline constexpr engine::Vec2 kCoinPill{24 * kGrid, 8 * kGrid};
// The main buttons sit just above the banner strip, on a canvas 720 units high.
inline constexpr float kBottomY = -360 + kit::kBannerStrip + 2 * kGrid + kit::kButtonSize.y / 2;
inline constexpr int kPopupOrder = 20;  // the older popups draw over the screens
inline constexpr float kIconStep = kit::kIconButtonSize + kGrid;
/// The older vehicles' shapes from the icon font: the six-wheel bus, the army truck, the tank.
inline constexpr std::array<const char*, 3> kVehicleGlyphs{"directions_bus", "local_shipping",
                                                           "airport_shuttle"};

using kit::Make;

/// A listener of its own on the button, which takes the button's taps.
template <class Listener>
Listener& Listen(const kit::ButtonParts& button) {
    auto& listener = button.root->Add<Listener>();
    button.button->onClick.Add(
        [to = engine::Ref<Listener>(&listener)](engine::Object& clicked) { to->OnClick(clicked); });
    return listener;
}

void Place(const kit::ButtonParts& b, engine::Anchor anchor, engine::Vec2 at);
/// An icon from the icon font, `size` units square, that takes no touches.
engine::Sprite& IconSprite(engine::Object& parent, std::string name, std::string_view glyph,
                           engine::Color color, float size);
/// A screen's root: a canvas tagged with its template's name.
engine::Object& Screen(engine::World& world, const char* path);
engine::Label& Title(engine::Object& root, const std::string& text, float y = kTopY,
                     float size = 56);
/// The balance in a pill at the top right, named `name`; returns its label.
engine::Label& CoinPill(engine::Object& root, const char* name, float rightOffset);
/// The store's coin label, tagged "storeLabel", in a pill at the top right.
engine::Label& StoreLabel(engine::Object& root, const char* name, float rightOffset);
/// The top row of a screen: "btnBack" on the left, the balance and "btnStore" on the right.
std::array<kit::ButtonParts, 2> BackAndStore(engine::Object& root);
/// The older menus' top bar (tagged "TopBar"), served by MainMenuListener: back (shown away
/// from the main menu), the balance, the shop button of that name and, if asked, the settings.
MainMenuLocalize& TopBar(engine::World& world, engine::Object& root, const char* shop,
                         bool settings);
/// A popup's own canvas over the screens, tagged `tag`, that a template makes whole.
engine::Object& PopupHolder(engine::World& world, const char* tag);
/// The coin sign at the right end of a button, its text moved clear of it.
void CoinSign(const kit::ButtonParts& button);

}  // namespace content::older_kit
