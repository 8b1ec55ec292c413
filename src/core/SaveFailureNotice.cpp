/*
 * Hides the card at start, polls the store's failure flag every half second until it is set, then
 * shows the card for six seconds and ends the watch.
 */
#include "core/SaveFailureNotice.h"

#include "core/PrefsStore.h"
#include "engine/platform/Log.h"
#include "engine/scene/Object.h"

void SaveFailureNotice::OnStart() {
    if (panel) panel->SetActive(false);
    StartRoutine(Watch());
}

engine::Routine SaveFailureNotice::Watch() {
    // Real time: a paused game shows it too.
    while (!PrefsStore::WriteEverFailed()) co_await engine::RealSeconds{kCheckSeconds};
    engine::log::Warning("Told the player that progress cannot be saved");
    if (!panel) co_return;
    panel->SetActive(true);
    co_await engine::RealSeconds{kShowSeconds};
    panel->SetActive(false);
}
