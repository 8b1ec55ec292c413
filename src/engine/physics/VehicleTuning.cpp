/*
 * Reads a tuning from JSON and looks up engine torque along its curve. FromJson starts from the
 * defaults and gives Reader a table of key names and setters; Reader walks the document, calls the
 * setter for each key, and nested objects go through Reader again. The first problem throws, so a
 * caller gets a complete tuning or none. Checks between engine settings wait until the end, when
 * document values and defaults have been merged.
 */
#include "engine/physics/VehicleTuning.h"

#include <fmt/format.h>

#include <functional>
#include <map>
#include <nlohmann/json.hpp>

namespace engine {

using nlohmann::json;

// Outside the curve the torque stays at the nearest end point's value, and an empty curve gives 0.
float VehicleTuning::TorqueAt(float rpm) const {
    if (torqueCurve.empty()) return 0;
    if (rpm <= torqueCurve.front().rpm) return torqueCurve.front().torque;
    for (size_t i = 1; i < torqueCurve.size(); ++i) {
        const TorquePoint& a = torqueCurve[i - 1];
        const TorquePoint& b = torqueCurve[i];
        // The first point at or above `rpm` closes the segment, which relies on rpm rising along
        // the curve. With the default curve, 2250 rpm is halfway from 1000 to 3500 and gives 270.
        if (rpm <= b.rpm) return Lerp(a.torque, b.torque, InverseLerp(a.rpm, b.rpm, rpm));
    }
    return torqueCurve.back().torque;
}

namespace {

/// Reads one object's keys into fields, refusing keys it does not know.
class Reader {
public:
    Reader(std::string_view source) : source(source) {}

    // Callers rely on this never returning: they carry on as if the value were good. A message
    // looks like "source: gears.ratios[1]: must be above 0".
    [[noreturn]] void Fail(const std::string& key, const std::string& problem) const {
        throw VehicleTuning::Error(fmt::format("{}: {}: {}", source, key, problem));
    }

    void Number(const json& value, const std::string& key, float& out) const {
        if (!value.is_number()) Fail(key, "expected a number");
        out = value.get<float>();
    }
    void Positive(const json& value, const std::string& key, float& out) const {
        Number(value, key, out);
        // The test sees the value after rounding to float, so a number as small as 1e-60 counts as
        // 0 and is refused. The field is already written by then, but the throw discards the whole
        // tuning.
        if (!(out > 0)) Fail(key, "must be above 0");
    }
    void Vector(const json& value, const std::string& key, Vec3& out) const {
        if (!value.is_array() || value.size() != 3) Fail(key, "expected [x, y, z]");
        for (int i = 0; i < 3; ++i) Number(value[i], fmt::format("{}[{}]", key, i), out[i]);
    }

    using Field = std::function<void(const json&, const std::string&)>;
    // Walks the document's keys, not the table's, so a key left out keeps its default. Setters run
    // in the document object's order rather than the table's, so none may depend on another having
    // run.
    void Object(const json& value, const std::string& key,
                const std::map<std::string, Field>& fields) const {
        if (!value.is_object()) Fail(key.empty() ? "(top)" : key, "expected an object");
        for (const auto& [name, item] : value.items()) {
            // Builds the dotted path for messages; the top level has an empty key, so its names
            // get no leading dot.
            std::string path = key;
            if (!path.empty()) path += '.';
            path += name;
            auto field = fields.find(name);
            if (field == fields.end()) Fail(path, "unknown key");
            field->second(item, path);
        }
    }

    void Friction(const json& value, const std::string& key, WheelFriction& f) const {
        Object(value, key,
               {{"extremumSlip", [&](auto& v, auto& k) { Positive(v, k, f.extremumSlip); }},
                {"extremumValue", [&](auto& v, auto& k) { Positive(v, k, f.extremumValue); }},
                {"asymptoteSlip", [&](auto& v, auto& k) { Positive(v, k, f.asymptoteSlip); }},
                {"asymptoteValue", [&](auto& v, auto& k) { Positive(v, k, f.asymptoteValue); }},
                {"stiffness", [&](auto& v, auto& k) { Positive(v, k, f.stiffness); }}});
        // Runs after all keys are read, so a document that sets only one of the slips is measured
        // against the other's current value.
        if (f.asymptoteSlip <= f.extremumSlip) Fail(key, "asymptoteSlip must pass extremumSlip");
    }

private:
    // Only a view: the name passed in must outlive the reader.
    std::string_view source;
};

}  // namespace

VehicleTuning VehicleTuning::FromJson(std::string_view text, std::string_view sourceName) {
    const Reader r(sourceName);
    json doc;
    // Malformed JSON is rethrown as VehicleTuning::Error, so callers have one type to catch.
    try {
        doc = json::parse(text);
    } catch (const json::parse_error& e) {
        r.Fail("(top)", e.what());
    }
    VehicleTuning t;
    // Makes a setter bound to one field. Setters hold references to `r` and `t`, so they must not
    // outlive this call.
    auto number = [&](float& out) { return [&r, &out](auto& v, auto& k) { r.Number(v, k, out); }; };
    auto positive = [&](float& out) {
        return [&r, &out](auto& v, auto& k) { r.Positive(v, k, out); };
    };
    r.Object(
        doc, "",
        {{"mass", positive(t.mass)},
         {"centerOfMass", [&](auto& v, auto& k) { r.Vector(v, k, t.centerOfMass); }},
         {"drag", number(t.drag)},
         {"angularDrag", number(t.angularDrag)},
         {"downforce", number(t.downforce)},
         {"antiRoll", number(t.antiRoll)},
         {"engine",
          [&](auto& v, auto& k) {
              // The brakeTorque in this object is the engine's own drag when coasting; the pedal's
              // torque is brakes.torque.
              r.Object(v, k,
                       {{"torqueCurve",
                         [&](auto& curve, auto& ck) {
                             if (!curve.is_array() || curve.empty())
                                 r.Fail(ck, "expected a list of [rpm, torque]");
                             // A given curve replaces the default one whole, rather than adding
                             // points to it.
                             t.torqueCurve.clear();
                             for (size_t i = 0; i < curve.size(); ++i) {
                                 const std::string pk = fmt::format("{}[{}]", ck, i);
                                 if (!curve[i].is_array() || curve[i].size() != 2)
                                     r.Fail(pk, "expected [rpm, torque]");
                                 TorquePoint p{};
                                 r.Number(curve[i][0], pk, p.rpm);
                                 r.Number(curve[i][1], pk, p.torque);
                                 // Equal rpm is refused too, as it would leave TorqueAt a segment
                                 // of no width. [[1000, 220], [1000, 300]] fails at
                                 // engine.torqueCurve[1].
                                 if (!t.torqueCurve.empty() && p.rpm <= t.torqueCurve.back().rpm)
                                     r.Fail(pk, "rpm must rise along the curve");
                                 t.torqueCurve.push_back(p);
                             }
                         }},
                        {"idleRpm", positive(t.idleRpm)},
                        {"maxRpm", positive(t.maxRpm)},
                        {"upshiftRpm", positive(t.upshiftRpm)},
                        {"downshiftRpm", positive(t.downshiftRpm)},
                        {"brakeTorque", number(t.engineBrakeTorque)},
                        {"tractionControl", [&](auto& b, auto& bk) {
                             if (!b.is_boolean()) r.Fail(bk, "expected true or false");
                             // The type of `b` depends on the lambda's auto parameter, so the call
                             // needs the template keyword to parse.
                             t.tractionControl = b.template get<bool>();
                         }}});
          }},
         {"gears",
          [&](auto& v, auto& k) {
              r.Object(v, k,
                       {{"ratios",
                         [&](auto& list, auto& lk) {
                             // RunEngine reads gears[gear - 1] with a gear of at least 1, so the
                             // list must hold at least one ratio. Its length sets the number of
                             // forward gears.
                             if (!list.is_array() || list.empty())
                                 r.Fail(lk, "expected a list of ratios");
                             t.gears.assign(list.size(), 0);
                             for (size_t i = 0; i < list.size(); ++i)
                                 r.Positive(list[i], fmt::format("{}[{}]", lk, i), t.gears[i]);
                         }},
                        {"reverse", positive(t.reverseGear)},
                        {"finalDrive", positive(t.finalDrive)},
                        {"efficiency", positive(t.drivetrainEfficiency)}});
          }},
         {"topSpeedKmh",
          [&](auto& v, auto& k) {
              r.Positive(v, k, t.topSpeed);
              // The document speaks km/h but the field holds metres per second: 180 becomes 50.
              t.topSpeed /= 3.6f;
          }},
         {"reverseSpeedKmh",
          [&](auto& v, auto& k) {
              r.Positive(v, k, t.reverseSpeed);
              t.reverseSpeed /= 3.6f;
          }},
         {"brakes",
          [&](auto& v, auto& k) {
              r.Object(v, k,
                       {{"torque", positive(t.brakeTorque)},
                        {"handbrakeTorque", positive(t.handbrakeTorque)}});
          }},
         {"steering",
          [&](auto& v, auto& k) {
              r.Object(v, k,
                       {{"maxAngle", positive(t.maxSteerAngle)},
                        {"highSpeedAngle", positive(t.highSpeedSteerAngle)},
                        {"reductionSpeedKmh",
                         [&](auto& s, auto& sk) {
                             r.Positive(s, sk, t.steerReductionSpeed);
                             t.steerReductionSpeed /= 3.6f;
                         }},
                        {"speed", positive(t.steerSpeed)}});
          }},
         {"wheels",
          [&](auto& v, auto& k) {
              // targetPosition takes a plain number because 0 is valid; its range is checked at
              // the end.
              r.Object(v, k,
                       {{"radius", positive(t.wheelRadius)},
                        {"mass", positive(t.wheelMass)},
                        {"suspensionDistance", positive(t.suspensionDistance)},
                        {"spring", positive(t.spring)},
                        {"damper", number(t.damper)},
                        {"targetPosition", number(t.targetPosition)},
                        {"forwardFriction",
                         [&](auto& f, auto& fk) { r.Friction(f, fk, t.forwardFriction); }},
                        {"sidewaysFriction",
                         [&](auto& f, auto& fk) { r.Friction(f, fk, t.sidewaysFriction); }}});
          }},
         {"audio", [&](auto& v, auto& k) {
              r.Object(v, k,
                       {{"minPitch", positive(t.minPitch)}, {"maxPitch", positive(t.maxPitch)}});
          }}});
    // Each limit is compared after merging, so a document giving only maxRpm 800 fails against the
    // default idle of 900. RunEngine needs this order, as std::clamp is undefined when its lower
    // bound exceeds the upper.
    if (t.maxRpm <= t.idleRpm) r.Fail("engine.maxRpm", "must be above idleRpm");
    // With the thresholds crossed, one engine speed could call for both an upshift and a
    // downshift, and the gearbox would swing between two gears.
    if (t.upshiftRpm <= t.downshiftRpm) r.Fail("engine.upshiftRpm", "must be above downshiftRpm");
    if (t.targetPosition < 0 || t.targetPosition > 1)
        r.Fail("wheels.targetPosition", "must lie in [0, 1]");
    return t;
}

}  // namespace engine
