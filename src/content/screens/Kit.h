#pragma once
/// The small kit that every screen is built from: panels, buttons (primary, secondary, danger),
/// icon buttons, bars, toggles and dialogs, in the game's colours and on its 8-unit grid. Touch
/// targets are at least 64 units and text at least 18; a dialog fits a 720-unit-high canvas from
/// 4:3 to 21:9.
///
///     auto dialog = kit::Dialog(canvas, "PauseMenuNew", Text("Paused"));
///     dialog.Button<PauseMenuListenerNew>("btnResume", kit::Primary);
///
/// A dialog's Button<Listener> puts one Listener on the dialog and sends it every click of the
/// dialog's buttons through `void OnClick(engine::Object& clicked)`; it dispatches on the name.

#include <string>
#include <utility>

#include "content/sprites/Palette.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Widget.h"

namespace kit {

using engine::Color;
using engine::Ref;
using engine::Vec2;

inline constexpr Color kNavy = content::palette::kNavy;
inline constexpr Color kYellow = content::palette::kTaxiYellow;
inline constexpr Color kGreen = content::palette::kGoGreen;
inline constexpr Color kRed = content::palette::kStopRed;
inline constexpr Color kMuted = content::palette::kMuted;
inline constexpr Color kWhite = content::palette::kWhite;

inline constexpr float kGrid = 8;
inline constexpr float kTouchTarget = 64;  // the least height or width of a control
inline constexpr float kMinText = 18;
inline constexpr float kCorner = 3 * kGrid;
inline constexpr Vec2 kButtonSize{36 * kGrid, 10 * kGrid};
inline constexpr float kIconButtonSize = 11 * kGrid;
/// The strip at the bottom that stays free for the banner (a phone's 50-point banner is about
/// 100 units high on the canvas).
inline constexpr float kBannerStrip = 13 * kGrid;

/// A new child object of `parent`, named `name`, with a T on it.
template <class T>
T& Make(engine::Object& parent, std::string name) {
    return engine::World::Get().CreateObject(std::move(name), &parent).template Add<T>();
}

/// Places a widget by its corner against the same corner of its parent.
template <class T>
T& Place(T& widget, engine::Anchor anchor, Vec2 offset, Vec2 size) {
    widget.SetAnchor(anchor);
    widget.size = size;
    widget.SetPosition(offset);
    return widget;
}

enum Style { Primary, Secondary, Danger };

/// Puts the kit's sprites in the atlas; the builders call it, and it does its work once.
void DefineSprites();
/// The sprite name of an icon from the icon font ("pause", "videocam"), defined on first use.
std::string Icon(std::string_view glyph);

struct ButtonParts {
    Ref<engine::Object> root;
    Ref<engine::Button> button;
    Ref<engine::Label> label;  // empty for an icon button
};

/// A line of text in the kit's fonts, shrinking to fit its rectangle but never below kMinText.
engine::Label& MakeLabel(engine::Object& parent, std::string name, std::string text, float fontSize,
                         Color color, const char* font = engine::kBodyFont,
                         engine::FontWeight weight = engine::FontWeight::Medium);
/// A rounded navy panel of that size, centred in the parent.
Ref<engine::Sprite> Panel(engine::Object& parent, std::string name, Vec2 size, Color color = kNavy);
/// A button with a face that sinks onto its lip while pressed.
ButtonParts Button(engine::Object& parent, std::string name, std::string text,
                   Style style = Secondary, Vec2 size = kButtonSize);
/// A round button showing an icon.
ButtonParts IconButton(engine::Object& parent, std::string name, std::string_view glyph,
                       float size = kIconButtonSize);

struct BarParts {
    Ref<engine::Object> root;
    Ref<engine::Sprite> fill;  // its fillAmount is the bar's value
};
BarParts Bar(engine::Object& parent, std::string name, Vec2 size, Color color = kGreen);

struct ToggleParts {
    Ref<engine::Object> root;
    Ref<engine::Toggle> toggle;
    Ref<engine::Label> label;
};
/// A row with its text on the left and a switch on the right; the whole row takes the tap.
ToggleParts Toggle(engine::Object& parent, std::string name, std::string text, bool on,
                   float width = 60 * kGrid);

/// A popup: a dim backdrop that blocks the screen, a rounded navy window with a yellow title
/// header and the chequer band, a body of text and rows, and a row of buttons at the bottom.
/// The window grows with what is added and stays centred above the banner strip.
struct DialogParts {
    Ref<engine::Object> root;    // the backdrop, named after the dialog
    Ref<engine::Object> window;  // the navy panel
    Ref<engine::Label> title;
    Ref<engine::Object> body;
    Ref<engine::Object> buttons;

    template <class T>
    T& Add() {
        return root->Add<T>();
    }
    /// A paragraph, wrapped to the window.
    Ref<engine::Label> Text(std::string name, std::string text);
    /// A line with a text on the left and a value on the right; returns the value's label.
    Ref<engine::Label> Row(std::string name, std::string left, std::string right,
                           bool emphasised = false);
    void Separator();
    /// An empty block of that height across the body, below what is there, for rows of its own.
    engine::Widget& Block(std::string name, float height);
    /// A button in the row; two sit side by side, more stack up.
    ButtonParts AddButton(std::string name, std::string text, Style style = Secondary);
    template <class Listener>
    ButtonParts Button(std::string name, Style style = Secondary, std::string text = {}) {
        Listener* listener = root->Get<Listener>();
        if (!listener) listener = &root->Add<Listener>();
        ButtonParts parts = AddButton(std::move(name), std::move(text), style);
        parts.button->onClick.Add(
            [to = Ref<Listener>(listener)](engine::Object& clicked) { to->OnClick(clicked); });
        return parts;
    }

    /// Sizes the window to what it holds and arranges the buttons.
    void Fit();

    float bodyHeight = 0;  // units used so far by the body
    int buttonCount = 0;
};

DialogParts Dialog(engine::Canvas& canvas, std::string name, std::string title);

}  // namespace kit
