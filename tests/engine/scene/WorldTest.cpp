/*
 * Drives the world frame by frame and checks when behaviours are called, what look-ups return, and
 * how time, routines, scene loads and messages behave. The tests reach the world through
 * World::Get() and move it on with RunFrames, so each expectation is tied to a number of steps.
 * Small behaviours at the top serve as probes: some log or count their callbacks, others fault,
 * wait or switch objects in the middle of a pass. The event log and the time scale are shared
 * state, which the tests clear or put back by hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/World.h"

using namespace engine;

namespace {

// One log for all recorders, so that it shows the order between objects as well as within one.
// Tests clear it between checks to see just the latest events.
std::vector<std::string> events;

// Logs each callback as "label.callback". The label is read when the callback runs, so it must be
// set before the first one that matters.
class Recorder : public Behaviour {
public:
    std::string label;
    bool sawOther = false;
    std::string other;

private:
    void OnCreate() override {
        events.push_back(label + ".create");
        // Fields set by the builder are in place, and siblings of the same build exist.
        sawOther = !other.empty() && World::Get().Find(other) != nullptr;
    }
    void OnEnable() override { events.push_back(label + ".enable"); }
    void OnStart() override { events.push_back(label + ".start"); }
    void OnFrame() override { events.push_back(label + ".frame"); }
    void OnDisable() override { events.push_back(label + ".disable"); }
    void OnDestroy() override { events.push_back(label + ".destroy"); }
};

class Counter : public Behaviour {
public:
    int physicsSteps = 0;
    int frames = 0;

private:
    void OnPhysicsStep() override { ++physicsSteps; }
    void OnFrame() override { ++frames; }
};

class Thrower : public Behaviour {
    void OnFrame() override {
        Ref<Object> gone;
        gone->SetActive(false);  // an empty reference: a fault, not a crash
    }
};

// Its routines log on both sides of each wait, so the log shows how far they have come. Sequence
// goes on after Child has ended, not when Child first waits.
class Waiter : public Behaviour {
public:
    std::vector<std::string> log;

    Routine Sequence() {
        log.emplace_back("begin");
        co_await Seconds{1};
        log.emplace_back("after 1 s at " + std::to_string(Time::FrameCount()));
        co_await Child();
        log.emplace_back("after child");
    }
    Routine Child() {
        co_await NextFrame{};
        log.emplace_back("child");
    }
};

/// On its first frame after `armed` is set, wakes `wake` and puts `sleep` to sleep.
class Toggler : public Behaviour {
public:
    bool armed = false;
    std::vector<Object*> wake;
    // Must be set before `armed` is, as OnFrame uses it without a check.
    Object* sleep = nullptr;

private:
    void OnFrame() override {
        if (!armed) return;
        // Disarmed first, so one arming gives one round of switching.
        armed = false;
        for (Object* o : wake) o->SetActive(true);
        sleep->SetActive(false);
    }
};

void RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) World::Get().Step();
}

}  // namespace

// Recorder "a" is added before Child is made, yet its OnCreate must find Child. That works just
// because the callbacks of a build are held back until the builder has returned.
TEST(World, LifecycleRunsInOrderAndWaitsForTheBuilder) {
    World::RegisterTemplate("Test/Pair", [](World& w) -> Object& {
        Object& root = w.CreateObject("Root");
        auto& a = root.Add<Recorder>();
        a.label = "a";
        a.other = "Child";
        Object& child = w.CreateObject("Child", &root);
        child.Add<Recorder>().label = "b";
        return root;
    });
    Object* root = World::Get().Instantiate("Test/Pair");
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(root->Get<Recorder>()->sawOther);
    EXPECT_EQ(events, (std::vector<std::string>{"a.create", "a.enable", "b.create", "b.enable"}));
    events.clear();
    RunFrames(1);
    // Both starts come before the first frame callback of either.
    EXPECT_EQ(events, (std::vector<std::string>{"a.start", "b.start", "a.frame", "b.frame"}));
    events.clear();
    root->SetActive(false);
    RunFrames(1);
    // The child is never switched off itself: it follows its parent.
    EXPECT_EQ(events, (std::vector<std::string>{"a.disable", "b.disable"}));
    events.clear();
    World::Get().Destroy(*root);
    EXPECT_EQ(World::Get().Find("Root"), nullptr);  // gone from look-ups at once
    RunFrames(1);
    // Children go before their parents. No second disable is logged, since the pair was already
    // off.
    EXPECT_EQ(events, (std::vector<std::string>{"b.destroy", "a.destroy"}));
}

TEST(World, RefsEmptyAfterDestructionAndFaultsAreCounted) {
    World& w = World::Get();
    Object& o = w.CreateObject("Target");
    Ref<Object> ref = &o;
    EXPECT_TRUE(ref);
    w.Destroy(o);
    RunFrames(1);
    EXPECT_FALSE(ref);
    EXPECT_THROW(ref->Name(), RefFault);

    Object& t = w.CreateObject("Thrower");
    t.Add<Thrower>();
    RunFrames(3);  // the game goes on, one fault a frame
    // The RefFault that the test caught itself a few lines up is not in this count, just the three
    // thrown inside frames.
    EXPECT_EQ(w.Faults(), 3);
}

TEST(World, LookupsSeeActiveObjectsInCreationOrder) {
    World& w = World::Get();
    Object& first = w.CreateObject("Car");
    Object& second = w.CreateObject("Car");
    first.AddTag("Player");
    first.AddTag("Player2");
    second.AddTag("Player");
    EXPECT_EQ(w.Find("Car"), &first);
    EXPECT_EQ(w.FindWithTag("Player2"), &first);
    first.SetActive(false);
    EXPECT_EQ(w.Find("Car"), &second);
    EXPECT_EQ(w.FindWithTag("Player2"), nullptr);
    EXPECT_EQ(w.FindAllWithTag("Player").size(), 1u);
    // Renamed while inactive: the new name has to hold once the object is active again.
    first.SetName("Bus");
    first.SetActive(true);
    EXPECT_EQ(w.Find("Bus"), &first);
    second.Add<Counter>();
    EXPECT_NE(w.FindOfType<Counter>(), nullptr);
    second.SetActive(false);
    EXPECT_EQ(w.FindOfType<Counter>(), nullptr);
}

TEST(World, PhysicsStepsFollowTheTimeScale) {
    World& w = World::Get();
    auto& counter = w.CreateObject("Counter").Add<Counter>();
    struct Case {
        float scale;
        int frames;
        int steps;
    };
    // At scale 1 a frame makes one physics step. Scale 6 makes six, so 2 frames give 12; scale 0.5
    // makes one every other frame, so 4 frames give 2. Frame callbacks keep their rate whatever
    // the scale.
    for (Case c : {Case{1, 10, 10}, Case{0, 10, 0}, Case{6, 2, 12}, Case{0.5f, 4, 2}}) {
        Time::SetTimeScale(c.scale);
        RunFrames(1);  // settle the start and any carried-over fraction
        int before = counter.physicsSteps;
        int framesBefore = counter.frames;
        RunFrames(c.frames);
        EXPECT_EQ(counter.physicsSteps - before, c.steps) << "time scale " << c.scale;
        EXPECT_EQ(counter.frames - framesBefore, c.frames);
    }
    Time::SetTimeScale(1);
}

TEST(World, RoutinesWaitScaledTimeAndNestAndEndOnDeactivation) {
    World& w = World::Get();
    Object& o = w.CreateObject("Waiter");
    auto& waiter = o.Add<Waiter>();
    uint64_t start = Time::FrameCount();
    waiter.StartRoutine(waiter.Sequence());
    // A routine runs up to its first wait inside StartRoutine, before any frame has passed.
    EXPECT_EQ(waiter.log, std::vector<std::string>{"begin"});
    RunFrames(60);
    ASSERT_EQ(waiter.log.size(), 2u);
    EXPECT_EQ(waiter.log[1], "after 1 s at " + std::to_string(start + 60));
    // Child began its wait in frame 60, so it ends in frame 61, and Sequence goes on in that same
    // frame.
    RunFrames(1);
    EXPECT_EQ(waiter.log.back(), "after child");

    waiter.log.clear();
    waiter.StartRoutine(waiter.Sequence());
    // Switching off ends the routine for good. The 120 frames that follow would be enough for all
    // its waits, yet nothing more is logged.
    o.SetActive(false);
    o.SetActive(true);
    RunFrames(120);
    EXPECT_EQ(waiter.log, std::vector<std::string>{"begin"});

    int calls = 0;
    // Half a second is 30 frames of scaled time. The 60 frames at scale 0 add nothing to it, so
    // the call is still 30 frames away when the scale returns to 1.
    waiter.Invoke(0.5f, [&] { ++calls; });
    Time::SetTimeScale(0);
    RunFrames(60);
    EXPECT_EQ(calls, 0);
    Time::SetTimeScale(1);
    RunFrames(30);
    EXPECT_EQ(calls, 1);
}

TEST(World, AsyncLoadHeldBackUntilAllowedAndSurvivorsKept) {
    World& w = World::Get();
    World::RegisterScene("Next", [](World& world) { world.CreateObject("NextThing"); });
    Object& keeper = w.CreateObject("Keeper");
    keeper.DontDestroyOnLoad();
    w.CreateObject("Doomed");
    auto load = w.LoadSceneAsync("Next");
    // While held back, the load stays at 0.9 and the old scene's objects live on. The switch to
    // the new scene comes in the first frame after it is allowed.
    load->allowSceneActivation = false;
    RunFrames(5);
    EXPECT_FALSE(load->IsDone());
    EXPECT_FLOAT_EQ(load->Progress(), 0.9f);
    EXPECT_NE(w.Find("Doomed"), nullptr);
    load->allowSceneActivation = true;
    RunFrames(1);
    EXPECT_TRUE(load->IsDone());
    EXPECT_EQ(w.ActiveScene(), "Next");
    EXPECT_EQ(w.Find("Doomed"), nullptr);
    EXPECT_NE(w.Find("Keeper"), nullptr);
    EXPECT_NE(w.Find("NextThing"), nullptr);
}

TEST(World, MessagesReachOnlyTheirHandlers) {
    World& w = World::Get();
    Object& o = w.CreateObject("Timer");
    auto& b = o.Add<Counter>();
    float got = 0;
    // std::get throws if the argument holds another type, so the sender must pass a float, as
    // 20.0f is.
    b.OnMessage("AddTime", [&](const MessageArg& arg) { got = std::get<float>(arg); });
    EXPECT_TRUE(w.SendMessage(o, "AddTime", 20.0f, true));
    EXPECT_FLOAT_EQ(got, 20.0f);
    EXPECT_FALSE(w.SendMessage(o, "ScaledTimerText", 5, false));
}

TEST(World, ActivationDuringAPassReachesOnlyWhatComesLaterInIt) {
    // "early" is made before the toggler and "late" after it: woken in the middle of the frame's
    // pass, the late one still has its frame in it and the early one waits for the next.
    auto recorder = [](const char* name) -> Object& {
        Object& o = World::Get().CreateObject(name);
        o.Add<Recorder>().label = name;
        return o;
    };
    Object& early = recorder("early");
    auto& toggler = World::Get().CreateObject("Toggler").Add<Toggler>();
    Object& late = recorder("late");
    Object& last = recorder("last");
    toggler.wake = {&early, &late};
    toggler.sleep = &last;
    // Uses up the starts, so that no ".start" shows up in the events below.
    RunFrames(1);
    early.SetActive(false);
    late.SetActive(false);
    events.clear();
    toggler.armed = true;
    RunFrames(1);
    // The toggler runs second. The pass has already gone by "early", which gets no frame; "late"
    // is still to come and gets one; "last" is off before its turn.
    EXPECT_EQ(events, (std::vector<std::string>{"early.enable", "late.enable", "last.disable",
                                                "late.frame"}));
    events.clear();
    RunFrames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"early.frame", "late.frame"}));
}

TEST(World, CallsStartedDuringTheirPassRunWhereTheyComeInIt) {
    // Delayed calls given in the middle of the frame's pass of routines and calls: to a later
    // behaviour it still comes this frame, to an earlier one the next. A behaviour whose calls
    // have all run gets a new one as any other.
    World& w = World::Get();
    auto& early = w.CreateObject("early").Add<Counter>();
    auto& starter = w.CreateObject("starter").Add<Counter>();
    auto& late = w.CreateObject("late").Add<Counter>();
    RunFrames(1);
    std::vector<std::string> ran;
    auto note = [&](const char* who) {
        return [&ran, who] { ran.push_back(who + std::to_string(Time::FrameCount())); };
    };
    // The number of the first frame run below, in which the starter's call comes due.
    const uint64_t next = Time::FrameCount() + 1;
    starter.Invoke(0, [&] {
        early.Invoke(0, note("early@"));
        late.Invoke(0, note("late@"));
    });
    RunFrames(2);
    EXPECT_EQ(ran, (std::vector<std::string>{"late@" + std::to_string(next),
                                             "early@" + std::to_string(next + 1)}));
    ran.clear();
    RunFrames(1);
    late.Invoke(0, note("again@"));
    RunFrames(1);
    // The two frames above ended at next + 1 and the idle one at next + 2, so this call runs in
    // next + 3.
    EXPECT_EQ(ran, std::vector<std::string>{"again@" + std::to_string(next + 3)});
}
