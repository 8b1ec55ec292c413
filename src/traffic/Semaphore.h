#pragma once
/// A traffic-light junction: its children are the light heads (SemiUnit), one per approach. It
/// gives each head in turn a green and then a yellow phase while all the others show red.
///
/// Content sets: TimeSema (seconds of one head's turn; 0 means 4.5).

#include <vector>

#include "engine/scene/Behaviour.h"
#include "traffic/SemiUnit.h"

class Semaphore : public engine::Behaviour {
public:
    static constexpr const char* kTemplate = "Semaphores";

    float TimeSema = 6;

    // State.
    float SingleTime = 0;   // the yellow phase at the end of a turn
    float TimeAtack = 0;    // seconds left of the current turn
    int Qtd_Semaphoro = 0;  // heads - 1
    int At_Semaphoro = 0;   // the head whose turn it is, in child order
    bool Fixed = false;     // kept for the scenes; the cycle does not read it
    std::vector<engine::Ref<SemiUnit>> Heads;

    bool ReturnState() const { return Fixed; }
    void ChangeFixed(bool fixed) { Fixed = fixed; }

private:
    void OnStart() override;
    void OnFrame() override;
};
