#pragma once
/// A parking level: bays on the road to be parked in one after another, each held for three
/// seconds with all four wheels inside, while every knock costs one of three lives.
///
///     {"level": 7, "kind": "parking", "start": 3080,
///      "bays": [{"at": 3190, "offset": 2}, ...],       // in driving order
///      "obstacles": [{"kind": "boulder", "at": 3118, "offset": 5.2}]}  // as a ride's, or on the
///      shoulder
///
/// A bay lies along the road, `offset` metres right of the centre line, entered from its near
/// end; it may reach over the kerb onto the shoulder, out of the traffic's way. Each is built as
/// "Bay<n>" with its "parkingCollider" trigger, four corner bollards that show the parking colours,
/// a hint arrow over it and the "Front" and "Back" markers at its ends; the level's CheckPoints
/// list them in order.

#include <string>
#include <vector>

#include "content/levels/LevelKinds.h"
#include "content/levels/RideDesign.h"

namespace content {

struct ParkingBay {
    float at = 0;
    float offset = 0;
};

class ParkingPlan : public LevelPlan {
public:
    void Build(const LevelSite& site, engine::Object& root) const override;
    std::vector<float> Goals() const override;

    std::vector<ParkingBay> bays;
    std::vector<RideObstacle> obstacles;
};

/// A bay's size on the road, in metres: room for the longest vehicle's wheels.
inline constexpr float kBayLength = 9, kBayWidth = 2.8f;
/// The shoulder beyond the kerb that a bay may take in, in metres.
inline constexpr float kBayShoulder = 1.3f;

const LevelKind& ParkingLevelKind();

class LevelBuilder;

/// A bay's size and the name of its trigger.
struct BaySize {
    float length = kBayLength;
    float width = kBayWidth;
    const char* trigger = "parkingCollider";
};
/// One bay at `spot`, named `name` under `root`: its trigger, outline, corner bollards, the
/// chevrons that lead in, the arrow over it and its "Front" and "Back" markers. Both generations'
/// parking levels lay their bays so.
engine::Object& BuildBay(const LevelSite& site, LevelBuilder& builder, engine::Object& root,
                         const std::string& name, const ParkingBay& spot, const BaySize& size);

}  // namespace content
