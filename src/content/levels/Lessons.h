#pragma once
/// A teaching level's messages, as a level file holds them: triggers across the road that stop
/// the game (or hold the vehicle) with a message and an OK button, and a card at the start that
/// holds the game until it is tapped.
///
///     "lessons": [{"name": "col1", "at": 1246, "title": "LessonHurdleTitle",
///                  "text": "LessonHurdle", "hurdle": 1266}, ...],
///     "tapHint": {"title": "LessonStartTitle", "text": "LessonStart"}
///
/// A lesson's name is its trigger's, "col1" to "col5", which picks what the trigger does (see
/// TutorialColliders); "title" and "text" are keys of the level texts. Only "col1" may bring a
/// "hurdle": a barrier across the road at that distance, there only once the message has said so.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace engine {
class Json;
}  // namespace engine

namespace content {

class LevelBuilder;

struct LessonMessage {
    std::string name;
    float at = 0;
    std::string title;
    std::string text;
    std::optional<float> hurdle;
};

struct LessonHint {
    std::string title;
    std::string text;
};

struct Lessons {
    std::vector<LessonMessage> messages;
    std::optional<LessonHint> hint;
};

/// The lessons of a level's entry, between `from` and `to` along the road. Throws
/// engine::JsonError naming the key.
Lessons ReadLessons(const engine::Json& entry, float from, float to);

/// The lessons' canvas, which the level's intro flight hands over when it ends, and the start
/// card on it.
inline constexpr const char* kLessons = "Lessons";
inline constexpr const char* kLessonStart = "LessonStart";

/// On the lessons' canvas: shows the start card a moment after the vehicle is handed over, once
/// the chase camera has settled behind it, since the card holds the game and the view with it.
class LessonStartCard : public engine::Behaviour {
public:
    static constexpr float kSettle = 1;  // seconds

    engine::Ref<engine::Object> card;

private:
    void OnStart() override;
};

/// Builds the lessons under the level's root: each trigger with its message, on a canvas of the
/// level's own, and the start card, all hidden. `hurdle` stands a hurdle at a distance.
void BuildLessons(LevelBuilder& builder, engine::Object& root, const Lessons& lessons,
                  const std::function<engine::Object&(float along)>& hurdle);

}  // namespace content
