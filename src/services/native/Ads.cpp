/*
 * Keeps a table of ad units and shows them as house cards on the library's screen, reporting their
 * progress as system events. Public methods that touch the table lock the one mutex, while the
 * private helpers, except Close, rely on their caller to hold it. Select brings the table up to
 * date from the configuration before it picks units. A full-screen ad goes round in a circle:
 * LoadUnit makes it ready, Show puts up its card, a tap on a button leads to Close, and Close
 * loads the unit again. Banner requests are remembered until Initialize succeeds and can show
 * them.
 */
#include "services/native/Ads.h"

#include <algorithm>

#include "services/native/Library.h"
#include "services/native/NativeLog.h"

namespace opaline {
namespace {

// Names are compared exactly. By group, one shared group is enough: a unit in "menu" and "race"
// matches a request for "race" and "shop". An empty list of names matches nothing.
bool Matches(const AdUnit& unit, const std::vector<std::string>& names, bool byGroup) {
    if (!byGroup) return std::find(names.begin(), names.end(), unit.name) != names.end();
    return std::any_of(unit.groups.begin(), unit.groups.end(), [&](const std::string& g) {
        return std::find(names.begin(), names.end(), g) != names.end();
    });
}

}  // namespace

// There is no default label, so a compiler that checks enum switches can point out a kind that was
// added without its event prefix.
std::string Ads::Events(AdKind kind) const {
    switch (kind) {
        case AdKind::Banner: return "ADS_BANNER";
        case AdKind::Interstitial: return "ADS_INTERSTITIAL";
        case AdKind::RewardedVideo: return "ADS_REWARDED_VIDEO";
    }
    return {};
}

// The callers hold the lock, and std::mutex is not recursive: a handler run directly inside this
// call must not call a locking method of this class. The temporary prefix string lives until the
// whole statement ends, so its pointer stays valid through the emit.
void Ads::Emit(AdKind kind, const char* tail, const std::string& unit) {
    library.events.Emit(SystemEvent(Events(kind).c_str(), tail), unit);
}

void Ads::Refresh() {
    // Units come from the configuration; their state survives a reload of it.
    static constexpr AdKind kKinds[] = {AdKind::Banner, AdKind::Interstitial,
                                        AdKind::RewardedVideo};
    // The pass only adds and updates: a unit that a reloaded configuration no longer lists stays
    // in the table, with its card and flags.
    for (AdKind kind : kKinds)
        for (AdUnit& config : library.config.Units(kind)) {
            // The new Unit takes a copy of the configuration, so the original is still whole for
            // the move below when the name is already known.
            auto [it, added] = units.try_emplace(config.name, Unit{.config = config, .kind = kind});
            if (!added) it->second.config = std::move(config);
        }
    // Banner requests made before there was a configuration: the latest one for each unit wins.
    if (units.empty()) return;
    // The list is moved out and then cleared, because a moved-from vector has no guaranteed
    // content. Requests are replayed in the order they came: show "top" followed by hide "top"
    // leaves wanted false.
    auto early = std::move(earlyBanners);
    earlyBanners.clear();
    for (const EarlyRequest& r : early)
        for (auto& [name, unit] : units)
            if (unit.kind == AdKind::Banner && Matches(unit.config, r.names, r.byGroup))
                unit.wanted = r.show;
}

// Until SetActiveModules is first called, every mediator counts as active. After that only the
// listed ones do, so an empty list switches all of them off.
bool Ads::ModuleOn(const Unit& unit) const {
    return !activeChosen || std::find(activeModules.begin(), activeModules.end(),
                                      unit.config.mediator) != activeModules.end();
}

// The pointers lead into the map, whose nodes do not move when others are added, and they come in
// name order. They are to be used only while the caller still holds the lock.
std::vector<Ads::Unit*> Ads::Select(AdKind kind, const std::vector<std::string>& names,
                                    bool byGroup) {
    Refresh();
    std::vector<Unit*> out;
    for (auto& [name, unit] : units)
        if (unit.kind == kind && Matches(unit.config, names, byGroup)) out.push_back(&unit);
    return out;
}

// May be called again after a failure, since the flag is set only once a mediator has been found;
// after a success, further calls return true at once and emit nothing.
bool Ads::Initialize() {
    if (initialized) return true;
    library.events.Emit(SystemEvent("ADS_AD_MEDIATOR_SDK", "Initializing"));
    std::lock_guard guard(lock);
    Refresh();
    if (library.config.Mediators().empty()) {
        NativeLog::Error("ads cannot start: the configuration names no ad mediator");
        library.events.Emit(SystemEvent("ADS_AD_MEDIATOR_SDK", "InitializeFailed"));
        return false;
    }
    // Set before the loop, because LoadUnit reports LoadFailed for any unit while this flag is
    // false.
    initialized = true;
    library.events.Emit(SystemEvent("ADS_AD_MEDIATOR_SDK", "Initialized"));
    for (auto& [name, unit] : units) {
        if (unit.kind != AdKind::Banner) LoadUnit(unit);  // full-screen ads load themselves
        if (unit.wanted) ShowBanner(unit);
    }
    return true;
}

// Takes down full-screen cards as well as banners. The Hidden event goes out only for units that
// had a card, and a later Close for one of them finds card 0 and does nothing.
void Ads::Disable() {
    std::lock_guard guard(lock);
    disabled = true;
    for (auto& [name, unit] : units)
        if (unit.card) {
            library.screen.Remove(unit.card);
            unit.card = 0;
            Emit(unit.kind, "Hidden", name);
        }
}

bool Ads::HasModule(const std::string& name) {
    auto names = library.config.Mediators();
    return std::find(names.begin(), names.end(), name) != names.end();
}

// HasModule can be called under the lock because it does not take it; it reads the configuration,
// which has a lock of its own.
bool Ads::IsModuleActive(const std::string& name) {
    std::lock_guard guard(lock);
    return HasModule(name) &&
           (!activeChosen ||
            std::find(activeModules.begin(), activeModules.end(), name) != activeModules.end());
}

void Ads::SetActiveModules(const std::vector<std::string>& names) {
    std::lock_guard guard(lock);
    activeChosen = true;
    activeModules = names;
}

// Nothing is fetched here: loading only checks that ads are initialised, not disabled and that the
// mediator is active. A unit already loaded returns without events, so whoever wants a fresh load
// clears the flag first, as LoadBanners and Close do.
void Ads::LoadUnit(Unit& unit) {
    if (unit.loaded) return;
    Emit(unit.kind, "Loading", unit.config.name);
    if (!initialized || disabled || !ModuleOn(unit)) {
        Emit(unit.kind, "LoadFailed", unit.config.name);
        return;
    }
    unit.loaded = true;
    Emit(unit.kind, "Loaded", unit.config.name);
}

void Ads::LoadBanners(const std::vector<std::string>& names, bool byGroup) {
    std::lock_guard guard(lock);
    for (Unit* unit : Select(AdKind::Banner, names, byGroup)) {
        unit->loaded = false;
        LoadUnit(*unit);
    }
}

void Ads::ShowBanner(Unit& unit) {
    // A card number of 0 means that nothing is on screen, so a repeated request does not stack a
    // second banner on the first.
    if (unit.card || disabled || !ModuleOn(unit)) return;
    LoadUnit(unit);
    if (!unit.loaded) return;
    auto tips = library.config.KeysWithPrefix("house_banner_tip");
    // The counter is shared with the full-screen cards. With three tips and nextCard at 4, 4 % 3 =
    // 1 picks the second tip and the counter moves on to 5.
    std::string tip = tips.empty() ? "Brake before the bend, not in it."
                                   : library.TextOr(tips[nextCard++ % tips.size()], "");
    Card card{.kind = CardKind::Banner,
              .title = library.TextOr("house_banner_title", "Driving tip"),
              .body = tip,
              .isAd = true,
              .width = static_cast<float>(unit.config.width),
              .height = static_cast<float>(unit.config.height),
              .autoPosition = unit.autoPosition,
              .anchor = unit.config.anchor,
              .offsetX = static_cast<float>(unit.config.offsetX),
              .offsetY = static_cast<float>(unit.config.offsetY)};
    card.onTap = [](const std::string&) {};  // a house banner takes the tap and goes nowhere
    unit.card = library.screen.Show(std::move(card));
    Emit(AdKind::Banner, "Shown", unit.config.name);
    library.events.Emit(SystemEvent("ADS_AD", "ImpressionTracked"), unit.config.name);
}

void Ads::ShowBanners(const std::vector<std::string>& names, bool byGroup, bool show) {
    std::lock_guard guard(lock);
    // Tries to read the units first and queues the request only if there are still none. If the
    // refresh does find units, it replays the older requests before this newer one is applied
    // below.
    if (units.empty() && (Refresh(), units.empty())) {
        earlyBanners.push_back({names, byGroup, show});
        return;
    }
    for (Unit* unit : Select(AdKind::Banner, names, byGroup)) {
        // Recorded even before initialisation; Initialize later shows the units that are still
        // wanted.
        unit->wanted = show;
        if (show && initialized) {
            ShowBanner(*unit);
        } else if (!show && unit->card) {
            library.screen.Remove(unit->card);
            unit->card = 0;
            Emit(AdKind::Banner, "Hidden", unit->config.name);
        }
    }
}

void Ads::SetAutoPosition(const std::vector<std::string>& names, bool byGroup, bool on) {
    std::lock_guard guard(lock);
    for (Unit* unit : Select(AdKind::Banner, names, byGroup)) {
        unit->autoPosition = on;
        if (unit->card) library.screen.Update(unit->card, [on](Card& c) { c.autoPosition = on; });
    }
}

bool Ads::AutoPositioned(const std::vector<std::string>& names, bool byGroup) {
    std::lock_guard guard(lock);
    auto selected = Select(AdKind::Banner, names, byGroup);
    // The check for an empty selection is needed because all_of is true for an empty range;
    // otherwise an unknown name would count as auto-positioned.
    return !selected.empty() &&
           std::all_of(selected.begin(), selected.end(), [](Unit* u) { return u->autoPosition; });
}

bool Ads::BannersShown(const std::vector<std::string>& names, bool byGroup) {
    std::lock_guard guard(lock);
    auto selected = Select(AdKind::Banner, names, byGroup);
    return !selected.empty() &&
           std::all_of(selected.begin(), selected.end(), [](Unit* u) { return u->card != 0; });
}

bool Ads::Load(AdKind kind, const std::vector<std::string>& names, bool byGroup) {
    std::lock_guard guard(lock);
    auto selected = Select(kind, names, byGroup);
    for (Unit* unit : selected) LoadUnit(*unit);
    // True only if every selected unit is loaded, and false if none was selected.
    return !selected.empty() &&
           std::all_of(selected.begin(), selected.end(), [](Unit* u) { return u->loaded; });
}

bool Ads::Loaded(AdKind kind, const std::vector<std::string>& names, bool byGroup) {
    std::lock_guard guard(lock);
    auto selected = Select(kind, names, byGroup);
    return !selected.empty() &&
           std::all_of(selected.begin(), selected.end(), [](Unit* u) { return u->loaded; });
}

// Returns false without an event when no ad can be shown now; the caller learns of a refusal only
// from the result.
bool Ads::Show(AdKind kind, const std::vector<std::string>& names, bool byGroup) {
    std::lock_guard guard(lock);
    if (!initialized || disabled) return false;
    double now = library.GameSeconds();
    for (auto& [name, unit] : units)
        if (unit.card && unit.kind != AdKind::Banner) return false;  // one at a time
    // With the last interstitial at 100 s, a request at 279 s is refused (179 < 180) and one at
    // 280 s passes. Rewarded videos neither wait for this gap nor restart it.
    if (kind == AdKind::Interstitial && lastInterstitial &&
        now - *lastInterstitial < kInterstitialGapSeconds)
        return false;
    auto selected = Select(kind, names, byGroup);
    auto ready = std::find_if(selected.begin(), selected.end(), [](Unit* u) { return u->loaded; });
    if (ready == selected.end()) return false;
    Unit& unit = **ready;
    const char* prefix = kind == AdKind::Interstitial ? "house_interstitial_" : "house_rewarded_";
    std::vector<std::string> titles;
    // Each title key has its text under the same key plus "_body". Those partners are left out
    // here, or the rotation would show a body as a title.
    for (const std::string& key : library.config.KeysWithPrefix(prefix))
        if (!key.ends_with("_body")) titles.push_back(key);
    std::string key = titles.empty() ? "" : titles[nextCard++ % titles.size()];
    Card card{.kind = CardKind::FullScreenAd,
              .title = library.TextOr(key, "The next episode waits"),
              .body = library.TextOr(key + "_body", "New roads, new passengers. Drive on!"),
              .isAd = true,
              .buttons = {{"play", library.TextOr("house_ad_action", "Let's drive"), true},
                          {"close", library.TextOr("house_ad_close", "X")}}};
    // The unit's name is copied into the handler, which outlives this call. Close takes the lock
    // that is held here, so a tap must not be delivered from within screen.Show. An empty button
    // name is ignored; any other closes the ad, and only "play" counts as a click.
    card.onTap = [this, name = unit.config.name](const std::string& button) {
        if (!button.empty()) Close(name, button == "play");
    };
    Emit(kind, "WillShow", unit.config.name);
    unit.card = library.screen.Show(std::move(card));
    unit.shownAt = now;
    if (kind == AdKind::Interstitial) lastInterstitial = now;
    Emit(kind, "Shown", unit.config.name);
    library.events.Emit(SystemEvent("ADS_AD", "ImpressionTracked"), unit.config.name);
    return true;
}

void Ads::Close(const std::string& name, bool clicked) {
    std::lock_guard guard(lock);
    auto it = units.find(name);
    // A second tap on the same ad finds the card already gone and stops here, so a reward is
    // reported once for each showing.
    if (it == units.end() || !it->second.card) return;
    Unit& unit = it->second;
    library.screen.Remove(unit.card);
    unit.card = 0;
    unit.loaded = false;
    if (clicked) Emit(unit.kind, "Clicked", name);
    // A video shown at 100 s and closed at 105 s is rewarded, at 104 s it is not. The outcome goes
    // out before Hidden, so listeners know it by the time the ad is reported closed.
    if (unit.kind == AdKind::RewardedVideo)
        Emit(unit.kind,
             library.GameSeconds() - unit.shownAt >= kRewardAfterSeconds ? "Rewarded"
                                                                         : "NotRewarded",
             name);
    Emit(unit.kind, "Hidden", name);
    LoadUnit(unit);  // the next one is ready when it is wanted
}

}  // namespace opaline
