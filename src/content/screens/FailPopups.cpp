/*
 * Builds the dialogs that interrupt a level: crash, no fuel, skipping, pause, rating, instructions
 * and the like. Each builder follows one path: it makes a dialog, adds a component that keeps the
 * labels to be rewritten, fills the body, connects the buttons to a listener, and ends with
 * Finish, which hides the dialog and returns its root. The helpers share the dialog's body and
 * bodyHeight as a cursor: each strip is placed at the current height and moves it down. TwoPages
 * redirects that cursor for a while so that the same helpers can fill a page.
 */
#include "content/screens/FailPopups.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <tuple>
#include <utility>

#include "content/screens/Kit.h"
#include "core/ConstantsNew.h"
#include "engine/scene/World.h"
#include "engine/ui/Localization.h"
#include "hud/LevelCrashMenu.h"
#include "hud/LevelOutOfFuel.h"
#include "hud/LevelOutofCoinsListener.h"
#include "hud/OutOfMissile.h"
#include "hud/PauseMenu.h"
#include "hud/SkipLevelMenu.h"
#include "hud/SmallPopups.h"
#include "hud/UiAnimations.h"

namespace content {

using namespace engine;
using kit::kGrid;

namespace {

constexpr float kGap = 2 * kGrid;
constexpr float kRowButtonHeight = 10 * kGrid;
constexpr float kOfferHeight = 13 * kGrid;
constexpr float kOfferFuelSize = 30;
constexpr float kOfferPriceSize = 20;
constexpr float kPriceShare = 0.45f;  // of an offer's height, from the bottom, for its price
constexpr float kStar = 9 * kGrid;
constexpr float kHintIcon = 4 * kGrid;
constexpr float kBadge = 12 * kGrid;
constexpr float kArrow = 5 * kGrid;
constexpr float kArrowTravel = kGrid;
// The z factor stays 1, as the buttons are flat.
constexpr Vec3 kPulse{1.06f, 1.06f, 1};

using kit::Make;

/// The width of a dialog's body, in canvas units.
float BodyWidth(const kit::DialogParts& dialog) {
    // The body's size.x is relative to the window's width, so the two are added: a window of 600
    // with a body of -40 leaves 560. Inside a TwoPages filler dialog.body is the page, so the
    // builders take the width beforehand.
    return dialog.window->Get<Widget>()->size.x + dialog.body->Get<Widget>()->size.x;
}

/// Sends a button's clicks to the dialog's listener of that type.
template <class Listener>
void Wire(kit::DialogParts& dialog, const kit::ButtonParts& parts) {
    // Reuses the listener already on the dialog's root and adds one just for the first button that
    // needs it. Buttons of one dialog therefore share a listener and its state, such as the three
    // fuel offers.
    Listener* listener = dialog.root->Get<Listener>();
    if (!listener) listener = &dialog.root->Add<Listener>();
    parts.button->onClick.Add(
        [to = Ref<Listener>(listener)](Object& clicked) { to->OnClick(clicked); });
}

/// A strip of the body of that height, under what the body holds so far.
Widget& BodyStrip(kit::DialogParts& dialog, std::string name, float height) {
    Widget& strip = Make<Widget>(*dialog.body, std::move(name));
    strip.SetAnchor(Anchor::StretchTop);
    strip.size.y = height;
    // The strip hangs at the height used so far, and the cursor then moves on by the strip and a
    // gap: from 100, a strip of 80 sits at -100 and leaves the cursor at 180 plus kGap. The gap is
    // also left under the last strip, which TwoPages has to allow for.
    strip.SetPosition(Vec2(0, -dialog.bodyHeight));
    dialog.bodyHeight += height + kGap;
    dialog.Fit();
    return strip;
}

// Filled by position in the braces of each call; a button that gives no style is secondary.
struct RowButton {
    const char* name;
    std::string text;
    kit::Style style = kit::Secondary;
};

/// Buttons side by side across a strip of the body, each as wide as the strip allows.
template <class Listener>
std::vector<kit::ButtonParts> ButtonRow(kit::DialogParts& dialog, Object& strip, float width,
                                        std::initializer_list<RowButton> buttons,
                                        float height = kRowButtonHeight) {
    const float n = static_cast<float>(buttons.size());
    // The gaps between buttons are taken off before the width is shared out. Were kGap 10, a width
    // of 620 with three buttons would give 200 each, centred at -210, 0 and 210. The list must
    // hold at least one button, since its length is the divisor.
    const float w = (width - (n - 1) * kGap) / n;
    std::vector<kit::ButtonParts> made;
    float x = -width / 2 + w / 2;
    for (const RowButton& b : buttons) {
        kit::ButtonParts parts = kit::Button(strip, b.name, b.text, b.style, Vec2(w, height));
        parts.button->SetPosition(Vec2(x, 0));
        Wire<Listener>(dialog, parts);
        made.push_back(parts);
        x += w + kGap;
    }
    return made;
}

/// One full-width button in the body.
template <class Listener>
kit::ButtonParts BodyButton(kit::DialogParts& dialog, const char* name, std::string text,
                            kit::Style style = kit::Secondary) {
    // The button's parent is this strip, named after it with "Row" added. BuildOutOfFuelPopup
    // relies on that to get hold of the whole row.
    Widget& strip = BodyStrip(dialog, std::string(name) + "Row", kRowButtonHeight);
    return ButtonRow<Listener>(dialog, strip.GetObject(), BodyWidth(dialog),
                               {{name, std::move(text), style}})
        .front();
}

void Pulse(Object& button) {
    auto& pulse = button.Add<ScaleAnimation>();
    pulse.finalScale = kPulse;
}

Sprite& IconSprite(Object& parent, std::string name, std::string_view glyph, float size,
                   Color color) {
    Sprite& icon = Make<Sprite>(parent, std::move(name));
    icon.sprite = kit::Icon(glyph);
    icon.size = Vec2(size);
    icon.color = color;
    // Keeps the icon out of hit testing, so it does not take taps meant for what lies beneath it.
    icon.raycastTarget = false;
    return icon;
}

// The last call of each builder: contents added later would need another Fit. A null tag leaves
// the dialog untagged, and then the returned reference is the handle its caller has.
Ref<Object> Finish(kit::DialogParts& dialog, const char* tag) {
    if (tag) dialog.root->AddTag(tag);
    dialog.Fit();
    dialog.root->SetActive(false);
    return dialog.root;
}

/// Two pages that take turns in the body, the first shown: each is filled in turn, and the body
/// is as tall as the taller. Returns the two pages' objects.
template <class FillFirst, class FillSecond>
std::pair<Ref<Object>, Ref<Object>> TwoPages(kit::DialogParts& dialog, const char* firstName,
                                             const char* secondName, FillFirst fillFirst,
                                             FillSecond fillSecond) {
    // Expects an empty body: the second page is not placed below earlier contents, and bodyHeight
    // is overwritten at the end, not added to. The real body is kept here because dialog.body is
    // about to point at each page in turn.
    Ref<Object> body = dialog.body;
    // Made with no height, because that is known only after both pages are filled.
    Widget& first = BodyStrip(dialog, firstName, 0);
    Widget& second = Make<Widget>(*body, secondName);
    second.SetAnchor(Anchor::StretchTop);
    float height = 0;
    auto fill = [&](Widget& page, auto filler) {
        // From here Text, BodyStrip and the other helpers put their work in the page and measure
        // it from 0, without knowing about pages.
        dialog.body = &page.GetObject();
        dialog.bodyHeight = 0;
        filler();
        height = std::max(height, dialog.bodyHeight);
    };
    fill(first, fillFirst);
    fill(second, fillSecond);
    dialog.body = body;
    // Drops the gap BodyStrip leaves under its last strip. With a gap of 10, pages that measured
    // 200 and 140 both end up 190 high, so the window keeps its size when they are swapped.
    dialog.bodyHeight = height - kGap;
    first.size.y = second.size.y = dialog.bodyHeight;
    second.GetObject().SetActive(false);
    // The strips called Fit while bodyHeight was still that of a single page, so the window has to
    // be fitted again with the final height.
    dialog.Fit();
    return {&first.GetObject(), &second.GetObject()};
}

/// A button of an offer: what it buys large, over its price. Returns the two labels.
std::pair<Ref<Label>, Ref<Label>> OfferCard(const kit::ButtonParts& parts) {
    // The button's own label becomes the upper line and a second label is added beside it on the
    // same face. They meet at kPriceShare: of an offer 13 grid units high, the price gets the
    // lower 5.85 and the goods the upper 7.15.
    Label& what = *parts.label;
    what.fontSize = kOfferFuelSize;
    what.anchorMin.y = kPriceShare;
    Label& cost = kit::MakeLabel(*what.GetObject().Parent(), "Price", "", kOfferPriceSize,
                                 kit::kNavy, kBodyFont, FontWeight::SemiBold);
    cost.SetAnchor(Anchor::Stretch);
    cost.anchorMax.y = kPriceShare;
    cost.size = Vec2(-kGap, 0);
    cost.align = TextAlign::Center;
    return {&what, &cost};
}

Ref<Object> BuildCrashPopup(Canvas& canvas) {
    kit::DialogParts dialog =
        kit::Dialog(canvas, "LevelCrashMenuNew", Text("LblCrashedTitleLevelCrashMenuNew"));
    auto& labels = dialog.Add<LevelCrashMenuLocalize>();
    labels.lblCrashedTitle = dialog.title;
    labels.lblProgress = dialog.Text("Progress", Text("LblProgressLevelCrashMenuNew"));
    labels.lblSpotsPassed =
        dialog.Row("LevelsCleared", Text("LblSpotsPassedTextLevelCrashMenuNew"), "1");
    // Row hands back the label of the value; the caption is its sibling called "Name", so it is
    // looked up through the common parent.
    labels.lblSpotsPassedText =
        labels.lblSpotsPassed->GetObject().Parent()->Child("Name")->Get<Label>();
    // Sets the retry button apart from the row of figures by one more gap.
    dialog.bodyHeight += kGap;
    BodyButton<LevelCrashMenuLintenerNew>(dialog, "btnRetry", Text("Retry"), kit::Primary);
    kit::ButtonParts skip = dialog.Button<LevelCrashMenuLintenerNew>(
        "btnSkip", kit::Secondary, Text("LblSkipLevelCrashMenuNew"));
    kit::ButtonParts next = dialog.Button<LevelCrashMenuLintenerNew>(
        "btnContinue", kit::Secondary, Text("LblBtnContinueLevelCrashMenuNew"));
    labels.lblBtnContinue = next.label;
    // The component receives the whole buttons here, not their labels, so it can act on each
    // button as an object.
    labels.skipBtn = skip.root;
    labels.continueBtn = next.root;
    Pulse(*skip.root);
    // The tag is not the same as the dialog's object name. Both are plain strings, so the compiler
    // will not catch a mismatch with code that looks for either one.
    return Finish(dialog, "LevelCrash");
}

/// A fuel offer: the litres large over the price.
void Offer(kit::DialogParts& dialog, Object& strip, const char* name, float x, float width,
           kit::Style style, Ref<Label>& fuel, Ref<Label>& price) {
    // The button starts without text; its two labels go back through fuel and price into the
    // fields of OutOfFuelLocalize.
    kit::ButtonParts parts = kit::Button(strip, name, "", style, Vec2(width, kOfferHeight));
    parts.button->SetPosition(Vec2(x, 0));
    Wire<LevelOutofFuelNew>(dialog, parts);
    std::tie(fuel, price) = OfferCard(parts);
}

Ref<Object> BuildOutOfFuelPopup(Canvas& canvas) {
    kit::DialogParts dialog = kit::Dialog(canvas, "LevelOutOfFuel", Text("OutOfFuelTitle"));
    auto& labels = dialog.Add<OutOfFuelLocalize>();
    labels.outOfFuellbl = dialog.Text("Description", Text("outOfFuel"));
    Widget& offers = BodyStrip(dialog, "Offers", kOfferHeight);
    const float width = BodyWidth(dialog);
    // Three equal columns with two gaps between them; their centres are one column and one gap
    // apart, with the middle one at 0.
    const float w = (width - 2 * kGap) / 3;
    // The number in the button's name goes with the price label and not with the litres: btnFuel25
    // is paired with fiveLTRlbl and twentyfiveCoinslbl. Keep the two labels in step when changing
    // an offer.
    Offer(dialog, offers.GetObject(), "btnFuel25", -(w + kGap), w, kit::Secondary,
          labels.fiveLTRlbl, labels.twentyfiveCoinslbl);
    Offer(dialog, offers.GetObject(), "btnFuel50", 0, w, kit::Primary, labels.tenLTRlbl,
          labels.fiftyCoinslbl);
    Offer(dialog, offers.GetObject(), "btnFuel75", w + kGap, w, kit::Secondary, labels.twentyLTRlbl,
          labels.seventyFiveCoinslbl);
    kit::ButtonParts skip =
        BodyButton<LevelOutofFuelNew>(dialog, "btnSkip", Text("LblSkipLevelCrashMenuNew"));
    // This is the row around the button, unlike in the crash dialog, where skipBtn is the button
    // itself.
    labels.skipBtn = skip.root->Parent();
    dialog.Button<LevelOutofFuelNew>("btnRestart", kit::Secondary, Text("LblBtnRestartPauseMenu"));
    dialog.Button<LevelOutofFuelNew>("btnHome", kit::Secondary, Text("Home"));
    return Finish(dialog, "LevelOutOfFuel");
}

Ref<Object> BuildSkipPopup(Canvas& canvas) {
    kit::DialogParts dialog = kit::Dialog(canvas, "SkipLevelNew", Text("SkipLevelTitle"));
    auto& labels = dialog.Add<SkipLevelMenuLocalize>();
    labels.lblTitle = dialog.title;
    labels.lblDescription = dialog.Text("Description", Text("SkipLevelDescription"));
    labels.lblRequiredCoins =
        dialog.Row("Price", Text("LblCoinsRequiredTextUnlockLevelMenuLocalize"), "100", true);
    // The caption is again reached as the sibling called "Name" of the value that Row returned.
    labels.lblCoinsRequiredText =
        labels.lblRequiredCoins->GetObject().Parent()->Child("Name")->Get<Label>();
    // The hint under the price, with a coin that blinks beside it.
    Widget& strip = BodyStrip(dialog, "Hint", 5 * kGrid);
    Label& hint = kit::MakeLabel(strip.GetObject(), "EnoughCoinsLbl",
                                 Text("LblEnoughCoinsTextUnlockLevelMenuLocalize"),
                                 kit::kMinText + 2, kit::kYellow);
    hint.SetAnchor(Anchor::Stretch);
    // The label gives up 6 grid units of width, the icon's 4 and the gap's 2, and moves right by
    // half of that, so all the freed space is on the left, where the coin goes.
    hint.size = Vec2(-(kHintIcon + kGap), 0);
    hint.SetPosition(Vec2((kHintIcon + kGap) / 2, 0));
    hint.align = TextAlign::Left;
    labels.lblEnoughCoinsText = &hint;
    Sprite& coin =
        IconSprite(strip.GetObject(), "HintCoin", "monetization_on", kHintIcon, kit::kYellow);
    coin.SetAnchor(Anchor::Left);
    coin.SetPosition(Vec2(kHintIcon / 2, 0));
    // The component sits on the hint's object but is pointed at the coin, so it is the coin that
    // blinks while the text stays steady.
    hint.GetObject().Add<Blink>().text = &coin.GetObject();
    dialog.Button<SkipLevelMenuListenerNew>("btnClose", kit::Secondary, Text("Close"));
    labels.lblBtnUnlockText =
        dialog
            .Button<SkipLevelMenuListenerNew>("btnUnlock", kit::Primary,
                                              Text("LblBtnUnlockTextUnlockLevelMenuLocalize"))
            .label;
    return Finish(dialog, "LevelSkip");
}

// The dialog's title is not passed to PauseMenuLocalize, just the labels of the three buttons, so
// the title keeps the text it is given here.
Ref<Object> BuildPausePopup(Canvas& canvas) {
    kit::DialogParts dialog = kit::Dialog(canvas, "PauseMenuNew", Text("Paused"));
    auto& labels = dialog.Add<PauseMenuLocalize>();
    labels.lblBtnResume =
        dialog
            .Button<PauseMenuListenerNew>("btnResume", kit::Primary, Text("LblBtnResumePauseMenu"))
            .label;
    labels.lblBtnRestart = dialog
                               .Button<PauseMenuListenerNew>("btnRestart", kit::Secondary,
                                                             Text("LblBtnRestartPauseMenu"))
                               .label;
    labels.lblBtnExit =
        dialog.Button<PauseMenuListenerNew>("btnExit", kit::Danger, Text("LblBtnExitPauseMenu"))
            .label;
    return Finish(dialog, nullptr);
}

Ref<Object> BuildRateUsPopup(Canvas& canvas) {
    kit::DialogParts dialog = kit::Dialog(canvas, "LevelRateUs", Text("RateUsTitle"));
    auto& labels = dialog.Add<RateUsLocalize>();
    // Added before any button is wired, so that Wire finds this listener, with its star sprites
    // and its list of stars, and does not add a bare one.
    auto& listener = dialog.Add<LevelRateUsListener>();
    listener.starFill = kit::Icon("star");
    listener.starEmpty = kit::Icon("star_border");
    labels.lbltitle = dialog.title;
    const float width = BodyWidth(dialog);

    // The question first, then the stars.
    auto pages = TwoPages(
        dialog, "Question", "Rating",
        [&] {
            labels.lblDescription = dialog.Text("Description", Text("RateUsDescription"));
            Widget& answers = BodyStrip(dialog, "Answers", kRowButtonHeight);
            ButtonRow<LevelRateUsListener>(
                dialog, answers.GetObject(), width,
                {{"No", Text("No")}, {"Yes", Text("Yes"), kit::Primary}});
        },
        [&] {
            Widget& stars = BodyStrip(dialog, "Stars", kStar);
            for (int i = 0; i < 5; ++i) {
                kit::ButtonParts star = kit::IconButton(
                    stars.GetObject(), "Star0" + std::to_string(i + 1), "star_border", kStar);
                // Counting from the middle star puts the five at -22, -11, 0, 11 and 22 grid
                // units, a star of 9 and a gap of 2 apart.
                star.button->SetPosition(Vec2((i - 2) * (kStar + kGap), 0));
                // Makes the button's face invisible while the button stays in place to take taps;
                // just the star icon inside it is seen.
                star.button->color = Color(0, 0, 0, 0);
                Sprite* icon = star.root->Child("Icon")->Get<Sprite>();
                icon->size = Vec2(kStar * 0.8f);
                icon->color = kit::kYellow;
                // Stars are added from left to right, so index 0 is Star01 and index 4 is Star05.
                listener.stars.emplace_back(icon);
                Wire<LevelRateUsListener>(dialog, star);
            }
            Widget& choices = BodyStrip(dialog, "Choices", kRowButtonHeight);
            auto made =
                ButtonRow<LevelRateUsListener>(dialog, choices.GetObject(), width,
                                               {{"btnNever", Text("Never")},
                                                {"btnSkip", Text("Later")},
                                                {"btnRateUs", Text("RateUs"), kit::Primary}});
            // Takes the last button of the row, so btnRateUs must stay at the end of the list
            // above.
            labels.lblRateUs = made.back().label;
        });
    // The numbers run against the order of the pages: p2 is the question, shown first, and p1 is
    // the page with the stars.
    labels.p2 = pages.first;
    labels.p1 = pages.second;
    return Finish(dialog, "RateUs");
}

Ref<Object> BuildInstructionsPopup(Canvas& canvas) {
    kit::DialogParts dialog =
        kit::Dialog(canvas, "LevelInstructions", Text("LevelInstructionsTitle"));
    auto& labels = dialog.Add<LevelInstructionMenuLocalize>();
    labels.lblInstructionTitle = dialog.title;
    // Sized for the longest of the instructions.
    labels.lblInstructionsDesc = dialog.Text("Description", Text("EPISODE1LEVEL1INSTRUCTIONS"));
    // The script goes on the text's own object, so it works on this label and not on the title.
    labels.lblInstructionsDesc->GetObject().Add<TypeWriterScript>();
    dialog.Button<LevelInstructionsListenerNew>("btnContinue", kit::Primary,
                                                Text("LblBtnContinueLevelCrashMenuNew"));
    // The tag begins with a small letter while the object's name, "LevelInstructions", has a
    // capital, so searches by tag must match that exactly.
    return Finish(dialog, "levelInstructions");
}

Ref<Object> BuildThiefEscapedPopup(Canvas& canvas) {
    kit::DialogParts dialog = kit::Dialog(canvas, "ThiefEscapedMenu", Text("ThiefEscapedTitle"));
    auto& labels = dialog.Add<ThiefEscapedLocalize>();
    labels.lblDescription = dialog.Text("Description", Text("LblEscapedFarDescription"));
    dialog.Button<ThiefEscapedListener>("btnHome", kit::Secondary, Text("Home"));
    dialog.Button<ThiefEscapedListener>("btnRetry", kit::Primary, Text("Retry"));
    return Finish(dialog, nullptr);
}

Ref<Object> BuildEpisodeUnlockedPopup(Canvas& canvas) {
    // BuildEpisodePopups gives its unlock dialog the same object name, so the name alone does not
    // tell the two apart; the tag set at the end belongs to this one.
    kit::DialogParts dialog =
        kit::Dialog(canvas, "UnlockLevelMenuNew", Text("EpisodeUnlockedTitle"));
    Widget& badge = BodyStrip(dialog, "Badge", kBadge);
    Sprite& ring = IconSprite(badge.GetObject(), "Ring", "check_circle", kBadge, kit::kGreen);
    // A radial fill lets the ring be drawn partly, by angle, which gives TickAnimation a sweep to
    // work with.
    ring.fill = FillMethod::Radial;
    badge.GetObject().Add<TickAnimation>().mSprite = &ring;
    dialog.Text("Description", Text("EpisodeUnlockedDescription"));
    Widget& pointer = BodyStrip(dialog, "Pointer", kArrow);
    Sprite& arrow =
        IconSprite(pointer.GetObject(), "Arrow", "arrow_downward", kArrow, kit::kYellow);
    auto& swing = arrow.GetObject().Add<ArrowAnimation>();
    // The arrow swings one grid unit up and down. The strip is exactly as high as the arrow, so it
    // leaves the strip at each end but stays within the gap of 2 units below.
    swing.from = Vec3(0, kArrowTravel, 0);
    swing.to = Vec3(0, -kArrowTravel, 0);
    dialog.Button<EpisodeUnlockedListener>("btnEpisodes", kit::Primary, Text("Episodes"));
    return Finish(dialog, "unlockLevelMenu");
}

}  // namespace

// Builds the shop for missiles and the refill. The component on the dialog supplies the prices and
// the references to the pages; each button then gets a component of the same type with those
// references copied in.
Ref<Object> BuildMissilesPanel(Canvas& canvas) {
    kit::DialogParts dialog = kit::Dialog(canvas, "OutOfMissile", Text("OutOfMissileTitle"));
    auto& panel = dialog.Add<OutOfMissile>();
    const float width = BodyWidth(dialog);
    std::vector<kit::ButtonParts> buttons;
    // The offers, and the page that tells of too few coins.
    auto pages = TwoPages(
        dialog, "missilePanel", "OutOfCoinPanel",
        [&] {
            dialog.Text("Description", Text("OutOfMissileDescription"));
            Widget& packs = BodyStrip(dialog, "Packs", kOfferHeight);
            // Taken from the width measured before TwoPages, as dialog.body is the page while this
            // runs.
            const float w = (width - 2 * kGap) / 3;
            float x = -(w + kGap);
            // The count does three jobs: it is the button's object name, the number in its text
            // and the factor in its price, so they cannot drift apart.
            for (int count : {2, 3, 5}) {
                kit::ButtonParts pack =
                    kit::Button(packs.GetObject(), std::to_string(count),
                                std::to_string(count) + " " + Text("Missiles"),
                                count == 3 ? kit::Primary : kit::Secondary, Vec2(w, kOfferHeight));
                pack.button->SetPosition(Vec2(x, 0));
                // The second label of the pair is the price. At 50 coins a missile, the packs
                // would read 100, 150 and 250. The text is made once, here, so a later change of
                // priceOfMissile does not alter it.
                OfferCard(pack).second->text =
                    std::to_string(count * panel.priceOfMissile) + " " + Text("Coins");
                buttons.push_back(pack);
                x += w + kGap;
            }
            Widget& refill = BodyStrip(dialog, "RefillRow", kRowButtonHeight);
            buttons.push_back(kit::Button(refill.GetObject(), "Refill",
                                          Text("RefillNitro") + " · " +
                                              std::to_string(panel.priceOfRefillNitro) + " " +
                                              Text("Coins"),
                                          kit::Secondary, Vec2(width, kRowButtonHeight)));
        },
        [&] { dialog.Text("Description", Text("OutOfCoinsDescription")); });
    // This button goes into the same list as the packs and the refill, so the loop below connects
    // it too.
    buttons.push_back(dialog.AddButton("cancel", Text("Close")));
    // The pages exist only after TwoPages returns, so the references are set here, ahead of the
    // loop that copies them to the buttons.
    panel.Panel = dialog.root;
    panel.missilePanel = pages.first;
    panel.OutOfCoinPanel = pages.second;
    for (kit::ButtonParts& b : buttons) {
        // OnClick takes no argument and so is not told which button was pressed; having the
        // component on the pressed button's own object is what ties a click to that button.
        auto& own = b.root->Add<OutOfMissile>();
        own.Panel = panel.Panel;
        own.missilePanel = panel.missilePanel;
        own.OutOfCoinPanel = panel.OutOfCoinPanel;
        b.button->onClick.Add([to = Ref<OutOfMissile>(&own)](Object&) { to->OnClick(); });
    }
    return Finish(dialog, nullptr);
}

// Returns a list of one, so that callers can treat it like the other groups. The description is
// the same text as on the second page of the missiles dialog.
PopupList BuildOutOfCoinsPopup(Canvas& canvas) {
    kit::DialogParts dialog = kit::Dialog(canvas, "LevelOutOfCoins", Text("OutOfCoinsTitle"));
    dialog.Text("Description", Text("OutOfCoinsDescription"));
    dialog.Button<LevelOutofCoinsListener>("btnHome", kit::Secondary, Text("Home"));
    dialog.Button<LevelOutofCoinsListener>("btnStore", kit::Primary, Text("Store"));
    return {Finish(dialog, "LevelOutOfCoins")};
}

// A braced list is evaluated from left to right, so the dialogs are created on the canvas in the
// order written, and the result has the same order. Each comes back hidden.
PopupList BuildFailPopups(Canvas& canvas) {
    return {BuildCrashPopup(canvas), BuildOutOfFuelPopup(canvas), BuildSkipPopup(canvas)};
}

PopupList BuildSmallPopups(Canvas& canvas) {
    // Pause and thief-escaped carry no tag, so for those two the place in this list matters to a
    // caller that picks them out by index.
    return {BuildPausePopup(canvas), BuildRateUsPopup(canvas), BuildInstructionsPopup(canvas),
            BuildThiefEscapedPopup(canvas), BuildEpisodeUnlockedPopup(canvas)};
}

}  // namespace content
