/*
 * Builds the level-complete dialog once, hidden, and wires it for later use. The header gets a
 * second line under the title, and the body gets two panels of equal height lying in the same
 * place: the coin tally and the episode's end. The labels and panels go to a
 * LevelCompleteMenuLocalize on the root, the tally's value labels to a LevelCompleteListenerNew on
 * the Continue button. The rows are added through the dialog itself while its body is pointed at a
 * panel, so the dialog's height count has to be right again before the button is added and the
 * window fitted.
 */
#include "content/screens/LevelCompletePopup.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

#include "content/levels/LevelKinds.h"
#include "content/screens/Kit.h"
#include "content/sounds/Sounds.h"
#include "engine/audio/Audio.h"
#include "engine/scene/World.h"
#include "engine/ui/Localization.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "hud/LevelCompleteListenerNew.h"
#include "hud/LevelCompleteMenuLocalize.h"

namespace content {

using namespace engine;
using kit::kGrid;

namespace {

constexpr const char* kCoinSprite = "coin";
constexpr float kCoin = 4 * kGrid;
constexpr float kCoinGap = kGrid;
// The header: the title over a line that tells the level's reward.
constexpr float kTitleShare = 0.6f;  // of the header's height, from its top
constexpr float kCaptionTextSize = 24;
constexpr float kCaptionFigureSize = 28;
constexpr float kCaptionGap = kGrid / 2;
constexpr float kTrophy = 10 * kGrid;
constexpr float kEpisodeTextSize = 28;

using kit::Make;

// Paints the coin into the atlas on the first build; later builds find the name and return. The
// face's radius of 25 inside the rim's 31 leaves a darker ring 6 units wide.
void DefineCoin() {
    if (SpriteAtlas::Has(kCoinSprite)) return;
    SpriteAtlas::Define(kCoinSprite, {.size = {64, 64}, .border = Vec4(0), .paint = [](Painter& p) {
                                          p.Circle(32, 32, 31);
                                          p.Fill(Color(Vec3(kit::kYellow) * 0.8f, 1));
                                          p.Circle(32, 32, 25);
                                          p.Fill(kit::kYellow);
                                          p.Icon("star", 32, 32, 34,
                                                 Color(Vec3(kit::kYellow) * 0.75f, 1));
                                      }});
}

/// A tally line whose value ends in a coin; returns the value's label.
Ref<Label> CoinRow(kit::DialogParts& dialog, std::string name, const std::string& key,
                   bool emphasised = false) {
    const float coinSize = emphasised ? kCoin + kGrid : kCoin;
    Ref<Label> value = dialog.Row(std::move(name), Text(key), "0", emphasised);
    // The value's rectangle gives up room on its right for the coin. A plain row has a coin of 32
    // and a gap of 8, so the label gets 40 narrower and its centre moves 20 left, which keeps the
    // left edge where it was. The emphasised row does the same with 48 and 24.
    value->size.x = -(coinSize + kCoinGap);
    value->SetPosition(Vec2(-(coinSize + kCoinGap) / 2, 0));
    // The coin is a child of the row, not of the label, so it sits at the row's right edge
    // whatever the value's text.
    Sprite& coin = Make<Sprite>(*value->GetObject().Parent(), "Coin");
    coin.sprite = kCoinSprite;
    coin.raycastTarget = false;
    coin.SetAnchor(Anchor::Right);
    coin.size = Vec2(coinSize);
    return value;
}

/// Points the dialog's rows at a panel of its own under the body; returns the rows' height.
template <class Fill>
float Section(kit::DialogParts& dialog, Object& panel, Fill fill) {
    // Only the body is put back at the end. The height restarts at zero so that the rows stack
    // from the panel's top, and it is left at this section's height, so the caller has to set what
    // the whole body takes.
    Ref<Object> body = dialog.body;
    dialog.body = &panel;
    dialog.bodyHeight = 0;
    fill();
    float height = dialog.bodyHeight;
    dialog.body = body;
    return height;
}

/// "You earned +250 coins" under the title, in three labels that the popup writes, centred
/// together by the widths of the texts it will write.
void Caption(kit::DialogParts& dialog, LevelCompleteMenuLocalize& labels) {
    Object& header = *dialog.title->GetObject().Parent();
    // The title keeps the top 60% of the header; the caption's labels are anchored in the 40%
    // below it.
    dialog.title->anchorMin.y = 1 - kTitleShare;
    struct Part {
        const char* name;
        std::string text;
        float size;
        Color color;
        FontWeight weight;
        // Where the finished label is stored, so that the component can rewrite it later.
        Ref<Label>* field;
    } parts[] = {
        {"YouEarned", Text("YouEarned"), kCaptionTextSize, kit::kNavy, FontWeight::Medium,
         &labels.lblyouEarned},
        {"EarnedCoins", Text("Plus") + std::to_string(LevelCompleteMenuLocalize::kLevelReward),
         kCaptionFigureSize, kit::kNavy, FontWeight::Bold, &labels.lblEarnedCoins},
        {"CoinsText", Text("Coins"), kCaptionTextSize, kit::kNavy, FontWeight::Medium,
         &labels.lblCoinsText},
    };
    float widths[std::size(parts)];
    float total = kCaptionGap * (std::size(parts) - 1);
    for (size_t i = 0; i < std::size(parts); ++i) {
        const TextStyle style{
            .font = kBodyFont, .weight = parts[i].weight, .pixelSize = parts[i].size};
        // Rounded up with 2 units to spare, so that a label is never narrower than its measured
        // text: 97.3 becomes 100.
        widths[i] = std::ceil(LayOutText(parts[i].text, style).width) + 2;
        total += widths[i];
    }
    // With widths of 100, 50 and 60 and two gaps of 4, the total is 218: the labels start at -109,
    // -5 and 49, and the last ends at 109, so the line is centred.
    float x = -total / 2;
    for (size_t i = 0; i < std::size(parts); ++i) {
        Part& part = parts[i];
        Label& label = kit::MakeLabel(header, part.name, part.text, part.size, part.color,
                                      kBodyFont, part.weight);
        label.anchorMin = Vec2(0.5f, 0);
        label.anchorMax = Vec2(0.5f, 1 - kTitleShare);
        // With the anchor on the header's centre line and the pivot on the label's left edge, x is
        // where the text begins.
        label.pivot = Vec2(0, 0.5f);
        label.size = Vec2(widths[i], 0);
        label.SetPosition(Vec2(x, kGrid / 2));
        label.align = TextAlign::Left;
        *part.field = &label;
        x += widths[i] + kCaptionGap;
    }
}

}  // namespace

Ref<Object> BuildLevelCompletePopup(Canvas& canvas) {
    DefineCoin();
    kit::DialogParts dialog = kit::Dialog(canvas, "LevelComplete", Text("LevelCompleteTitle"));
    Object& root = *dialog.root;
    root.AddTag("LevelComplete");
    auto& jingle = root.Add<AudioSource>();
    jingle.clip = Sounds::Get("levelSuccess");
    auto& labels = root.Add<LevelCompleteMenuLocalize>();
    labels.lblCompleteTitle = dialog.title;
    Caption(dialog, labels);

    Object& body = *dialog.body;
    // Both panels hang from the top of the body and so overlap; each needs its height set by hand.
    auto panel = [&](const char* name) -> Widget& {
        Widget& w = Make<Widget>(body, name);
        w.SetAnchor(Anchor::StretchTop);
        return w;
    };

    // The reward: what the level paid, line by line.
    Widget& reward = panel("levelComplePanel");
    // Holds the value labels until the listener exists, which is only after the button is made.
    // The rider fare stays empty in a level without riders.
    struct {
        Ref<Label> levelCompleteCash, earnedCash, riderFare, achievementsCash, totalCash;
    } tally;
    float rewardHeight = Section(dialog, reward.GetObject(), [&] {
        tally.levelCompleteCash = CoinRow(dialog, "LevelBonus", "LevelBonus");
        tally.earnedCash = CoinRow(dialog, "FuelLeft", "FuelLeft");
        // A side mode carries nobody: no fare to show, and its achievements are its own.
        if (CurrentLevelCarriesRiders())
            tally.riderFare = CoinRow(dialog, "RiderFare", "RiderFare");
        tally.achievementsCash = CoinRow(dialog, "Achievements", "Achievements");
        dialog.Separator();
        tally.totalCash = CoinRow(dialog, "Total", "Total", true);
    });
    reward.size.y = rewardHeight;

    // The episode's end, in the reward's place.
    Widget& episode = panel("episodeCompletePanel");
    // The same height as the tally, so the fitted window suits either panel.
    episode.size.y = rewardHeight;
    Sprite& trophy = Make<Sprite>(episode.GetObject(), "Trophy");
    trophy.sprite = kit::Icon("emoji_events");
    trophy.color = kit::kYellow;
    trophy.raycastTarget = false;
    trophy.SetAnchor(Anchor::Top);
    trophy.size = Vec2(kTrophy);
    trophy.SetPosition(Vec2(0, -2 * kGrid));
    Label& message =
        kit::MakeLabel(episode.GetObject(), "EpisodeEnd", "", kEpisodeTextSize, kit::kWhite);
    message.SetAnchor(Anchor::Stretch);
    // The message fills the panel below the trophy: 112 units are taken off its height, 16 above
    // the trophy, 80 for it and 16 below, and moving the centre down by half of that, 56, keeps
    // the bottom edge in place.
    message.size = Vec2(0, -(kTrophy + 4 * kGrid));
    message.SetPosition(Vec2(0, -(kTrophy + 4 * kGrid) / 2));
    message.wrap = true;
    message.align = TextAlign::Center;
    labels.lblEpisodeEnd = &message;
    labels.levelComplePanel = &reward.GetObject();
    labels.episodeCompletePanel = &episode.GetObject();
    // The panels share one place, so the body counts one height and not the sum of two.
    dialog.bodyHeight = rewardHeight;

    // Wired by hand and not through the dialog's Button<Listener>, because this listener sits on
    // the button itself and its OnClick takes no argument.
    kit::ButtonParts next =
        dialog.AddButton("btnContinue", Text("LblBtnContinueLevelCrashMenuNew"), kit::Primary);
    labels.lblBtnContinue = next.label;
    auto& listener = next.root->Add<LevelCompleteListenerNew>();
    listener.levelCompleteCash = tally.levelCompleteCash;
    listener.earnedCash = tally.earnedCash;
    listener.riderFare = tally.riderFare;
    listener.achievementsCash = tally.achievementsCash;
    listener.totalCash = tally.totalCash;
    next.button->onClick.Add(
        [to = Ref<LevelCompleteListenerNew>(&listener)](Object&) { to->OnClick(); });
    dialog.Fit();
    root.SetActive(false);
    return &root;
}

}  // namespace content
