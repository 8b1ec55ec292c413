/*
 * Steps a course from ring to ring. RingHandler's trigger accepts only "Truck Body" on a ring
 * tagged "GreenRing", calls SetupNextRing on the parent, then destroys the ring it sits on.
 * SetupNextRing tags and recolours the next ring, or after the last one schedules
 * CompletePlayersLevel.
 */
#include "driving/rings/RingCourse.h"

#include "driving/vehicles/WheelControllerGeneric.h"
#include "driving/vehicles/Wheels4Control.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"

void CompletePlayersLevel() {
    engine::Object* player = engine::FindWithTag("Player");
    if (!player) return;
    if (auto* generic = player->GetInChildren<WheelControllerGeneric>()) {
        generic->LevelCompleted();
        return;
    }
    auto* controller = player->GetInChildren<Wheels4Control>();
    if (!controller) return;
    // As after the last stop: the end view, then the level-complete popup on the next frame.
    controller->ParkingComplete();
    controller->CompleteNow = true;
}

void RingsControl::OnStart() {
    Invoke(kSpinInterval, [this] { Spin(); });
}

void RingsControl::Spin() {
    for (const auto& ring : RingsArray)
        if (engine::Object* r = ring.Get()) r->GetTransform().Rotate({kSpinStep, 0, 0});
    // Each turn schedules the next one, so 10 degrees every 0.1 s makes about 100 degrees a
    // second.
    Invoke(kSpinInterval, [this] { Spin(); });
}

void RingsControl::SetupNextRing() {
    ++GreenRing;
    const int count = int(RingsArray.size());
    if (GreenRing < count) {
        engine::Object* ring = RingsArray[size_t(GreenRing)].Get();
        if (!ring) return;
        // With 5 rings, indices 1 to 3 get GreenRingMaterial and index 4 gets LastRingMaterial;
        // passing ring 4 makes GreenRing 5, which equals count and completes the level.
        const auto& material = GreenRing < count - 1 ? GreenRingMaterial : LastRingMaterial;
        std::vector<engine::MeshRenderer*> renderers;
        ring->GetAllInChildren(renderers, true);
        if (material)
            for (engine::MeshRenderer* r : renderers) r->material = material;
        ring->AddTag("GreenRing");
    } else if (GreenRing == count) {
        Invoke(kCompleteDelay, [] { CompletePlayersLevel(); });
    }
}

void RingHandler::OnTriggerEnter(engine::Collider& other) {
    if (other.GetObject().Name() != "Truck Body" || !GetObject().HasTag("GreenRing")) return;
    engine::Object* parent = GetObject().Parent();
    if (auto* course = parent ? parent->Get<RingsControl>() : nullptr) course->SetupNextRing();
    engine::Destroy(GetObject());
}
