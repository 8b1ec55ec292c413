#pragma once
/// A control that is on or off: a click flips it, and it shows the check mark object only while
/// on. Toggles of one group (the same non-empty group name under the same parent) are radio
/// buttons: turning one on turns the others off.
///
/// Fields content sets: isOn, checkmark, group, and the handlers of onValueChanged.

#include <string>

#include "engine/ui/Button.h"

namespace engine {

class Toggle : public Button {
public:
    bool isOn = false;
    Ref<Object> checkmark;  // shown while on
    std::string group;

    Event<Object&, bool> onValueChanged;

    /// Sets the value; with `notify` the change fires onValueChanged.
    void SetIsOn(bool value, bool notify = true);

protected:
    void OnStart() override { ShowCheck(); }
    void Clicked() override;

private:
    void ShowCheck();
};

}  // namespace engine
