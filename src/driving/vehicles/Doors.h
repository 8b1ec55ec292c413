#pragma once
/// One door of the player's taxi or bus. Asked to open, it swings out a degree a frame and
/// closes itself once nobody walks through it any more. A door named "Left" swings one way,
/// any other the other way.

#include "engine/scene/Behaviour.h"

class Doors : public engine::Behaviour {
public:
    bool OpenDoor = false;
    bool CloseDoor = false;
    bool closeCallInvoked = false;  // the close poll is running

    /// Sets OpenDoor and clears CloseDoor on every door under `vehicle`.
    static void OpenAll(engine::Object& vehicle);

private:
    void OnFrame() override;

    /// One degree further open, if the door is not open yet; true if it turned.
    bool OpenStep();
    void CloseStep();
    /// Closes the door once nobody walks through it any more.
    engine::Routine CloseOnceEveryoneIsSeated();
};
