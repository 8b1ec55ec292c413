#include "content/screens/MiniMap.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "content/sprites/Palette.h"
#include "content/worlds/RoadNetwork.h"
#include "driving/cameras/LevelCameraControl.h"
#include "driving/navigation/MapEnemies.h"
#include "driving/navigation/MapHandler.h"
#include "driving/navigation/MapViewport.h"
#include "driving/navigation/PlayerFollow.h"
#include "driving/navigation/Pointer.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"

namespace content {

using engine::Object;
using engine::Vec3;
using engine::Vec4;
using engine::World;

namespace {

// What the map shows: this many metres from its centre to its top and bottom edges.
constexpr float kHalfSpan = 80;
// The map's camera sees this far above and below itself, which holds every road of a scene and
// the markers high over them; its view is parallel, so heights do not change the scale.
constexpr float kDepth = 5000;
constexpr float kCameraDepth = 10;  // drawn after the world's cameras

// The markers fly high over every road, so that they cover it; the vehicle's arrow is topmost.
constexpr float kMarkerHeight = 3000;
constexpr float kEnemyLift = 0;
constexpr float kStopLift = 1;
constexpr float kPlayerLift = 2;
// Until the stops give the stop marker its target it waits off every map.
constexpr float kAwayFromEverything = 1e6f;

// The road's ribbon: wider than the road, so that it reads at the map's scale, with a dark edge.
constexpr float kRibbonMargin = 2;  // metres beyond the kerb on each side
constexpr float kEdgeWidth = 1.5f;
constexpr float kEdgeLift = 0.2f;  // the surface over its edge
constexpr float kRibbonStep = 4;   // metres between cross-sections
constexpr float kPieceLength = 200;
// A faint grid under the road, so that the map is seen to move on a straight road.
constexpr float kGridSpacing = 50;
constexpr float kGridLine = 1.5f;
constexpr float kGridMargin = 200;  // beyond the road's ends
constexpr float kGridBelow = 20;    // under the lowest road

// Marker sizes in metres (about 1.1 pixels a metre on a 720-line screen).
constexpr float kArrowLength = 18;
constexpr float kArrowWidth = 14;
constexpr float kArrowNotch = 5;  // how deep the tail is cut in
constexpr float kArrowOutline = 2;
constexpr float kStopRadius = 5.5f;
constexpr float kStopRing = 1.5f;
constexpr float kEnemyRadius = 5;
constexpr int kDiscSides = 20;
constexpr float kFlat = 0.1f;  // thickness of the flat shapes

const Vec4 kGround = engine::Hex("#2b3c60");
const Vec4 kRoad = engine::Hex("#d3d9e6");
const Vec4 kRoadEdge = palette::kNavyDeep;
const Vec4 kGridColor = engine::Hex("#34476d");

std::shared_ptr<engine::Material> Flat(Vec4 color) {
    auto material = std::make_shared<engine::Material>();
    material->color = color;
    material->unlit = true;
    return material;
}

engine::MeshRenderer& MapShape(Object& object, std::shared_ptr<engine::Mesh> mesh, Vec4 color) {
    auto& renderer = object.Add<engine::MeshRenderer>();
    renderer.mesh = std::move(mesh);
    renderer.material = Flat(color);
    renderer.layer = kMapLayer;
    renderer.castShadows = false;
    renderer.receiveShadows = false;
    return renderer;
}

/// A strip along the road from `from` to `to` metres, `halfWidth` each side of the centre line.
void Strip(engine::MeshBuilder& b, const RoadNetwork& road, float from, float to, float halfWidth,
           float lift) {
    RoadSample a = road.At(from);
    for (float d = from; d < to;) {
        d = std::min(d + kRibbonStep, to);
        RoadSample c = road.At(d);
        const Vec3 up(0, lift, 0);
        b.Quad(a.position - a.right * halfWidth + up, c.position - c.right * halfWidth + up,
               c.position + c.right * halfWidth + up, a.position + a.right * halfWidth + up);
        a = c;
    }
}

void BuildGrid(World& world, const RoadNetwork& road) {
    const std::vector<RoadSample>& samples = road.path->Samples();
    engine::Bounds box{samples.front().position, samples.front().position};
    for (const RoadSample& s : samples) box.Encapsulate(s.position);
    const float low = box.min.y - kGridBelow;
    const float x0 = std::floor((box.min.x - kGridMargin) / kGridSpacing) * kGridSpacing;
    const float z0 = std::floor((box.min.z - kGridMargin) / kGridSpacing) * kGridSpacing;
    const float x1 = box.max.x + kGridMargin, z1 = box.max.z + kGridMargin;
    engine::MeshBuilder b;
    const float h = kGridLine / 2;
    for (float x = x0; x <= x1; x += kGridSpacing)
        b.Quad({x - h, low, z0}, {x - h, low, z1}, {x + h, low, z1}, {x + h, low, z0});
    for (float z = z0; z <= z1; z += kGridSpacing)
        b.Quad({x0, low, z - h}, {x0, low, z + h}, {x1, low, z + h}, {x1, low, z - h});
    MapShape(world.CreateObject("MapGrid"), b.Build(), kGridColor).isStatic = true;
}

void BuildRoadRibbon(World& world, const RoadNetwork& road) {
    Object& ribbon = world.CreateObject("MapRoad");
    const float half = road.halfWidth + kRibbonMargin;
    for (float from = 0; from < road.Length(); from += kPieceLength) {
        const float to = std::min(from + kPieceLength, road.Length());
        engine::MeshBuilder edge, surface;
        Strip(edge, road, from, to, half + kEdgeWidth, 0);
        Strip(surface, road, from, to, half, kEdgeLift);
        for (auto [name, builder, color] :
             {std::tuple{"Edge", &edge, kRoadEdge}, std::tuple{"Surface", &surface, kRoad}}) {
            Object& piece = world.CreateObject(name, &ribbon);
            MapShape(piece, builder->Build(), color).isStatic = true;
        }
    }
}

/// An arrowhead pointing along +z, its tail cut in, centred on the origin.
void Arrow(engine::MeshBuilder& b, float length, float width, float notch, float lift) {
    const Vec3 tip(0, lift, length / 2), left(-width / 2, lift, -length / 2),
        right(width / 2, lift, -length / 2), tail(0, lift, -length / 2 + notch);
    b.Triangle(tip, right, tail);
    b.Triangle(tip, tail, left);
}

std::shared_ptr<engine::Mesh> Disc(float radius, Vec4 color) {
    engine::MeshBuilder b;
    b.color = color;
    b.Cylinder({0, 0, 0}, radius, kFlat, kDiscSides);
    return b.Build();
}

Object& Marker(World& world, const char* name, float lift) {
    Object& marker = world.CreateObject(name);
    marker.GetTransform().SetPosition(
        {kAwayFromEverything, kMarkerHeight + lift, kAwayFromEverything});
    return marker;
}

}  // namespace

void BuildMiniMap(World& world, MiniMapOptions options) {
    Object& view = world.CreateObject("MapCamera");
    auto& camera = view.Add<engine::Camera>();
    camera.orthographic = true;
    camera.orthographicSize = kHalfSpan;
    camera.nearClip = -kDepth;
    camera.farClip = kDepth;
    camera.clear = engine::Camera::Clear::Color;
    camera.background = Vec3(kGround);
    camera.depth = kCameraDepth;
    camera.drawShadows = false;
    camera.haze = false;
    camera.cullingMask = engine::Camera::LayerBit(kMapLayer);
    camera.SetEnabled(false);  // until the HUD's map place is laid out
    view.Add<PlayerFollow>();
    view.Add<MapViewport>();

    if (Object* roadObject = world.Find(kRoadObject))
        if (auto* road = roadObject->Get<RoadNetwork>()) {
            BuildGrid(world, *road);
            BuildRoadRibbon(world, *road);
        }

    // The vehicle's arrow: yellow on a dark outline.
    Object& player = Marker(world, "MapPlayer", kPlayerLift);
    engine::MeshBuilder arrow;
    arrow.color = kRoadEdge;
    Arrow(arrow, kArrowLength + 2 * kArrowOutline, kArrowWidth + 2 * kArrowOutline, kArrowNotch, 0);
    arrow.color = palette::kTaxiYellow;
    Arrow(arrow, kArrowLength, kArrowWidth, kArrowNotch, kFlat);
    MapShape(player, arrow.Build(), Vec4(1));
    player.Add<Pointer>();
    // The pointer takes the vehicle as it is first shown, so it waits for the intro flight to hand
    // the vehicle over (the vehicle is there by then).
    std::vector<LevelCameraControl*> intros = world.AllOfType<LevelCameraControl>();
    if (!intros.empty()) player.SetActive(false);
    for (LevelCameraControl* intro : intros) intro->handOver.emplace_back(&player);

    // The stop: a green disc in a white ring; the stops point it at the current one.
    Object& stop = Marker(world, "stopp", kStopLift);
    engine::MeshBuilder pin;
    pin.color = palette::kWhite;
    pin.Cylinder({0, 0, 0}, kStopRadius + kStopRing, kFlat, kDiscSides);
    pin.color = palette::kGoGreen;
    pin.Cylinder({0, kFlat, 0}, kStopRadius, kFlat, kDiscSides);
    MapShape(stop, pin.Build(), Vec4(1));
    stop.Add<MapHandler>().mapCamera = &camera;

    if (options.enemyMarkers > 0) {
        auto& enemies = world.CreateObject("MapEnemies").Add<MapEnemies>();
        for (int i = 0; i < options.enemyMarkers; ++i) {
            Object& marker = Marker(world, "MapEnemy", kEnemyLift);
            MapShape(marker, Disc(kEnemyRadius, palette::kStopRed), Vec4(1));
            marker.Add<MapHandler>().mapCamera = &camera;
            enemies.enemyIndicators.emplace_back(&marker);
        }
    }
}

}  // namespace content
