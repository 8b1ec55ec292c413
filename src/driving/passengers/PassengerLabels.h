#pragma once
/// What the stops show about people: a name tag over a waiting passenger, the riders' mood and
/// count that the scene may drive, and a trigger that clears itself when the vehicle arrives.

#include <array>
#include <memory>
#include <string>

#include "engine/math/Math.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Behaviour.h"

/// A line of text on a flat plate in the world (on its object's MeshRenderer, drawn anew when
/// the text changes). Set by content: text, and the renderer's quad.
class TagText : public engine::Behaviour {
public:
    std::string text;
    engine::Vec4 plate{0.08f, 0.13f, 0.24f, 0.85f};  // behind the letters
    float pixelSize = 48;

private:
    void OnFrame() override;
    std::string drawn;
};

/// A name tag above a passenger: the next name of its list, shared by every tag of the run,
/// always turned to the main camera and hidden when right in front of it. Set by content:
/// isMale, name.
class PassengerName : public engine::Behaviour {
public:
    static constexpr std::array<const char*, 7> maleNames{"Adam",  "Alfred", "Alexander", "Braden",
                                                          "Colin", "Andrew", "Anthony"};
    static constexpr std::array<const char*, 7> femaleNames{"Adora", "Brooke", "Amber", "Ava",
                                                            "Eliza", "Julie",  "Alice"};
    static inline int maleId = 0, femaleId = 0;

    bool isMale = true;
    engine::Ref<TagText> name;

private:
    void OnStart() override;
    void OnLateFrame() override;
};

/// The riders' mood: happy for the first ten steps, confused to the twentieth, sad after. Set by
/// content: happy, confused, sad.
class PassengerHappiness : public engine::Behaviour {
public:
    static constexpr int kHappySteps = 10, kConfusedSteps = 20;
    int previousPassengersStatus = 0;
    engine::Ref<engine::Object> happy, confused, sad;

    void UpdatePassengerStatus();

private:
    void OnStart() override;
};

/// Shows "x" and the number of riders on the label on its object.
class PassengerCount : public engine::Behaviour {
public:
    void setPassengersStatus(int currentPassengers);
};

/// A trigger at a stop that goes away when the vehicle arrives.
class PassengerInvoker : public engine::Behaviour {
private:
    void OnTriggerEnter(engine::Collider& other) override;
};
