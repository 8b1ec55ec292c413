/*
 * Gives each test a fresh display and renderer, helpers that put objects into the shared World,
 * and ways to read the resulting picture. A test fills the scene, sets the camera pointer, draws
 * and captures, then projects world points to pixels and compares their colours. Pixel positions
 * count y upwards from the bottom, while image rows are stored from the top.
 */
#pragma once
// A headless display and a small sunny scene for the renderer's tests: a box on a plane under a
// low sun, seen from behind and above.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"

namespace engine::testing {

inline constexpr int kWidth = 320;
inline constexpr int kHeight = 180;
// Sunlight travels right, down and back towards the camera, so the box's shadow falls on
// ground the camera sees.
inline const Vec3 kSunTravel = glm::normalize(Vec3(1, -1.2f, -0.6f));

inline constexpr Vec4 kGrey{0.7f, 0.7f, 0.7f, 1};

// Flips y to find the row: in a picture 180 high, y = 178 is row 1. Positions outside are clamped
// to the nearest edge pixel, so a point out of view still yields a colour. The image needs at
// least one pixel and must outlive the returned pointer.
inline const uint8_t* PixelBytes(const Image& image, Vec2 pixel) {
    const int x = std::clamp(static_cast<int>(pixel.x), 0, image.width - 1);
    const int y = std::clamp(image.height - 1 - static_cast<int>(pixel.y), 0, image.height - 1);
    return &image.rgba[(static_cast<size_t>(y) * image.width + x) * 4];
}

// The weights add up to 1, so the result runs from 0 to 255 like the bytes, whereas PixelAt scales
// to 0 to 1.
inline float Luma(const Image& image, Vec2 pixel) {
    const uint8_t* p = PixelBytes(image, pixel);
    return 0.2126f * p[0] + 0.7152f * p[1] + 0.0722f * p[2];
}

inline Vec4 PixelAt(const Image& image, Vec2 pixel) {
    const uint8_t* p = PixelBytes(image, pixel);
    return Vec4(p[0], p[1], p[2], p[3]) / 255.0f;
}

class RenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        DisplaySettings settings;
        settings.headless = true;
        settings.width = kWidth;
        settings.height = kHeight;
        display = std::make_unique<Display>(settings);
        renderer = std::make_unique<Renderer>();
    }

    // Makes a new material on each call, so a test can recolour one object without touching the
    // others; the overload below lets several objects share one.
    MeshRenderer& AddMesh(const std::string& name, std::shared_ptr<Mesh> mesh, Vec4 color,
                          Vec3 position = Vec3(0)) {
        auto material = std::make_shared<Material>();
        material->color = color;
        return AddMesh(name, std::move(mesh), std::move(material), position);
    }

    MeshRenderer& AddMesh(const std::string& name, std::shared_ptr<Mesh> mesh,
                          std::shared_ptr<Material> material, Vec3 position = Vec3(0)) {
        Object& o = World::Get().CreateObject(name);
        o.GetTransform().SetPosition(position);
        auto& r = o.Add<MeshRenderer>();
        r.mesh = std::move(mesh);
        r.material = std::move(material);
        return r;
    }

    static std::shared_ptr<Mesh> BoxMesh(Vec3 size) {
        MeshBuilder b;
        // Raised by half its height so that the base lies at y = 0 and the object's position is
        // the box's foot.
        b.Box({0, size.y * 0.5f, 0}, size);
        return b.Build();
    }

    static std::shared_ptr<Mesh> GroundMesh(float size, int cells) {
        MeshBuilder b;
        const float cell = size / static_cast<float>(cells);
        for (int i = 0; i < cells; ++i)
            for (int j = 0; j < cells; ++j) {
                const float x = -size / 2 + cell * static_cast<float>(i);
                const float z = -size / 2 + cell * static_cast<float>(j);
                // This corner order makes the cross product of the first two edges point along +y,
                // so the ground faces up.
                b.Quad({x, 0, z}, {x, 0, z + cell}, {x + cell, 0, z + cell}, {x + cell, 0, z});
            }
        return b.Build();
    }

    Camera& AddCamera(Vec3 position, Vec3 target) {
        Object& o = World::Get().CreateObject("Main Camera");
        o.AddTag("MainCamera");
        o.GetTransform().SetPosition(position);
        // The position has to be set first, because the direction to the target depends on it.
        o.GetTransform().LookAt(target);
        return o.Add<Camera>();
    }

    Light& AddSun() {
        Object& o = World::Get().CreateObject("Sun");
        o.GetTransform().SetRotation(LookRotation(kSunTravel));
        return o.Add<Light>();
    }

    /// The box on a snowy plane, a sun and a camera looking at the box.
    void BuildBoxScene() {
        // Of one colour, so that brightness tells the light alone.
        AddMesh("Ground", GroundMesh(200, 40), kGrey);
        // The top is at y = 2, so with sunlight falling 1.2 for each 1 it goes right, the shadow
        // reaches 2 / 1.2 = 1.67 to the right.
        AddMesh("Box", BoxMesh({2, 2, 2}), kGrey);
        AddSun();
        camera = &AddCamera({-2, 4, -9}, {0.5f, 1.5f, 0});
    }

    Image DrawAndCapture() {
        renderer->Draw(World::Get(), nullptr);
        Image image = renderer->Capture();
        if (const char* folder = std::getenv("VELMONTRA_CAPTURES")) {
            const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
            // The file is named after the running test alone, so several captures in one test
            // share one path.
            SavePng(image, std::string(folder) + "/" + info->name() + ".png");
        }
        return image;
    }

    // Drops the depth, so the result does not tell whether the point lies behind the camera. The
    // camera must be set before.
    Vec2 Screen(Vec3 world) const { return Vec2(camera->WorldToScreenPoint(world)); }

    // Declared before the renderer, so it is destroyed after it.
    std::unique_ptr<Display> display;
    std::unique_ptr<Renderer> renderer;
    Camera* camera = nullptr;
};

}  // namespace engine::testing
