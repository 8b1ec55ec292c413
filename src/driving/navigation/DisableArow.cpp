/*
 * Schedules a single delayed switch-off at start, or nothing without the flag.
 */
#include "driving/navigation/DisableArow.h"

void DisableArow::OnStart() {
    if (autoDisable) Invoke(kShownSeconds, [this] { GetObject().SetActive(false); });
}
