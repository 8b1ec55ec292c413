/*
 * Holds a light head's State and shows it on the lamps below it. A new state, from start or from
 * the junction, is stored first and then matched against each lamp's TypeLight; the cars'
 * detectors read the same State to wait at red.
 */
#include "traffic/SemiUnit.h"

#include <vector>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "traffic/Lights.h"

void SemiUnit::OnStart() {
    State = kRed;
    CompareLights();
}

void SemiUnit::Take_Control(int state) {
    State = state;
    CompareLights();
}

void SemiUnit::CompareLights() {
    std::vector<Lights*> lamps;
    GetObject().GetAllInChildren(lamps, true);
    for (Lights* lamp : lamps) {
        engine::Object* glow = lamp->GetObject().Child("Quad");
        // A lamp of another state loses only its glow; its material keeps the texture it had.
        if (lamp->TypeLight != State) {
            if (glow) glow->SetActive(false);
            continue;
        }
        auto* renderer = lamp->GetObject().Get<engine::MeshRenderer>();
        if (renderer && renderer->material) {
            const auto& lit = State == kRed ? red : State == kYellow ? yellow : green;
            renderer->material->texture = lit;
        }
        if (glow) glow->SetActive(true);
    }
}
