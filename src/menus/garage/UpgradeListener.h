#pragma once
/// The buttons of the garage's confirmation and coins popups (and of its information popups):
/// Yes buys what the state asks about, No and the coins popup's buttons leave. Whenever its
/// popup is shown, the message label shows the question that opened it.
///
/// Fields content sets: msgLabel (optional).

#include "engine/scene/Behaviour.h"
#include "engine/ui/Label.h"

class UpgradeListener : public engine::Behaviour {
public:
    engine::Ref<engine::Label> msgLabel;

    void OnClick(engine::Object& clicked);

private:
    void OnEnable() override;
};
