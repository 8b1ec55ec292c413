// The minimap's markers on a small map: a parallel camera over a vehicle, as the level builds it.

#include "driving/navigation/MapHandler.h"

#include "core/GameTestSupport.h"
#include "engine/render/MeshBuilder.h"
#include "engine/scene/Time.h"

namespace {

using engine::Object;
using engine::Vec3;
using engine::World;

constexpr float kMarkerHeight = 3000;

class MapMarkers : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Object& view = World::Get().CreateObject("MapCamera");
        view.GetTransform().SetPosition({10, 41, 20});
        view.GetTransform().SetEulerAngles({90, 30, 0});
        map = &view.Add<engine::Camera>();
        map->orthographic = true;
        map->orthographicSize = 80;
        map->nearClip = -5000;
        map->farClip = 5000;
    }

    MapHandler& Marker(Object* target, bool isPlayer = false) {
        // Made inactive, so that the marker wakes with its fields set, as in a scene.
        Object& o = World::Get().CreateObject("Marker");
        o.SetActive(false);
        o.GetTransform().SetPosition({0, kMarkerHeight, 0});
        auto& r = o.Add<engine::MeshRenderer>();
        engine::MeshBuilder b;
        b.Box({0, 0, 0}, {1, 1, 1});
        r.mesh = b.Build();
        auto& marker = o.Add<MapHandler>();
        marker.isPlayer = isPlayer;
        marker.mapCamera = map;
        marker.target = target;
        o.SetActive(true);
        return marker;
    }

    static Object& Thing(Vec3 at, float yaw = 0) {
        Object& o = World::Get().CreateObject("Thing");
        o.GetTransform().SetPosition(at);
        o.GetTransform().SetEulerAngles({0, yaw, 0});
        return o;
    }

    engine::Camera* map = nullptr;
};

// A stop in view is marked where it is; one beyond the view sits on the view's border, at 0.05
// or 0.95 on the sides it lies beyond; every marker keeps its height and takes its target's yaw.
TEST_F(MapMarkers, StopMarkersStayOnTheMapsEdge) {
    struct Case {
        Vec3 stop;
        bool inView;
    } const cases[] = {
        {{20, 5, 40}, true},
        {{10 + 2000, 0, 20}, false},
        {{10, 0, 20 + 2000}, false},
        {{-400, 300, 20 - 2000}, false},
    };
    for (const Case& c : cases) {
        Object& stop = Thing(c.stop, 123);
        MapHandler& marker = Marker(&stop);
        Frames(1);
        const Vec3 at = marker.GetTransform().Position();
        const engine::Vec2 onMap(map->WorldToViewportPoint(at));
        const engine::Vec2 stopOnMap(map->WorldToViewportPoint(c.stop));
        SCOPED_TRACE(testing::Message() << stopOnMap.x << ", " << stopOnMap.y);
        const bool inside = glm::all(glm::greaterThan(stopOnMap, engine::Vec2(0))) &&
                            glm::all(glm::lessThan(stopOnMap, engine::Vec2(1)));
        ASSERT_EQ(inside, c.inView);
        const engine::Vec2 border = glm::clamp(stopOnMap, engine::Vec2(MapHandler::kEdge),
                                               engine::Vec2(1 - MapHandler::kEdge));
        EXPECT_NEAR(onMap.x, border.x, 1e-3f);
        EXPECT_NEAR(onMap.y, border.y, 1e-3f);
        if (c.inView) {
            EXPECT_NEAR(at.x, c.stop.x, 1e-2f);
            EXPECT_NEAR(at.z, c.stop.z, 1e-2f);
        }
        EXPECT_NEAR(at.y, kMarkerHeight, 1e-2f);
        EXPECT_NEAR(marker.GetTransform().EulerAngles().y, 123, 1e-2f);
        World::Get().Destroy(marker.GetObject());
    }
}

// On a level's first frame the map's camera has not yet found the vehicle: it stands at the origin
// looking ahead, and the far stop's marker is brought onto that view's edge. Once the camera looks
// down from over the vehicle, the marker must still fly at its height, over roads higher than
// the first view's edge.
TEST_F(MapMarkers, AMarkerClampedBeforeTheMapLooksDownKeepsItsHeight) {
    engine::Transform& view = map->GetTransform();
    view.SetPosition({0, 0, 0});
    view.SetEulerAngles({0, 0, 0});
    Object& stop = Thing({10, 120, 20 + 2000});
    MapHandler& marker = Marker(&stop);
    Frames(1);
    view.SetPosition({10, 161, 20});
    view.SetEulerAngles({90, 0, 0});
    Frames(1);
    const Vec3 at = marker.GetTransform().Position();
    EXPECT_NEAR(at.y, kMarkerHeight, 1e-2f);
    EXPECT_NEAR(map->WorldToViewportPoint(at).y, 1 - MapHandler::kEdge, 1e-3f) << "on the top edge";
}

// The vehicle's arrow waits for the vehicle, looking every half second, then stands over it
// and turns with it, however far from the map's centre; other markers blink 0.7 s on, 0.4 s off.
TEST_F(MapMarkers, TheVehiclesArrowFindsItAndOthersBlink) {
    MapHandler& arrow = Marker(nullptr, true);
    MapHandler& stop = Marker(&Thing({0, 0, 0}));
    Frames(1);
    Object& vehicle = Thing({5000, 12, -300}, 250);
    GameManager::Instance().CurrentPlayer(&vehicle);
    Frames(3);
    EXPECT_FALSE(arrow.target) << "it looks again only half a second on";
    struct Sample {
        float at;  // seconds since the markers were made
        bool stopShown;
    } const samples[] = {{0.3f, true}, {0.65f, true}, {0.75f, false}, {1.0f, false},
                         {1.2f, true}, {1.75f, true}, {1.95f, false}};
    float elapsed = 4 * engine::Time::DeltaTime();
    for (const Sample& s : samples) {
        for (; elapsed < s.at; elapsed += engine::Time::DeltaTime()) Frames(1);
        EXPECT_EQ(stop.renderer->Enabled(), s.stopShown) << s.at;
    }
    EXPECT_EQ(arrow.target.Get(), &vehicle);
    EXPECT_TRUE(arrow.renderer->Enabled()) << "the vehicle's arrow does not blink";
    const Vec3 at = arrow.GetTransform().Position();
    EXPECT_NEAR(at.x, 5000, 1e-2f);
    EXPECT_NEAR(at.z, -300, 1e-2f);
    EXPECT_NEAR(at.y, kMarkerHeight, 1e-2f);
    EXPECT_NEAR(arrow.GetTransform().EulerAngles().y, 250, 1e-2f);
}

}  // namespace
