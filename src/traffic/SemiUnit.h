#pragma once
/// One light head of a junction, on an object whose trigger is tagged "ET_Semaphoro": green,
/// yellow or red, shown by its lamps (the Lights in its children).
///
/// Content sets: red, yellow, green (the lamps' textures; off is carried and not used).

#include <memory>
#include <string>

#include "engine/render/Texture.h"
#include "engine/scene/Behaviour.h"

class SemiUnit : public engine::Behaviour {
public:
    static constexpr const char* kTriggerTag = "ET_Semaphoro";
    static constexpr int kGreen = 0, kYellow = 1, kRed = 2;

    std::shared_ptr<engine::Texture> red, yellow, green, off;

    // State.
    int State = kRed;
    std::string SemaControl;  // its junction's name

    /// Takes that state and shows it.
    void Take_Control(int state);
    /// Lights the lamp of the current state and puts the others out.
    void CompareLights();

private:
    void OnStart() override;
};
