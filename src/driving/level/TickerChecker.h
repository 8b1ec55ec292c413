#pragma once
/// A ticket inspection on the route: when the bus stands still in its marked area, the doors
/// open, the inspector checks and leaves, and the bus drives on 100 coins richer. The trigger
/// behind the area, TicketCheckedOrNot, removes an inspection the bus drove through.
///
/// Set by content: policeMan (its animator has the bool "signal"), area, Tc.

#include "engine/scene/Behaviour.h"
#include "engine/tween/Animator.h"

class TickerChecker : public engine::Behaviour {
public:
    engine::Ref<engine::Object> policeMan;
    engine::Ref<engine::Object> area, Tc;  // removed when the inspection starts
    engine::Ref<engine::Object> car;       // the object tagged "Player" at creation
    bool isChecking = false;
    bool canCheck = true;
    bool Ticketchecked = false;
    bool isFirstTicketChecker = false;  // the prompt of this inspection has been shown

private:
    void OnStart() override;
    void OnTriggerStay(engine::Collider& other) override;
    engine::Routine Check();
};

/// The trigger behind an inspection area: a bus that passes it unchecked loses the inspection.
///
/// Set by content: ticketChecker, TicketArea, checker, man.
class TicketCheckedOrNot : public engine::Behaviour {
public:
    engine::Ref<TickerChecker> ticketChecker;
    engine::Ref<engine::Object> TicketArea;
    engine::Ref<engine::Collider> checker;
    engine::Ref<engine::Animator> man;

private:
    void OnTriggerEnter(engine::Collider& other) override;
};
