/*
 * Draws text onto plates in the world and keeps the signs about people up to date. A name passes
 * through two classes: PassengerName writes it into its tag's text when it starts, and the tag's
 * own OnFrame finds that the text differs from what it last drew and builds a new texture.
 * PassengerName then only turns and hides the plate, late in the frame. The male and female name
 * cursors are static, so tags share them; the mood and count change only when their methods are
 * called.
 */
#include "driving/passengers/PassengerLabels.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/scene/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/Text.h"

namespace {

constexpr int kPlatePadding = 12;  // pixels round the letters

// The letters (premultiplied, as the text comes) over a pill-shaped plate.
std::shared_ptr<engine::Image> Plate(const engine::Image& letters, engine::Vec4 plate) {
    // The letters are padded on all four sides: a 100 by 40 text gives a 124 by 64 plate with end
    // radius 32.
    auto image = std::make_shared<engine::Image>();
    image->width = letters.width + 2 * kPlatePadding;
    image->height = letters.height + 2 * kPlatePadding;
    image->rgba.assign(size_t(image->width) * size_t(image->height) * 4, 0);
    const float radius = float(image->height) / 2;
    for (int y = 0; y < image->height; ++y)
        for (int x = 0; x < image->width; ++x) {
            // A pill: the ends are half circles.
            float cx = std::clamp(float(x) + 0.5f, radius, float(image->width) - radius);
            // Distance to the nearest point of the pill's middle line. On a 124 by 64 plate cx
            // stays between 32 and 92, so pixels between those have dx 0 and only the ends are
            // rounded.
            float dx = float(x) + 0.5f - cx, dy = float(y) + 0.5f - radius;
            float a = (dx * dx + dy * dy <= radius * radius) ? plate.w : 0;
            // The plate's colour is premultiplied as well, so that it can be added to the letters'
            // colour below.
            float rgb[3] = {plate.x * a, plate.y * a, plate.z * a};
            int lx = x - kPlatePadding, ly = y - kPlatePadding;
            float ta = 0;
            float trgb[3] = {0, 0, 0};
            if (lx >= 0 && ly >= 0 && lx < letters.width && ly < letters.height) {
                size_t at = (size_t(ly) * size_t(letters.width) + size_t(lx)) * 4;
                for (int c = 0; c < 3; ++c) trgb[c] = letters.rgba[at + size_t(c)] / 255.0f;
                ta = letters.rgba[at + 3] / 255.0f;
            }
            // Meshes blend by straight alpha, so the sum is divided back out.
            size_t out = (size_t(y) * size_t(image->width) + size_t(x)) * 4;
            // Letters over plate: a letter pixel of 0.5 on a plate of 0.85 gives 0.5 + 0.85 * 0.5
            // = 0.925.
            float alpha = ta + a * (1 - ta);
            // Outside the pill the pixel stays transparent black from the assign above, and the
            // division by alpha is never reached with zero.
            if (alpha <= 0) continue;
            for (int c = 0; c < 3; ++c)
                image->rgba[out + size_t(c)] =
                    uint8_t(std::min(255.0f, 255 * (trgb[c] + rgb[c] * (1 - ta)) / alpha));
            image->rgba[out + 3] = uint8_t(255 * alpha);
        }
    return image;
}

}  // namespace

void TagText::OnFrame() {
    if (text == drawn) return;
    // Noted before the checks below, so a text that cannot be drawn is tried once and not again on
    // the next frame.
    drawn = text;
    auto* renderer = GetObject().Get<engine::MeshRenderer>();
    if (!renderer || !renderer->material) return;
    engine::TextStyle style;
    style.font = "Inter";
    style.weight = engine::FontWeight::SemiBold;
    style.pixelSize = pixelSize;
    auto letters = engine::RasterText(engine::LayOutText(text, style), style);
    if (!letters) return;
    auto texture = std::make_shared<engine::Texture>();
    texture->image = Plate(*letters, plate);
    // The plate keeps the letters' proportions whatever the name's length.
    engine::Vec3 scale = GetTransform().LocalScale();
    // Only the width follows the text; the height set in the scene stays. A y scale of 0.5 with a
    // 124 by 64 image gives x 0.97.
    scale.x = scale.y * float(texture->image->width) / float(texture->image->height);
    GetTransform().SetLocalScale(scale);
    // A copy of the material takes the new texture. Setting it on the shared one would put this
    // name on other renderers that use it.
    auto material = std::make_shared<engine::Material>(*renderer->material);
    material->texture = std::move(texture);
    renderer->material = std::move(material);
}

void PassengerName::OnStart() {
    // A reference, so the increment at the end moves the shared cursor and the next tag gets the
    // next name.
    int& cursor = isMale ? maleId : femaleId;
    const auto& names = isMale ? maleNames : femaleNames;
    // Wraps the list: the seventh name leaves the cursor at 7, and the next tag of that list
    // starts again from 0.
    if (cursor < 0 || cursor >= int(names.size())) cursor = 0;
    if (TagText* tag = name.Get()) tag->text = names[size_t(cursor)];
    ++cursor;
}

void PassengerName::OnLateFrame() {
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    engine::Transform& me = GetTransform();
    engine::Vec3 toCamera = camera->GetTransform().Position() - me.Position();
    // A tag right in front of the camera (its passenger walking by the car) would fill the view.
    constexpr float kNearest = 6;  // metres
    // Measured before y is dropped, so a camera high above counts as far away.
    if (TagText* tag = name.Get())
        if (auto* plate = tag->GetObject().Get<engine::MeshRenderer>())
            plate->SetEnabled(glm::length(toCamera) > kNearest);
    toCamera.y = 0;
    // With the camera straight above or below there is no heading to turn to, so the old rotation
    // stays.
    if (glm::length(toCamera) < 1e-4f) return;
    // The plate's face looks along its -z, so -z is turned to the reader.
    float yaw = glm::degrees(std::atan2(-toCamera.x, -toCamera.z));
    // Yaw alone keeps the plate upright. A camera towards +x gives -90 degrees, one towards -z
    // gives 0.
    me.SetEulerAngles({0, yaw, 0});
}

void PassengerHappiness::OnStart() {
    previousPassengersStatus = 0;
}

void PassengerHappiness::UpdatePassengerStatus() {
    // Counts its own calls, this one included: the tenth still shows happy, the eleventh confused,
    // the twenty-first sad.
    int n = ++previousPassengersStatus;
    engine::Object* shown = n <= kHappySteps      ? happy.Get()
                            : n <= kConfusedSteps ? confused.Get()
                                                  : sad.Get();
    for (const auto* icon : {&happy, &confused, &sad})
        if (engine::Object* o = icon->Get()) o->SetActive(o == shown);
}

void PassengerCount::setPassengersStatus(int currentPassengers) {
    if (auto* label = GetObject().Get<engine::Label>())
        label->text = "x" + std::to_string(currentPassengers);
}

void PassengerInvoker::OnTriggerEnter(engine::Collider& other) {
    if (other.GetObject().Name() == "Truck Body") engine::World::Get().Destroy(GetObject());
}
