// The people's labels: the names of the tags in turn, shared by every tag of a run, a tag that
// turns to the camera and hides right in front of it, the mood's steps and the rider count.

#include "driving/passengers/PassengerLabels.h"

#include <gtest/gtest.h>

#include "core/GameTestSupport.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/Label.h"

namespace {

using engine::Object;
using engine::World;

class PassengerLabels : public GameTest {
protected:
    static TagText& Tag(bool male) {
        Object& o = World::Get().CreateObject("NameTag");
        auto& text = o.Add<TagText>();
        auto& name = o.Add<PassengerName>();
        name.isMale = male;
        name.name = &text;
        return text;
    }
};

TEST_F(PassengerLabels, TagsTakeTheNamesInTurnAndStartAgainAfterTheLast) {
    std::vector<TagText*> men;
    men.reserve(8);
    for (int i = 0; i < 8; ++i) men.push_back(&Tag(true));
    TagText& woman = Tag(false);
    Frames(1);
    std::vector<std::string> names;
    names.reserve(men.size());
    for (TagText* t : men) names.push_back(t->text);
    EXPECT_EQ(names, (std::vector<std::string>{"Adam", "Alfred", "Alexander", "Braden", "Colin",
                                               "Andrew", "Anthony", "Adam"}));
    EXPECT_EQ(woman.text, "Adora") << "each list has its own turn";
    // A tag made in a later level goes on from there.
    TagText& later = Tag(true);
    Frames(1);
    EXPECT_EQ(later.text, "Alfred");
}

TEST_F(PassengerLabels, ATagTurnsItsFaceToTheCamera) {
    Object& camera = World::Get().CreateObject("Main Camera");
    camera.AddTag("MainCamera");
    camera.Add<engine::Camera>();
    camera.GetTransform().SetPosition({10, 2, 0});
    TagText& tag = Tag(true);
    Frames(1);
    // Its face, its -z side, points at the camera, level.
    engine::Vec3 face = -tag.GetTransform().Forward();
    EXPECT_NEAR(face.x, 1, 1e-3f);
    EXPECT_NEAR(face.y, 0, 1e-3f);
    // Its passenger walking by the camera, the tag would fill the view: it is hidden there.
    auto& plate = tag.GetObject().Add<engine::MeshRenderer>();
    Frames(1);
    EXPECT_TRUE(plate.Enabled());
    camera.GetTransform().SetPosition({2, 1.5f, 1});
    Frames(1);
    EXPECT_FALSE(plate.Enabled());
    camera.GetTransform().SetPosition({10, 2, 0});
    Frames(1);
    EXPECT_TRUE(plate.Enabled()) << "shown again from further off";
}

TEST_F(PassengerLabels, TheMoodSoursAfterTenStepsAndAgainAfterTwenty) {
    World& w = World::Get();
    Object& mood = w.CreateObject("Mood");
    auto& happiness = mood.Add<PassengerHappiness>();
    happiness.happy = &w.CreateObject("Happy", &mood);
    happiness.confused = &w.CreateObject("Confused", &mood);
    happiness.sad = &w.CreateObject("Sad", &mood);
    Frames(1);
    struct Step {
        int steps;
        const char* shown;
    };
    int done = 0;
    for (Step s : {Step{1, "Happy"}, Step{10, "Happy"}, Step{11, "Confused"}, Step{20, "Confused"},
                   Step{21, "Sad"}, Step{40, "Sad"}}) {
        while (done < s.steps) {
            happiness.UpdatePassengerStatus();
            ++done;
        }
        for (Object* icon : mood.Children())
            EXPECT_EQ(icon->ActiveSelf(), icon->Name() == s.shown)
                << icon->Name() << " after " << s.steps;
    }
}

TEST_F(PassengerLabels, TheCountShowsTheRidersAsATimesSign) {
    Object& o = World::Get().CreateObject("Riders");
    auto& label = o.Add<engine::Label>();
    o.Add<PassengerCount>().setPassengersStatus(3);
    EXPECT_EQ(label.text, "x3");
}

}  // namespace
