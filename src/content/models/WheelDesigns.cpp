#include "content/models/WheelDesigns.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

namespace content {
namespace {

using engine::Vec3;

constexpr int kTextureSize = 128;

const Vec3 kSteel{0.72f, 0.74f, 0.77f};
const Vec3 kSteelDark{0.45f, 0.47f, 0.50f};
const Vec3 kGap{0.06f, 0.06f, 0.07f};
const Vec3 kGunmetal{0.25f, 0.27f, 0.30f};
const Vec3 kWhiteMetal{0.92f, 0.93f, 0.95f};
const Vec3 kRed{0.85f, 0.12f, 0.10f};
const Vec3 kBlackSteel{0.12f, 0.12f, 0.13f};
const Vec3 kChrome{0.96f, 0.97f, 1.0f};
const Vec3 kChromeShade{0.55f, 0.64f, 0.76f};

/// How far round one of `count` repeats the angle is, -0.5 to 0.5 with 0 on the repeat's middle.
float Repeat(float angle, int count) {
    float t = angle / (2 * engine::kPi) * float(count);
    return t - std::round(t);
}

// Each design is a colour for a point of the disc at radius r (0 at the centre, 1 at the
// rim) and angle a.
Vec3 Classic(float r, float a) {
    if (r > 0.9f) return kSteelDark;
    if (r < 0.2f) return r < 0.12f ? kSteelDark : kSteel;
    // Eight round holes in the steel.
    float along = Repeat(a, 8) * 2 * engine::kPi * 0.6f / 8;  // arc length to the hole's middle
    float hole = std::hypot(r - 0.6f, along);
    return hole < 0.11f ? kGap : kSteel;
}

Vec3 Sport(float r, float a) {
    if (r > 0.9f) return kSteel;
    if (r < 0.18f) return kGunmetal;
    // Five split spokes: each a pair of thin arms.
    float t = std::abs(Repeat(a, 5));
    bool arm = std::abs(t - 0.07f) < 0.045f * (1.2f - r * 0.5f);
    return arm ? kGunmetal : kGap;
}

Vec3 Star(float r, float a) {
    if (r > 0.9f) return kWhiteMetal;
    if (r < 0.14f) return kRed;
    // Five points: the spoke narrows from the centre to its tip at the rim.
    float t = std::abs(Repeat(a, 5));
    return t < 0.28f * (1 - r) + 0.04f ? kWhiteMetal : kGap;
}

Vec3 Offroad(float r, float a) {
    if (r > 0.82f) {
        // The beadlock ring and its bolts.
        float bolt = std::hypot(r - 0.9f, Repeat(a, 16) * 0.35f);
        return bolt < 0.035f ? kSteel : kBlackSteel;
    }
    if (r < 0.22f) return r < 0.1f ? kSteel : kBlackSteel;
    // Six square windows.
    float t = std::abs(Repeat(a, 6));
    bool window = t < 0.22f && r > 0.4f && r < 0.7f;
    return window ? kGap : kBlackSteel;
}

Vec3 Chrome(float r, float a) {
    if (r > 0.92f) return kChromeShade;
    if (r < 0.16f) return kChrome;
    // Ten thin spokes, shaded as if the light came from the top left.
    float t = std::abs(Repeat(a, 10));
    float shine = 0.5f + 0.5f * std::cos(a - 2.3f);
    Vec3 metal = glm::mix(kChromeShade, kChrome, shine);
    return t < 0.16f ? metal : kGap;
}

std::shared_ptr<engine::Image> Draw(const std::function<Vec3(float, float)>& design) {
    auto image = std::make_shared<engine::Image>();
    image->width = image->height = kTextureSize;
    image->rgba.resize(size_t(kTextureSize) * kTextureSize * 4);
    for (int y = 0; y < kTextureSize; ++y) {
        for (int x = 0; x < kTextureSize; ++x) {
            float u = (float(x) + 0.5f) / kTextureSize * 2 - 1;
            float v = (float(y) + 0.5f) / kTextureSize * 2 - 1;
            float r = std::hypot(u, v), a = std::atan2(v, u);
            Vec3 c = design(std::min(r, 1.0f), a);
            uint8_t* p = &image->rgba[(size_t(y) * kTextureSize + x) * 4];
            for (int i = 0; i < 3; ++i)
                p[i] = uint8_t(std::lround(std::clamp(c[i], 0.0f, 1.0f) * 255));
            p[3] = 255;
        }
    }
    return image;
}

}  // namespace

std::shared_ptr<engine::Material> WheelMaterial(int design) {
    static std::array<std::shared_ptr<engine::Material>, kWheelDesignCount> materials;
    int index = ((design % kWheelDesignCount) + kWheelDesignCount) % kWheelDesignCount;
    auto& material = materials[size_t(index)];
    if (!material) {
        static const std::array<Vec3 (*)(float, float), kWheelDesignCount> designs{
            Classic, Sport, Star, Offroad, Chrome};
        auto texture = std::make_shared<engine::Texture>();
        texture->image = Draw(designs[size_t(index)]);
        texture->repeat = false;
        material = std::make_shared<engine::Material>();
        material->texture = std::move(texture);
    }
    return material;
}

}  // namespace content
