/*
 * Reads the teaching messages out of a level's entry and builds them as dialogs with triggers on
 * the road. ReadLessons turns the JSON into plain data and refuses bad entries on the way, so
 * BuildLessons takes the names and distances as given. The dialogs and the start card share one
 * canvas and are built inactive: each trigger holds a reference to its dialog, while
 * LessonStartCard, on the canvas itself, brings up the card after a delay.
 */
#include "content/levels/Lessons.h"

#include <array>

#include "content/levels/LevelBuilder.h"
#include "content/levels/LevelJson.h"
#include "content/screens/Kit.h"
#include "driving/level/Tutorial.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Localization.h"

namespace content {

using namespace levels_json;
using engine::Json;
using engine::Object;

namespace {

constexpr std::array<const char*, 5> kLessonNames{"col1", "col2", "col3", "col4", "col5"};
// Over the HUD, under the level's popups.
constexpr int kOverTheHud = 4;

std::string Key(const Json& value) {
    std::string key = value.AsString();
    if (key.empty()) Reject(value, "must name a text");
    return key;
}

}  // namespace

Lessons ReadLessons(const Json& entry, float from, float to) {
    Lessons lessons;
    EachOf(entry, "lessons", [&](const Json& lesson) {
        LessonMessage m{lesson["name"].AsString(), Along(lesson["at"], from, to),
                        Key(lesson["title"]), Key(lesson["text"]), std::nullopt};
        bool known = false;
        for (const char* name : kLessonNames) known = known || m.name == name;
        if (!known) Reject(lesson["name"], "is not a lesson (\"col1\" to \"col5\")");
        if (lesson.Has("hurdle")) {
            if (m.name != "col1") Reject(lesson["hurdle"], "is only for \"col1\"");
            // The lesson's own distance is the lower bound here, so a lesson at 1246 takes a
            // hurdle from 1246 onwards, not one that the vehicle has passed before it reads the
            // message.
            m.hurdle = Along(lesson["hurdle"], m.at, to);
        }
        lessons.messages.push_back(std::move(m));
    });
    if (entry.Has("tapHint")) {
        const Json hint = entry["tapHint"];
        lessons.hint = LessonHint{Key(hint["title"]), Key(hint["text"])};
    }
    return lessons;
}

void BuildLessons(LevelBuilder& builder, Object& root, const Lessons& lessons,
                  const std::function<Object&(float along)>& hurdle) {
    // Without messages and hint no canvas is made, so whoever looks up kLessons must expect to
    // find none.
    if (lessons.messages.empty() && !lessons.hint) return;
    engine::World& world = engine::World::Get();
    auto& canvas = world.CreateObject(kLessons, &root).Add<engine::Canvas>();
    canvas.sortOrder = kOverTheHud;

    for (const LessonMessage& lesson : lessons.messages) {
        kit::DialogParts message =
            kit::Dialog(canvas, lesson.name + "Message", engine::TitleText(lesson.title));
        message.Text("Text", engine::Text(lesson.text));
        message.Button<TutorialMessage>("btnLessonOk", kit::Primary, engine::Text("LessonOk"));
        message.Fit();
        message.root->SetActive(false);

        Object& trigger = builder.Trigger(lesson.name, root, lesson.at);
        auto& colliders = trigger.Add<TutorialColliders>();
        colliders.msg = message.root;
        if (lesson.hurdle) {
            Object& standing = hurdle(*lesson.hurdle);
            standing.SetName("Hurdle");
            // The hurdle starts switched off; the reference kept by the trigger is the way to
            // bring it back.
            standing.SetActive(false);
            colliders.HurdleCollider = &standing;
        }
    }

    if (lessons.hint) {
        kit::DialogParts card =
            kit::Dialog(canvas, kLessonStart, engine::TitleText(lessons.hint->title));
        card.Text("Text", engine::Text(lessons.hint->text));
        kit::ButtonParts tap = card.AddButton("tap", engine::Text("LessonTap"), kit::Primary);
        tap.root->Add<hummerText>().labl = card.root;
        card.Fit();
        card.root->SetActive(false);
        canvas.GetObject().Add<LessonStartCard>().card = card.root;
    }
}

void LessonStartCard::OnStart() {
    // The card is looked up when the delay ends, not when it starts; a reference that is empty by
    // then shows nothing.
    Invoke(kSettle, [this] {
        if (Object* shown = card.Get()) shown->SetActive(true);
    });
}

}  // namespace content
