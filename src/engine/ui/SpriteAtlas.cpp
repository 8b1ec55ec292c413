#include "engine/ui/SpriteAtlas.h"

#include "engine/ui/CairoImage.h"

#include <cmath>
#include <cstring>
#include <map>
#include <set>

#include "engine/platform/Log.h"

namespace engine {

namespace {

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

std::map<std::string, Entry, std::less<>>& Entries() {
    static std::map<std::string, Entry, std::less<>> entries;
    return entries;
}

std::shared_ptr<Image> Paint(const SpriteDefinition& d, float ppu) {
    int width = std::max(1, int(std::ceil(d.size.x * ppu)));
    int height = std::max(1, int(std::ceil(d.size.y * ppu)));
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    cairo_scale(cr, double(width) / d.size.x, double(height) / d.size.y);
    Painter painter(cr, d.size);
    if (d.paint) d.paint(painter);
    cairo_destroy(cr);
    return TakeCairoImage(surface);
}

}  // namespace

void Painter::Rect(float x, float y, float w, float h) {
    cairo_rectangle(Cr(cr), x, y, w, h);
}

void Painter::RoundedRect(float x, float y, float w, float h, float r) {
    r = std::min({r, w / 2, h / 2});
    cairo_t* c = Cr(cr);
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

void Painter::Fill(Color color) {
    Source(Cr(cr), color);
    cairo_fill(Cr(cr));
}

void Painter::Stroke(Color color, float width) {
    Source(Cr(cr), color);
    cairo_set_line_width(Cr(cr), width);
    cairo_set_line_cap(Cr(cr), CAIRO_LINE_CAP_ROUND);
    cairo_stroke(Cr(cr));
}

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
    Source(Cr(cr), color);
    DrawIconGlyph(cr, glyph, cx, cy, height);
}

void Painter::Text(std::string_view text, float cx, float cy, float fontSize, Color color,
                   std::string_view font, FontWeight weight) {
    TextStyle style{.font = std::string(font), .weight = weight, .pixelSize = fontSize};
    Source(Cr(cr), color);
    DrawTextLine(cr, text, style, cx, cy);
}

void SpriteAtlas::Define(std::string name, SpriteDefinition definition) {
    Entries()[std::move(name)] = Entry{std::move(definition), 0, {}};
}

bool SpriteAtlas::Has(std::string_view name) {
    return Entries().contains(name);
}

const PaintedSprite& SpriteAtlas::Get(std::string_view name, float ppu) {
    static const PaintedSprite none;
    auto it = Entries().find(name);
    if (it == Entries().end()) {
        static std::set<std::string, std::less<>> reported;
        if (reported.insert(std::string(name)).second) log::Error("no sprite named '{}'", name);
        return none;
    }
    Entry& e = it->second;
    if (!e.painted.image || e.pixelsPerUnit != ppu) {
        e.pixelsPerUnit = ppu;
        e.painted = {Paint(e.definition, ppu), e.definition.size, e.definition.border};
    }
    return e.painted;
}

}  // namespace engine
