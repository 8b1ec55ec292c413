#include "content/screens/LevelCompletePopup.h"

#include <algorithm>
#include <string>

#include "content/screens/Kit.h"
#include "content/sounds/Sounds.h"
#include "engine/audio/Audio.h"
#include "engine/scene/World.h"
#include "engine/ui/Localization.h"
#include "engine/ui/SpriteAtlas.h"
#include "hud/LevelCompleteListenerNew.h"
#include "hud/LevelCompleteMenuLocalize.h"

namespace content {

using namespace engine;
using kit::kGrid;

namespace {

constexpr const char* kCoinSprite = "coin";
constexpr float kCoin = 4 * kGrid;
constexpr float kCoinGap = kGrid;
constexpr float kCaptionHeight = 5 * kGrid;
constexpr float kCaptionTextSize = 24;
constexpr float kCaptionFigureSize = 28;
constexpr float kTrophy = 10 * kGrid;
constexpr float kEpisodeTextSize = 28;

template <class T>
T& Make(Object& parent, std::string name) {
    return World::Get().CreateObject(std::move(name), &parent).Add<T>();
}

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
    Ref<Label> value = dialog.Row(std::move(name), Text(key), "0", emphasised);
    value->size.x = -(kCoin + kCoinGap);
    value->SetPosition(Vec2(-(kCoin + kCoinGap) / 2, 0));
    Sprite& coin = Make<Sprite>(*value->GetObject().Parent(), "Coin");
    coin.sprite = kCoinSprite;
    coin.raycastTarget = false;
    coin.SetAnchor(Anchor::Right);
    coin.size = Vec2(emphasised ? kCoin + kGrid : kCoin);
    return value;
}

/// Points the dialog's rows at a panel of its own under the body; returns the rows' height.
template <class Fill>
float Section(kit::DialogParts& dialog, Object& panel, Fill fill) {
    Ref<Object> body = dialog.body;
    dialog.body = &panel;
    dialog.bodyHeight = 0;
    fill();
    float height = dialog.bodyHeight;
    dialog.body = body;
    return height;
}

Label& CaptionPart(Object& parent, const char* name, float from, float to, TextAlign align,
                   float size, Color color) {
    Label& label = kit::MakeLabel(parent, name, "", size, color);
    label.SetAnchor(Anchor::Stretch);
    label.anchorMin.x = from;
    label.anchorMax.x = to;
    label.align = align;
    return label;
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

    Object& body = *dialog.body;
    auto panel = [&](const char* name) -> Widget& {
        Widget& w = Make<Widget>(body, name);
        w.SetAnchor(Anchor::StretchTop);
        return w;
    };

    // The reward: what the level paid, line by line.
    Widget& reward = panel("levelComplePanel");
    struct {
        Ref<Label> levelCompleteCash, earnedCash, riderFare, achievementsCash, totalCash;
    } tally;
    float rewardHeight = Section(dialog, reward.GetObject(), [&] {
        Widget& caption = Make<Widget>(reward.GetObject(), "Caption");
        caption.SetAnchor(Anchor::StretchTop);
        caption.size.y = kCaptionHeight;
        labels.lblyouEarned = &CaptionPart(caption.GetObject(), "YouEarned", 0, 0.5f,
                                           TextAlign::Right, kCaptionTextSize, kit::kMuted);
        Label& figure = CaptionPart(caption.GetObject(), "EarnedCoins", 0.5f, 0.66f,
                                    TextAlign::Center, kCaptionFigureSize, kit::kYellow);
        figure.weight = FontWeight::Bold;
        labels.lblEarnedCoins = &figure;
        labels.lblCoinsText = &CaptionPart(caption.GetObject(), "CoinsText", 0.66f, 1,
                                           TextAlign::Left, kCaptionTextSize, kit::kMuted);
        dialog.bodyHeight += kCaptionHeight;
        tally.levelCompleteCash = CoinRow(dialog, "LevelBonus", "LevelBonus");
        tally.earnedCash = CoinRow(dialog, "FuelLeft", "FuelLeft");
        tally.riderFare = CoinRow(dialog, "RiderFare", "RiderFare");
        tally.achievementsCash = CoinRow(dialog, "Achievements", "Achievements");
        dialog.Separator();
        tally.totalCash = CoinRow(dialog, "Total", "Total", true);
    });
    reward.size.y = rewardHeight;

    // The episode's end, in the reward's place.
    Widget& episode = panel("episodeCompletePanel");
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
    message.size = Vec2(0, -(kTrophy + 4 * kGrid));
    message.SetPosition(Vec2(0, -(kTrophy + 4 * kGrid) / 2));
    message.wrap = true;
    message.align = TextAlign::Center;
    labels.lblEpisodeEnd = &message;
    labels.levelComplePanel = &reward.GetObject();
    labels.episodeCompletePanel = &episode.GetObject();
    dialog.bodyHeight = rewardHeight;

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
