#pragma once
/// Ads from the game's own house cards (driving tips, the next episode), marked as ads. Nothing
/// shows before initialisation; a banner asked for earlier waits for it. Interstitials load
/// themselves, close at once and show at most once in three minutes of game time: the first may
/// show as soon as ads are ready, each later one three minutes after the one before. When the
/// game asks for one is the game's choice.

#include <atomic>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "services/native/Config.h"

namespace opaline {

class Library;

class Ads {
public:
    static constexpr double kInterstitialGapSeconds = 180;
    static constexpr double kRewardAfterSeconds = 5;

    explicit Ads(Library& library) : library(library) {}

    bool Initialize();
    bool Initialized() const { return initialized.load(); }
    void Disable();
    bool HasModule(const std::string& name);
    bool IsModuleActive(const std::string& name);
    void SetActiveModules(const std::vector<std::string>& names);

    // Banners, by unit name or by groups.
    void LoadBanners(const std::vector<std::string>& names, bool byGroup);
    void ShowBanners(const std::vector<std::string>& names, bool byGroup, bool show);
    void SetAutoPosition(const std::vector<std::string>& names, bool byGroup, bool on);
    bool AutoPositioned(const std::vector<std::string>& names, bool byGroup);
    bool BannersShown(const std::vector<std::string>& names, bool byGroup);

    // Interstitials and rewarded videos: full-screen house cards.
    bool Load(AdKind kind, const std::vector<std::string>& names, bool byGroup);
    bool Loaded(AdKind kind, const std::vector<std::string>& names, bool byGroup);
    bool Show(AdKind kind, const std::vector<std::string>& names, bool byGroup);

private:
    struct Unit {
        AdUnit config{};
        AdKind kind = AdKind::Banner;
        bool loaded = false;
        bool wanted = false;  // a banner asked for, shown once ads are initialised
        bool autoPosition = true;
        int card = 0;
        double shownAt = 0;
    };
    std::vector<Unit*> Select(AdKind kind, const std::vector<std::string>& names, bool byGroup);
    void Refresh();
    bool ModuleOn(const Unit& unit) const;
    void LoadUnit(Unit& unit);
    void ShowBanner(Unit& unit);
    void Close(const std::string& name, bool clicked);
    std::string Events(AdKind kind) const;
    void Emit(AdKind kind, const char* tail, const std::string& unit);

    struct EarlyRequest {
        std::vector<std::string> names;
        bool byGroup = false;
        bool show = false;
    };

    Library& library;
    std::mutex lock;
    std::atomic<bool> initialized{false};
    bool disabled = false;
    std::map<std::string, Unit> units;  // by unit name
    bool activeChosen = false;
    std::vector<std::string> activeModules;
    std::optional<double> lastInterstitial;  // game time of the last show; none before the first
    int nextCard = 0;                        // which house card comes next
    std::vector<EarlyRequest> earlyBanners;  // asked for before the configuration came
};

}  // namespace opaline
