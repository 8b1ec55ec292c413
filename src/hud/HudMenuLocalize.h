#pragma once
/// The driving HUD's root (tagged "Hud"): it keeps the speed unit and the fuel label up to date
/// and holds the parking feedback, the prompts and the extra buttons that level objects show and
/// hide through it.
///
/// Content sets every reference: meter, lbTimeRemaining, zoneText, counterLabel,
/// parkingCounterLabel, outOfBoundsSprite, waitingSprite, parkCompleteSprite, nextSpotSprite,
/// NextText, Uturn, arrow, TryAgainPabel, respawnBtn, FastForwardBtn, allPanels.

#include "engine/scene/Behaviour.h"
#include "engine/ui/Label.h"

class HudMenuLocalize : public engine::Behaviour {
public:
    engine::Ref<engine::Label> meter;            // "KPH" or "MPH"
    engine::Ref<engine::Label> lbTimeRemaining;  // whole seconds of fuel left
    engine::Ref<engine::Label> zoneText;
    engine::Ref<engine::Label> counterLabel;
    engine::Ref<engine::Label> parkingCounterLabel;
    engine::Ref<engine::Object> outOfBoundsSprite, waitingSprite, parkCompleteSprite;
    engine::Ref<engine::Object> nextSpotSprite, NextText;
    engine::Ref<engine::Object> Uturn, arrow, TryAgainPabel;
    engine::Ref<engine::Object> respawnBtn, FastForwardBtn, allPanels;

    bool isOnParking = false;  // on a bay: the navigation arrows leave the next-spot hint off

    void ShowOutOfBounds(bool show);
    void ShowWaiting(bool show);
    void ShowParkComplete(bool show, bool hasNextPoint);
    void ShowNextSpot();
    void ParkingCounterLabel(bool show);

private:
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;

    /// Shows `shown` and hides the other feedback objects, as each feedback call does.
    void ShowOnly(const engine::Ref<engine::Object>& shown, bool show);
};

/// Plays a prompt's sound each time its object is shown: the next-U sound on "Uturn".
class waitSound : public engine::Behaviour {
private:
    void OnEnable() override;
};
