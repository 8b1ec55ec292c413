// A junction passes its green from head to head with a yellow at the end of each turn, its lamps
// glow for the state they show, and the flipbook steps through its sheet and goes.

#include <gtest/gtest.h>

#include <array>
#include <utility>
#include <vector>

#include "content/models/Junction.h"
#include "engine/math/Math.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"
#include "traffic/Lights.h"
#include "traffic/Semaphore.h"
#include "traffic/SemiUnit.h"
#include "traffic/editor/CameraSwitch.h"
#include "traffic/editor/TexturaAnimada.h"

namespace {

using engine::Object;
using engine::World;

// The tests measure time by stepping the world, sixty steps to a second, so every duration below
// is a count of steps and not of real time.
constexpr int kFramesPerSecond = 60;

// The template is registered before each test because the tests instantiate the junction by its
// template name. The check after each test makes a fault raised inside any component fail it, even
// when its own expectations held.
class Junctions : public ::testing::Test {
protected:
    void SetUp() override { content::RegisterJunctionTemplate(); }
    void TearDown() override { EXPECT_EQ(World::Get().Faults(), 0); }

    // Looks at direct children only and skips those without a SemiUnit. The result keeps child
    // order, which the test of the green's order relies on when it compares indices.
    std::vector<SemiUnit*> Heads(Object& junction) {
        std::vector<SemiUnit*> heads;
        for (Object* child : junction.Children())
            if (auto* h = child->Get<SemiUnit>()) heads.push_back(h);
        return heads;
    }
};

TEST_F(Junctions, EachOfFourHeadsIsGreenThenYellowThenRedForTheOthersTurnsInChildOrder) {
    Object* junction = World::Get().Instantiate(Semaphore::kTemplate);
    ASSERT_NE(junction, nullptr);
    auto heads = Heads(*junction);
    ASSERT_EQ(heads.size(), 4u);
    World::Get().Step();
    EXPECT_EQ(heads[0]->SemaControl, junction->Name());

    // Two whole cycles of 24 s, frame by frame: the runs of each state, per head.
    std::vector<std::vector<std::pair<int, int>>> runs(4);  // state, frames
    std::vector<int> greenOrder;
    // Four turns of 4.5 s green and 1.5 s yellow make the 24 s cycle, so the window is 2880 steps
    // and each head stays red for the other three turns, 18 s.
    for (int frame = 0; frame < 2 * 24 * kFramesPerSecond; ++frame) {
        World::Get().Step();
        for (size_t h = 0; h < 4; ++h) {
            int state = heads[h]->State;
            // A run opens with a count of zero on the first frame or on a change of state, and the
            // increment below then counts the current frame too. A head that is already green on
            // the first frame sampled therefore enters the green order as well.
            if (runs[h].empty() || runs[h].back().first != state) {
                runs[h].push_back({state, 0});
                if (state == SemiUnit::kGreen) greenOrder.push_back(int(h));
            }
            ++runs[h].back().second;
        }
    }
    // Five greens are needed to see all four heads and the return to the first of them. Stopping
    // here also keeps the index below within the list.
    ASSERT_GE(greenOrder.size(), 5u);
    EXPECT_NE(greenOrder[0], 0);
    // The remainder wraps the order round: after head 3 the next green has to be head 0.
    for (size_t i = 1; i < greenOrder.size(); ++i)
        EXPECT_EQ(greenOrder[i], (greenOrder[i - 1] + 1) % 4);
    // Whole runs only: the first and last of each head may be cut by the window.
    const std::array<int, 3> seconds10{45, 15, 180};  // tenths of a second: green, yellow, red
    // In frames the runs are 270 for green, 90 for yellow and 1080 for red, give or take one. The
    // bound is written as i + 1 < size because size is unsigned, and subtracting from it could
    // wrap round.
    for (const auto& head : runs)
        for (size_t i = 1; i + 1 < head.size(); ++i)
            EXPECT_NEAR(head[i].second, seconds10[size_t(head[i].first)] * kFramesPerSecond / 10.0,
                        1)
                << "state " << head[i].first;
}

TEST_F(Junctions, TheFirstHeadIsNeverTheFirstGreenWhateverTheDraw) {
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        // Seeded before the junction exists, so that whatever it draws while being made or started
        // depends on this seed alone and a failure can be repeated from the number in the message.
        engine::Random::Seed(seed);
        Object* junction = World::Get().Instantiate(Semaphore::kTemplate);
        auto heads = Heads(*junction);
        World::Get().Step();
        World::Get().Step();
        EXPECT_NE(heads[0]->State, SemiUnit::kGreen) << "seed " << seed;
        int greens = 0;
        for (SemiUnit* h : heads) greens += h->State == SemiUnit::kGreen;
        EXPECT_EQ(greens, 1);
        // Each junction goes before the next seed is tried, so that they don't pile up in the
        // world.
        World::Get().Destroy(*junction);
    }
}

TEST_F(Junctions, AJunctionOfOneHeadAlternatesGreenAndYellow) {
    Object& junction = World::Get().CreateObject("Lone");
    junction.Add<Semaphore>().TimeSema = 0;  // the default turn of 4.5 s
    auto& head = World::Get().CreateObject("Head", &junction).Add<SemiUnit>();
    std::vector<int> seen;
    for (int frame = 0; frame < 12 * kFramesPerSecond; ++frame) {
        World::Get().Step();
        // Only changes are noted, so even places in the list must be green and odd ones yellow; a
        // single red anywhere would break the pattern.
        if (seen.empty() || seen.back() != head.State) seen.push_back(head.State);
    }
    // The first turn ends at once and the one head has the next at once: never red again.
    ASSERT_GE(seen.size(), 5u);
    for (size_t i = 0; i < seen.size(); ++i)
        EXPECT_EQ(seen[i], i % 2 ? SemiUnit::kYellow : SemiUnit::kGreen) << i;
}

TEST_F(Junctions, OnlyTheLampOfTheHeadsStateGlowsInItsOwnColour) {
    Object* junction = World::Get().Instantiate(Semaphore::kTemplate);
    SemiUnit& head = *Heads(*junction)[0];
    World::Get().Step();
    std::vector<Lights*> lamps;
    head.GetObject().GetAllInChildren(lamps, true);
    ASSERT_EQ(lamps.size(), 3u);
    for (int state : {SemiUnit::kGreen, SemiUnit::kYellow, SemiUnit::kRed}) {
        // The state is given to the head directly and the world is not stepped before the checks,
        // so the lamps have to change within this call.
        head.Take_Control(state);
        for (Lights* lamp : lamps) {
            bool lit = lamp->TypeLight == state;
            EXPECT_EQ(lamp->GetObject().Child("Quad")->ActiveSelf(), lit);
            // An unlit lamp is only required to have its quad hidden; its texture is left
            // unchecked.
            if (!lit) continue;
            const auto& texture = lamp->GetObject().Get<engine::MeshRenderer>()->material->texture;
            const auto& want = state == SemiUnit::kGreen    ? head.green
                               : state == SemiUnit::kYellow ? head.yellow
                                                            : head.red;
            EXPECT_EQ(texture, want) << "state " << state;
        }
    }
}

TEST_F(Junctions, ALampTakesItsKindFromItsFlagsGreenFirstThenRed) {
    struct Case {
        bool green, red, yellow;
        int type;
    };
    const Case cases[] = {{true, true, true, SemiUnit::kGreen},
                          {false, true, true, SemiUnit::kRed},
                          {false, false, true, SemiUnit::kYellow},
                          {false, false, false, SemiUnit::kYellow}};
    std::vector<Lights*> lamps;
    for (const Case& c : cases) {
        auto& lamp = World::Get().CreateObject("Lamp").Add<Lights>();
        lamp.Green = c.green;
        lamp.Red = c.red;
        lamp.Yelow = c.yellow;
        lamps.push_back(&lamp);
    }
    // The flags are set on all the lamps before this step, and one step must be enough for each
    // lamp to settle its kind.
    World::Get().Step();
    for (size_t i = 0; i < lamps.size(); ++i) {
        EXPECT_EQ(lamps[i]->TypeLight, cases[i].type) << i;
        // The losing flags must be cleared too: with all three set, only green remains, giving 1.
        // A lamp with no flag becomes yellow by default but its flag stays off, giving 0.
        int flags = lamps[i]->Green + lamps[i]->Red + lamps[i]->Yelow;
        EXPECT_EQ(flags, cases[i].type == SemiUnit::kYellow && !cases[i].yellow ? 0 : 1) << i;
    }
}

// A sprite sheet on a quad, in front of a camera tagged as the main one.
class Flipbook : public ::testing::Test {
protected:
    // The camera carries the main camera's tag and the quad stands five units along z from it. The
    // material is kept in the fixture so that a test can read the scale and offset written to it.
    TexturaAnimada& Make(int rows, int columns, float perSecond, bool pingPong) {
        Object& view = World::Get().CreateObject("Main Camera");
        view.AddTag("MainCamera");
        camera = &view.Add<engine::Camera>();
        Object& o = World::Get().CreateObject("Puff");
        o.GetTransform().SetPosition({0, 0, 5});
        auto& r = o.Add<engine::MeshRenderer>();
        r.material = std::make_shared<engine::Material>();
        material = r.material;
        auto& book = o.Add<TexturaAnimada>();
        book.QTD_Linhas = rows;
        book.QTD_Colunas = columns;
        book.Frequencia = perSecond;
        book.VersoReverso = pingPong;
        return book;
    }
    std::shared_ptr<engine::Material> material;
    engine::Camera* camera = nullptr;
};

TEST_F(Flipbook, StepsRowByRowThenColumnsAndIsGoneHalfASecondAfterTheCameraIsOn) {
    TexturaAnimada& book = Make(4, 2, 8, false);
    // The reference turns false once the component is destroyed, so it is what tells whether the
    // book is gone; the plain reference must not be used after that.
    engine::Ref<TexturaAnimada> alive(&book);
    // While the camera is off, it only steps.
    camera->SetEnabled(false);
    std::vector<std::pair<int, int>> cells;
    // At 8 cells a second each lasts 7.5 frames, so the 4 by 2 sheet just fills these 60 frames
    // and the list ends before any wrap.
    for (int frame = 0; frame < kFramesPerSecond; ++frame) {
        World::Get().Step();
        std::pair<int, int> cell{book.Linha, book.Coluna};
        if (cells.empty() || cells.back() != cell) cells.push_back(cell);
        if (cell == std::pair(2, 1)) {
            // Linha divides the sheet along x and Coluna along y, so a cell is 1/4 by 1/2. Linha 2
            // starts at (2 - 1) / 4 = 0.25, while Coluna 1 starts at 0.5, the half with the higher
            // y.
            EXPECT_EQ(material->textureScale, engine::Vec2(0.25f, 0.5f));
            EXPECT_EQ(material->textureOffset, engine::Vec2(0.25f, 0.5f));
        }
    }
    const std::vector<std::pair<int, int>> expected{{1, 1}, {2, 1}, {3, 1}, {4, 1},
                                                    {1, 2}, {2, 2}, {3, 2}, {4, 2}};
    EXPECT_EQ(cells, expected);
    ASSERT_TRUE(alive);
    camera->SetEnabled(true);
    // After 29 steps with the camera on the book must still be there, and after 31 it must be
    // gone, which leaves one frame of slack on either side of half a second.
    for (int frame = 0; frame < kFramesPerSecond / 2 - 1; ++frame) World::Get().Step();
    EXPECT_TRUE(alive);
    World::Get().Step();
    World::Get().Step();
    EXPECT_FALSE(alive) << "still there half a second after the camera came on";
}

TEST_F(Flipbook, InPingPongItTurnsBackAfterTheLastColumn) {
    // At 60 cells a second the book moves one cell with each step, so each entry in the list is
    // one frame.
    TexturaAnimada& book = Make(2, 2, 60, true);
    book.Vida = 1e6f;
    std::vector<std::pair<int, int>> cells;
    World::Get().Step();
    book.Vida = 1e6f;  // set at its start; kept on so it lives through the run
    for (int frame = 0; frame < 9; ++frame) {
        cells.emplace_back(book.Linha, book.Coluna);
        World::Get().Step();
    }
    // The list starts at (2, 1) because one step has already run. The book turns at (2, 2) without
    // repeating it, but on the way back it holds (1, 1) for two frames before it goes forwards
    // again.
    const std::vector<std::pair<int, int>> expected{{2, 1}, {1, 2}, {2, 2}, {1, 2}, {2, 1},
                                                    {1, 1}, {1, 1}, {2, 1}, {1, 2}};
    EXPECT_EQ(cells, expected);
}

TEST(CameraSwitch, ShowsOneCameraAtATimeInTurnAndWrapsRound) {
    auto& cycle = World::Get().CreateObject("Cycler").Add<CameraSwitch>();
    cycle.TimeSwitch = 1;
    std::vector<engine::Camera*> cameras;
    for (int i = 0; i < 3; ++i) {
        cameras.push_back(&World::Get().CreateObject("Camera").Add<engine::Camera>());
        cycle.Cam.emplace_back(cameras.back());
    }
    // Returns the indices of all enabled cameras, so comparing with a list of one checks both that
    // the right camera is on and that the others are off.
    auto on = [&] {
        std::vector<int> which;
        for (int i = 0; i < 3; ++i)
            if (cameras[size_t(i)]->Enabled()) which.push_back(i);
        return which;
    };
    // Looked at in the middle of each turn.
    for (int frame = 0; frame < kFramesPerSecond / 2; ++frame) World::Get().Step();
    EXPECT_EQ(on(), std::vector<int>{0});
    // The looks fall at 1.5, 2.5 and 3.5 s with a turn of one second, far enough from each switch
    // that a frame more or less doesn't matter. The last one shows the wrap back to camera 0.
    for (int expected : {1, 2, 0}) {
        for (int frame = 0; frame < kFramesPerSecond; ++frame) World::Get().Step();
        EXPECT_EQ(on(), std::vector<int>{expected});
    }
    // This test has no fixture, so it checks for faults itself.
    EXPECT_EQ(World::Get().Faults(), 0);
}

}  // namespace
