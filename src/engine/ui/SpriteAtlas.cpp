/*
 * Keeps sprite definitions by name and paints them with Cairo when they are asked for. Get
 * compares the wanted pixel density with the one the entry was last painted at and calls Paint if
 * they differ, so an entry holds one size at a time. Paint scales a Cairo context to canvas units
 * and passes it, wrapped in a Painter, to the definition's function. Painter's shape calls build
 * up a path in that context, which Fill, Stroke or ClipToPath then uses up. A name must be defined
 * before Get can find it.
 */
#include "engine/ui/SpriteAtlas.h"

#include "engine/ui/CairoImage.h"

#include <cmath>
#include <cstring>
#include <initializer_list>
#include <map>
#include <set>
#include <vector>

#include "engine/platform/Log.h"

namespace engine {

namespace {

// The header holds the context as void*, which keeps Cairo's types out of it.
cairo_t* Cr(void* p) {
    return static_cast<cairo_t*>(p);
}

void Source(cairo_t* cr, Color c) {
    cairo_set_source_rgba(cr, c.x, c.y, c.z, c.w);
}

struct Entry {
    SpriteDefinition definition;
    float pixelsPerUnit = 0;
    PaintedSprite painted;
};

// Map nodes do not move, so a reference to one entry survives the defining of others.
std::map<std::string, Entry, std::less<>>& Entries() {
    static std::map<std::string, Entry, std::less<>> entries;
    return entries;
}

std::shared_ptr<Image> Paint(const SpriteDefinition& d, float ppu) {
    // Rounds up and keeps at least one pixel: 64 units at 1.3 pixels each is 83.2, so 84.
    int width = std::max(1, int(std::ceil(d.size.x * ppu)));
    int height = std::max(1, int(std::ceil(d.size.y * ppu)));
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    // The scale comes from the rounded size, 84 / 64 in that example and not 1.3, so the painting
    // reaches the last pixel.
    cairo_scale(cr, double(width) / d.size.x, double(height) / d.size.y);
    Painter painter(cr, d.size);
    if (d.paint) d.paint(painter);
    // The context holds its own reference to the surface, released here before the surface is
    // handed on.
    cairo_destroy(cr);
    return TakeCairoImage(surface);
}

}  // namespace

void Painter::Rect(float x, float y, float w, float h) {
    cairo_rectangle(Cr(cr), x, y, w, h);
}

void Painter::RoundedRect(float x, float y, float w, float h, float r) {
    // Capped at half the shorter side: a 100 by 20 rectangle with radius 50 gets 10 and becomes a
    // pill.
    r = std::min({r, w / 2, h / 2});
    cairo_t* c = Cr(cr);
    // Without a new sub-path, Cairo would draw a line from the current point to the first arc. The
    // straight sides come from that same joining between the four arcs.
    cairo_new_sub_path(c);
    cairo_arc(c, x + w - r, y + r, r, -kPi / 2, 0);
    cairo_arc(c, x + w - r, y + h - r, r, 0, kPi / 2);
    cairo_arc(c, x + r, y + h - r, r, kPi / 2, kPi);
    cairo_arc(c, x + r, y + r, r, kPi, 3 * kPi / 2);
    cairo_close_path(c);
}

void Painter::Circle(float cx, float cy, float radius) {
    cairo_new_sub_path(Cr(cr));
    cairo_arc(Cr(cr), cx, cy, radius, 0, 2 * kPi);
    cairo_close_path(Cr(cr));
}

// Starts no sub-path of its own, so an arc added while a path is open is joined to it by a line.
void Painter::Arc(float cx, float cy, float radius, float from, float to) {
    cairo_arc(Cr(cr), cx, cy, radius, from * kDegToRad, to * kDegToRad);
}

void Painter::MoveTo(float x, float y) {
    cairo_move_to(Cr(cr), x, y);
}

void Painter::LineTo(float x, float y) {
    cairo_line_to(Cr(cr), x, y);
}

void Painter::Close() {
    cairo_close_path(Cr(cr));
}

// The path is gone afterwards; to fill and stroke one shape, build it twice.
void Painter::Fill(Color color) {
    Source(Cr(cr), color);
    cairo_fill(Cr(cr));
}

// The width is in canvas units too, since the context's scale applies to it.
void Painter::Stroke(Color color, float width) {
    Source(Cr(cr), color);
    cairo_set_line_width(Cr(cr), width);
    cairo_set_line_cap(Cr(cr), CAIRO_LINE_CAP_ROUND);
    cairo_stroke(Cr(cr));
}

// Cairo intersects the new clip with the current one, so it can only get smaller; call Save first
// and Restore to widen it again.
void Painter::ClipToPath() {
    cairo_clip(Cr(cr));
}

void Painter::Save() {
    cairo_save(Cr(cr));
}

void Painter::Restore() {
    cairo_restore(Cr(cr));
}

void Painter::Icon(std::string_view glyph, float cx, float cy, float height, Color color) {
    // Looked up once per run, on the first icon painted.
    static const bool iconFont = !FontFile("Material Icons", FontWeight::Regular).empty();
    Source(Cr(cr), color);
    // Without the icon font the face would be the fallback text font's, which has no icons.
    if (iconFont)
        DrawIconGlyph(cr, glyph, cx, cy, height);
    else
        IconShape(glyph, cx, cy, height, color);
}

// Picks a shape by searching the name for words, and the first matching branch wins, so the order
// of the branches matters. Shapes are laid out in units of u, half the icon's height, with y
// downwards: at height 40, u is 20 and the line width 6.4.
void Painter::IconShape(std::string_view glyph, float cx, float cy, float height, Color color) {
    const float u = height / 2;
    const float line = 0.16f * height;
    auto has = [&](std::string_view word) { return glyph.find(word) != std::string_view::npos; };
    // A polygon given in units of u about the middle, turned by `degrees` (clockwise on screen).
    auto polygon = [&](std::initializer_list<Vec2> points, float degrees = 0) {
        const float c = std::cos(degrees * kDegToRad), s = std::sin(degrees * kDegToRad);
        bool first = true;
        for (Vec2 q : points) {
            // With y downwards a positive angle turns clockwise: the arrow's tip at (0.8, 0)
            // turned by 90 lands at (0, 0.8), pointing down.
            const float x = cx + u * (q.x * c - q.y * s), y = cy + u * (q.x * s + q.y * c);
            first ? MoveTo(x, y) : LineTo(x, y);
            first = false;
        }
        Close();
    };
    // Which way an arrow or a chevron points: right unless its name says otherwise.
    float degrees = 0;
    if (has("back") || has("left")) degrees = 180;
    // Tested after the sideways words, so up or down wins when a name has both.
    if (has("up")) degrees = -90;
    if (has("down")) degrees = 90;
    // Comes before the plain arrow, because a name such as keyboard_arrow_left holds that word as
    // well.
    if (has("chevron") || has("keyboard_arrow") || has("navigate")) {
        const float c = std::cos(degrees * kDegToRad), s = std::sin(degrees * kDegToRad);
        auto at = [&](float x, float y) {
            return Vec2(cx + u * (x * c - y * s), cy + u * (x * s + y * c));
        };
        const Vec2 a = at(-0.25f, -0.55f), b = at(0.35f, 0), d = at(-0.25f, 0.55f);
        // Drawn by hand because polygon closes its outline, and a chevron must stay open.
        MoveTo(a.x, a.y);
        LineTo(b.x, b.y);
        LineTo(d.x, d.y);
        Stroke(color, line);
    } else if (has("arrow")) {
        polygon({{-0.75f, -0.16f},
                 {0.1f, -0.16f},
                 {0.1f, -0.6f},
                 {0.8f, 0},
                 {0.1f, 0.6f},
                 {0.1f, 0.16f},
                 {-0.75f, 0.16f}},
                degrees);
        Fill(color);
    } else if (has("fast_forward")) {
        polygon({{-0.85f, -0.6f}, {0, 0}, {-0.85f, 0.6f}});
        polygon({{0, -0.6f}, {0.85f, 0}, {0, 0.6f}});
        Fill(color);
    } else if (has("play")) {
        polygon({{-0.55f, -0.7f}, {0.7f, 0}, {-0.55f, 0.7f}});
        Fill(color);
    } else if (has("pause")) {
        Rect(cx - 0.6f * u, cy - 0.7f * u, 0.4f * u, 1.4f * u);
        Rect(cx + 0.2f * u, cy - 0.7f * u, 0.4f * u, 1.4f * u);
        Fill(color);
    } else if (has("close") || has("add")) {
        const float r = 0.65f * u;
        // The same two crossed lines serve both names: upright for a plus, turned by 45 degrees
        // for a cross.
        const float turn = has("close") ? kPi / 4 : 0;
        for (float a : {turn, turn + kPi / 2}) {
            MoveTo(cx - r * std::cos(a), cy - r * std::sin(a));
            LineTo(cx + r * std::cos(a), cy + r * std::sin(a));
        }
        Stroke(color, line);
    } else if (has("home")) {
        polygon({{0, -0.85f},
                 {0.85f, -0.05f},
                 {0.55f, -0.05f},
                 {0.55f, 0.75f},
                 {-0.55f, 0.75f},
                 {-0.55f, -0.05f},
                 {-0.85f, -0.05f}});
        Fill(color);
    } else if (has("warning")) {
        polygon({{0, -0.85f}, {0.9f, 0.75f}, {-0.9f, 0.75f}});
        Stroke(color, line);
        // Stroke has cleared the triangle, so the Fill below paints the bar alone.
        Rect(cx - 0.08f * u, cy - 0.3f * u, 0.16f * u, 0.6f * u);
        Fill(color);
    } else if (has("lock")) {
        // From 180 to 360 the arc passes 270, the top, which makes the shackle; the body is then
        // painted over its ends.
        Arc(cx, cy - 0.15f * u, 0.4f * u, 180, 360);
        Stroke(color, line);
        RoundedRect(cx - 0.65f * u, cy - 0.15f * u, 1.3f * u, 0.95f * u, 0.15f * u);
        Fill(color);
    } else if (has("star")) {
        std::vector<Vec2> points;
        for (int k = 0; k < 10; ++k) {
            // Ten points 36 degrees apart, starting at the top, alternate between the outer and
            // inner radius. The 0.08 shift centres the star in height: its top lies at -0.82 and
            // its lower points at about 0.81.
            const float a = (-90 + 36.0f * float(k)) * kDegToRad;
            const float r = k % 2 ? 0.38f : 0.9f;
            points.emplace_back(r * std::cos(a), r * std::sin(a) + 0.08f);
        }
        bool first = true;
        for (Vec2 q : points) {
            first ? MoveTo(cx + u * q.x, cy + u * q.y) : LineTo(cx + u * q.x, cy + u * q.y);
            first = false;
        }
        Close();
        has("border") ? Stroke(color, line * 0.6f) : Fill(color);
    } else if (has("favorite")) {
        Circle(cx - 0.38f * u, cy - 0.25f * u, 0.42f * u);
        Circle(cx + 0.38f * u, cy - 0.25f * u, 0.42f * u);
        // The triangle runs clockwise like the circles, so under Cairo's default winding rule the
        // overlaps fill as one shape; the opposite direction would cut holes in them.
        polygon({{-0.78f, -0.1f}, {0.78f, -0.1f}, {0, 0.8f}});
        Fill(color);
    } else if (has("videocam") || has("camera")) {
        RoundedRect(cx - 0.85f * u, cy - 0.5f * u, 1.15f * u, 1.0f * u, 0.15f * u);
        Fill(color);
        polygon({{0.35f, -0.1f}, {0.85f, -0.45f}, {0.85f, 0.45f}, {0.35f, 0.1f}});
        Fill(color);
    } else if (has("lightbulb")) {
        Circle(cx, cy - 0.2f * u, 0.55f * u);
        has("outline") ? Stroke(color, line * 0.7f) : Fill(color);
        Rect(cx - 0.25f * u, cy + 0.45f * u, 0.5f * u, 0.35f * u);
        Fill(color);
    } else if (has("volume")) {
        polygon({{-0.8f, -0.25f},
                 {-0.4f, -0.25f},
                 {0.05f, -0.7f},
                 {0.05f, 0.7f},
                 {-0.4f, 0.25f},
                 {-0.8f, 0.25f}});
        Fill(color);
        Arc(cx + 0.1f * u, cy, 0.45f * u, -50, 50);
        Stroke(color, line * 0.7f);
        // The first wave is stroked before this one begins, or a line would join the two.
        Arc(cx + 0.1f * u, cy, 0.75f * u, -50, 50);
        Stroke(color, line * 0.7f);
    } else if (has("bolt")) {
        polygon({{0.15f, -0.9f},
                 {-0.5f, 0.1f},
                 {-0.05f, 0.1f},
                 {-0.2f, 0.9f},
                 {0.5f, -0.15f},
                 {0.05f, -0.15f}});
        Fill(color);
    } else if (has("gas_station")) {
        RoundedRect(cx - 0.7f * u, cy - 0.75f * u, 0.9f * u, 1.5f * u, 0.12f * u);
        Fill(color);
        MoveTo(cx + 0.2f * u, cy - 0.35f * u);
        LineTo(cx + 0.65f * u, cy - 0.05f * u);
        LineTo(cx + 0.65f * u, cy + 0.5f * u);
        Stroke(color, line * 0.6f);
    } else if (has("monetization") || has("coin")) {
        Circle(cx, cy, 0.8f * u);
        Stroke(color, line * 0.7f);
        Circle(cx, cy, 0.45f * u);
        Fill(color);
    } else if (has("directions_car")) {
        polygon({{-0.9f, 0.45f},
                 {-0.9f, 0},
                 {-0.55f, -0.1f},
                 {-0.35f, -0.55f},
                 {0.35f, -0.55f},
                 {0.55f, -0.1f},
                 {0.9f, 0},
                 {0.9f, 0.45f}});
        Fill(color);
        Circle(cx - 0.5f * u, cy + 0.5f * u, 0.22f * u);
        Circle(cx + 0.5f * u, cy + 0.5f * u, 0.22f * u);
        Fill(color);
    } else if (has("map")) {
        polygon({{-0.85f, -0.6f},
                 {-0.3f, -0.8f},
                 {0.3f, -0.6f},
                 {0.85f, -0.8f},
                 {0.85f, 0.6f},
                 {0.3f, 0.8f},
                 {-0.3f, 0.6f},
                 {-0.85f, 0.8f}});
        Stroke(color, line * 0.6f);
        // The folds run between corners of the outline above, so moving those corners means moving
        // these ends.
        MoveTo(cx - 0.3f * u, cy - 0.8f * u);
        LineTo(cx - 0.3f * u, cy + 0.6f * u);
        MoveTo(cx + 0.3f * u, cy - 0.6f * u);
        LineTo(cx + 0.3f * u, cy + 0.8f * u);
        Stroke(color, line * 0.5f);
    } else if (has("visibility")) {
        polygon({{-0.9f, 0},
                 {-0.45f, -0.45f},
                 {0, -0.55f},
                 {0.45f, -0.45f},
                 {0.9f, 0},
                 {0.45f, 0.45f},
                 {0, 0.55f},
                 {-0.45f, 0.45f}});
        Stroke(color, line * 0.6f);
        Circle(cx, cy, 0.25f * u);
        Fill(color);
    } else if (has("rotation") || has("replay") || has("refresh") || has("sync")) {
        // Sweeps 300 degrees and leaves a gap of 60 at the top; the arrowhead sits at the arc's
        // start, -60.
        Arc(cx, cy, 0.6f * u, -60, 240);
        Stroke(color, line * 0.8f);
        polygon({{0.15f, -0.85f}, {0.55f, -0.5f}, {0.05f, -0.3f}});
        Fill(color);
    } else if (has("sentiment")) {
        Circle(cx, cy, 0.8f * u);
        Stroke(color, line * 0.6f);
        Circle(cx - 0.3f * u, cy - 0.2f * u, 0.1f * u);
        Circle(cx + 0.3f * u, cy - 0.2f * u, 0.1f * u);
        Fill(color);
        // "dissatisfied" contains "satisfied", so it has to be tested first. Its arc passes the
        // top of its circle and bends into a frown, while the other passes the bottom and smiles.
        if (has("dissatisfied"))
            Arc(cx, cy + 0.65f * u, 0.35f * u, 220, 320);
        else if (has("satisfied"))
            Arc(cx, cy + 0.1f * u, 0.35f * u, 40, 140);
        else {
            MoveTo(cx - 0.3f * u, cy + 0.35f * u);
            LineTo(cx + 0.3f * u, cy + 0.35f * u);
        }
        Stroke(color, line * 0.5f);
    } else if (has("person")) {
        Circle(cx, cy - 0.4f * u, 0.38f * u);
        Fill(color);
        RoundedRect(cx - 0.75f * u, cy + 0.15f * u, 1.5f * u, 0.7f * u, 0.3f * u);
        Fill(color);
    } else {
        // A name with none of the words still gets a visible mark.
        Circle(cx, cy, 0.7f * u);
        Stroke(color, line * 0.7f);
        Circle(cx, cy, 0.25f * u);
        Fill(color);
    }
}

void Painter::Text(std::string_view text, float cx, float cy, float fontSize, Color color,
                   std::string_view font, FontWeight weight) {
    // The canvas size goes in as the pixel size because the context is already scaled to pixels.
    TextStyle style{.font = std::string(font), .weight = weight, .pixelSize = fontSize};
    Source(Cr(cr), color);
    DrawTextLine(cr, text, style, cx, cy);
}

void SpriteAtlas::Define(std::string name, SpriteDefinition definition) {
    // Defining a name again drops its painted image, so the next Get paints the new definition.
    Entries()[std::move(name)] = Entry{std::move(definition), 0, {}};
}

bool SpriteAtlas::Has(std::string_view name) {
    return Entries().contains(name);
}

const PaintedSprite& SpriteAtlas::Get(std::string_view name, float ppu) {
    static const PaintedSprite none;
    auto it = Entries().find(name);
    if (it == Entries().end()) {
        // Sprites ask on each draw, so remembering the names keeps a missing one from filling the
        // log.
        static std::set<std::string, std::less<>> reported;
        if (reported.insert(std::string(name)).second) log::Error("no sprite named '{}'", name);
        return none;
    }
    Entry& e = it->second;
    // The densities are compared exactly, so the smallest change repaints the sprite.
    if (!e.painted.image || e.pixelsPerUnit != ppu) {
        e.pixelsPerUnit = ppu;
        e.painted = {Paint(e.definition, ppu), e.definition.size, e.definition.border};
    }
    // This refers to the entry itself, whose contents change on a repaint or a new Define; copy
    // the image pointer, as Sprite::Emit does, to keep one picture alive.
    return e.painted;
}

}  // namespace engine
