// Lamps, merged static scenery, far shapes, particles, lines and motion blur, seen in pictures.

#include "RenderFixture.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"

namespace engine::testing {
namespace {

// The lamp hangs 2 m above the ground at x = -4 with a range of 6. The three ground points lie 2,
// about 4.5 and about 10.2 m from it: near, inside the range and outside it. No sun is added, so
// ambient is the only other light.
TEST_F(RenderTest, LampLightsOnlyWhatIsInItsRange) {
    RenderSettings& night = RenderSettings::Active();
    // Equal sky and ground light makes the ambient part the same whichever way a surface faces, so
    // it can be worked out exactly below.
    night.ambientSky = night.ambientGround = Vec3(0.1f);
    night.fog = false;
    AddMesh("Ground", GroundMesh(60, 30), kGrey);
    camera = &AddCamera({0, 12, -14}, {0, 0, 2});
    Object& lampPost = World::Get().CreateObject("Lamp");
    lampPost.GetTransform().SetPosition({-4, 2, 0});
    auto& lamp = lampPost.Add<Light>();
    lamp.type = Light::Type::Lamp;
    lamp.range = 6;
    lamp.intensity = 2;
    lamp.color = {1, 0.8f, 0.5f};
    const Image image = DrawAndCapture();

    const float under = Luma(image, Screen({-4, 0, 0}));
    const float edge = Luma(image, Screen({0, 0, 0}));  // 4.5 m from the lamp
    const float beyond = Luma(image, Screen({6, 0, 0}));
    EXPECT_GT(under, edge + 20);
    EXPECT_GT(edge, beyond + 3);
    EXPECT_NEAR(beyond, 255 * 0.1f * kGrey.x, 4) << "ambient alone beyond the range";
    // PixelAt gives channels from 0 to 1, unlike Luma, which is compared on a scale to 255.
    const Vec4 warm = PixelAt(image, Screen({-4, 0, 0}));
    EXPECT_GT(warm.x, warm.z + 0.1f) << "the lamp's colour";
}

// Draws one scene twice, first as separate renderers and then with all of them marked static, and
// compares both the pictures and the renderer's counts.
TEST_F(RenderTest, MergedStaticSceneryLooksTheSameAsSeparateMeshes) {
    AddSun();
    camera = &AddCamera({0, 8, -16}, {0, 0, 10});
    std::vector<MeshRenderer*> scenery{&AddMesh("Ground", GroundMesh(120, 24), kGrey)};
    const auto bark = std::make_shared<Material>();
    MeshBuilder pine;
    pine.color = {0.1f, 0.4f, 0.3f, 1};
    pine.Cone({0, 0, 0}, 1.5f, 4, 7);
    const auto pineMesh = pine.Build();
    // Five rows of eight trees with differing scale and turn, so merging has to apply each tree's
    // own transform. Tree 10 is in row 1, column 2: x = 2 * 7 - 25 = -11, z = 13, scale 1.1,
    // turned by 170 degrees.
    for (int i = 0; i < 40; ++i) {
        const int row = i / 8;
        auto& tree = AddMesh("Pine", pineMesh, bark,
                             {static_cast<float>(i % 8) * 7 - 25, 0, static_cast<float>(row) * 13});
        tree.GetTransform().SetLocalScale(Vec3(1 + 0.1f * static_cast<float>(i % 3)));
        tree.GetTransform().SetLocalEulerAngles({0, static_cast<float>(i) * 17, 0});
        scenery.push_back(&tree);
    }
    const Image separate = DrawAndCapture();
    const int separateCalls = renderer->Stats().drawCalls;
    EXPECT_EQ(renderer->Stats().chunks, 0);

    // Setting the flag is enough: the next draw does the merging, with no other call.
    for (MeshRenderer* r : scenery) r->isStatic = true;
    const Image merged = DrawAndCapture();
    EXPECT_GT(renderer->Stats().chunks, 0);
    EXPECT_LT(renderer->Stats().drawCalls, separateCalls / 4);

    // Counts colour bytes, not pixels, that differ by more than 8 of 255. One in 500 may do so,
    // which leaves room for edges that fall on a neighbouring pixel after merging.
    int differing = 0;
    for (size_t i = 0; i < merged.rgba.size(); ++i)
        differing += std::abs(merged.rgba[i] - separate.rgba[i]) > 8;
    EXPECT_LT(differing, static_cast<int>(merged.rgba.size() / 500));
}

// Once a mesh is marked as not readable, drawing it empties its vertex arrays. Its triangle count,
// its bounds and its place in the picture must all outlast them.
TEST_F(RenderTest, SceneryThatIsNotReadableStaysOnScreenAfterItsVerticesGo) {
    AddSun();
    camera = &AddCamera({0, 8, -16}, {0, 0, 10});
    // Tiles of boxes and ground, as the scenery comes, and one mesh made of indexed corners.
    std::vector<std::shared_ptr<Mesh>> tiles;
    for (int i = 0; i < 6; ++i) {
        MeshBuilder b;
        b.color = {0.2f + 0.1f * static_cast<float>(i), 0.5f, 0.3f, 1};
        for (int k = 0; k < 5; ++k)
            b.Box({static_cast<float>(i) * 6 - 15, 1, static_cast<float>(k) * 5}, {2, 2, 2});
        tiles.push_back(b.Build());
    }
    // The indexed one has a buffer of its own, and the tile after it goes on filling the shared.
    auto plate = std::make_shared<Mesh>();
    // Four corners shared by two triangles through six indices. The normals point to -z, towards
    // the camera at z = -16.
    plate->positions = {{-3, 3, 12}, {-3, 6, 12}, {3, 6, 12}, {3, 3, 12}};
    plate->normals.assign(4, {0, 0, -1});
    plate->colors.assign(4, PackStraight({0.9f, 0.2f, 0.2f, 1}));
    plate->indices = {0, 1, 2, 0, 2, 3};
    // The arrays were filled by hand, so the mesh has to be told that its contents are new.
    plate->Changed();
    tiles.push_back(plate);
    tiles.push_back(GroundMesh(120, 24));
    for (auto& tile : tiles) AddMesh("Tile", tile, kGrey).isStatic = true;
    // The reference picture, taken while the vertex arrays are still there.
    const Image readable = DrawAndCapture();

    std::vector<std::pair<size_t, Bounds>> before;
    for (auto& tile : tiles) {
        // Noted before the flag changes, because the next draw takes away the arrays these values
        // describe.
        before.emplace_back(tile->TriangleCount(), tile->LocalBounds());
        tile->readable = false;
    }
    const Image kept = DrawAndCapture();
    for (size_t i = 0; i < tiles.size(); ++i) {
        EXPECT_TRUE(tiles[i]->positions.empty() && tiles[i]->indices.empty()) << i;
        EXPECT_EQ(tiles[i]->TriangleCount(), before[i].first) << i;
        EXPECT_EQ(tiles[i]->LocalBounds().max, before[i].second.max) << i;
    }
    // Long after anything unused would have been let go on the GPU, it is drawn the same.
    for (int i = 0; i < 200; ++i) renderer->Draw(World::Get(), nullptr);
    const Image later = DrawAndCapture();
    // Both pictures are held against the readable one, so a slow loss over the 200 draws shows up
    // as well as a sudden one.
    for (const Image* image : {&kept, &later}) {
        int differing = 0;
        for (size_t i = 0; i < readable.rgba.size(); ++i)
            differing += std::abs(image->rgba[i] - readable.rgba[i]) > 8;
        EXPECT_LT(differing, static_cast<int>(readable.rgba.size() / 500));
    }
}

// The near shape is red and the far one blue, so the blue channel in the middle of the box tells
// which was drawn. Static and moving renderers are both tried.
TEST_F(RenderTest, FarShapeTakesOverBeyondItsDistance) {
    AddSun();
    camera = &AddCamera({0, 1, -10}, {0, 1, 0});
    auto box = [](Vec4 color) {
        MeshBuilder b;
        b.color = color;
        b.Box({0, 1, 0}, {2, 2, 2});
        return b.Build();
    };
    for (const bool isStatic : {false, true}) {
        auto& r = AddMesh(isStatic ? "Static" : "Moving", box({1, 0, 0, 1}), Vec4(1));
        // Unlit, so the sun cannot change the colours that tell the two shapes apart.
        r.material->unlit = true;
        r.farMesh = box({0, 0, 1, 1});
        r.farDistance = 20;
        r.isStatic = isStatic;
        // One distance on each side of the switch at 20: from 5 the red shape is expected, from 40
        // the blue one.
        for (const float distance : {5.0f, 40.0f}) {
            camera->GetTransform().SetPosition({0, 1, -distance});
            const Image image = DrawAndCapture();
            const Vec4 seen = PixelAt(image, Screen({0, 1, 0}));
            const bool expectFar = distance > r.farDistance;
            EXPECT_EQ(seen.z > 0.5f, expectFar) << (isStatic ? "static " : "") << distance;
        }
        // The next box stands in the same place, so this one must stop being drawn.
        r.SetEnabled(false);
    }
}

// Follows a single burst from start to end, then a steady stream that stops after its duration.
TEST_F(RenderTest, ParticlesLiveTheirLifetimeUnderGravity) {
    Object& emitter = World::Get().CreateObject("Sparks");
    emitter.GetTransform().SetPosition({0, 2, 0});
    auto& sparks = emitter.Add<ParticleSystem>();
    sparks.settings = ParticleSettings::Sparks();
    // With no spread all sparks die at the same age, so the list must be empty just after one
    // lifetime.
    sparks.settings.lifetimeSpread = 0;
    World::Get().Step();  // starts it: the burst
    ASSERT_EQ(sparks.Particles().size(), static_cast<size_t>(sparks.settings.burst));
    World::Get().Step();
    EXPECT_FALSE(sparks.IsPlaying()) << "a burst that does not loop plays once";

    const float upBefore = sparks.Particles()[0].velocity.y;
    const int frames = 12;
    for (int i = 0; i < frames; ++i) World::Get().Step();
    // Gravity is the only thing that changes the velocity: after 12 frames it has grown by gravity
    // times 12 frame times.
    EXPECT_NEAR(sparks.Particles()[0].velocity.y,
                upBefore + sparks.settings.gravity.y * frames * kFrameSeconds, 0.01f);
    while (Time::Now() < sparks.settings.lifetime + 0.1) World::Get().Step();
    EXPECT_TRUE(sparks.Particles().empty());

    Object& chimney = World::Get().CreateObject("Smoke");
    auto& smoke = chimney.Add<ParticleSystem>();
    smoke.settings = ParticleSettings::Smoke();
    // The long lifetime keeps the first puffs alive until the count, so the number present equals
    // the number emitted: a duration of 1 at emitRate.
    smoke.settings.lifetime = 10;
    smoke.settings.loop = false;
    smoke.settings.duration = 1;
    for (int i = 0; i < 120; ++i) World::Get().Step();
    EXPECT_NEAR(static_cast<float>(smoke.Particles().size()), smoke.settings.emitRate, 1.5f)
        << "a second of smoke at its rate, then none";
    EXPECT_FALSE(smoke.IsPlaying());
}

TEST_F(RenderTest, ParticlesAndLinesAreDrawnFacingTheCamera) {
    RenderSettings::Active().fog = false;
    camera = &AddCamera({0, 0, -10}, {0, 0, 0});
    // On black, any light measured below comes from the line or the particles alone.
    camera->clear = Camera::Clear::Color;
    camera->background = Vec3(0);

    Object& route = World::Get().CreateObject("Route");
    auto& line = route.Add<LineRenderer>();
    // The last stretch also runs away from the camera, to z = 4, so the line bends in depth.
    line.points = {{-4, -2, 0}, {0, -2, 0}, {4, -2, 4}};
    // The width is shared by both sides: the line covers y from -2.25 to -1.75, so the sample at
    // -2.5 must stay dark.
    line.width = 0.5f;
    line.color = {0, 1, 0, 1};

    Object& fire = World::Get().CreateObject("Fire");
    fire.GetTransform().SetPosition({0, 2, 0});
    auto& flames = fire.Add<ParticleSystem>();
    flames.settings = ParticleSettings::Fire();
    // With no box, speed or gravity the four sprites lie on one spot, where their light adds up.
    flames.settings.emitBox = Vec3(0);
    flames.settings.speed = 0;
    flames.settings.gravity = Vec3(0);
    flames.settings.startSize = flames.settings.endSize = 1;
    // Emits at once; the world is not stepped before the picture is taken.
    flames.Emit(4);

    const Image image = DrawAndCapture();
    const Vec4 green = PixelAt(image, Screen({-2, -2, 0}));
    EXPECT_GT(green.y, 0.9f);
    EXPECT_LT(PixelAt(image, Screen({-2, -2.5f, 0})).y, 0.1f) << "wider than its width";
    const Vec4 glow = PixelAt(image, Screen({0, 2, 0}));
    EXPECT_GT(glow.x, 0.6f) << "four additive fire sprites";
    EXPECT_LT(PixelAt(image, Screen({0, 3, 0})).x, 0.05f) << "round sprites leave their corners";
}

// A white box jumps from x = -3 to x = 3 between two pictures. With an amount of 0.5 the second is
// half old and half new: 0.5 * 1 + 0.5 * 0 = 0.5 at both places. Without blur the old place is 0
// and the new one 1.
TEST_F(RenderTest, MotionBlurLeavesATrailOfThePreviousPicture) {
    for (const bool blur : {false, true}) {
        // Each pass has a camera of its own, so the sharp pass leaves no picture for the blurred
        // one to mix in.
        camera = &AddCamera({0, 0, -10}, {0, 0, 0});
        camera->clear = Camera::Clear::Color;
        camera->background = Vec3(0);
        camera->motionBlur = blur;
        camera->motionBlurAmount = 0.5f;
        auto& box = AddMesh("Box", BoxMesh({2, 2, 2}), {1, 1, 1, 1}, {-3, -1, 0});
        box.material->unlit = true;
        // This picture is not examined; it is the previous one that the blur draws on.
        DrawAndCapture();
        box.GetTransform().SetPosition({3, -1, 0});
        const Image image = DrawAndCapture();
        const float trail = PixelAt(image, Screen({-3, 0, 0})).x;
        EXPECT_NEAR(trail, blur ? 0.5f : 0.0f, 0.05f) << (blur ? "blurred" : "sharp");
        EXPECT_NEAR(PixelAt(image, Screen({3, 0, 0})).x, blur ? 0.5f : 1.0f, 0.05f);
        // Box and camera are removed and the world is stepped before the next pass adds its own.
        World::Get().Destroy(box.GetObject());
        World::Get().Destroy(camera->GetObject());
        World::Get().Step();
    }
}

// A two-coloured texture is drawn in place, then shifted by half its width, and last seen through
// half-transparent glass.
TEST_F(RenderTest, TexturesTileAndShiftAndTransparencyBlends) {
    camera = &AddCamera({0, 0, -5}, {0, 0, 0});
    camera->clear = Camera::Clear::Color;
    camera->background = Vec3(0);
    RenderSettings::Active().fog = false;
    // Two texels: red on the left, blue on the right.
    auto image = std::make_shared<Image>();
    image->width = 2;
    image->height = 1;
    // Without smoothing each half keeps its pure colour and does not run into the other.
    image->smooth = false;
    image->rgba = {255, 0, 0, 255, 0, 0, 255, 255};
    MeshBuilder b;
    // The card spans x from -2 to 2 with the texture once across it, so x = -1 samples at 0.25, in
    // the red texel, and x = 1 at 0.75, in the blue one.
    b.Quad({-2, -1, 0}, {-2, 1, 0}, {2, 1, 0}, {2, -1, 0});
    auto& card = AddMesh("Card", b.Build(), Vec4(1));
    card.material->unlit = true;
    card.material->texture = std::make_shared<Texture>(Texture{image, true});

    struct Case {
        Vec2 offset;
        Vec3 left;
    };
    // Shifted by 0.5, the point at x = 1 samples at 1.25, which has to wrap round to 0.25 and turn
    // red; x = -1 moves to 0.75 and turns blue.
    for (const Case& c : {Case{{0, 0}, {1, 0, 0}}, Case{{0.5f, 0}, {0, 0, 1}}}) {
        card.material->textureOffset = c.offset;
        const Image picture = DrawAndCapture();
        EXPECT_NEAR(PixelAt(picture, Screen({-1, 0, 0})).x, c.left.x, 0.05f);
        EXPECT_NEAR(PixelAt(picture, Screen({-1, 0, 0})).z, c.left.z, 0.05f);
        // The right half shows the other texel, so its blue must equal the left half's red: 1
        // unshifted, 0 shifted.
        EXPECT_NEAR(PixelAt(picture, Screen({1, 0, 0})).z, c.left.x, 0.05f);
    }

    // Half-transparent white glass in front of the card lets half of it through.
    card.material->textureOffset = {0, 0};
    MeshBuilder g;
    // The glass stands at z = -1, between the card and the camera at z = -5.
    g.Quad({-3, -0.5f, -1}, {-3, 0.5f, -1}, {3, 0.5f, -1}, {3, -0.5f, -1});
    auto& glass = AddMesh("Glass", g.Build(), {1, 1, 1, 0.5f});
    glass.material->unlit = true;
    glass.material->transparent = true;
    // White at half strength over red gives red 0.5 + 0.5 = 1 and green 0.5 + 0 = 0.5. Seen from
    // the camera, this point lies over x = -1.25 on the card, still in its red half.
    const Vec4 seen = PixelAt(DrawAndCapture(), Screen({-1, 0, -1}));
    EXPECT_NEAR(seen.x, 1.0f, 0.05f);
    EXPECT_NEAR(seen.y, 0.5f, 0.05f);
}

}  // namespace
}  // namespace engine::testing
