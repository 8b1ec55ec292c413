// The first scene: the splash video, then black, then the still splash while "Plugins" loads.

#include "content/scenes/Scenes.h"
#include "content/sprites/Palette.h"
#include "core/playMovie.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteAtlas.h"

namespace content {
namespace {

using engine::Anchor;
using engine::Object;
namespace pal = palette;

constexpr float kBandHeight = 24;
constexpr float kBandSquare = 12;

// The chequer band along the foot of the still splash.
void DefineChequerBand() {
    // The 96-unit width is eight squares of 12 and the 24-unit height is two, so the loops cover
    // the sprite exactly. The whole area is first filled navy, then a square turns yellow where
    // column plus row is even: column 0, row 0 is yellow, column 1, row 0 stays navy, column 1,
    // row 1 is yellow. The even number of columns lets the pattern carry on unbroken from the
    // right edge to the left.
    engine::SpriteAtlas::Define("splash/chequer", {{96, kBandHeight}, {}, [](engine::Painter& p) {
                                                       p.Rect(0, 0, 96, kBandHeight);
                                                       p.Fill(pal::kNavyDeep);
                                                       for (int col = 0; col < 8; ++col)
                                                           for (int row = 0; row < 2; ++row)
                                                               if ((col + row) % 2 == 0) {
                                                                   p.Rect(col * kBandSquare,
                                                                          row * kBandSquare,
                                                                          kBandSquare, kBandSquare);
                                                                   p.Fill(pal::kTaxiYellow);
                                                               }
                                                   }});
}

// Builds the whole still picture under one parent object, so that a single SetActive on that
// parent shows or hides title, tagline and band together.
Object& StillSplash(engine::World& world, Object& canvas) {
    Object& still = world.CreateObject("FakeSplash", &canvas);
    still.Add<engine::Panel>().background = pal::kNavy;

    Object& title = world.CreateObject("Title", &still);
    auto& label = title.Add<engine::Label>();
    label.text = "VELMONTRA";
    label.font = engine::kTitleFont;
    label.weight = engine::FontWeight::Bold;
    label.fontSize = 120;
    label.color = pal::kTaxiYellow;
    label.align = engine::TextAlign::Center;
    label.size = {1000, 140};
    label.SetPosition({0, 40});

    Object& line = world.CreateObject("Tagline", &still);
    auto& tagline = line.Add<engine::Label>();
    tagline.text = "Mountain taxi & bus";
    tagline.fontSize = 32;
    tagline.color = pal::kMuted;
    tagline.align = engine::TextAlign::Center;
    tagline.size = {800, 48};
    tagline.SetPosition({0, -60});

    Object& band = world.CreateObject("Band", &still);
    auto& sprite = band.Add<engine::Sprite>();
    sprite.sprite = "splash/chequer";
    sprite.sliced = false;
    sprite.SetAnchor(Anchor::StretchBottom);
    // The zero width adds nothing to the stretched anchor, so the band spans its parent; only the
    // height is fixed.
    sprite.size = {0, kBandHeight};
    // Hidden from the start: the movie component is handed this object as FakeSplash.
    still.SetActive(false);
    return still;
}

}  // namespace

// The chequer sprite is defined before StillSplash names it. Both panels must exist before the
// movie component is filled in, because it takes their addresses.
void BuildSplash(engine::World& world) {
    DefineChequerBand();
    Object& canvas = world.CreateObject("Canvas");
    canvas.Add<engine::Canvas>();
    Object& black = world.CreateObject("BlackBg", &canvas);
    black.Add<engine::Panel>().background = pal::kBlack;
    Object& still = StillSplash(world, canvas);

    auto& movie = world.CreateObject("Splash").Add<playMovie>();
    movie.FileName = "splash";
    movie.FakeSplash = &still;
    movie.blackBg = &black;
}

}  // namespace content
