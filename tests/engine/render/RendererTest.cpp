#include "engine/render/Renderer.h"

#include <functional>

#include "RenderFixture.h"
#include "engine/render/DrawList2D.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"

namespace engine::testing {
namespace {

TEST_F(RenderTest, SunlitBoxCastsShadowUnderGradientSky) {
    BuildBoxScene();
    const Image image = DrawAndCapture();

    // The sky is lighter towards the horizon than overhead.
    const float skyHigh = Luma(image, {kWidth / 2.0f, kHeight - 2.0f});
    const float skyLow = Luma(image, Screen({0, 0, 2000}) + Vec2(0, 4));
    EXPECT_GT(skyLow, skyHigh + 10);

    // Ground in the box's shadow, ground in the sun, and the box's sunlit top.
    const Vec3 shaded = Vec3(0.5f, 1.5f, -0.5f) + kSunTravel * (1.5f / -kSunTravel.y);
    const float inShadow = Luma(image, Screen(shaded));
    const float inSun = Luma(image, Screen({-3.5f, 0, -2}));
    const float top = Luma(image, Screen({0, 2, 0}));
    EXPECT_GT(inSun, inShadow + 40) << "no shadow behind the box";
    EXPECT_GT(top, inShadow + 40);
    EXPECT_GT(renderer->Stats().shadowCasters, 0);
}

TEST_F(RenderTest, ShadowsOffLeavesTheGroundLit) {
    BuildBoxScene();
    renderer->shadows = false;
    const Image image = DrawAndCapture();
    const Vec3 shaded = Vec3(0.5f, 1.5f, -0.5f) + kSunTravel * (1.5f / -kSunTravel.y);
    EXPECT_NEAR(Luma(image, Screen(shaded)), Luma(image, Screen({-3.5f, 0, -2})), 6);
    EXPECT_EQ(renderer->Stats().shadowCasters, 0);
}

TEST_F(RenderTest, CullingKeepsWhatTheViewTouches) {
    AddSun();
    camera = &AddCamera({0, 0, 0}, {0, 0, 1});
    camera->farClip = 100;
    struct Case {
        const char* name;
        Vec3 position;
        bool drawn;
    };
    const Case cases[] = {
        {"ahead", {0, 0, 10}, true},
        {"behind", {0, 0, -10}, false},
        {"far beside", {30, 0, 10}, false},
        {"across the edge", {9.2f, 0, 10}, true},  // the view's edge is 9.1 m aside at 10 m
        {"beyond far", {0, 0, 120}, false},
    };
    std::vector<MeshRenderer*> boxes;
    for (const Case& c : cases)
        boxes.push_back(&AddMesh(c.name, BoxMesh({2, 2, 2}), Vec4(1), c.position));
    for (size_t i = 0; i < std::size(cases); ++i) {
        for (size_t j = 0; j < boxes.size(); ++j) boxes[j]->SetEnabled(i == j);
        renderer->Draw(World::Get(), nullptr);
        EXPECT_EQ(renderer->Stats().objectsDrawn, cases[i].drawn ? 1 : 0) << cases[i].name;
        EXPECT_EQ(renderer->Stats().objectsCulled, cases[i].drawn ? 0 : 1) << cases[i].name;
    }
}

TEST_F(RenderTest, ProjectedPointsAndRaysAgreeWithThePicture) {
    AddSun();
    camera = &AddCamera({3, 6, -12}, {0, 1, 0});
    camera->viewport = {0.25f, 0.1f, 0.7f, 0.8f};  // off centre and not the screen's shape
    const Vec3 marker{-1.5f, 2.2f, 3};
    auto& box = AddMesh("Marker", BoxMesh({0.4f, 0.4f, 0.4f}), {1, 0, 0, 1}, marker);
    box.material->unlit = true;
    const Image image = DrawAndCapture();

    const Vec3 screen = camera->WorldToScreenPoint(marker + Vec3(0, 0.2f, 0));
    EXPECT_NEAR(screen.z, glm::distance(camera->GetTransform().Position(), marker), 2.0f);
    const Vec4 seen = PixelAt(image, Vec2(screen));
    EXPECT_GT(seen.x, 0.9f);
    EXPECT_LT(seen.y, 0.1f);

    // A ray through any pixel passes through the points that project onto it.
    for (Vec3 p : {marker, Vec3(4, 0, 20), Vec3(-30, 10, 80)}) {
        const Ray ray = camera->ScreenPointToRay(Vec2(camera->WorldToScreenPoint(p)));
        const Vec3 toPoint = p - ray.origin;
        const Vec3 offRay = toPoint - ray.direction * glm::dot(toPoint, ray.direction);
        EXPECT_LT(glm::length(offRay), 1e-3f * glm::length(toPoint));
        EXPECT_GT(glm::dot(toPoint, ray.direction), 0);
    }
    const Vec3 behind = camera->WorldToScreenPoint({3, 6, -20});
    EXPECT_LT(behind.z, 0);
}

// A map camera above the scene sees only its own layer, and the world's camera never sees it,
// even where static meshes of both layers share a material and a neighbourhood.
TEST_F(RenderTest, CamerasDrawOnlyTheLayersOfTheirMask) {
    constexpr int kMapLayer = 8;
    AddSun();
    camera = &AddCamera({0, 3, -10}, {1.5f, 1, 0});
    camera->viewport = {0, 0, 0.5f, 1};
    auto shared = std::make_shared<Material>();
    shared->unlit = true;
    auto box = [](Vec4 color) {
        MeshBuilder b;
        b.color = color;
        b.Box({0, 1, 0}, {2, 2, 2});
        return b.Build();
    };
    MeshRenderer& world = AddMesh("World box", box({1, 0, 0, 1}), shared, {0, 0, 0});
    MeshRenderer& map = AddMesh("Map box", box({0, 1, 0, 1}), shared, {3, 0, 0});
    world.isStatic = map.isStatic = true;
    map.layer = kMapLayer;

    Object& above = World::Get().CreateObject("Map camera");
    above.GetTransform().SetPosition({1.5f, 1, 0});
    above.GetTransform().SetEulerAngles({90, 0, 0});
    Camera& mapView = above.Add<Camera>();
    mapView.orthographic = true;
    mapView.orthographicSize = 8;
    mapView.nearClip = -100;  // it sees what stands above it too
    mapView.viewport = {0.5f, 0, 0.5f, 1};
    mapView.clear = Camera::Clear::Color;
    mapView.background = Vec3(0, 0, 1);
    mapView.cullingMask = Camera::LayerBit(kMapLayer);

    const Image image = DrawAndCapture();
    auto seen = [&](const Camera& c, Vec3 p) {
        return PixelAt(image, Vec2(c.WorldToScreenPoint(p)));
    };
    EXPECT_GT(seen(*camera, {0, 1, -1}).x, 0.9f) << "the world's box in the world's view";
    const Vec4 besideWorldBox = seen(*camera, {3, 1, -1});
    EXPECT_LT(besideWorldBox.y - besideWorldBox.x, 0.2f) << "the map's box in the world's view";
    EXPECT_GT(seen(mapView, {3, 2, 0}).y, 0.9f) << "the map's box in the map's view";
    const Vec4 underWorldBox = seen(mapView, {0, 2, 0});
    EXPECT_LT(underWorldBox.x, 0.1f) << "the world's box in the map's view";
    EXPECT_GT(underWorldBox.z, 0.9f);
}

TEST_F(RenderTest, OverlayBlendsPremultipliedAndClips) {
    // No camera: the picture is cleared and the overlay alone is drawn.
    renderer->Draw(World::Get(), nullptr);
    const Vec4 backdrop = PixelAt(renderer->Capture(), {10, 10});

    DrawList2D list;
    const Vec2 uvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    const Vec2 whole[4] = {{0, 0}, {200, 0}, {200, 100}, {0, 100}};
    list.AddQuad(nullptr, whole, uvs, PackColor({1, 1, 1, 0.5f}), {0, 0, 100, 1e9f});
    auto image = std::make_shared<Image>();
    image->width = image->height = 2;
    image->rgba.assign(16, 0);
    for (int i = 0; i < 4; ++i) image->rgba[i * 4 + 1] = image->rgba[i * 4 + 3] = 255;  // green
    const Vec2 small[4] = {{250, 20}, {270, 20}, {270, 40}, {250, 40}};
    list.AddQuad(image, small, uvs, PackColor({1, 1, 1, 1}));
    ASSERT_EQ(list.commands.size(), 2u);

    renderer->Draw(World::Get(), &list);
    const Image picture = renderer->Capture();
    const Vec4 half = PixelAt(picture, {50, 50});
    EXPECT_NEAR(half.x, 0.5f + backdrop.x * 0.5f, 0.02f);
    EXPECT_NEAR(half.z, 0.5f + backdrop.z * 0.5f, 0.02f);
    EXPECT_NEAR(PixelAt(picture, {150, 50}).x, backdrop.x, 0.01f) << "not clipped";
    EXPECT_NEAR(PixelAt(picture, {50, 150}).x, backdrop.x, 0.01f) << "drawn above the quad";
    const Vec4 green = PixelAt(picture, {260, 30});
    EXPECT_GT(green.y, 0.95f);
    EXPECT_LT(green.x, 0.05f);
}

// The shadow map holds what can shade the ground in view: a pole out of sight whose shadow
// falls into the view is drawn into it, one behind the camera whose shadow falls further
// behind is not.
TEST_F(RenderTest, ShadowCastersAreThoseWhoseShadowsCanBeSeen) {
    BuildBoxScene();
    const Vec3 poleSize{0.6f, 24, 0.6f};
    MeshRenderer& aside = AddMesh("Aside", BoxMesh(poleSize), kGrey, {-18, 0, 8});
    MeshRenderer& behind = AddMesh("Behind", BoxMesh({2, 2, 2}), kGrey, {-2, 0, -20});
    const Vec3 inItsShadow{-2, 0, -1.6f};  // under the pole's shadow, in view
    ASSERT_LT(Screen(aside.WorldBounds().max).x, 0) << "the pole must stand out of view";

    struct Case {
        const char* name;
        MeshRenderer* extra;
        bool casts;
    };
    const Case cases[] = {{"aside", &aside, true}, {"behind", &behind, false}};
    aside.SetEnabled(false);
    behind.SetEnabled(false);
    const Image without = DrawAndCapture();
    const int alone = renderer->Stats().shadowCasters;
    for (const Case& c : cases) {
        c.extra->SetEnabled(true);
        const Image with = DrawAndCapture();
        EXPECT_EQ(renderer->Stats().shadowCasters, alone + (c.casts ? 1 : 0)) << c.name;
        if (c.casts) {
            EXPECT_LT(Luma(with, Screen(inItsShadow)), Luma(without, Screen(inItsShadow)) - 30);
        }
        c.extra->SetEnabled(false);
    }
}

// After each change the scene is drawn once more, and then rests until the next.
TEST_F(RenderTest, DrawsAgainOnlyWhenThePictureWouldChange) {
    BuildBoxScene();
    Object& box = *World::Get().Find("Box");
    MeshRenderer& boxRenderer = *box.Get<MeshRenderer>();
    Light& sun = *World::Get().Find("Sun")->Get<Light>();
    DrawList2D overlay;
    const Vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    auto label = [&](float x) {
        overlay.Clear();
        const Vec2 corners[4] = {{x, 10}, {x + 40, 10}, {x + 40, 30}, {x, 30}};
        overlay.AddQuad(nullptr, corners, uvs, PackColor(Vec4(1)));
    };
    label(10);
    EXPECT_TRUE(renderer->DrawIfChanged(World::Get(), &overlay)) << "the first picture";

    struct Case {
        const char* name;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"the box moved",
         [&] {
             box.GetTransform().SetPosition({0.5f, 0, 0});
         }},
        {"the box recoloured", [&] { boxRenderer.material->color = Vec4(1, 0, 0, 1); }},
        {"the box hidden", [&] { box.hidden = true; }},
        {"the camera turned",
         [&] {
             camera->GetTransform().Rotate({0, 3, 0});
         }},
        {"the sun dimmed", [&] { sun.intensity = 0.3f; }},
        {"the haze thickened", [&] { RenderSettings::Active().fogEnd = 300; }},
        {"a label moved", [&] { label(14); }},
        {"shadows switched off", [&] { renderer->shadows = false; }},
    };
    // The first picture after a moved view may be drawn once more, when the view stands still.
    auto settles = [&] {
        renderer->DrawIfChanged(World::Get(), &overlay);
        return !renderer->DrawIfChanged(World::Get(), &overlay);
    };
    EXPECT_TRUE(settles()) << "nothing changed";
    for (const Case& c : cases) {
        c.change();
        EXPECT_TRUE(renderer->DrawIfChanged(World::Get(), &overlay)) << c.name;
        EXPECT_TRUE(settles()) << "after " << c.name;
    }
    EXPECT_FALSE(renderer->DrawIfChanged(World::Get(), &overlay));
    // A picture drawn unasked does not wake the scene for good.
    renderer->Draw(World::Get(), &overlay);
    EXPECT_TRUE(settles());
}

class RenderTweens : public RenderTest {
protected:
    RenderTweens() { World::Get().AddSystem(&tweens); }
    ~RenderTweens() override { World::Get().RemoveSystem(&tweens); }
    Tweens tweens;
};

TEST_F(RenderTweens, ATweenDrawsEveryFrameAndTheSceneRestsWhenItEnds) {
    BuildBoxScene();
    Object& box = *World::Get().Find("Box");
    EXPECT_TRUE(renderer->DrawIfChanged(World::Get(), nullptr));
    constexpr int kFrames = 30;
    Tween::MoveTo(box, {.position = Vec3(1, 0, 0), .time = kFrames * kFrameSeconds});
    int pictures = 0;
    for (int i = 0; i < 2 * kFrames; ++i) {
        World::Get().Step();
        pictures += renderer->DrawIfChanged(World::Get(), nullptr) ? 1 : 0;
    }
    // Each frame of the move is drawn (the last, settling within a hair, may repeat the one
    // before), and nothing after it.
    EXPECT_GE(pictures, kFrames - 1);
    EXPECT_LE(pictures, kFrames + 1);
    EXPECT_FALSE(renderer->DrawIfChanged(World::Get(), nullptr));
}

}  // namespace
}  // namespace engine::testing
