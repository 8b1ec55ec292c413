#pragma once
/// One lamp of a junction's light head: which state it shows, on a renderer whose texture the
/// head sets when it is lit, with a child "Quad" that glows while it is.
///
/// Content sets: Green, Red, Yelow (which lamp it is; green wins, then red).

#include "engine/scene/Behaviour.h"

class Lights : public engine::Behaviour {
public:
    bool Green = false, Red = false, Yelow = false;

    // State.
    int TypeLight = 1;  // the head state it shows: 0 green, 1 yellow, 2 red

private:
    void OnStart() override;
};
