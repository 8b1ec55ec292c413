/*
 * Turns strings and icon names into pixels: fontconfig finds a font file, FreeType opens it, and
 * Cairo measures and draws with it. UseFont sets a face cached by GetFace, with the same options
 * for measuring and for drawing, so the widths that LayOutText measures still hold when RasterText
 * draws the lines. A caller lays text out first, then passes the result to RasterText with the
 * same style. DrawTextLine and DrawIconGlyph skip the layout and draw straight onto the caller's
 * context.
 */
#include "engine/ui/Text.h"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include "engine/ui/CairoImage.h"
#include FT_FREETYPE_H

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>

#include "engine/platform/Log.h"

namespace engine {

namespace {

// `ft` stays null when GetFace falls back to Cairo's toy face, so code that looks up glyphs has to
// test it. The Cairo face does not own `ft`, which must stay open as long as Cairo may use the
// font.
struct Face {
    FT_Face ft = nullptr;
    cairo_font_face_t* cairo = nullptr;
};

int FontconfigWeight(FontWeight weight) {
    switch (weight) {
        case FontWeight::Regular: return FC_WEIGHT_REGULAR;
        case FontWeight::Medium: return FC_WEIGHT_MEDIUM;
        case FontWeight::SemiBold: return FC_WEIGHT_DEMIBOLD;
        case FontWeight::Bold: return FC_WEIGHT_BOLD;
        case FontWeight::Black: return FC_WEIGHT_BLACK;
    }
    return FC_WEIGHT_REGULAR;
}

/// A font configuration of our own, released at exit: the library's shared default lives on.
FcConfig* FontConfig() {
    static std::unique_ptr<FcConfig, void (*)(FcConfig*)> config(FcInitLoadConfigAndFonts(),
                                                                 FcConfigDestroy);
    return config.get();
}

// For a missing family fontconfig offers its nearest font instead of failing. The match's first
// family name is therefore compared, case included, with the one asked for, and a substitute
// yields an empty string. The weight is not checked, so a near one is accepted.
std::string FindFontFile(const std::string& family, FontWeight weight) {
    FcConfig* config = FontConfig();
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, FontconfigWeight(weight));
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    std::string file;
    if (match) {
        FcChar8* path = nullptr;
        FcChar8* found = nullptr;
        if (FcPatternGetString(match, FC_FAMILY, 0, &found) == FcResultMatch &&
            family == reinterpret_cast<const char*>(found) &&
            FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch)
            file = reinterpret_cast<const char*>(path);
        // `path` and `found` point into the match, so the file name is copied before this frees
        // it.
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return file;
}

// Faces live for the process: a handful of families and weights.
std::mutex facesMutex;

// The returned reference outlives the lock because no entry is erased and std::map does not move
// its nodes as it grows. A fallback is stored under the key that was asked for, so a missing font
// is logged once and not on every draw.
const Face& GetFace(const std::string& family, FontWeight weight) {
    static FT_Library library = [] {
        FT_Library l = nullptr;
        FT_Init_FreeType(&l);
        return l;
    }();
    static std::map<std::pair<std::string, FontWeight>, Face> faces;
    std::lock_guard lock(facesMutex);
    auto key = std::make_pair(family, weight);
    if (auto it = faces.find(key); it != faces.end()) return it->second;
    Face face;
    std::string file = FindFontFile(family, weight);
    if (file.empty()) {
        log::Error("font '{}' is not installed; falling back to the default sans", family);
        file = FindFontFile("DejaVu Sans", weight);
    }
    // The toy face is the last resort, when no file was found or FreeType could not open it, so
    // UseFont still has a face to set.
    if (!file.empty() && FT_New_Face(library, file.c_str(), 0, &face.ft) == 0)
        face.cairo = cairo_ft_font_face_create_for_ft_face(face.ft, 0);
    else
        face.cairo =
            cairo_toy_font_face_create("sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    return faces[key] = face;
}

void UseFont(cairo_t* cr, const TextStyle& style) {
    cairo_set_font_face(cr, GetFace(style.font, style.weight).cairo);
    cairo_set_font_size(cr, style.pixelSize);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
}

/// A context for measuring only.
cairo_t* MeasureContext() {
    static cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    static cairo_t* cr = cairo_create(surface);
    return cr;
}

// Takes the pen's advance and not the inked width, so spaces at the ends count. The context needs
// its font from UseFont first.
float Advance(cairo_t* cr, const std::string& text) {
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text.c_str(), &extents);
    return float(extents.x_advance);
}

}  // namespace

std::string FontFile(const std::string& family, FontWeight weight) {
    return FindFontFile(family, weight);
}

TextLayout LayOutText(std::string_view text, const TextStyle& style) {
    cairo_t* cr = MeasureContext();
    UseFont(cr, style);
    cairo_font_extents_t font;
    cairo_font_extents(cr, &font);
    TextLayout out;
    out.ascent = float(font.ascent);
    // Baseline to baseline: 24 pixels at a spacing of 1.2 give 28.8.
    out.lineHeight = style.pixelSize * style.lineSpacing;

    auto addLine = [&](std::string line) {
        out.lineWidths.push_back(Advance(cr, line));
        out.width = std::max(out.width, out.lineWidths.back());
        out.lines.push_back(std::move(line));
    };
    size_t start = 0;
    // The loop also runs with `start` at the very end, so empty text gives one empty line and a
    // text ending in a newline gives an empty last line.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view paragraph = text.substr(start, end - start);
        if (style.wrapWidth <= 0 || Advance(cr, std::string(paragraph)) <= style.wrapWidth) {
            addLine(std::string(paragraph));
        } else {
            // Words join the line until the next one would pass the wrap width. If two words
            // measure 70, three measure 110 and the width is 100, the third starts a new line.
            // Spaces at the start of a wrapped paragraph are dropped.
            std::string line;
            size_t pos = 0;
            while (pos < paragraph.size()) {
                size_t space = paragraph.find(' ', pos);
                if (space == std::string_view::npos) space = paragraph.size();
                std::string word(paragraph.substr(pos, space - pos));
                std::string candidate = line;
                if (!candidate.empty()) candidate += ' ';
                candidate += word;
                // An empty line takes its word whatever the width, so a word that is too wide
                // stays whole and can push `out.width` past the wrap width.
                if (!line.empty() && Advance(cr, candidate) > style.wrapWidth) {
                    addLine(line);
                    line = word;
                } else {
                    line = candidate;
                }
                pos = space + 1;
            }
            addLine(line);
        }
        start = end + 1;
    }
    out.height = out.lines.empty() ? 0
                                   : out.lineHeight * float(out.lines.size() - 1) +
                                         float(font.ascent + font.descent);
    return out;
}

std::shared_ptr<Image> RasterText(const TextLayout& layout, const TextStyle& style) {
    // Leaves a pixel of margin on each side, which the 1 added to the drawing position below
    // matches.
    int width = std::max(1, int(std::ceil(layout.width)) + 2);
    int height = std::max(1, int(std::ceil(layout.height)) + 2);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, width, height);
    cairo_t* cr = cairo_create(surface);
    UseFont(cr, style);
    cairo_set_source_rgba(cr, 1, 1, 1, 1);
    for (size_t i = 0; i < layout.lines.size(); ++i) {
        // In a layout 100 wide, a line of 60 has a slack of 40 and starts at 1, 21 or 41 for left,
        // centre or right.
        float slack = layout.width - layout.lineWidths[i];
        float x = 1 + (style.align == TextAlign::Left     ? 0
                       : style.align == TextAlign::Center ? slack / 2
                                                          : slack);
        cairo_move_to(cr, std::round(x), std::round(1 + layout.ascent + layout.lineHeight * i));
        cairo_show_text(cr, layout.lines[i].c_str());
    }
    cairo_destroy(cr);
    return TakeCairoImage(surface);
}

namespace {

// The icon font names its glyphs; where a build of it does not, the code points that come with
// it in its style sheets are the fallback.
unsigned long IconGlyphIndex(FT_Face face, std::string_view name) {
    // Keyed by name alone, so every call has to pass the same face. A name that is not found is
    // cached as 0, which spares searching for it again.
    static std::map<std::string, unsigned long, std::less<>> cache;
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    std::string key(name);
    unsigned long index = FT_Get_Name_Index(face, key.c_str());
    if (index == 0) {
        // Read once, at the first name the font itself lacks. If the file cannot be opened the map
        // stays empty and such names yield 0.
        static std::map<std::string, unsigned long> codepoints = [] {
            std::map<std::string, unsigned long> map;
            std::ifstream file(
                "/usr/share/fonts-material-design-icons-iconfont/scss/_variables.scss");
            // Lines such as:  "pause": e034,
            std::string line;
            while (std::getline(file, line)) {
                size_t open = line.find('"'), close = line.find('"', open + 1);
                size_t colon = line.find(':', close);
                if (open == std::string::npos || close == std::string::npos ||
                    colon == std::string::npos)
                    continue;
                char* end = nullptr;
                // Parsing skips the space after the colon and stops at the comma, so the line
                // above gives 0xe034. A value that is not hexadecimal parses as 0 and is left out.
                unsigned long code = std::strtoul(line.c_str() + colon + 1, &end, 16);
                if (code != 0) map[line.substr(open + 1, close - open - 1)] = code;
            }
            return map;
        }();
        if (auto it = codepoints.find(key); it != codepoints.end())
            index = FT_Get_Char_Index(face, it->second);
    }
    cache[key] = index;
    return index;
}

}  // namespace

void DrawTextLine(void* context, std::string_view text, const TextStyle& style, double x,
                  double y) {
    auto* cr = static_cast<cairo_t*>(context);
    cairo_save(cr);
    UseFont(cr, style);
    std::string line(text);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, line.c_str(), &extents);
    cairo_font_extents_t font;
    cairo_font_extents(cr, &font);
    // Centres the font's ascent and descent, not the ink, so the baseline does not shift with the
    // letters. With ascent 20 and descent 6 it lies at y + 7, and the box runs from y - 13 to y +
    // 13.
    cairo_move_to(cr, x - extents.x_advance / 2, y + (font.ascent - font.descent) / 2);
    cairo_show_text(cr, line.c_str());
    cairo_restore(cr);
}

bool DrawIconGlyph(void* context, std::string_view glyph, double x, double y, double size) {
    auto* cr = static_cast<cairo_t*>(context);
    const Face& face = GetFace("Material Icons", FontWeight::Regular);
    if (!face.ft) return false;
    unsigned long index = IconGlyphIndex(face.ft, glyph);
    if (index == 0) {
        log::Error("no icon named '{}'", glyph);
        return false;
    }
    cairo_save(cr);
    cairo_set_font_face(cr, face.cairo);
    cairo_set_font_size(cr, size);
    cairo_glyph_t g{index, 0, 0};
    cairo_text_extents_t extents;
    cairo_glyph_extents(cr, &g, 1, &extents);
    // Centres the ink: with a bearing of 2, a width of 20 and x at 50, the origin is 38 and the
    // ink covers 40 to 60.
    g.x = x - extents.x_bearing - extents.width / 2;
    g.y = y - extents.y_bearing - extents.height / 2;
    cairo_show_glyphs(cr, &g, 1);
    cairo_restore(cr);
    return true;
}

}  // namespace engine
