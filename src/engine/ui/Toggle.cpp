/*
 * Flips a value on a click and keeps at most one toggle on in a group when one is turned on.
 */
#include "engine/ui/Toggle.h"

namespace engine {

void Toggle::Clicked() {
    if (!group.empty() && isOn) return;  // a radio button stays on when tapped again
    SetIsOn(!isOn);
}

void Toggle::SetIsOn(bool value, bool notify) {
    // Siblings go off first, so their events come before this one's. The nested calls pass false
    // and skip this search, which ends the recursion.
    if (value && !group.empty())
        if (Object* parent = GetObject().Parent())
            for (Object* sibling : parent->Children())
                if (auto* other = sibling->Get<Toggle>();
                    other && other != this && other->group == group && other->isOn)
                    other->SetIsOn(false, notify);
    bool changed = isOn != value;
    isOn = value;
    ShowCheck();
    if (changed && notify) onValueChanged.Fire(*this, "onValueChanged", GetObject(), isOn);
}

void Toggle::ShowCheck() {
    if (Object* check = checkmark.Get()) check->SetActive(isOn);
}

}  // namespace engine
