#pragma once
// A small stop world for the passenger tests: a vehicle at the origin with its ring of points
// ("Path", door point "point1"), a seat path and seated riders, the exit path ("Exit"), a route
// of stops, and passenger figures that really walk on their animations.
//
// Seen from above, +z forward, the vehicle's door on its right (+x):
//
//      p4 (-2, 3) ---------- p5 (2, 3)
//          |      vehicle       point1 (2, 1)   <- door
//          |     (0, 0)             |
//      p3 (-2,-3) ---------- p2 (2,-3)
//
// with the ring's own root "Path" behind the vehicle at (0, -6).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/models/PersonModel.h"
#include "core/GameTestSupport.h"
#include "driving/passengers/ParkingLots.h"
#include "driving/passengers/PassengerControl.h"
#include "driving/passengers/PassengersControler.h"
#include "driving/vehicles/Wheels4Control.h"
#include "engine/scene/World.h"
#include "engine/tween/Animator.h"
#include "engine/tween/Tweens.h"

namespace stops {

using engine::Object;
using engine::Vec3;
using engine::World;

constexpr int kFps = 60;

class StopFixture : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        World::Get().AddSystem(&tweens);
        MakeVehicle();
        GameManager::Instance().CurrentPlayer(vehicle);
    }

    /// A bare vehicle: nothing but the points the passengers walk by.
    virtual void MakeVehicle() {
        vehicle = &World::Get().CreateObject("Bus");
        bus = &vehicle->Add<Wheels4Control>();
        FitPoints({0, 0, -6}, {{2, 0, 1}, {2, 0, -3}, {-2, 0, -3}, {-2, 0, 3}, {2, 0, 3}},
                  {{1, 0, 1}, {0, 0, 1}, {0, 0, -1}}, {1.2f, 0, 1});
    }

    /// Puts under the vehicle, all in its own space: the ring "Path" (its root, then the door
    /// point "point1" and the rest in walking order, named p2, p3...), the seat path (the last
    /// point is the seat) and "Exit", with the way out towards +x from it.
    void FitPoints(Vec3 ringRoot, const std::vector<Vec3>& ring, const std::vector<Vec3>& inside,
                   Vec3 exitAt) {
        Object& root = Point("Path", ringRoot, vehicle);
        for (size_t i = 0; i < ring.size(); ++i)
            Point(i == 0 ? "point1" : "p" + std::to_string(i + 1), {0, 0, 0}, &root)
                .GetTransform()
                .SetPosition(vehicle->GetTransform().TransformPoint(ring[i]));
        for (Vec3 at : inside)
            bus->busInsidePoints.emplace_back(
                &Point("inside" + std::to_string(bus->busInsidePoints.size() + 1), at, vehicle));
        Object& exit = Point("Exit", exitAt, vehicle);
        Point("kerb", {1.5f, 0, 0}, &exit);
        Point("pavement", {3.0f, 0, 0}, &exit);
    }

    Object& Point(const std::string& name, Vec3 local, Object* parent = nullptr) {
        Object& o = World::Get().CreateObject(name, parent);
        o.GetTransform().SetLocalPosition(local);
        return o;
    }

    /// A route of `count` stops, each with its trigger, and the level's passenger logic.
    void Route(int count) {
        Object& level = World::Get().CreateObject("Stops");
        lots = &level.Add<ParkingLots>();
        for (int i = 0; i < count; ++i) {
            Object& stop = Point("Stop" + std::to_string(i), {10, 0, 20.0f * float(i)}, &level);
            Point("Parking", {0, 0, 0}, &stop);
            lots->parkingIndicators.emplace_back(&stop);
        }
        controler = &World::Get().CreateObject("Passengers").Add<PassengersControler>();
    }

    /// A passenger figure waiting at `at`, and its seated twin in the vehicle (hidden).
    PassengerControl& Passenger(const std::string& name, Vec3 at, int pick, int drop = 99) {
        content::PersonLook look = content::PassengerLook(int(bus->busPassngrs.size()));
        Object& figure = content::BuildPerson(World::Get(), look);
        figure.SetName(name);
        figure.GetTransform().SetPosition(at);
        auto& walker = figure.Add<PassengerControl>();
        walker.pickUpParkingLot = pick;
        walker.dropDownParkingLot = drop;
        walker.animator = figure.Get<engine::Animator>();
        Object& seated = SeatedTwin(look);
        seated.SetName(name);
        seated.SetActive(false);
        bus->busPassngrs.emplace_back(&seated);
        if (controler) controler->passengers.emplace_back(&figure);
        return walker;
    }

    /// The figure that stands for a passenger while it sits in the vehicle.
    virtual Object& SeatedTwin(const content::PersonLook&) {
        return World::Get().CreateObject("Seated", vehicle);
    }

    /// Seats a passenger who starts the level aboard: its walker has been set up, and its seated
    /// twin stands in for it. Call after the first frame.
    void SeatAboard(PassengerControl& walker) {
        walker.GetObject().SetActive(false);
        Seated(walker).SetActive(true);
    }
    Object& Seated(const PassengerControl& walker) {
        for (auto& r : bus->busPassngrs)
            if (r->Name() == walker.Name()) return *r;
        throw std::runtime_error("no seated twin");
    }

    /// The vehicle stands at its stop: what the vehicle controller does on arrival.
    bool ServeStop() {
        GameManager::Instance().ChangeState(GameManager::GameState::PASSENGRS);
        bus->isNextParkingLotExist = lots->NextParking();
        bool last = bus->isNextParkingLotExist;
        controler->checkPassengerDrop();
        return last;
    }
    /// The stop's walking is over and the vehicle has the road back (after the last stop, the
    /// level is complete).
    static bool StopOver() {
        return GameManager::Instance().currentGameState != GameManager::GameState::PASSENGRS;
    }
    static bool InPlay() {
        return GameManager::Instance().currentGameState == GameManager::GameState::GAMEPLAY;
    }
    /// Steps until the condition holds, at most `seconds`; the frames it took.
    static int FramesUntil(const std::function<bool()>& done, float seconds) {
        int frames = 0;
        while (!done() && frames < int(seconds * kFps)) {
            World::Get().Step();
            ++frames;
        }
        return frames;
    }

    engine::Tweens tweens;
    Object* vehicle = nullptr;
    Wheels4Control* bus = nullptr;
    ParkingLots* lots = nullptr;
    PassengersControler* controler = nullptr;
};

}  // namespace stops
