#pragma once
// A small road network laid by hand for the traffic's tests: flat or sloping ground, a chain of
// control points "PD01".. with their links, and the traffic manager with its pool of cars, on the
// real physics and tweens.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "content/models/TrafficCars.h"
#include "core/GameTestSupport.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "traffic/AI_Vehicle.h"
#include "traffic/CCP.h"
#include "traffic/TrafficEditorManage.h"
#include "traffic/Vehicle_Control.h"

class TrafficTest : public GameTest {
protected:
    TrafficTest() {
        engine::World::Get().AddSystem(&physics);
        engine::World::Get().AddSystem(&tweens);
        engine::Random::Seed(7);
    }
    ~TrafficTest() override {
        engine::World::Get().RemoveSystem(&tweens);
        engine::World::Get().RemoveSystem(&physics);
    }

    /// The manager, as the road tools leave it, and a pool of `cars`.
    TrafficEditorManage& Manager(int cars) {
        engine::Object& root = engine::World::Get().CreateObject("TrafficManager");
        root.AddTag(TrafficEditorManage::kTag);
        manager = &root.Add<TrafficEditorManage>();
        for (const char* child : {"ControlPoints", "TrafficLights", "SpawnedCars", "Effects"})
            manager->GenerateChild(child);
        content::BuildTrafficPool(engine::World::Get(), *manager, cars);
        return *manager;
    }

    /// A road surface through the points, `halfWidth` to each side, with square ends a few metres
    /// beyond the first and the last point.
    static void Road(std::vector<engine::Vec3> at, float halfWidth = 6) {
        constexpr float kBeyond = 8;
        auto flat = [](engine::Vec3 v) {
            v.y = 0;
            const float length = std::sqrt(v.x * v.x + v.z * v.z);
            return length > 0 ? v / length : v;
        };
        at.insert(at.begin(), at.front() - flat(at[1] - at[0]) * kBeyond);
        at.push_back(at.back() + flat(at.back() - at[at.size() - 2]) * kBeyond);
        auto& mesh = engine::World::Get().CreateObject("Road").Add<engine::MeshCollider>();
        for (size_t i = 0; i < at.size(); ++i) {
            engine::Vec3 d = flat(at[std::min(i + 1, at.size() - 1)] - at[i > 0 ? i - 1 : 0]);
            const engine::Vec3 right(d.z, 0, -d.x);
            mesh.vertices.push_back(at[i] - right * halfWidth);
            mesh.vertices.push_back(at[i] + right * halfWidth);
            if (i == 0) continue;
            const auto k = uint32_t(2 * i);
            for (uint32_t v : {k - 2, k - 1, k, k, k - 1, k + 1}) mesh.indices.push_back(v);
        }
    }

    /// A chain of points "PD01".. through `at`, linked both ways, under the manager.
    std::vector<CCP*> Chain(const std::vector<engine::Vec3>& at, float sizeRoad = 3.5f) {
        std::vector<CCP*> points;
        engine::Object* parent = manager->GetObject().Child("ControlPoints");
        for (size_t i = 0; i < at.size(); ++i) {
            engine::Object& o = engine::World::Get().CreateObject(CCP::NameOf(int(i) + 1), parent);
            o.AddTag("PD");
            o.GetTransform().SetPosition(at[i]);
            CCP& p = o.Add<CCP>();
            p.MainTEM = manager;
            p.Size_Road = sizeRoad;
            points.push_back(&p);
        }
        for (size_t i = 0; i + 1 < points.size(); ++i) {
            points[i]->NextCCP = points[i + 1];
            points[i]->Next = &points[i + 1]->GetObject();
            points[i + 1]->PriorCCP = points[i];
        }
        return points;
    }

    std::vector<Vehicle_Control*> Cars() const {
        std::vector<Vehicle_Control*> cars;
        for (auto& entry : manager->Car_Pool) cars.push_back(entry->Get<Vehicle_Control>());
        return cars;
    }
    std::vector<Vehicle_Control*> CarsInUse() const {
        std::vector<Vehicle_Control*> cars;
        for (Vehicle_Control* car : Cars())
            if (!car->isFreeNow) cars.push_back(car);
        return cars;
    }
    static void Seconds(float seconds) { Frames(int(std::lround(seconds * 60))); }

    /// How far the car stands right of the line from a to b, in the ground plane.
    static float RightOf(const Vehicle_Control& car, engine::Vec3 a, engine::Vec3 b) {
        const engine::Vec2 d = glm::normalize(engine::Vec2(b.x - a.x, b.z - a.z));
        const engine::Vec3 p = car.GetTransform().Position();
        const engine::Vec2 off(p.x - a.x, p.z - a.z);
        return off.x * d.y - off.y * d.x;
    }

    engine::Physics physics;
    engine::Tweens tweens;
    TrafficEditorManage* manager = nullptr;
};
