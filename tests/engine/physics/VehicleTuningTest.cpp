/*
 * Exercises VehicleTuning::FromJson from two sides. A partial description must put its values into
 * the struct and leave the defaults elsewhere, and each entry in a table of broken descriptions
 * must throw VehicleTuning::Error. The second argument is a source name that comes back at the
 * front of the error text.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/VehicleTuning.h"

using namespace engine;

namespace {

TEST(VehicleTuningTest, ReadsWhatIsGivenAndKeepsTheRest) {
    const VehicleTuning t = VehicleTuning::FromJson(R"({
        "mass": 1500,
        "centerOfMass": [0, -0.5, 0.2],
        "engine": {"torqueCurve": [[1000, 100], [3000, 300]], "idleRpm": 800},
        "gears": {"ratios": [3, 2, 1]},
        "topSpeedKmh": 180,
        "wheels": {"radius": 0.4, "sidewaysFriction": {"stiffness": 1.5}}
    })",
                                                    "bus.json");
    EXPECT_EQ(t.mass, 1500);
    EXPECT_EQ(t.centerOfMass, Vec3(0, -0.5f, 0.2f));
    EXPECT_EQ(t.gears.size(), 3u);
    // The key is in km/h while the field holds metres per second: 180 / 3.6 = 50.
    EXPECT_FLOAT_EQ(t.topSpeed, 50);
    EXPECT_FLOAT_EQ(t.wheelRadius, 0.4f);
    EXPECT_FLOAT_EQ(t.sidewaysFriction.stiffness, 1.5f);
    // Only stiffness was given for this curve, so merging has to happen inside nested objects
    // rather than replace them whole.
    EXPECT_FLOAT_EQ(t.sidewaysFriction.extremumSlip, VehicleTuning{}.sidewaysFriction.extremumSlip);
    EXPECT_EQ(t.idleRpm, 800);
    EXPECT_EQ(t.brakeTorque, VehicleTuning{}.brakeTorque);
    // The curve is followed between its points and held beyond them.
    EXPECT_FLOAT_EQ(t.TorqueAt(2000), 200);
    // The points run from 1000 to 3000 rpm, so 500 and 9000 get the torque of the nearest end, not
    // an extrapolated one.
    EXPECT_FLOAT_EQ(t.TorqueAt(500), 100);
    EXPECT_FLOAT_EQ(t.TorqueAt(9000), 300);
}

TEST(VehicleTuningTest, ErrorsNameTheSourceAndTheKey) {
    struct Case {
        const char* json;
        const char* message;  // what the error must contain
    };
    // Keys are reported as dotted paths with indices from zero, so the pair [900, 250] is
    // torqueCurve[1]. An idleRpm of 7000 is blamed on maxRpm, which that text leaves out: the
    // check runs against the default.
    const Case cases[] = {
        {R"({"mas": 1200})", "taxi.json: mas: unknown key"},
        {R"({"mass": "heavy"})", "taxi.json: mass: expected a number"},
        {R"({"mass": -5})", "taxi.json: mass: must be above 0"},
        {R"({"engine": {"torqueCurve": [[1000, 200], [900, 250]]}})",
         "taxi.json: engine.torqueCurve[1]: rpm must rise"},
        {R"({"wheels": {"forwardFriction": {"grip": 1}}})",
         "taxi.json: wheels.forwardFriction.grip: unknown key"},
        {R"({"centerOfMass": [0, 1]})", "taxi.json: centerOfMass: expected [x, y, z]"},
        {R"({"gears": {"ratios": [3, "two"]}})", "taxi.json: gears.ratios[1]: expected a number"},
        {R"({"engine": {"idleRpm": 7000}})", "taxi.json: engine.maxRpm: must be above idleRpm"},
        {R"({"mass": 1200)", "taxi.json: (top)"},
    };
    for (const Case& c : cases) {
        try {
            VehicleTuning::FromJson(c.json, "taxi.json");
            // Reached only if nothing was thrown; ADD_FAILURE does not end the test, so the
            // remaining cases still run.
            ADD_FAILURE() << "accepted " << c.json;
        } catch (const VehicleTuning::Error& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos)
                << e.what() << " for " << c.json;
        }
    }
}

}  // namespace
