// Makes the game's splash video: a title card in the game's colours on which a taxi drives
// along a little mountain road; and the game's icon, the taxi on its road in a rounded square.
// Usage: make-splash OUTPUT.mp4, make-splash --icon OUTPUT.png

#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>

#include "engine/platform/VideoWriter.h"

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kFramesPerSecond = 30;
constexpr float kSeconds = 2.6f;
constexpr float kPi = std::numbers::pi_v<float>;

// Channels run from 0 to 1, as Cairo takes them. The hex colours below are bytes divided by 255,
// so 0xff becomes 1.0.
struct Colour {
    double r, g, b;
};
constexpr Colour kNavy{0x14 / 255.0, 0x21 / 255.0, 0x3d / 255.0};
constexpr Colour kNavyLight{0x22 / 255.0, 0x35 / 255.0, 0x5e / 255.0};
constexpr Colour kNavyDeep{0x0b / 255.0, 0x13 / 255.0, 0x26 / 255.0};
constexpr Colour kYellow{0xff / 255.0, 0xc2 / 255.0, 0x1a / 255.0};
constexpr Colour kMuted{0xb8 / 255.0, 0xc2 / 255.0, 0xd9 / 255.0};
constexpr Colour kGreen{0x2f / 255.0, 0xd3 / 255.0, 0x7a / 255.0};
constexpr Colour kRed{0xff / 255.0, 0x6b / 255.0, 0x5e / 255.0};
constexpr Colour kAsphalt{0.16, 0.17, 0.21};
constexpr Colour kTyre{0.07, 0.07, 0.09};
constexpr Colour kGlass{0.55, 0.75, 0.92};

// Where things sit, in pixels from the top left.
constexpr double kRoadTop = 560;
// With its top at 560 the road ends at y = 644, which leaves 76 of the 720 rows for the kerb and
// the dark strip.
constexpr double kRoadHeight = 84;
constexpr double kTitleY = 300;
constexpr double kCarLength = 230;
constexpr double kWheelRadius = 24;

void Set(cairo_t* cr, Colour c, double alpha = 1) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

float Clamp01(float x) {
    return std::clamp(x, 0.0f, 1.0f);
}

// Eases out with a small overshoot, so that the title lands with a bounce.
float EaseOutBack(float x) {
    // With this value the curve starts at 0, peaks at about 1.10 near x = 0.58 and ends at exactly
    // 1. x has to lie in 0..1, since nothing is clamped here.
    constexpr float kOvershoot = 1.70158f;
    float t = x - 1;
    return 1 + (kOvershoot + 1) * t * t * t + kOvershoot * t * t;
}

float SmoothStep(float x) {
    x = Clamp01(x);
    return x * x * (3 - 2 * x);
}

// Only builds the path; the caller fills it or clips to it. The new sub-path keeps Cairo from
// drawing a line from an earlier point to the first arc, and Cairo itself joins the four arcs with
// the straight sides. r must not exceed half the shorter side.
void RoundedRectangle(cairo_t* cr, double x, double y, double w, double h, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
    cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
    cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
}

// Paints the whole surface, not just the sky: below kRoadTop the gradient goes on in its last
// colour. This wipes the previous frame, so it has to be drawn first.
void DrawSky(cairo_t* cr) {
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, kRoadTop);
    cairo_pattern_add_color_stop_rgb(sky, 0, kNavyDeep.r, kNavyDeep.g, kNavyDeep.b);
    cairo_pattern_add_color_stop_rgb(sky, 1, kNavy.r, kNavy.g, kNavy.b);
    cairo_set_source(cr, sky);
    cairo_paint(cr);
    cairo_pattern_destroy(sky);
}

// Two ranges of peaks, the far one paler, drifting slowly for depth.
void DrawPeaks(cairo_t* cr, float t) {
    // height is the tallest a peak can be, width the distance between peaks, and drift the speed
    // to the left in pixels a second.
    struct Range {
        double base, height, width, drift, alpha;
        Colour colour;
    };
    const Range ranges[] = {{kRoadTop, 190, 260, 12, 0.55, kNavyLight},
                            {kRoadTop, 120, 180, 30, 0.9, kNavyLight}};
    for (const Range& r : ranges) {
        Set(cr, r.colour, r.alpha);
        // Lies between -width and 0, so a range that has drifted a full width starts again in the
        // same place. The outline begins one more width to the left, so no gap opens at the edge.
        double shift = -std::fmod(t * r.drift, r.width);
        cairo_move_to(cr, shift - r.width, r.base);
        for (double x = shift - r.width; x < kWidth + r.width; x += r.width) {
            // Between half and all of the range's height: 95 to 190 pixels for the first one. It
            // depends on the position on screen, so the heights do not jump when the shift wraps
            // round.
            double peak = r.height * (0.75 + 0.25 * std::sin(x * 0.013));
            cairo_line_to(cr, x + r.width * 0.5, r.base - peak);
            cairo_line_to(cr, x + r.width, r.base);
        }
        cairo_close_path(cr);
        cairo_fill(cr);
    }
}

void DrawRoad(cairo_t* cr, float t, double carSpeed) {
    Set(cr, kAsphalt);
    cairo_rectangle(cr, 0, kRoadTop, kWidth, kRoadHeight);
    cairo_fill(cr);
    Set(cr, kNavyDeep);
    cairo_rectangle(cr, 0, kRoadTop + kRoadHeight, kWidth, kHeight - kRoadTop - kRoadHeight);
    cairo_fill(cr);
    // Kerbs in the chequer of the game's screens.
    constexpr double kKerb = 10;
    // Blocks are 20 pixels wide, so 64 of them span the 1280. They cover the top of the dark strip
    // and so come after it.
    for (int i = 0; i * kKerb * 2 < kWidth; ++i) {
        Set(cr, i % 2 ? kRed : Colour{0.92, 0.92, 0.95});
        cairo_rectangle(cr, i * kKerb * 2, kRoadTop + kRoadHeight, kKerb * 2, kKerb * 0.8);
        cairo_fill(cr);
    }
    // Centre dashes slide past, a little slower than the car, as seen by a camera that follows.
    constexpr double kDash = 60, kGap = 50;
    // The dashes move left at a quarter of carSpeed, about 153 pixels a second for the video. The
    // remainder stays below 110, one dash and its gap, so the first dash starts at or just beyond
    // the left edge and the row has no hole there.
    double offset = std::fmod(t * carSpeed * 0.25, kDash + kGap);
    Set(cr, kYellow);
    for (double x = -offset; x < kWidth; x += kDash + kGap) {
        cairo_rectangle(cr, x, kRoadTop + kRoadHeight / 2 - 3, kDash, 6);
        cairo_fill(cr);
    }
}

// y points down in Cairo, so a growing angle turns the spokes clockwise, as wheels do on a car
// going right. The discs look the same at any angle; only the spokes show the turn.
void DrawWheel(cairo_t* cr, double x, double y, double angle) {
    Set(cr, kTyre);
    cairo_arc(cr, x, y, kWheelRadius, 0, 2 * kPi);
    cairo_fill(cr);
    Set(cr, kMuted);
    cairo_arc(cr, x, y, kWheelRadius * 0.55, 0, 2 * kPi);
    cairo_fill(cr);
    // Spokes, so that the wheels are seen to turn.
    Set(cr, kTyre);
    cairo_set_line_width(cr, 3);
    for (int i = 0; i < 5; ++i) {
        double a = angle + i * 2 * kPi / 5;
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + std::cos(a) * kWheelRadius * 0.55,
                      y + std::sin(a) * kWheelRadius * 0.55);
        cairo_stroke(cr);
    }
}

// x is the rear end of the car, which faces right, and travelled is the distance in pixels that
// turns the wheels. Later parts cover earlier ones, so the wheels come last, over the body.
void DrawTaxi(cairo_t* cr, double x, double travelled, float t) {
    const double ground = kRoadTop + kRoadHeight * 0.62;
    const double bounce = 2.0 * std::sin(t * 23.0);
    // Only the body takes the bounce, 2 pixels up and down. Shadow and wheels are placed from
    // ground and stay on the road.
    const double bodyTop = ground - kWheelRadius - 62 + bounce;
    // Shadow.
    cairo_save(cr);
    // A unit circle stretched to an ellipse 253 pixels wide and 16 high. The save and restore
    // around it keep this scale away from the rest of the car.
    cairo_translate(cr, x + kCarLength / 2, ground + 4);
    cairo_scale(cr, kCarLength * 0.55, 8);
    Set(cr, {0, 0, 0}, 0.35);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_restore(cr);
    // Body and cabin.
    Set(cr, kYellow);
    RoundedRectangle(cr, x, bodyTop + 26, kCarLength, 44, 14);
    cairo_fill(cr);
    // The cabin reaches 2 pixels into the body, whose top is at bodyTop + 26, so that no seam
    // shows between them.
    cairo_move_to(cr, x + 46, bodyTop + 28);
    cairo_curve_to(cr, x + 70, bodyTop - 6, x + 80, bodyTop - 8, x + 110, bodyTop - 8);
    cairo_line_to(cr, x + 160, bodyTop - 8);
    cairo_curve_to(cr, x + 178, bodyTop - 8, x + 190, bodyTop + 6, x + 200, bodyTop + 28);
    cairo_close_path(cr);
    cairo_fill(cr);
    // Windows.
    Set(cr, kGlass);
    cairo_move_to(cr, x + 66, bodyTop + 26);
    cairo_curve_to(cr, x + 80, bodyTop + 4, x + 88, bodyTop + 2, x + 112, bodyTop + 2);
    cairo_line_to(cr, x + 122, bodyTop + 2);
    cairo_line_to(cr, x + 122, bodyTop + 26);
    cairo_close_path(cr);
    cairo_fill(cr);
    // The front pane starts 8 pixels after the rear one ends, and the yellow left between them
    // makes the pillar.
    cairo_move_to(cr, x + 130, bodyTop + 2);
    cairo_line_to(cr, x + 160, bodyTop + 2);
    cairo_curve_to(cr, x + 172, bodyTop + 2, x + 180, bodyTop + 12, x + 186, bodyTop + 26);
    cairo_line_to(cr, x + 130, bodyTop + 26);
    cairo_close_path(cr);
    cairo_fill(cr);
    // Chequer stripe along the doors.
    constexpr double kSquare = 8;
    for (int i = 0; i < 18; ++i)
        for (int row = 0; row < 2; ++row) {
            // Skipped squares let the yellow body show through, so only the navy half is drawn.
            if ((i + row) % 2) continue;
            Set(cr, kNavy);
            cairo_rectangle(cr, x + 44 + i * kSquare, bodyTop + 42 + row * kSquare, kSquare,
                            kSquare);
            cairo_fill(cr);
        }
    // Roof sign, head and tail lamps.
    Set(cr, kNavy);
    RoundedRectangle(cr, x + 108, bodyTop - 24, 46, 16, 4);
    cairo_fill(cr);
    Set(cr, kYellow);
    cairo_select_font_face(cr, "Inter", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 12);
    cairo_move_to(cr, x + 116, bodyTop - 12);
    cairo_show_text(cr, "TAXI");
    Set(cr, {1, 0.97, 0.8});
    cairo_rectangle(cr, x + kCarLength - 10, bodyTop + 34, 10, 10);
    cairo_fill(cr);
    Set(cr, kRed);
    cairo_rectangle(cr, x, bodyTop + 34, 8, 12);
    cairo_fill(cr);
    // Wheels roll with the distance travelled.
    double angle = travelled / kWheelRadius;
    DrawWheel(cr, x + 52, ground - kWheelRadius, angle);
    DrawWheel(cr, x + kCarLength - 52, ground - kWheelRadius, angle);
}

void DrawTitle(cairo_t* cr, float t) {
    float appear = Clamp01(t / 0.7f);
    double scale = 0.6 + 0.4 * EaseOutBack(appear);
    cairo_save(cr);
    // Moving the origin to the title's centre before scaling makes the text grow about its middle
    // instead of sliding away from a corner.
    cairo_translate(cr, kWidth / 2.0, kTitleY);
    cairo_scale(cr, scale, scale);
    cairo_select_font_face(cr, "League Spartan", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 150);
    const char* title = "VELMONTRA";
    cairo_text_extents_t extents;
    cairo_text_extents(cr, title, &extents);
    // Centres the ink instead of the advance width: x_bearing is the gap between the text's origin
    // and its first ink, so it is taken off too.
    double x = -extents.width / 2 - extents.x_bearing;
    double y = extents.height / 2;
    // The shadow is the same text shifted by 6 and 8, and has to come before the yellow one to lie
    // under it.
    Set(cr, kNavyDeep, 0.6 * appear);
    cairo_move_to(cr, x + 6, y + 8);
    cairo_show_text(cr, title);
    Set(cr, kYellow, appear);
    cairo_move_to(cr, x, y);
    cairo_show_text(cr, title);
    cairo_restore(cr);

    // The chequer band unrolls under the title.
    float band = SmoothStep((t - 0.35f) / 0.6f);
    constexpr double kSquare = 14;
    constexpr int kColumns = 48;
    double left = kWidth / 2.0 - kColumns * kSquare / 2;
    // Cutting to whole columns makes the band grow square by square from the left: 24 of the 48 at
    // band 0.5. The last column comes when band reaches 1, at 0.95 seconds.
    int shown = static_cast<int>(kColumns * band);
    for (int i = 0; i < shown; ++i)
        for (int row = 0; row < 2; ++row) {
            Set(cr, (i + row) % 2 ? kNavyDeep : kYellow);
            cairo_rectangle(cr, left + i * kSquare, kTitleY + 80 + row * kSquare, kSquare, kSquare);
            cairo_fill(cr);
        }

    float words = SmoothStep((t - 0.8f) / 0.5f);
    cairo_select_font_face(cr, "Inter", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 30);
    // The escapes are the UTF-8 bytes of a middle dot, since Cairo takes UTF-8. The space after
    // each one also ends the hex escape, which would otherwise swallow a following hex digit.
    const char* line = "Taxi  \xc2\xb7  Bus  \xc2\xb7  Mountain roads";
    cairo_text_extents(cr, line, &extents);
    Set(cr, kMuted, words);
    // The line rises 10 pixels, from y = 470 to 460, while it fades in between 0.8 and 1.3
    // seconds.
    cairo_move_to(cr, kWidth / 2.0 - extents.width / 2 - extents.x_bearing,
                  kTitleY + 160 + 10 * (1 - words));
    cairo_show_text(cr, line);
    // A small go-green lamp that lights once everything is in place.
    Set(cr, kGreen, SmoothStep((t - 1.4f) / 0.3f));
    cairo_arc(cr, kWidth / 2.0, kTitleY + 200, 7, 0, 2 * kPi);
    cairo_fill(cr);
}

void DrawFrame(cairo_t* cr, float t) {
    // The taxi enters from the left, slows under the title and speeds off to the right.
    constexpr double kSlowing = 0.12;
    // Both ends leave the whole car 40 pixels out of view. Halfway between them x is 525, which
    // puts the middle of the 230 pixel car at 640, the centre of the picture.
    const double start = -kCarLength - 40, end = kWidth + 40;
    double along = t / kSeconds;
    double eased = along + kSlowing * std::sin(2 * kPi * along);
    double x = start + (end - start) * eased;
    double carSpeed = (end - start) / kSeconds;

    // Painted from back to front, with the title last so that the passing taxi cannot cover it.
    DrawSky(cr);
    DrawPeaks(cr, t);
    DrawRoad(cr, t, carSpeed);
    DrawTaxi(cr, x, x - start, t);
    DrawTitle(cr, t);

    // Fades in from black and out to black, since black comes before and after the video.
    float fade = std::min(Clamp01(t / 0.25f), Clamp01((kSeconds - t) / 0.3f));
    if (fade < 1) {
        cairo_set_source_rgba(cr, 0, 0, 0, 1 - fade);
        cairo_paint(cr);
    }
}

// The icon: a square of the splash's scene around the taxi standing on the road, without the
// title, its corners rounded as desktops show application icons.
int DrawIcon(const char* output) {
    constexpr int kIconSize = 256;
    constexpr double kCrop = 360;
    cairo_surface_t* scene = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kHeight);
    cairo_t* cr = cairo_create(scene);
    DrawSky(cr);
    DrawPeaks(cr, 0);
    DrawRoad(cr, 0, 0);
    DrawTaxi(cr, (kWidth - kCarLength) / 2, 0, 0);
    cairo_destroy(cr);

    cairo_surface_t* icon = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kIconSize, kIconSize);
    cr = cairo_create(icon);
    // The clip is set before the scale, so its size and radius are in icon pixels. What lies
    // outside it is not painted and stays transparent, which is why this surface has an alpha
    // channel.
    RoundedRectangle(cr, 0, 0, kIconSize, kIconSize, kIconSize * 0.18);
    cairo_clip(cr);
    cairo_scale(cr, kIconSize / kCrop, kIconSize / kCrop);
    // Set after the scale, so the offset is in scene pixels. It picks the square from x = 460 to
    // 820 and y = 360 to 720, with the taxi, at 525 to 755, in its middle.
    cairo_set_source_surface(cr, scene, -(kWidth - kCrop) / 2, -(kHeight - kCrop));
    // The filter belongs to the source pattern, so it can be set only once the scene is the
    // source.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BEST);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_status_t status = cairo_surface_write_to_png(icon, output);
    cairo_surface_destroy(icon);
    cairo_surface_destroy(scene);
    // Cairo allows this reset only when none of its objects are alive, so both surfaces go first.
    // The status is a plain value and can still be read below.
    cairo_debug_reset_static_data();
    FcFini();
    if (status != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "cannot write %s: %s\n", output, cairo_status_to_string(status));
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--icon") return DrawIcon(argv[2]);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.mp4 | --icon OUTPUT.png\n", argv[0]);
        return 2;
    }
    // One surface and one frame buffer serve the whole video, since DrawFrame repaints every
    // pixel.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kHeight);
    cairo_t* cr = cairo_create(surface);
    engine::VideoWriter writer;
    std::string error;
    if (!writer.Open(argv[1], kWidth, kHeight, kFramesPerSecond, &error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    engine::Image frame;
    frame.width = kWidth;
    frame.height = kHeight;
    frame.rgba.resize(static_cast<size_t>(kWidth) * kHeight * 4);
    // Rounded, because 2.6 has no exact float and cutting off could lose a frame. This gives 78
    // frames, the last at 77 / 30 seconds.
    const int frames = static_cast<int>(std::lround(kSeconds * kFramesPerSecond));
    for (int i = 0; i < frames; ++i) {
        DrawFrame(cr, static_cast<float>(i) / kFramesPerSecond);
        // Makes sure that pending drawing has reached the memory before the pixels are read
        // directly.
        cairo_surface_flush(surface);
        // Cairo keeps pixels as native 32-bit words, blue in the lowest byte.
        const unsigned char* data = cairo_image_surface_get_data(surface);
        // Rows are stepped by Cairo's stride, which may be larger than four bytes a pixel. The
        // frame's own rows are packed without padding.
        const int stride = cairo_image_surface_get_stride(surface);
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                uint32_t pixel;
                // Copying the bytes reads the pixel as a native word without casting the pointer
                // to another type.
                std::copy_n(
                    data + static_cast<ptrdiff_t>(y) * stride + static_cast<ptrdiff_t>(x) * 4, 4,
                    reinterpret_cast<unsigned char*>(&pixel));
                uint8_t* out = &frame.rgba[(static_cast<size_t>(y) * kWidth + x) * 4];
                // The word 0x00ffc21a becomes the bytes ff, c2, 1a, ff. The top byte is unused in
                // this surface format, so alpha is set to opaque here.
                out[0] = static_cast<uint8_t>(pixel >> 16);
                out[1] = static_cast<uint8_t>(pixel >> 8);
                out[2] = static_cast<uint8_t>(pixel);
                out[3] = 255;
            }
        if (!writer.Write(frame, &error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
    }
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    // Lets go of the fonts Cairo and the font finder keep, so that leak checks see only real
    // leaks.
    cairo_debug_reset_static_data();
    FcFini();
    // The exit code is 0 only if this succeeds too, not just the writing of each frame.
    if (!writer.Finish(&error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    return 0;
}
